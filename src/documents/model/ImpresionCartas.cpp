/*
 * Takes a letter from its stored data to the printer. ImprimirDocumento loads and checks the data,
 * asks for the options, composes the pages into one record file and prints that file once per
 * copy. Normal pages are composed first, because that step wraps the long texts and gathers in
 * AnexosCarta the rows that do not fit; annex pages are then composed from those rows. The
 * managers behind objetos() and procesadorImpresion() must be built beforehand, as these accessors
 * raise an error otherwise.
 */
#include "documents/model/ImpresionCartas.h"

#include <memory>

#include "common/UTL_COL.h"
#include "data/objects/clsgestorObjetos.h"
#include "documents/model/F_IMPRESORA.h"
#include "documents/model/PRINCIPAL.h"
#include "documents/model/clsCarta.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/print/Printer.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "print/engine/clsCampoImpresion.h"
#include "print/engine/clsListaImpresion.h"
#include "print/engine/clsPaginaImpresion.h"
#include "validation/fields/FuncionesBasicas.h"

#include <QApplication>

namespace documentos {
namespace {

// True for an empty text too. A carriage return is not a blank, and the wrapping loop relies on
// that to reach the last line.
bool blanco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Characters of a UTF-8 text (the text is cut by characters, not bytes).
std::vector<std::string> caracteres(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 1;
        // The lead byte tells the length: "é" is the two bytes C3 A9 and comes out as one piece,
        // so it takes one column of the width.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Joins the half-open range from desde to hasta; an end beyond the last character is cut back.
std::string unir(const std::vector<std::string>& c, std::size_t desde, std::size_t hasta) {
    std::string s;
    for (std::size_t i = desde; i < hasta && i < c.size(); ++i) s += c[i];
    return s;
}

}  // namespace

// Takes one line per turn from the front of resto: up to a carriage return, else through the last
// space within the width, else a full width. "HOLA MUNDO" at width 7 gives "HOLA " and "MUNDO";
// "ABCDEFG" at width 3 gives "ABC", "DEF" and "G". Lines are appended, so what the caller already
// had in the collection stays.
void TextoAColeccion(std::vector<std::string>& p_colLineas, const std::string& p_strTexto, std::int32_t p_lngAncho) {
    ui::trapped<bool>("Texto a colección", false, [&] {
        // With a width of 0 no character would be taken in a turn and the loop would not end.
        const std::size_t ancho = static_cast<std::size_t>(std::max<std::int32_t>(p_lngAncho, 1));
        std::vector<std::string> resto = caracteres(p_strTexto);
        // The closing return lets the last line end whole. Without it "HOLA MUNDO" at width 20
        // would still be split at its space.
        if (resto.empty() || resto.back() != "\r") resto.push_back("\r");
        while (!blanco(unir(resto, 0, resto.size()))) {
            const std::size_t largo = std::min(ancho, resto.size());
            std::string linea;
            std::size_t siguiente = 0;
            std::size_t retorno = largo;
            for (std::size_t i = 0; i < largo; ++i)
                if (resto[i] == "\r") {
                    retorno = i;
                    break;
                }
            if (retorno < largo) {
                linea = unir(resto, 0, retorno);
                // Skips the return and the line feed after it, so line breaks in the text are
                // expected as CR LF pairs.
                siguiente = retorno + 2;
            } else {
                std::size_t blancoEn = largo;
                for (std::size_t i = largo; i-- > 0;)
                    if (resto[i] == " ") {
                        blancoEn = i;
                        break;
                    }
                if (blancoEn < largo) {
                    linea = unir(resto, 0, blancoEn + 1);
                    siguiente = blancoEn + 1;
                } else {
                    linea = unir(resto, 0, largo);
                    siguiente = largo;
                }
            }
            // The skip can point past the end, as after the closing return, which has no line
            // feed; hence the limit.
            resto.erase(resto.begin(), resto.begin() + static_cast<long>(std::min(siguiente, resto.size())));
            // Converted after cutting, because caracteres counts by UTF-8 lead bytes.
            fields::FuncionesBasicas::booConvertirRegistroHOST(linea);
            p_colLineas.push_back(std::move(linea));
        }
        return true;
    });
}

// Rounds up: 25 lines at 10 per sheet need 3 sheets, 20 lines need 2.
std::int16_t CalcularNumHojas(std::int16_t p_intLineas, std::int16_t p_intLineasHoja) {
    return ui::trapped<std::int16_t>("Calcular nº Hojas", 0, [&]() -> std::int16_t {
        if (p_intLineas <= 0) return 0;
        // A list without a size of its sheets takes its overflow on one sheet.
        if (p_intLineasHoja <= 0) return 1;
        return static_cast<std::int16_t>(p_intLineas / p_intLineasHoja + (p_intLineas % p_intLineasHoja > 0 ? 1 : 0));
    });
}

// Works out the rows and totals of every list on the page and then composes the page with them.
// Rows beyond a list's capacity are left in p_colAnexos for the annex pages, so one collection has
// to be passed for all normal pages of a letter.
void ImprimirPaginaNormal(ClsProcesadorImpresion& p_objPI, const clsPaginaImpresion& p_Pagina,
                          const DatosImpresion& p_Datos, const std::string& p_strTitulo, AnexosCarta& p_colAnexos) {
    ui::StepRunner pasos("Imprimir página normal");
    DatosImpresionListas listas;
    for (const auto& lista : p_Pagina.colListas()) {
        pasos.step([&] {
            // Each list works with values of its own.
            std::string claveDetalle, textoDetalle, claveTotal1, claveTotal2;
            long anchoDetalle = 0;
            bool conTotales = false;
            std::int16_t hojas = 0;
            DatosLista entrada;
            entrada.DATOS.emplace();
            entrada.TOTALES.emplace();
            FilasLista desborde;
            if (const auto* campos = lista->colCampos()) {
                for (const auto& campo : *campos) {
                    // Page data are keyed by the field's counter, so field 12 reads its text from
                    // "K_12".
                    const std::string clave = "K_" + std::to_string(campo->lngContador);
                    if (campo->strLST_Tipo == "DETALLE") {
                        claveDetalle = clave;
                        anchoDetalle = campo->lngLongitud;
                        pasos.step([&] { textoDetalle = p_Datos.item(claveDetalle); });
                    } else {
                        // A field that is not the detail counts as a totals box, and both keys
                        // receive the same sheet count.
                        conTotales = true;
                        (claveTotal1.empty() ? claveTotal1 : claveTotal2) = clave;
                    }
                }
            }
            if (!blanco(textoDetalle)) {
                std::vector<std::string> lineas;
                TextoAColeccion(lineas, textoDetalle, static_cast<std::int32_t>(anchoDetalle));
                for (std::size_t n = 0; n < lineas.size(); ++n) {
                    DatosImpresion fila;
                    // With lngLineas at 10 and 13 wrapped lines, rows 0 to 9 stay on the page and
                    // the last 3 overflow, in order.
                    fila.add(lineas[n], claveDetalle);
                    (static_cast<long>(n) < lista->lngLineas ? *entrada.DATOS : desborde).push_back(std::move(fila));
                }
                // The sheet count is needed just for the totals boxes, so a list without them
                // skips it.
                if (conTotales)
                    hojas = CalcularNumHojas(static_cast<std::int16_t>(desborde.size()),
                                             static_cast<std::int16_t>(lista->lngAdi_NumLineas));
            }
            if (!desborde.empty()) {
                // An annex page gets an entry here only when rows overflow, and ImprimirDocumento
                // composes an annex page only if it finds that entry.
                if (!p_colAnexos.contains(lista->strID_PaginaAnexo))
                    p_colAnexos.add(vb::Collection<FilasLista>(), lista->strID_PaginaAnexo);
                p_colAnexos.item(lista->strID_PaginaAnexo).add(std::move(desborde), lista->strID_Lista);
            }
            if (conTotales) {
                // No annex sheets leaves the box empty instead of showing 0.
                const std::string valor = hojas > 0 ? std::to_string(hojas) : std::string();
                entrada.TOTALES->add(valor, claveTotal1);
                if (!claveTotal2.empty()) entrada.TOTALES->add(valor, claveTotal2);
            }
            // Added even without rows, so the page finds an entry for the list. The move empties
            // entrada, so this must stay its last use.
            listas.add(std::move(entrada), lista->strID_Lista);
        });
    }
    pasos.step([&] { p_objPI.ImprimirPagina(p_Datos, p_Pagina.strCodigo, p_strTitulo, false, &listas); });
}

// The rows are copied and filed under the first list of the annex page, which therefore must have
// a list.
void ImprimirPaginaAnexo(ClsProcesadorImpresion& p_objPI, const clsPaginaImpresion& p_Pagina,
                         const DatosImpresion& p_Datos, const FilasLista& p_colFilas) {
    ui::trapped<bool>("Imprimir Página Anexo", false, [&] {
        DatosLista entrada;
        entrada.DATOS = p_colFilas;
        entrada.TOTALES.emplace();
        DatosImpresionListas listas;
        listas.add(std::move(entrada), p_Pagina.colListas().item(1)->strID_Lista);
        p_objPI.booImprimirPagina_y_Anexos(p_Pagina.strCodigo, p_Datos, &listas, false);
        return true;
    });
}

// Language and administration flag are set before exec because the dialog reads them as it first
// shows. On cancel the output parameters keep the caller's values. The count fits 16 bits, as its
// box holds two characters.
bool booRecuperarDatosImpresion(const std::string& p_strIdioma, std::string& p_strLocalidad, std::string& p_strFecha,
                                std::string& p_strImpresora, std::int16_t& p_intCopias) {
    return ui::trappedBool("Recuperar Datos impresión", [&] {
        F_IMPRESORA dialogo;
        dialogo.strIdioma = p_strIdioma;
        dialogo.booAdministracion = false;
        dialogo.exec();
        if (!dialogo.booAceptarPulsado) return false;
        p_strLocalidad = dialogo.strValorParametro("LOC");
        p_strFecha = dialogo.strValorParametro("FEC");
        p_strImpresora = dialogo.strValorParametro("IMP");
        p_intCopias = vb::Variant(dialogo.strValorParametro("INT")).toInteger();
        return true;
    });
}

// Until the options are accepted a failed step simply returns. After that failures go through the
// step runner, so the end of the function is reached and the busy state is cleared.
void ImprimirDocumento(clsCarta& p_Carta, const std::string& p_strIdioma, const std::string& p_strTitulo) {
    const DefinicionCarta& def = p_Carta.definicion();
    ui::StepRunner road("Imprimir Documento");
    DatosImpresion datosCaja;
    DatosObjetos datos;
    if (!p_Carta.booBAS_MEM(datos)) return;
    p_Carta.Tratar(datos, p_strIdioma);
    std::string campo;
    if (!p_Carta.booValidar(datos.item(def.strObjeto), p_strIdioma, campo, "")) return;
    // Handles pending events, repaints among them, before the modal dialog opens.
    QApplication::processEvents();
    std::string localidad, fecha, impresora;
    std::int16_t copias = 0;
    if (!booRecuperarDatosImpresion(p_strIdioma, localidad, fecha, impresora, copias)) return;
    ui::dialogs().setBusy(true);
    std::unique_ptr<ClsProcesadorImpresion> salida;
    road.step([&] {
        // Gives for example "BILBAO 05/03/2024". It is stored in the object before the next step,
        // which draws the page data from that object.
        const std::string firma = vb::Trim(vb::Trim(localidad) + " " + fecha);
        objetos().AsignarValor(def.strObjeto, def.strFirma, firma, datos.item(def.strObjeto));
    });
    road.step([&] { objetos().booObtenerMAC_IMP(datos.item(def.strObjeto), def.strObjeto, datosCaja, false, "C"); });
    road.step([&] {
        salida = procesadorImpresion().objProcesadorImpresion_ModoFichero("", "", true);
        // The code below uses salida without testing it, so a missing processor has to count as a
        // failure.
        if (!salida) road.fail();
    });
    if (copias >= 1 && road.ok()) {
        AnexosCarta anexos;
        // All normal pages go before any annex, since a later normal page may still add overflow
        // rows.
        for (const auto& pagina : salida->colPaginas())
            if (pagina->strAnexo == "N")
                road.step([&] { ImprimirPaginaNormal(*salida, *pagina, datosCaja, p_strTitulo, anexos); });
        for (const auto& pagina : salida->colPaginas()) {
            if (pagina->strAnexo != "S" || !UTL_COL::booExisteClave(pagina->strCodigo, anexos)) continue;
            road.step([&] {
                const auto& porLista = anexos.item(pagina->strCodigo);
                const std::string& lista = pagina->colListas().item(1)->strID_Lista;
                if (porLista.contains(lista)) ImprimirPaginaAnexo(*salida, *pagina, datosCaja, porLista.item(lista));
            });
        }
        // A document that could not be ended whole has been told; there is nothing to print.
        bool terminado = false;
        road.step([&] { terminado = salida->FinalizarDocumento(); });
        // Each copy's file is named after the letter and the taxpayer's NIF.
        std::string nombre = vb::Trim(p_strTitulo);
        // Without a NIF, or with a blank one, the title alone is the name.
        if (const vb::Variant* nif = datos.item(def.strObjeto).find(def.strNifContribuyente());
            nif && !vb::Trim(nif->toString()).empty())
            nombre += " " + vb::Trim(nif->toString());
        print::FileNoticeGroup avisoFicheros;  // the copies' files told together
        for (int i = 0; terminado && i < copias; ++i)
            road.step([&] {
                const std::string copia = std::to_string(i + 1);
                // Copies are numbered when there are several: two give " - copia 1" and " - copia
                // 2", or " - 1. kopia" and " - 2. kopia" in Basque.
                print::printer().setDocumentName(
                    copias > 1 ? nombre + (p_strIdioma == "E" ? " - " + copia + ". kopia" : " - copia " + copia) : nombre);
                if (!salida->booImprimir_DocFichero(salida->strFicheroDOC(), impresora, true)) road.fail();
            });
    }
    ui::dialogs().setBusy(false);
}

}  // namespace documentos
