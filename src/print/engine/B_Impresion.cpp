/*
 * Fits texts to a field width, breaks pages on the current output, stamps copies as not valid and
 * prints stored pages. booImprimirDocumentoFichero walks through a print-record file, keeps its
 * DOC record as the header and hands each page it loads to ImprimirPaginaDocumento. That function
 * and ImprimirPaginaImpresora both end in ImprimirPaginaMemorizada, which draws in layers:
 * background, stamp, values. The print job lives in the process-wide printer behind B_PRINTER, so
 * a page printed inside a running job leaves ending it to the caller.
 */
#include "print/engine/B_Impresion.h"

#include <cmath>

#include "platform/print/PageCanvas.h"
#include "platform/print/Printer.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/engine/B_PRINTER.h"
#include "print/engine/ClsProcesadorImpresion.h"

namespace B_Impresion {

namespace {

constexpr const char* TextoSello = "Ejemplar no válido para su presentación.";

// A width must be a 16-bit count of characters.
bool anchoValido(long ancho) { return ancho >= 0 && ancho <= 32767; }

// A property absent from the record reads as empty text, so callers need no separate test for it.
std::string propiedad(const B_FUN_IMAGEN::RegistroPropiedades& registro, const char* nombre) {
    const B_FUN_IMAGEN::Propiedad* encontrada = registro.find(nombre);
    return encontrada ? encontrada->VALOR : std::string();
}

}  // namespace

// Pads with blanks behind or cuts the end: width 5 turns ABC into ABC and two blanks, width 2 into
// AB. A width outside 0 to 32767 returns the text unfitted, here and in the two functions below.
std::string strAlinearIzquierda(const std::string& texto, long ancho) {
    if (!anchoValido(ancho)) return texto;
    return vb::Len(texto) >= ancho ? vb::Left(texto, ancho) : vb::PadRight(texto, ancho);
}

// Cutting keeps the last characters: width 4 turns 123456 into 3456.
std::string strAlinearDerecha(const std::string& texto, long ancho) {
    if (!anchoValido(ancho)) return texto;
    return vb::Len(texto) >= ancho ? vb::Right(texto, ancho) : vb::PadLeft(texto, ancho);
}

std::string strAlinearCentro(const std::string& texto, long ancho) {
    if (!anchoValido(ancho)) return texto;
    const long largo = vb::Len(texto);
    if (largo >= ancho) return vb::Left(texto, ancho);
    const long libre = ancho - largo;
    // Half-even rounding decides which side gets the odd blank: 3 free blanks give 1.5, so 2
    // behind and 1 in front, while 5 give 2.5, so 2 behind and 3 in front. The front takes the
    // remainder, which keeps the total at exactly ancho.
    const long detras = static_cast<long>(vb::roundTo(libre / 2.0, 0, vb::Rounding::HalfEven));
    return vb::Space(libre - detras) + texto + vb::Space(detras);
}

std::string Alinear(const std::string& alineacion, const std::string& texto, long ancho) {
    const std::string codigo = vb::UCase(vb::Trim(alineacion));
    if (codigo == "D") return strAlinearDerecha(texto, ancho);
    if (codigo == "C") return strAlinearCentro(texto, ancho);
    if (codigo == "I") return strAlinearIzquierda(texto, ancho);
    return {};
}

void IniciarNuevaPagina(ClsProcesadorImpresion& p_objPi) {
    try {
        // File mode without a writer matches neither branch and does nothing.
        if (p_objPi.lngModo() == 1 && p_objPi.frmProcesadorDOC()) p_objPi.frmProcesadorDOC()->NuevaPagina();
        else if (p_objPi.lngModo() == 2) B_PRINTER::Impresora_NuevaPagina();
    } catch (...) {
    }
}

void ImprimirMarcarEjemplarNoValido(ClsProcesadorImpresion& p_objPi, const QImage& p_picture) {
    // Each drawing step has a trap of its own, so a picture that fails does not keep the other
    // pictures or the text from being drawn.
    const auto paso = [](const std::function<void()>& cuerpo) {
        ui::trapped<bool>("ImprimirMarcarEjemplarNoValido", false, [&] {
            cuerpo();
            return true;
        });
    };
    paso([&] { B_PRINTER::Impresora_ImprimirPictureConTransparencia(p_picture, 0, 0); });
    // Runs twice, for y = 2000 and y = 7000; the next value, 12000, ends the loop.
    for (long y = 2000; y <= 7000; y += 5000)
        paso([&] { B_PRINTER::Impresora_ImprimirPictureConTransparencia(p_picture, 4000, y); });
    paso([&] { B_PRINTER::Impresora_ImprimirValor(p_objPi, 0, 0, "TXT", TextoSello); });
}

void ImprimirMarcarEjemplarNoValido(ClsProcesadorImpresion& p_objPi, print::PageCanvas& p_superficie,
                                    const QImage& p_picture) {
    // One trap covers the whole stamp here, so a failing picture also skips what follows it,
    // unlike the printer variant above.
    ui::trapped<bool>("ImprimirMarcarEjemplarNoValido", false, [&] {
        p_superficie.paintImageAnd(p_picture, 0, 0);
        p_superficie.paintImageAnd(p_picture, 4000, 2000);
        p_superficie.paintImageAnd(p_picture, 4000, 7000);
        B_FUN_IMAGEN::EscribirValorEnPicBox(p_superficie, 0, 0, TextoSello, "", p_objPi.almohadilla);
        return true;
    });
}

bool ImprimirPaginaMemorizada(ClsProcesadorImpresion& p_objPi,
                              const std::optional<B_FUN_IMAGEN::RegistroPropiedades>& p_cabecera,
                              const B_FUN_IMAGEN::Pagina& p_pagina, bool p_booTrabajoPropio, bool p_booMarcar,
                              const std::string& p_strImpresora, const std::string& p_strBiblioteca) {
    return ui::trappedBool("ImprimirPaginaMemorizada", [&] {
        // An empty printer name stands for the processor's own printer.
        const std::string impresora = p_strImpresora.empty() ? p_objPi.strImpresora() : p_strImpresora;
        const B_FUN_IMAGEN::RegistroPropiedades propiedades =
            p_pagina.PROPIEDADES ? *p_pagina.PROPIEDADES : B_FUN_IMAGEN::RegistroPropiedades();
        std::string fondo;
        // The background is looked up before the printer is touched, so a page without one fails
        // with nothing drawn.
        if (!B_FUN_IMAGEN::booObtenerPreimpreso(p_cabecera, p_pagina, p_strBiblioteca, fondo, false)) {
            ui::msgBox("No se pudo localizar el preimpreso de la página: " + propiedad(propiedades, "COD_PAGINA") + "'.",
                       ui::style::Information);
            return false;
        }
        if (p_booTrabajoPropio && !B_PRINTER::booImpresora_Seleccionar(impresora)) return false;
        // H, trimmed and in any case, gives orientation 2; any other value, or none, gives 1.
        const long orientacion = vb::UCase(vb::Trim(propiedad(propiedades, "ORIENTACION"))) == "H" ? 2 : 1;
        if (!B_PRINTER::booImpresora_Inicializar(impresora, orientacion)) return false;
        // The background goes down first because the stamp and the values are drawn over it.
        if (!B_PRINTER::Impresora_ImprimirPreimpreso(fondo)) return false;
        // An explicit mark takes precedence; the development picture is used just for unmarked
        // pages, so a page never carries both.
        if (p_booMarcar) ImprimirMarcarEjemplarNoValido(p_objPi, p_objPi.picEjemplarNoValido());
        else if (p_objPi.booDesarrollo()) ImprimirMarcarEjemplarNoValido(p_objPi, p_objPi.picEjemplarNoValidoDesarrollo());
        // A value that cannot be printed is reported and the next one still prints; the page
        // then lacks it, so it has failed.
        bool completa = true;
        for (const B_FUN_IMAGEN::RegistroPropiedades& campo : p_pagina.CAMPOS)
            if (!ui::trappedBool("ImprimirPaginaMemorizada", [&] {
                    B_PRINTER::Impresora_ImprimirValor(p_objPi, vb::ValLongOrRaise(propiedad(campo, "PX")),
                                                       vb::ValLongOrRaise(propiedad(campo, "PY")),
                                                       propiedad(campo, "TIPO"), propiedad(campo, "VALOR"));
                    return true;
                }))
                completa = false;
        if (p_booMarcar)
            B_PRINTER::Impresora_ImprimirValor(p_objPi, 0, 0, "TXT", "Ejemplar no válido para su presentación");
        // A job of its own is ended here, and a failure to end it fails the page even if its
        // values were all drawn.
        if (p_booTrabajoPropio && !B_PRINTER::Impresora_FinDocumento()) completa = false;
        return completa;
    });
}

bool ImprimirPaginaImpresora(ClsProcesadorImpresion& p_objPi,
                             const std::optional<B_FUN_IMAGEN::RegistroPropiedades>& p_cabecera,
                             const B_FUN_IMAGEN::Pagina& p_pagina, const std::string& p_strImpresora, bool p_booMarcar,
                             const std::string& p_strBiblioteca) {
    return ImprimirPaginaMemorizada(p_objPi, p_cabecera, p_pagina, true, p_booMarcar, p_strImpresora,
                                    p_strBiblioteca);
}

bool ImprimirPaginaDocumento(ClsProcesadorImpresion& p_objPi,
                             const std::optional<B_FUN_IMAGEN::RegistroPropiedades>& p_cabecera,
                             const B_FUN_IMAGEN::Pagina& p_pagina) {
    // Neither a job of its own nor a mark: choosing the printer beforehand, the page break and the
    // end of the job are left to the caller.
    return ImprimirPaginaMemorizada(p_objPi, p_cabecera, p_pagina, false, false, {}, {});
}

bool booImprimirDocumentoFichero(ClsProcesadorImpresion& p_objPi, const std::string& p_strFichero,
                                 const std::string& p_strImpresora, bool p_booEndDoc) {
    if (!B_PRINTER::booImpresora_Seleccionar(p_strImpresora)) return false;
    if (!B_PRINTER::booImpresora_Inicializar(p_strImpresora, p_objPi.lngOrientacion())) return false;
    // The optional lets the opening fail inside its own try while the reader stays alive for the
    // loop below.
    std::optional<B_FUN_IMAGEN::LectorFicheroDOC> fichero;
    try {
        fichero.emplace(p_strFichero);
    } catch (...) {
        ui::showFailure("booImprimirDocumentoFichero", ui::describeCurrentException());
        return false;
    }
    // Two degrees of failure: ok turns false for faults that let the job go on, trabajoFallido
    // marks a job that must be abandoned.
    bool ok = true;
    bool trabajoFallido = false;
    std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera;
    bool hayCabecera = false;
    try {
        while (!fichero->fin()) {
            // Taken before the line is read, so that a PAG line can be returned to.
            const std::size_t posicion = fichero->posicion();
            const std::string linea = fichero->leerLinea();
            std::string tipo, resto;
            if (!B_FUN_IMAGEN::booDescomponerRegistroImpresion(linea, tipo, resto)) continue;
            if (tipo == "DOC") {
                // Pages printed before a second DOC record stay in the job, which is still ended
                // below when asked; the result is false.
                if (hayCabecera) {
                    ui::msgBox("El archivo contiene 2 registros de tipo 'DOC '.", ui::style::Information);
                    ok = false;
                    break;
                }
                hayCabecera = true;
                cabecera = B_FUN_IMAGEN::colObtenerValoresRegistro(resto);
            } else if (tipo == "PAG") {
                // Back to the PAG line itself, because colCargarPagina reads the page from there.
                fichero->mover(posicion);
                const auto pagina = B_FUN_IMAGEN::colCargarPagina(*fichero);
                if (!pagina) {
                    ui::msgBox("Error al cargar la página '" + linea + "'.", ui::style::Information);
                    // A page that cannot be read is not printed, so the print has failed; the
                    // later pages still print, reading on after its PAG line.
                    ok = false;
                    // The failed load may have left the reader anywhere. Reading the PAG line once
                    // more steps past it; without that the loop would meet the same page again
                    // without end.
                    fichero->mover(posicion);
                    fichero->leerLinea();
                    continue;
                }
                // A page marked NOIMPRIMIBLE is skipped before the page break, so it leaves no
                // blank sheet.
                if (pagina->PROPIEDADES && vb::Trim(propiedad(*pagina->PROPIEDADES, "ESPECIAL")) == "NOIMPRIMIBLE")
                    continue;
                if (!ImprimirPaginaDocumento(p_objPi, cabecera, *pagina)) {
                    trabajoFallido = true;
                    break;
                }
                B_PRINTER::Impresora_NuevaPagina();
            }
        }
    } catch (...) {
        // An exception fails the result but does not kill the job: what was printed before it can
        // still be ended below.
        ui::showFailure("booImprimirDocumentoFichero", ui::describeCurrentException());
        ok = false;
    }
    // An abandoned job is killed whatever p_booEndDoc says, and a failure to kill it does not
    // change the result.
    if (trabajoFallido) {
        try {
            print::printer().killDoc();
        } catch (...) {
        }
        return false;
    }
    // Also reached with ok already false, so the pages that did print come out although the caller
    // gets false.
    if (p_booEndDoc && !B_PRINTER::Impresora_FinDocumento()) ok = false;
    return ok;
}

}  // namespace B_Impresion
