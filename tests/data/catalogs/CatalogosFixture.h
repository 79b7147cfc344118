/*
 * Builds four catalogue tables from vectors of plain row structs. A crearTabla function creates
 * its table in the database the caller passes and inserts the rows in the order given, with values
 * bound by name. CREATE TABLE fails if the table is already there, so call each function once per
 * database.
 */
#pragma once
// Small catalogue databases for the catalogue tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace fixture {

struct FilaError {
    std::int32_t codigo;
    std::string cas, eus, tipo;
    std::int32_t orden;
};
struct FilaObjeto {
    std::string objeto, cas, eus;
    std::int32_t orden;
};
struct FilaCampo {
    std::string objeto, campo, cas, eus;
    std::int32_t orden;
};
struct FilaMensaje {
    std::string objeto;
    std::int32_t codigo;
    std::optional<std::string> cas, eus;  // none: NULL
};

// Keeps a missing text apart from an empty one: no value becomes NULL, while an empty string is
// stored as such.
inline vb::Variant texto(const std::optional<std::string>& valor) {
    return valor ? vb::Variant(*valor) : vb::Variant(vb::Null{});
}

inline void crearTablaErrores(db::Database& base, const std::vector<FilaError>& filas) {
    // NOCASE makes comparisons on the text columns ignore case, but in SQLite for ASCII letters
    // only: "abc" equals "ABC", while "ñ" and "Ñ" differ.
    base.execute("CREATE TABLE LISTA_ERRORES (CODIGO INTEGER, TXT_CAS TEXT COLLATE NOCASE, "
                 "TXT_EUS TEXT COLLATE NOCASE, TIPO TEXT COLLATE NOCASE, ORDEN INTEGER)");
    for (const auto& f : filas)
        base.execute("INSERT INTO LISTA_ERRORES VALUES ([c], [cas], [eus], [tipo], [orden])",
                     {{"c", f.codigo}, {"cas", f.cas}, {"eus", f.eus}, {"tipo", f.tipo}, {"orden", f.orden}});
}

inline void crearTablaMaestro(db::Database& base, const std::vector<FilaObjeto>& filas) {
    base.execute("CREATE TABLE MAESTRO_OBJETOS (OBJETO TEXT COLLATE NOCASE, DES_CAS TEXT COLLATE NOCASE, "
                 "DES_EUS TEXT COLLATE NOCASE, ORDEN INTEGER)");
    for (const auto& f : filas)
        base.execute("INSERT INTO MAESTRO_OBJETOS VALUES ([o], [cas], [eus], [orden])",
                     {{"o", f.objeto}, {"cas", f.cas}, {"eus", f.eus}, {"orden", f.orden}});
}

// The table has no key, so repeated OBJETO and CAMPO pairs are accepted as given.
inline void crearTablaObjetos(db::Database& base, const std::vector<FilaCampo>& filas) {
    base.execute("CREATE TABLE OBJETOS (OBJETO TEXT COLLATE NOCASE, CAMPO TEXT COLLATE NOCASE, "
                 "DES_CAS TEXT COLLATE NOCASE, DES_EUS TEXT COLLATE NOCASE, ORDEN INTEGER)");
    for (const auto& f : filas)
        base.execute("INSERT INTO OBJETOS VALUES ([o], [c], [cas], [eus], [orden])",
                     {{"o", f.objeto}, {"c", f.campo}, {"cas", f.cas}, {"eus", f.eus}, {"orden", f.orden}});
}

inline void crearTablaMensajes(db::Database& base, const std::vector<FilaMensaje>& filas) {
    base.execute("CREATE TABLE MENSAJES (OBJETO TEXT COLLATE NOCASE, CODIGO INTEGER, "
                 "TXT_CAS TEXT COLLATE NOCASE, TXT_EUS TEXT COLLATE NOCASE)");
    // Groups the inserts into one commit; outside a transaction SQLite commits after each insert,
    // which is slow for many rows.
    db::inTransaction(base, [&] {
        for (const auto& f : filas)
            base.execute("INSERT INTO MENSAJES VALUES ([o], [c], [cas], [eus])",
                         {{"o", f.objeto}, {"c", f.codigo}, {"cas", texto(f.cas)}, {"eus", texto(f.eus)}});
    });
}

}  // namespace fixture
