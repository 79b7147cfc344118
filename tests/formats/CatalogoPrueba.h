#pragma once
// Catalogue tables of record formats for the tests: rows written into a fresh SQLite
// database through the database layer, and engines loaded from them.
#include <memory>
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "formats/ClsCampo.h"
#include "formats/clsProcesadorFicheros.h"
#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace formats_test {

// One row of a catalogue table; ORDEN is its position in the list given to the catalogue.
struct Fila {
    std::string tipoReg;
    std::string nombre;
    std::string tipoDato = "TXT";
    std::string longitud = "1";
    std::string contador;
    std::string valDef;
    std::string defineReg;
    std::string obligatorio;
    std::string objeto;
    std::string propiedad;
    std::string tipoVisor;
    std::string descripcion;
};

// The one-character "TIPO_REG" field that identifies records of format `tipoReg` by `valor`.
Fila identificador(const std::string& tipoReg, const std::string& valor);

// The row that opens a repeating group of `filas` rows holding the next `campos` rows.
Fila grupo(const std::string& tipoReg, const std::string& nombre, const std::string& filas, const std::string& campos);

class CatalogoPrueba {
public:
    // Writes the rows into table `tabla` of a new database.
    explicit CatalogoPrueba(const std::vector<Fila>& filas, const std::string& tabla = "MI_FORMATO_ENTRADA");
    db::Database& base() { return *base_; }
    const std::string& tabla() const { return tabla_; }
    void agregar(const std::string& tabla, const std::vector<Fila>& filas);
    const testing_support::TempDir& carpeta() const { return carpeta_; }

private:
    testing_support::TempDir carpeta_;
    std::unique_ptr<db::Database> base_;
    std::string tabla_;
};

// An engine loaded from the rows; the load must succeed.
std::unique_ptr<formats::clsProcesadorFicheros> motor(const std::vector<Fila>& filas);

// A field filled from one row, without a database (positions not assigned).
formats::ClsCampo campoDe(const Fila& fila);

// The items of a collection as texts; a nested collection shows as "<col>".
std::vector<std::string> textos(const formats::Valores& valores);

}  // namespace formats_test
