/*
 * Gives the catalogue tests their access to the data files and turns what they hold into plain
 * text values. Queries come back as rows keyed by column name, and the property and counter
 * helpers are built on those rows. Object, field and column names are put in capitals on the way
 * in, so lookups must use capitals too.
 */
#include "Catalogo.h"

#include <algorithm>
#include <cctype>

namespace catalogo_test {

std::string rutaDatos(const std::string& fichero) { return std::string(TELVO_DATA_DIR) + "/" + fichero; }

std::unique_ptr<db::Database> abrir(const std::string& fichero) {
    // Shared, not read-only: the read-only authorizer of the database layer refuses the schema
    // reads behind tableDef. The tests only read.
    return db::Database::open(rutaDatos(fichero), db::OpenMode::Shared);
}

std::vector<Fila> filas(db::Database& base, const std::string& sql) {
    std::vector<Fila> out;
    auto rs = base.openRecordset(sql);
    while (!rs->eof()) {
        Fila fila;
        // If a query returns two columns with the same name, the later one replaces the earlier,
        // so joins need aliases.
        for (int i = 0; i < rs->fieldCount(); ++i) fila[mayusculas(rs->fieldInfo(i).name)] = rs->field(i).text();
        out.push_back(std::move(fila));
        rs->moveNext();
    }
    return out;
}

std::set<std::string> columnas(db::Database& base, const std::string& tablaOConsulta) {
    std::set<std::string> out;
    for (const auto& campo : base.tableDef(tablaOConsulta).fields) out.insert(mayusculas(campo.name));
    return out;
}

std::string mayusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::toupper(c); });
    return texto;
}

std::vector<std::string> partes(const std::string& texto, char separador) {
    std::vector<std::string> out;
    std::string actual;
    // The separator added at the end flushes the last piece. With ',' the text "a, b,," gives "a"
    // and "b": pieces are trimmed of spaces and empty ones dropped.
    for (char c : texto + separador) {
        if (c != separador) {
            actual += c;
            continue;
        }
        const auto inicio = actual.find_first_not_of(' ');
        if (inicio != std::string::npos) out.push_back(actual.substr(inicio, actual.find_last_not_of(' ') - inicio + 1));
        actual.clear();
    }
    return out;
}

bool esEntero(const std::string& texto) {
    // Digits only: empty text and signed numbers such as "-5" are refused.
    return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](unsigned char c) { return std::isdigit(c); });
}

Propiedades propiedades(db::Database& catalogo, const std::string& tabla) {
    Propiedades out;
    // If an object repeats a field, the row read last stays.
    for (auto& fila : filas(catalogo, "SELECT * FROM " + tabla + " ORDER BY OBJETO, ORDEN"))
        out[mayusculas(fila["OBJETO"])][mayusculas(fila["CAMPO"])] = fila;
    return out;
}

std::vector<Contador> contadores(const Propiedades& todas, const std::vector<std::string>& objetos, bool alternativos) {
    std::vector<Contador> out;
    for (const auto& objeto : objetos) {
        // Objects the catalogue does not hold are skipped without an error.
        auto it = todas.find(objeto);
        if (it == todas.end()) continue;
        for (const auto& [campo, fila] : it->second) {
            const long propio = std::stol(fila.at(alternativos ? "CONTADOR_ALTERNATIVO" : "CONTADOR"));
            if (propio != 0) out.push_back({propio, objeto, campo});
            if (alternativos) continue;
            // A TAG of "C12, X, c7" adds counters 12 and 7 for the same field, besides its own if
            // that is not 0.
            for (const auto& item : partes(fila.at("TAG"), ','))
                if (item.size() > 1 && std::toupper(static_cast<unsigned char>(item[0])) == 'C' && esEntero(item.substr(1)))
                    out.push_back({std::stol(item.substr(1)), objeto, campo});
        }
    }
    return out;
}

}  // namespace catalogo_test
