#pragma once
// Reads the built catalogue and template databases for the consistency tests.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace catalogo_test {

// One row: column name (upper case) -> value as text (NULL as the empty text).
using Fila = std::map<std::string, std::string>;

std::string rutaDatos(const std::string& fichero);
std::unique_ptr<db::Database> abrir(const std::string& fichero);
std::vector<Fila> filas(db::Database& base, const std::string& sql);
std::set<std::string> columnas(db::Database& base, const std::string& tablaOConsulta);

std::string mayusculas(std::string texto);
std::vector<std::string> partes(const std::string& texto, char separador);
bool esEntero(const std::string& texto);

// The property rows of OBJETOS, keyed by object and then property name (upper case).
using Propiedades = std::map<std::string, std::map<std::string, Fila>>;
Propiedades propiedades(db::Database& catalogo, const std::string& tabla = "OBJETOS");

// The counters a group of objects puts into one box-numbered collection: their own counters
// and the "C"+n copies of their tags, each with the object and property that supplies it.
struct Contador {
    long numero;
    std::string objeto;
    std::string propiedad;
};
// `alternativos` takes CONTADOR_ALTERNATIVO in place of CONTADOR (and no tag copies).
std::vector<Contador> contadores(const Propiedades& todas, const std::vector<std::string>& objetos,
                                 bool alternativos = false);

}  // namespace catalogo_test
