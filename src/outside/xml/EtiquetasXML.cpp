/*
 * Builds opening, closing and empty tags as text, and joins them into one-element lines that
 * collapse to an empty tag when the value is blank.
 */
#include "outside/xml/EtiquetasXML.h"

#include "platform/vb/Strings.h"

namespace xml {

namespace {

// Leaves the tag unclosed, as in <CMP ID='A', so that the callers can end it with ">" or " />".
std::string conAtributos(const std::string& nombre, const Atributos& atributos) {
    std::string texto = "<" + nombre;
    for (const auto& [clave, valor] : atributos) texto += " " + clave + "='" + valor + "'";
    return texto;
}

std::string linea(const std::string& nombre, const Atributos& atributos, const std::string& valor) {
    // Trimming serves the test only: a value of three spaces gives the empty tag, while " 5" keeps
    // its leading space.
    if (vb::Trim(valor).empty()) return EtiquetaVacia(nombre, atributos);
    return EtiquetaApertura(nombre, atributos) + valor + EtiquetaCierre(nombre);
}

}  // namespace

std::string EtiquetaApertura(const std::string& nombre, const Atributos& atributos) {
    return conAtributos(nombre, atributos) + ">";
}

std::string EtiquetaCierre(const std::string& nombre) { return "</" + nombre + ">"; }

std::string EtiquetaVacia(const std::string& nombre, const Atributos& atributos) {
    return conAtributos(nombre, atributos) + " />";
}

std::string FormarLineaXML(const std::string& nombre, const std::string& valor) { return linea(nombre, {}, valor); }

std::string FormarLineaXML(const std::string& nombre, const std::string& valor, bool imprimible, bool tratable) {
    return linea("CMP", {{"ID", nombre}, {"IMP", imprimible ? "S" : "N"}, {"PRC", tratable ? "S" : "N"}}, valor);
}

}  // namespace xml
