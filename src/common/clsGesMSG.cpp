/*
 * Reads a table of bilingual texts into memory and puts them on a window's title, captions and
 * tooltips. booCargar has to run before a look-up can succeed, since strMensaje reads only
 * colMensajes under the current strIdioma. Both CargarMensajes forms take their texts from
 * strMensaje; the one with the prefix flag goes through textoDeCodigo for the controls, which puts
 * the code in place of an empty text.
 */
#include "common/clsGesMSG.h"

#include "common/UTL_BAS.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace {

// The code that follows a prefix such as "MSG:" in a trimmed, upper-cased text; empty without it.
std::string codigoTrasPrefijo(const std::string& texto, const std::string& prefijo) {
    // The match is exact, so the prefix must be in upper case. With "MSG:", the text "MSG: A01" is
    // read from position 5 and gives "A01"; "MSG:" alone gives an empty code, which the caller
    // skips.
    if (vb::Left(texto, vb::Len(prefijo)) != prefijo) return {};
    return vb::UCase(vb::Trim(vb::Mid(texto, vb::Len(prefijo) + 1)));
}

void mostrarFallo() { ui::msgBox(ui::describeCurrentException(), ui::style::Information); }

}  // namespace

bool clsGesMSG::booCargar(db::Database& p_Dtb) {
    colMensajes.clear();
    FilasConsulta filas;
    const std::string sql = "SELECT " + strCampoCas + "," + strCampoEus + "," + strCampoCodigo + " FROM " + strTabla;
    if (!UTL_BAS::booBAS_CargarColeccion(p_Dtb, filas, sql, 0)) return false;
    // The query uses the column names as configured, but the rows are read by the trimmed,
    // upper-cased names.
    const std::string cas = vb::UCase(vb::Trim(strCampoCas));
    const std::string eus = vb::UCase(vb::Trim(strCampoEus));
    const std::string codigo = vb::UCase(vb::Trim(strCampoCodigo));
    try {
        for (const FilaConsulta& fila : filas) {
            Entrada entrada;
            entrada.add(fila[cas], "C");
            entrada.add(fila[eus], "E");
            colMensajes.add(std::move(entrada), fila[codigo]);
        }
    } catch (...) {
        // Rows added before the failing one stay in colMensajes, so a false result can leave a
        // partial catalogue.
        mostrarFallo();
        return false;
    }
    return true;
}

std::string clsGesMSG::strMensaje(const std::string& p_strCodigo) {
    const bool idiomaValido = vb::EqualText(strIdioma, "C") || vb::EqualText(strIdioma, "E");
    if (idiomaValido) {
        if (const Entrada* entrada = colMensajes.find(p_strCodigo))
            if (const std::string* texto = entrada->find(strIdioma)) return *texto;
    }
    ui::msgBox("No se pudo encontrar el mensaje '" + p_strCodigo + "' en el idioma '" + strIdioma + "'.",
               ui::style::Information);
    return {};
}

std::string clsGesMSG::textoDeCodigo(const std::string& codigo) {
    const std::string texto = strMensaje(codigo);
    // A control whose text is missing or stored empty shows its code instead of going blank.
    return texto.empty() ? codigo : texto;
}

void clsGesMSG::CargarMensajes(Ventana& p_Form, const std::string& p_strCodigoCaption,
                               bool p_booCargarMensajesConPrefijoMSG) {
    if (!p_strCodigoCaption.empty()) p_Form.asignarTitulo(strMensaje(p_strCodigoCaption));
    for (int i = 0; i < p_Form.numeroControles(); ++i) {
        const std::string tag = vb::UCase(vb::Trim(p_Form.tag(i).value_or(std::string())));
        // Without the flag every non-blank tag is taken as a code; tooltips need their prefix
        // either way.
        const std::string codigo = p_booCargarMensajesConPrefijoMSG ? codigoTrasPrefijo(tag, "MSG:") : tag;
        if (!codigo.empty()) p_Form.asignarCaption(i, textoDeCodigo(codigo));
        if (const auto tooltip = p_Form.tooltip(i)) {
            const std::string codigoTooltip = codigoTrasPrefijo(vb::UCase(vb::Trim(*tooltip)), "TTT:");
            if (!codigoTooltip.empty()) p_Form.asignarTooltip(i, textoDeCodigo(codigoTooltip));
        }
    }
}

void clsGesMSG::CargarMensajes(Ventana& p_Form, const std::string& p_strCodigoCaption) {
    try {
        if (!p_strCodigoCaption.empty()) p_Form.asignarTitulo(strMensaje(p_strCodigoCaption));
    } catch (...) {
    }
    for (int i = 0; i < p_Form.numeroControles(); ++i) {
        // Each control has its own try, so one failure does not stop the rest from being
        // captioned.
        try {
            const std::string tag = p_Form.tag(i).value_or(std::string());
            if (!tag.empty()) p_Form.asignarCaption(i, strMensaje(tag));
        } catch (...) {
        }
    }
}
