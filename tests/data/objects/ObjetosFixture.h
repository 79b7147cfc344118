/*
 * Creates the table named by the caller and inserts one row for each Propiedad, in vector order,
 * so a test can describe a catalogue in designated initializers. Columns without a member, such as
 * LON_EXT or ADMITE_NEG, get the same literal in each row.
 */
#pragma once
// Builds a small definitions table (the layout of OBJETOS) in a test database.
#include <string>
#include <vector>

#include "platform/db/Database.h"

// Fixtures name only the columns they care about; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace fixture {

struct Propiedad {
    std::string objeto;
    int orden = 0;
    std::string campo;
    std::string tipo = "STR";
    std::string tipoDato = "TEXTO";
    // Numeric columns are held as text, which lets a test store a blank or an unreadable cell such
    // as "x".
    std::string num = "10";
    std::string contador = "0";
    std::string contadorAlternativo = "0";
    std::string partida;
    std::string decimales;
    std::string obligatorio = "N";
    std::string valDef;
    std::string varXml;
    std::string tag;
    std::string desCas = "descripción";
    std::string desEus = "deskribapena";
};

inline void crearTablaObjetos(db::Database& base, const std::vector<Propiedad>& propiedades,
                              const std::string& tabla = "OBJETOS") {
    // NOCASE on OBJETO and CAMPO makes the database ignore case when it sorts or compares them.
    base.execute("CREATE TABLE [" + tabla +
                 "] (OBJETO TEXT COLLATE NOCASE, ORDEN INTEGER, CAMPO TEXT COLLATE NOCASE, TIPO TEXT, TIPO_DATO TEXT, "
                 "NUM TEXT, LON_EXT TEXT, LON_SAL TEXT, TIPO_EXT TEXT, TIPO_SAL TEXT, CONTADOR TEXT, "
                 "CONTADOR_ALTERNATIVO TEXT, PARTIDA TEXT, SUBPARTIDA TEXT, DECIMALES TEXT, MODALIDAD TEXT, TAG TEXT, "
                 "OBLIGATORIO TEXT, ADMITE_NEG TEXT, DES_CAS TEXT, DES_EUS TEXT, VAL_DEF TEXT, VAR_XML TEXT)");
    for (const auto& p : propiedades) {
        auto q = [](const std::string& s) { return db::quoteText(s); };
        // The INSERT names no columns, so these values must stay in the order of the CREATE TABLE
        // above; a column moved there has to move here too.
        base.execute("INSERT INTO [" + tabla + "] VALUES (" + q(p.objeto) + ", " + std::to_string(p.orden) + ", " +
                     q(p.campo) + ", " + q(p.tipo) + ", " + q(p.tipoDato) + ", " + q(p.num) + ", '10', '10', 'A', 'A', " +
                     q(p.contador) + ", " + q(p.contadorAlternativo) + ", " + q(p.partida) + ", '', " + q(p.decimales) +
                     ", 'M', " + q(p.tag) + ", " + q(p.obligatorio) + ", 'N', " + q(p.desCas) + ", " + q(p.desEus) +
                     ", " + q(p.valDef) + ", " + q(p.varXml) + ")");
    }
}

}  // namespace fixture
