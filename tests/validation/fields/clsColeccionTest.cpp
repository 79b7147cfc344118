/*
 * Checks a collection of variants that is read by position, counted from 1, or by an optional key
 * without regard to case. Additions with a taken key, removals of missing items and reads of
 * missing items pass without an error, so callers must look at the count or at an Empty result.
 */
#include "validation/fields/clsColeccion.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using fields::clsColeccion;

struct Thing : vb::Object {
    int n = 7;
};

// The second Add is dropped since "A" equals "a", and the first value stays. A blank key means no
// key: the item is added but cannot be looked up by it.
TEST(clsColeccion, KeysAreUniqueWithoutRegardToCaseAndBlankKeysAreNone) {
    clsColeccion c;
    c.Add("first", "a");
    c.Add("second", "A");
    EXPECT_EQ(c.lngCount(), 1);
    c.Add("third", "   ");
    EXPECT_EQ(c.lngCount(), 2);
    EXPECT_EQ(c.strClave(2), "");
    EXPECT_EQ(c.lngIndice("   "), 0);
    EXPECT_EQ(c.Item("A").toString(), "first");
}

// Removing an item moves the later ones down, so "c" goes from position 3 to 2 and its key must
// follow. A position kept from before a removal may name another item.
TEST(clsColeccion, PositionsAndKeysFollowRemovals) {
    clsColeccion c;
    c.Add(std::int32_t{1}, "a");
    c.Add(std::int32_t{2}, "b");
    c.Add(std::int32_t{3}, "c");
    c.Remove("b");
    EXPECT_EQ(c.lngIndice("c"), 2);
    EXPECT_EQ(c.lngIndice("C"), 2);
    EXPECT_EQ(c.strClave(2), "c");
    EXPECT_EQ(c.lngCount(), 2);
    c.Remove("c");
    EXPECT_EQ(c.lngCount(), 1);
    c.Remove(5);  // nothing there
    c.Remove("zz");
    EXPECT_EQ(c.lngCount(), 1);
    c.Remove(1);
    EXPECT_EQ(c.lngCount(), 0);
}

// Position 0 from lngIndice means not found. The reads behave the same before and after the first
// Add.
TEST(clsColeccion, MissingItemsReadAsEmpty) {
    clsColeccion c;
    EXPECT_TRUE(c.Item("x").isEmpty());
    EXPECT_EQ(c.lngCount(), 0);
    c.Add("v");
    EXPECT_TRUE(c.Item("x").isEmpty());
    EXPECT_TRUE(c.Item(2).isEmpty());
    EXPECT_EQ(c.lngIndice("x"), 0);
    EXPECT_EQ(c.strClave(0), "");
    EXPECT_EQ(c.strClave(9), "");
    EXPECT_EQ(c.Item(1).toString(), "v");
}

// The pointers are compared, not the contents: the object must not be copied on its way through
// the variant.
TEST(clsColeccion, ObjectsComeBackAsTheSameObjectAndEnumerationKeepsTheOrder) {
    clsColeccion c;
    auto thing = std::make_shared<Thing>();
    c.Add(std::shared_ptr<vb::Object>(thing), "obj");
    c.Add("text");
    EXPECT_EQ(c.Item("obj").as<Thing>().get(), thing.get());
    int seen = 0;
    for (const vb::Variant& item : c) {
        if (seen == 1) {
            EXPECT_EQ(item.toString(), "text");
        }
        ++seen;
    }
    EXPECT_EQ(seen, 2);
}

// Clear must work on a new collection and free the keys; otherwise the second Add would be dropped
// as a repeat.
TEST(clsColeccion, ClearStartsAnew) {
    clsColeccion c;
    c.Clear();
    c.Add("x", "k");
    c.Clear();
    EXPECT_EQ(c.lngCount(), 0);
    c.Add("y", "k");  // the key is free again
    EXPECT_EQ(c.lngIndice("k"), 1);
}

}  // namespace
