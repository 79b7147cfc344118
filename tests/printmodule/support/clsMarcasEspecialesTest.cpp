/*
 * Checks strMarcaEstadistica by table: M without qvd; with it, origin C, trimmed and case-folded,
 * gives U if imported, else V, and other origins, "CC" included, give W or X.
 */
#include "printmodule/support/clsMarcasEspeciales.h"

#include <gtest/gtest.h>

TEST(MarcaEstadistica, FollowsTheRunTheOriginAndTheImport) {
    struct {
        bool qvd;
        const char* origen;
        bool importado;
        const char* marca;
    } casos[] = {
        {false, "C", true, "M"}, {false, "", false, "M"},  {true, "C", true, "U"}, {true, " c ", false, "V"},
        {true, "I", true, "W"},  {true, "", false, "X"},   {true, "CC", false, "X"},
    };
    mi::clsMarcasEspeciales marcas;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.origen) + (c.qvd ? " qvd" : "") + (c.importado ? " imp" : ""));
        EXPECT_EQ(marcas.strMarcaEstadistica(c.qvd, c.origen, c.importado), c.marca);
    }
}
