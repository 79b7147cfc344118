#include "platform/vb/Collection.h"

#include <gtest/gtest.h>

namespace {

using vb::Collection;

long errorOf(auto&& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

std::string order(const Collection<std::string>& c) {
    std::string out;
    for (const auto& v : c) out += v;
    return out;
}

TEST(Collection, KeysFoldCaseOfAccentedLetters) {
    Collection<int> c;
    c.add(1, "K_ÑANDÚ");
    c.add(2, "k_árbol");
    c.add(3, "Œuvre");
    EXPECT_EQ(c.item("k_ñandú"), 1);
    EXPECT_EQ(c.item("K_ÁRBOL"), 2);
    EXPECT_EQ(c.item("œUVRE"), 3);
    EXPECT_TRUE(c.contains("K_Ñandú"));
    EXPECT_FALSE(c.contains("K_NANDU"));  // folding keeps the accents
    EXPECT_EQ(c.keyAt(2), "k_árbol");
}

TEST(Collection, ErrorsOfKeysAndPositions) {
    Collection<int> c;
    c.add(1, "A");
    EXPECT_EQ(errorOf([&] { c.add(2, "a"); }), vb::err::DuplicateKey);
    EXPECT_EQ(errorOf([&] { c.item("B"); }), vb::err::InvalidCall);
    EXPECT_EQ(errorOf([&] { c.remove("B"); }), vb::err::InvalidCall);
    EXPECT_EQ(errorOf([&] { c.item(0); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { c.item(2); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { c.addBefore(3, std::nullopt, 5); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(c.count(), 1);  // failed adds leave nothing behind
    EXPECT_EQ(c.find("b"), nullptr);
    try {
        c.add(9, "A");
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_STREQ(e.what(), "Esta clave ya está asociada a un elemento de esta colección");
    }
}

TEST(Collection, PositionsAfterInsertAndRemove) {
    Collection<std::string> c;
    c.add("b", "KB");
    c.add("d", "KD");
    c.addBefore("a", "KA", 1);
    c.addAfter("c", "KC", "kb");
    c.addAfter("e", std::nullopt, 4);
    c.addBefore("x", "KX", "KD");
    EXPECT_EQ(order(c), "abcxde");
    EXPECT_EQ(c.item("KD"), "d");
    EXPECT_EQ(c.item("KX"), "x");
    c.remove("KX");
    c.remove(1);
    EXPECT_EQ(order(c), "bcde");
    EXPECT_EQ(c.item("KC"), "c");
    EXPECT_EQ(c[2], "c");
    EXPECT_EQ(c.item("kd"), "d");
    EXPECT_EQ(c.keyAt(4), "");
    c.add("a", "KA");  // a removed key can be used again
    EXPECT_EQ(c[5], "a");
}

}  // namespace
