/*
 * Writes a collection of values as one line of braced items and reads such a line back one
 * character at a time. Both functions catch exceptions, show them and report the failure through
 * their result.
 */
#include "formats/B_FICHEROS_ESPECIALES.h"

#include "formats/Avisos.h"
#include "platform/vb/Strings.h"

namespace formats::B_FICHEROS_ESPECIALES {

std::string strComponerRegistroLlaves(const Valores& items) {
    try {
        std::string linea;
        for (const vb::Variant& item : items) {
            // An item adds at least "{}", so empty items keep their commas: "a", "" and "b" give
            // {a},{},{b}.
            if (!linea.empty()) linea += ",";
            linea += "{" + vb::Trim(textoValor(item)) + "}";
        }
        return linea;
    } catch (...) {
        avisos::mostrarExcepcion("Componer Registro");
        return {};
    }
}

bool booDescomponerRegistroLlaves(const std::string& linea, Valores& items) {
    try {
        items.clear();
        // Text outside the braces is skipped, and an item opens only after a comma: {a} x,{b}
        // gives "a" and "b", while {a}{b} gives only "a".
        enum class Estado { EsperaApertura, DentroItem, EsperaComa } estado = Estado::EsperaApertura;
        std::string actual;
        for (char c : linea) {  // braces and commas are single bytes in UTF-8
            switch (estado) {
                case Estado::EsperaApertura:
                    if (c == '{') estado = Estado::DentroItem;
                    break;
                case Estado::DentroItem:
                    if (c == '}') {
                        items.add(vb::Variant(vb::Trim(actual)));
                        actual.clear();
                        estado = Estado::EsperaComa;
                    } else {
                        actual += c;
                    }
                    break;
                case Estado::EsperaComa:
                    if (c == ',') estado = Estado::EsperaApertura;
                    break;
            }
        }
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Descomponer Registro");
        return false;
    }
}

}  // namespace formats::B_FICHEROS_ESPECIALES
