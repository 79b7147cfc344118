/*
 * Moves values between the objects in memory and the controls of one screen, or into the text of a
 * grid line or a list. The public transfer methods are thin calls to Transferencia, which walks
 * the screen's rows once and acts by mode: set up the control, fill it, read it back, or only
 * build text. For each row it first settles a format from the catalogue and the object's property,
 * then finds the control if the mode needs one, then converts. A row that fails is shown and the
 * next one is done.
 */
#include "screens/runtime/clsInterfazPantalla.h"

#include "data/objects/clsgestorObjetos.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/B_Controles.h"
#include "screens/runtime/ConversionesPantalla.h"
#include "screens/runtime/clsFormato.h"
#include "screens/runtime/clsGestorPantallas.h"

namespace fc = FuncConversionYColecciones;

namespace {

// Positions of an interface row.
enum Columna { OBJETO = 2, PROPIEDAD = 3, CONTROL = 4, INDICE = 5, TIPOCONTROL = 6, FORMATO = 7, ALINEACION = 8 };

// Val gives 0 for a blank text, so a control without an index gets 0.
std::int32_t indiceDe(const std::string& texto) { return static_cast<std::int32_t>(vb::Val(texto)); }

}  // namespace

bool clsInterfazPantalla::booPAN_INI(QWidget* p_Form, const clsgestorObjetos& p_GestorObjetos,
                                     const std::string& p_strIdioma) const {
    // Only fills the parameter: setting up the controls reads no values.
    const DatosObjetos vacio;
    std::string texto;
    return Transferencia(p_Form, &vacio, nullptr, p_GestorObjetos, Preparar, texto, p_strIdioma, nullptr);
}

bool clsInterfazPantalla::booMEM_PAN(QWidget* p_Form, const DatosObjetos& p_Valores,
                                     const clsgestorObjetos& p_GestorObjetos, const std::string& p_strIdioma) const {
    std::string texto;
    return Transferencia(p_Form, &p_Valores, nullptr, p_GestorObjetos, MemoriaPantalla, texto, p_strIdioma, nullptr);
}

// Reads and writes the same objects. Rows are stored one by one, so after a false result the
// properties accepted by then already hold the new values.
bool clsInterfazPantalla::booPAN_MEM(QWidget* p_Form, DatosObjetos& p_Valores, const clsgestorObjetos& p_GestorObjetos,
                                     const std::string& p_strIdioma) const {
    std::string texto;
    return Transferencia(p_Form, &p_Valores, &p_Valores, p_GestorObjetos, PantallaMemoria, texto, p_strIdioma,
                         nullptr);
}

// Needs no form, since the grid mode looks for no control. The texts come in row order with a tab
// between them.
std::string clsInterfazPantalla::strMEM_GRID(const DatosObjetos& p_Valores, const clsgestorObjetos& p_GestorObjetos,
                                             const std::string& p_strIdioma) const {
    std::string texto;
    Transferencia(nullptr, &p_Valores, nullptr, p_GestorObjetos, MemoriaGrid, texto, p_strIdioma, nullptr);
    return texto;
}

// Appends to the caller's list without emptying it first; with a null list nothing is collected.
void clsInterfazPantalla::MEM_LIST(const DatosObjetos& p_Valores, const clsgestorObjetos& p_GestorObjetos,
                                   const std::string& p_strIdioma, std::vector<std::string>* p_colValoresListado) const {
    std::string texto;
    Transferencia(nullptr, &p_Valores, nullptr, p_GestorObjetos, MemoriaLista, texto, p_strIdioma,
                  p_colValoresListado);
}

bool clsInterfazPantalla::booObtenerControl(QWidget* p_Form, const std::string& p_strObjeto,
                                            const std::string& p_strPropiedad, QObject*& p_Control) const {
    return ui::trappedBool("Obtener Control", [&] {
        // Uses the key under which booCargarInterfaces stored the row; an object and property not
        // bound on this screen end in the trap.
        const FilaConsulta& fila = Controles.item(clsGestorPantallas::strClaveCampoInterfaz(p_strObjeto, p_strPropiedad));
        return B_Controles::AsignarControl(p_Form, fila.item(CONTROL), indiceDe(fila.item(INDICE)),
                                           fila.item(TIPOCONTROL), p_Control);
    });
}

bool clsInterfazPantalla::Transferencia(QWidget* p_Form, const DatosObjetos* p_Lectura, DatosObjetos* p_Escritura,
                                        const clsgestorObjetos& p_GestorObjetos, Modo p_Modo, std::string& p_strTexto,
                                        const std::string& p_strIdioma, std::vector<std::string>* p_colLista) const {
    bool resultado = true;
    p_strTexto.clear();
    bool primera = true;
    for (const FilaConsulta& fila : Controles) {
        // Declared outside the try so that a row that fails still leaves an empty text for the
        // grid or list below.
        std::string textoPantalla;
        try {
            const std::string control = fila.item(CONTROL), objeto = fila.item(OBJETO),
                              propiedad = fila.item(PROPIEDAD), tipo = fila.item(TIPOCONTROL),
                              formato = fila.item(FORMATO), alineacion = fila.item(ALINEACION);
            const std::int32_t indice = indiceDe(fila.item(INDICE));

            // Without a format name the defaults hold: sign allowed, any character allowed, no
            // generic kind.
            clsFormato f;
            if (!formato.empty()) {
                GestorPantallas->CopiarFormato(formato, f);
                // Zero in the format means not given: decimals and length then come from the
                // object's property.
                if (f.lngDecimales == 0) f.lngDecimales = p_GestorObjetos.intDecimales(objeto, propiedad);
                if (f.lngLongitud == 0) {
                    // With 8 digits and 2 decimals in the property, a NUMERO gets length 9. A
                    // length given by the format itself is not widened.
                    f.lngLongitud = p_GestorObjetos.lngNumero(objeto, propiedad);
                    // Room for the decimal separator of a number.
                    if (f.strFormatoGenerico == "NUMERO" && f.lngDecimales >= 1) ++f.lngLongitud;
                }
                // Counts digits without the separator: in that example it stays 8 while the length
                // is 9. Kinds other than NUMERO and IMPORTE get 0.
                f.lngNumeroMaximoDigitos =
                    f.strFormatoGenerico == "NUMERO" || f.strFormatoGenerico == "IMPORTE"
                        ? p_GestorObjetos.lngNumero(objeto, propiedad)
                        : 0;
            } else {
                f.lngLongitud = p_GestorObjetos.lngNumero(objeto, propiedad);
                f.lngDecimales = p_GestorObjetos.intDecimales(objeto, propiedad);
            }

            QObject* ctl = nullptr;
            // The comparison relies on the three modes that use the form coming before the grid
            // and list modes in Modo. The latter skip the search and leave ctl null.
            if (p_Modo <= PantallaMemoria && !B_Controles::AsignarControl(p_Form, control, indice, tipo, ctl)) {
                resultado = false;
                // Jumps over the collecting code at the end of the loop, which only the grid and
                // list modes use, and they never come through here.
                continue;
            }
            switch (p_Modo) {
                case Preparar:
                    B_Controles::InicializarControl(
                        ctl, tipo, alineacion, f.strFormatoGenerico, f.booSigno, f.booMayusculas, f.lngLongitud,
                        p_GestorObjetos.strDescripcion(objeto, propiedad, p_strIdioma), f.lngDecimales,
                        f.lngNumeroMaximoDigitos, f.booCualquierCaracter, f.booAlfabeticos, f.booDigitos,
                        f.booEspacios, f.strOtrosCaracteres, f.strProhibidos);
                    break;
                case PantallaMemoria: {
                    std::string leido;
                    B_Controles::RecuperarValor(ctl, tipo, leido);
                    const vb::Variant valor =
                        fc::varPAN_MEM(leido, p_GestorObjetos.strTipoMemoria(objeto, propiedad), f.lngLongitud,
                                       f.lngDecimales, f.strFormatoGenerico, f.booPuntoComa, f.booSigno);
                    // A reference into the caller's objects, so AsignarValor changes them
                    // directly. p_Escritura is set only by booPAN_MEM, the one caller with this
                    // mode.
                    ValoresObjeto& instancia = p_Escritura->item(objeto);
                    // A refused text leaves the property as it was and the screen open.
                    if (valor.isEmpty() || !p_GestorObjetos.AsignarValor(objeto, propiedad, valor, instancia))
                        resultado = false;
                    break;
                }
                // Screen, grid and list share this conversion, so a value reads the same in all
                // three; only the first also writes it to a control.
                default: {
                    const vb::Variant& valor = p_Lectura->item(objeto).item(propiedad);
                    textoPantalla = fc::strMEM_PAN(valor, f.lngLongitud, f.lngDecimales, f.booMostrarCero,
                                                   f.strFormatoGenerico == "CODIGO", f.booSeparadoresMiles,
                                                   f.strFormatoGenerico, f.booCerosIZQ, f.booCerosDER);
                    if (p_Modo == MemoriaPantalla) B_Controles::AsignarValor(ctl, tipo, textoPantalla);
                    break;
                }
            }
        } catch (...) {
            ui::showFailure("Transferencia", ui::describeCurrentException());
            resultado = false;
        }
        // Stands after the catch so that a failed row keeps its place: if the second of three rows
        // fails, the line is the first text, two tabs and the third text.
        if (p_Modo == MemoriaGrid) {
            // A flag and not a test for empty text: a first value that is empty must still be
            // followed by its tab, or the columns would shift left.
            if (!primera) p_strTexto += '\t';
            p_strTexto += textoPantalla;
        } else if (p_Modo == MemoriaLista && p_colLista) {
            p_colLista->push_back(textoPantalla);
        }
        primera = false;
    }
    return resultado;
}
