/*
 * Checks the collection helpers: key lookup, substring search and emptying.
 */
#include "common/UTL_COL.h"

#include <gtest/gtest.h>

namespace {

TEST(UTL_COL, KeysSubstringsAndEmptying) {
    vb::Collection<std::string> coleccion;
    coleccion.add("uno", "K_1");
    // The lookup ignores case and outer blanks.
    EXPECT_TRUE(UTL_COL::booExisteClave(" k_1 ", coleccion));
    EXPECT_FALSE(UTL_COL::booExisteClave("K_2", coleccion));
    EXPECT_EQ(coleccion.count(), 1);

    EXPECT_FALSE(UTL_COL::booContieneCadena("PROTEGIDO", "protegido"));
    EXPECT_TRUE(UTL_COL::booContieneCadena("OBLIGATORIO;PROTEGIDO", "PROTEGIDO"));
    EXPECT_TRUE(UTL_COL::booContieneCadena("abc", ""));
    // An empty text contains nothing, not even the empty string that "abc" contains.
    EXPECT_FALSE(UTL_COL::booContieneCadena("", ""));

    // The pointer form accepts null and does nothing.
    UTL_COL::VaciarColeccion(static_cast<vb::Collection<std::string>*>(nullptr));
    UTL_COL::VaciarColeccion(coleccion);
    EXPECT_TRUE(coleccion.empty());
}

}  // namespace
