/*
 * Builds the lines of form-10T certificates by handing values to the record engine, which lays
 * them out with the formats loaded from the catalogue in the constructor. `registros` puts the R
 * records before the box records of one certificate, and `fichero` chains the certificates in the
 * order given.
 */
#include "e2e/Datos10T.h"

#include <stdexcept>

#include "formats/Valores.h"
#include "platform/db/Database.h"

namespace e2e {

Datos10T::Datos10T(const std::string& catalogo) {
    auto base = db::Database::open(catalogo, db::OpenMode::ReadOnly);
    if (!motor.booFormatos_Cargar(*base, "MI_FORMATO_ENTRADA")) throw std::runtime_error("formats");
}

std::string Datos10T::porContador(const std::string& tipo, const std::map<int, std::string>& campos) const {
    formats::Valores valores;
    // The key ties a value to its field, so counter 1011 travels as K_1011 and the order of the
    // map does not matter.
    for (const auto& [contador, valor] : campos) valores.add(vb::Variant(valor), "K_" + std::to_string(contador));
    return motor.strMAC_FTO(tipo, valores);
}

std::string Datos10T::partida(const std::string& tipo, int casilla, const std::vector<std::string>& valor) const {
    formats::Valores lista;
    // These values carry no key and count by position: the type first, then the box, then the
    // contents.
    lista.add(vb::Variant(tipo));
    lista.add(vb::Variant(std::int32_t{casilla}));
    for (const auto& v : valor) lista.add(vb::Variant(v));
    return motor.strCOL_FTO(tipo, lista);
}

std::vector<std::string> Datos10T::registros(const Certificado10T& c) const {
    std::vector<std::string> l;
    l.push_back(porContador("R01", {{102, c.modelo}, {1001, c.ejercicio}, {837, c.idioma}}));
    std::string r04 = porContador("R04", {{1011, c.nif}, {1012, c.nombre}, {103, c.retNif}, {105, c.retNombre}});
    // Set by field name on the finished record, and before it is appended, since the list receives
    // a copy.
    if (!c.referencia.empty()) motor.booFTO_AsignarValor(r04, c.referencia, "REFERENCIA", "", 0, "R04");
    l.push_back(r04);
    l.push_back(porContador("R05", {{833, c.localidad}, {834, c.dia}, {835, c.mes}, {836, c.anyo}}));
    for (const auto& [casilla, texto] : c.textos) l.push_back(partida("P00TX", casilla, {texto}));
    for (const auto& [casilla, centimos] : c.importes)
        l.push_back(partida("P00IM", casilla,
                            {centimos < 0 ? "-" : "+", std::to_string(centimos < 0 ? -centimos : centimos)}));
    for (const auto& [casilla, valor] : c.enteros) l.push_back(partida("P00FE", casilla, {std::to_string(valor)}));
    return l;
}

std::vector<std::string> Datos10T::fichero(const std::vector<Certificado10T>& certificados) const {
    std::vector<std::string> l;
    for (const auto& c : certificados)
        for (auto& r : registros(c)) l.push_back(std::move(r));
    return l;
}

}  // namespace e2e
