/*
 * Checks three small helpers: texts held per language, typed reads from a shared collection of
 * variants, and an observer base that does nothing by itself. The property tests share a fixture
 * whose items cover text, number, Empty and Null. They separate the reads that fall back to a
 * default from those that raise vb::Error.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/vb/Error.h"
#include "validation/fields/clsColPropiedades.h"
#include "validation/fields/clsTextoIdioma.h"
#include "validation/fields/iObservable.h"

namespace {

// The language code is a key without regard to case, so the third Add meets the entry for "C" and
// is ignored without an error. Outer blanks are removed from the text, and an unknown language
// gives an empty one.
TEST(clsTextoIdioma, OneTrimmedTextPerLanguage) {
    fields::clsTextoIdioma texts;
    EXPECT_EQ(texts.intCount(), 0);
    EXPECT_EQ(texts.strTexto("C"), "");
    texts.Add("C", "  Declarante ");
    texts.Add("E", "Aitorra");
    texts.Add("c", "Otro");  // the first text stays
    EXPECT_EQ(texts.intCount(), 2);
    EXPECT_EQ(texts.strTexto("c"), "Declarante");
    EXPECT_EQ(texts.strTexto("E"), "Aitorra");
    EXPECT_EQ(texts.strTexto("F"), "");
}

class clsColPropiedadesTest : public ::testing::Test {
protected:
    // The order matters as well as the keys, because one test reads position 1 and expects "ACME".
    // Empty and Null are separate items since the reads must cope with both.
    void SetUp() override {
        auto values = std::make_shared<vb::Collection<vb::Variant>>();
        values->add(vb::Variant("ACME"), "NOMBRE");
        values->add(vb::Variant("1234,5"), "IMPORTE");
        values->add(vb::Variant(std::int32_t{7}), "NUM");
        values->add(vb::Variant(), "VACIO");
        values->add(vb::Variant(vb::Null{}), "NULO");
        values->add(vb::Variant("abc"), "TEXTO");
        properties.colPropiedades(values);
    }
    fields::clsColPropiedades properties;
};

TEST_F(clsColPropiedadesTest, TypedReads) {
    EXPECT_EQ(properties.strPropiedad("nombre"), "ACME");
    EXPECT_EQ(properties.lngPropiedad("NUM"), 7);
    EXPECT_EQ(properties.intPropiedad("NUM"), 7);
    // The text "1234,5" is read with a decimal comma. As Currency it is 1234.5 times 10000, hence
    // 12345000.
    EXPECT_DOUBLE_EQ(properties.dblPropiedad("IMPORTE"), 1234.5);
    EXPECT_EQ(properties.curPropiedad("IMPORTE"), vb::Currency::fromScaled(12345000));
    EXPECT_EQ(properties.strPropiedad(1), "ACME");
}

// booExiste asks whether the item is there; booTieneValor also asks that it is neither Empty nor
// Null. The variant passed in is written just when the answer is true, which the text "untouched"
// shows. The typed reads give 0 or an empty text for such items.
TEST_F(clsColPropiedadesTest, EmptyNullAndMissingItems) {
    vb::Variant value("untouched");
    EXPECT_TRUE(properties.booExiste("VACIO"));
    EXPECT_FALSE(properties.booTieneValor("VACIO", &value));
    EXPECT_EQ(value.toString(), "untouched");
    EXPECT_TRUE(properties.booExiste("NULO"));
    EXPECT_FALSE(properties.booTieneValor("NULO"));
    EXPECT_EQ(properties.strPropiedad("NULO"), "");
    EXPECT_EQ(properties.lngPropiedad("VACIO"), 0);
    EXPECT_FALSE(properties.booExiste("FALTA", &value));
    EXPECT_EQ(value.toString(), "untouched");
    EXPECT_EQ(properties.dblPropiedad("FALTA"), 0);
    EXPECT_TRUE(properties.booTieneValor("NUM", &value));
    EXPECT_EQ(value.toLong(), 7);
}

// Propiedad raises an error for a missing item, where dblPropiedad gives 0. A text that is no
// number still raises from lngPropiedad, so the default covers absence and not bad data. With no
// collection assigned, Propiedad raises but booExiste simply answers false.
TEST_F(clsColPropiedadesTest, FailuresReachTheCaller) {
    EXPECT_THROW(properties.Propiedad("FALTA"), vb::Error);
    EXPECT_THROW(properties.lngPropiedad("TEXTO"), vb::Error);
    fields::clsColPropiedades none;
    EXPECT_THROW(none.Propiedad("X"), vb::Error);
    EXPECT_FALSE(none.booExiste("X"));
}

// The base class keeps neither the observer nor the changed mark, so the count stays 0 and
// hasChanged stays false after both calls.
TEST(iObservable, DoesNothingByItself) {
    fields::iObservable observable;
    fields::iObserver observer;
    observable.addObserver(observer, "a");
    observable.setChanged();
    observable.notifyObservers();
    EXPECT_EQ(observable.countObserver(), 0);
    EXPECT_FALSE(observable.hasChanged());
}

}  // namespace
