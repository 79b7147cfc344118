/*
 * Turns one mapping row into a field, then turns that field's property value into the literal an
 * SQL statement carries. booCargarPropiedades must succeed first, because strValorBAS finds the
 * value by the names stored there and picks the literal's form by the type checked there. The
 * helpers fold names and decide which texts may stand as bare numbers.
 */
#include "data/sql/clsConexionCampo.h"

#include "data/db/FuncConversionYColecciones.h"
#include "data/objects/clsgestorObjetos.h"
#include "platform/db/Database.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace {

std::string normal(const std::string& value) { return vb::UCase(vb::Trim(value)); }

// An optional leading minus, digits, and at most one "." followed by digits.
bool esNumeroPlano(const std::string& text) {
    // Digits are needed on both sides of the point: "-12.50" passes, while "-", ".5", "5.", "1,5"
    // and "1.2.3" do not.
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == start) return false;
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    const std::size_t fraction = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > fraction && i == text.size();
}

}  // namespace

bool clsConexionCampo::booCargarPropiedades(const std::string& p_strConexion, const std::string& p_strTabla,
                                            const FilaConsulta& p_col) {
    try {
        nombre_ = normal(p_col.item(1));
        // Only S, in either case and with or without outer blanks, marks a key; other text loads
        // as a non-key field.
        clave_ = normal(p_col.item(2)) == "S";
        objeto_ = normal(p_col.item(3));
        claveObjeto_ = vb::FoldedKey(objeto_);
        propiedad_ = normal(p_col.item(4));
        clavePropiedad_ = vb::FoldedKey(propiedad_);
        tipo_ = normal(p_col.item(5));
        if (tipo_ != "TXT" && tipo_ != "NUM" && tipo_ != "FEC") {
            ui::msgBox("Tipo de campo de conexión incorrecto: " + p_strConexion + "," + p_strTabla + "," + nombre_ +
                           " de tipo '" + tipo_ + "'",
                       ui::style::Information, "Carga de Campo");
            return false;
        }
        return true;
    } catch (...) {
        ui::showFailure("Cargar Propiedades", ui::describeCurrentException());
        return false;
    }
}

// Failures are reported here and end in a literal, not an exception; the "NULL" of the outer catch
// makes booCondicionesClave refuse a key.
std::string clsConexionCampo::strValorBAS(const DatosObjetos& p_Valores, const clsgestorObjetos& p_GestorObjetos) const {
    try {
        vb::Variant valor;
        try {
            valor = p_Valores.item(objeto_).item(propiedad_);
        } catch (...) {
            ui::showFailure("strValorBAS", ui::describeCurrentException());
        }
        const std::int32_t longitud = p_GestorObjetos.lngNumero(objeto_, propiedad_);
        const std::string texto = FuncConversionYColecciones::strMEM_BAS(valor, longitud);
        if (texto.empty()) return "NULL";
        if (tipo_ == "NUM") {
            const std::string numero = vb::Trim(texto);
            if (esNumeroPlano(numero))
                if (auto literal = db::quoteNumber(numero)) return *literal;
            // Text that is no plain number, such as "1,5", goes out quoted and untrimmed instead
            // of bare.
            return db::quoteText(texto);
        }
        if (tipo_ == "FEC") {
            const std::string fecha = FuncConversionYColecciones::strFechaMEM_BAS(texto);
            return fecha.empty() ? "NULL" : db::quoteText(fecha);
        }
        return db::quoteText(texto);
    } catch (...) {
        ui::showFailure("strValorBAS", ui::describeCurrentException());
        return "NULL";
    }
}
