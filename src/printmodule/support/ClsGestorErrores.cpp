/*
 * Appends error records to a text file, one or more lines each. The public calls go through
 * booGrabar, which opens the file for that call alone; booEscribirRegistroError then cuts the
 * description to the width the loaded format gives, and booEscribirLinea encodes and writes each
 * line. The formats must be loaded with booInicializar first, and the two public strings are
 * filled from outside, as no method here sets them.
 */
#include "printmodule/support/ClsGestorErrores.h"

#include <functional>

#include "formats/clsProcesadorFicheros.h"
#include "formats/Valores.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace mi {

namespace {
// Both names are looked up in the table that booInicializar loads, so they must match its
// contents.
constexpr const char* FormatoError = "ERROR";
constexpr const char* CampoDescripcion = "DESCRIPCION_ERROR";
}  // namespace

ClsGestorErrores::ClsGestorErrores() : objProcesador(std::make_unique<formats::clsProcesadorFicheros>()) {}
ClsGestorErrores::~ClsGestorErrores() = default;

bool ClsGestorErrores::booInicializar(db::Database& p_Dtb, const std::string& p_strTablaFtoFicErrores) {
    return ui::trappedBool("Formato De Errores",
                           [&] { return objProcesador->booFormatos_Cargar(p_Dtb, p_strTablaFtoFicErrores); });
}

bool ClsGestorErrores::booActualizarColeccionErrores(std::int32_t p_intNumeroDeclaracion, const std::string& p_strCodigo,
                                                     const std::string& p_strTipo, const std::string& p_strDescripcion,
                                                     const std::string& p_strReferencia, ListaErroresMI& p_colErrores) {
    return ui::trappedBool("Actualizar Coleccion de Errores", [&] {
        p_colErrores.add({p_intNumeroDeclaracion, p_strCodigo, p_strTipo, p_strDescripcion, p_strReferencia});
        return true;
    });
}

bool ClsGestorErrores::booGrabar(const std::string& titulo, const std::function<bool(std::ofstream&)>& escribir) {
    return ui::trappedBool(titulo, [&] {
        // Binary mode keeps the line ends exactly as booEscribirLinea writes them, and append mode
        // leaves the records of earlier calls in place.
        std::ofstream fichero(os::nativePath(strFicheroErrores), std::ios::binary | std::ios::app);
        if (!fichero) os::raiseSystemError(errno);
        const bool ok = escribir(fichero);
        fichero.close();
        return ok;
    });
}

bool ClsGestorErrores::booGrabarError(const RegistroErrorMI& p_Errores) {
    return booGrabar("Grabar Error", [&](std::ofstream& f) { return booEscribirRegistroError(f, p_Errores); });
}

bool ClsGestorErrores::booGrabarListaErrores(const ListaErroresMI& p_Errores) {
    return booGrabar("Grabar Error", [&](std::ofstream& f) {
        // Lines are flushed one by one, so the records before a failing one are already in the
        // file when false comes back.
        for (const RegistroErrorMI& registro : p_Errores)
            if (!booEscribirRegistroError(f, registro)) return false;
        return true;
    });
}

bool ClsGestorErrores::booGrabarErrorEjGrave(const std::string& p_strDescripcion, const std::string& p_strRef) {
    const RegistroErrorMI registro{0, strCodigoErroresEjecucion, "GRV", p_strDescripcion, p_strRef};
    return booGrabar("Grabar Error", [&](std::ofstream& f) { return booEscribirRegistroError(f, registro); });
}

std::vector<std::string> ClsGestorErrores::DescomponerDescripcion(const std::string& p_strDescripcion, long ancho) {
    std::vector<std::string> piezas;
    std::u32string resto = vb::toUtf32(p_strDescripcion);
    if (resto.empty()) piezas.emplace_back();
    // A width of zero or less counts as 0, and the text then goes out one character per piece.
    const std::size_t w = ancho > 0 ? static_cast<std::size_t>(ancho) : 0;
    while (!resto.empty()) {
        if (resto.size() <= w) {
            piezas.push_back(vb::toUtf8(resto));
            break;
        }
        std::size_t corte = std::u32string::npos;  // 0-based position of the last blank in 2..W+1
        // The text is longer than w here, so index w exists; a blank there leaves a piece of
        // exactly w characters. Index 0 is left out because cutting at a leading blank would give
        // an empty piece and never shorten the text.
        for (std::size_t i = w; i >= 1; --i)
            if (resto[i] == U' ') {
                corte = i;
                break;
            }
        std::size_t largo, sigue;
        if (corte != std::u32string::npos) {
            largo = corte;
            // The blank stays at the head of the rest: with width 7, "uno dos tres" gives "uno
            // dos" and then " tres".
            sigue = corte;
        } else {
            // With no blank to cut at, the word is split. A leading blank kept from the previous
            // cut is not counted against the width: with width 4, " abcdefgh" gives " abcd" and
            // then "efgh". The minimum of 1 keeps the loop moving when the width is 0.
            largo = resto[0] == U' ' ? w + 1 : std::max<std::size_t>(w, 1);
            sigue = largo;
        }
        piezas.push_back(vb::toUtf8(resto.substr(0, largo)));
        resto.erase(0, sigue);
    }
    return piezas;
}

bool ClsGestorErrores::booEscribirRegistroError(std::ofstream& fichero, const RegistroErrorMI& registro) {
    return ui::trappedBool("Escribir Fichero Errores", [&] {
        const long ancho = objProcesador->lngLongitudCampo(FormatoError, "", CampoDescripcion);
        std::vector<std::string> piezas;
        ui::trapped<int>("Descomponer Descripción", 0, [&] {
            piezas = DescomponerDescripcion(registro.DESCRIPCION, ancho);
            return 0;
        });
        bool primera = true;
        for (const std::string& pieza : piezas) {
            // Values are matched to the format by position, so the order and the empty texts
            // between the data must stay as they are.
            formats::Valores valores;
            valores.add(vb::Variant(registro.CORRELATIVO));
            valores.add(vb::Variant(std::string()));
            valores.add(vb::Variant(registro.REFERENCIA));
            valores.add(vb::Variant(std::string()));
            // Just the first line of a record carries its code and type; "000" and "-----" mark
            // the continuation lines, while the declaration number and reference are repeated on
            // every line.
            valores.add(vb::Variant(primera ? registro.CODIGO : std::string("000")));
            valores.add(vb::Variant(std::string()));
            valores.add(vb::Variant(primera ? registro.TIPO : std::string("-----")));
            valores.add(vb::Variant(std::string()));
            valores.add(vb::Variant(pieza));
            const std::string linea = objProcesador->strCOL_FTO(FormatoError, valores);
            if (!booEscribirLinea(fichero, linea)) return false;
            // A line the format could not build is written empty, which the reader skips:
            // the record did not reach the file.
            if (linea.empty()) return false;
            primera = false;
        }
        return true;
    });
}

bool ClsGestorErrores::booEscribirLinea(std::ofstream& fichero, const std::string& linea) {
    return ui::trappedBool("Escritura De Fichero Errores", [&] {
        // The file is Windows-1252, and encodeOrRaise runs before the write, so a text it rejects
        // leaves no partial line behind.
        const std::string bytes = vb::encodeOrRaise(linea, vb::CodePage::Windows1252) + "\r\n";
        fichero.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Without the flush a full disk could go unnoticed until the file is closed, after success
        // had been reported.
        fichero.flush();
        if (!fichero) os::raiseSystemError(errno);
        return true;
    });
}

}  // namespace mi
