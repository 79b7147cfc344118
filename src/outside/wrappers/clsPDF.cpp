/*
 * Turns a source file into a series of PDF417 images, one temporary BMP per block, and checks and
 * strips the control record of a file that carries one. The source must be set first; booGenerar
 * then builds a 100-character record from the file's size and contents, puts it in front,
 * compresses the whole in memory and encodes it block by block. The list of image paths and its
 * count are shared state: booCodificar grows them and Borrar deletes what they name. booExtraerRC
 * goes the other way, rebuilding the record from the stripped file and comparing the two.
 */
#include "outside/wrappers/clsPDF.h"

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <optional>

#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "outside/wrappers/CodificadorPDF417.h"
#include "outside/wrappers/UtilidadesEnvoltorio.h"
#include "outside/wrappers/clsCompresorPkware.h"
#include "outside/wrappers/clsFicTemporal.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"

namespace wrappers {

namespace fs = std::filesystem;

namespace {

constexpr int kPorcentajeECC = 10;
// strConstruirRegistro subtracts the lengths of these two texts as 9 and 3, and booExtraerRC looks
// for them at positions 1 and 98, so a text of another length needs changes in both.
constexpr const char* kMarcador = "QVDASISTE";
constexpr const char* kFin = "QVD";
// Counted in characters when the record is built and in bytes when it is joined to the file; the
// two agree because Windows-1252 uses one byte per character.
constexpr long kLongitudRC = 100;

// A file whose size cannot be read counts as 0, the same as an empty one.
std::int64_t tamano(const std::string& ruta) {
    std::error_code ec;
    const auto t = fs::file_size(os::nativePath(ruta), ec);
    return ec ? 0 : static_cast<std::int64_t>(t);
}

// "###,###,###,##0" with the regional thousands separator.
std::string conMiles(std::int64_t valor) {
    std::string cifras = std::to_string(valor < 0 ? -valor : valor);
    // Works from the right so that the positions still to come stay valid: 1234567 is split at 4
    // and then at 1, into 1, 234 and 567.
    for (long i = static_cast<long>(cifras.size()) - 3; i > 0; i -= 3) {
        cifras.insert(static_cast<std::size_t>(i), 1, vb::regional().thousandsSeparator);
    }
    return valor < 0 ? "-" + cifras : cifras;
}

// Pads to nine digits, so 1234 becomes 000001234, and drops the sign. A value of ten digits or
// more is not cut; it makes the record's data area too long, which strConstruirRegistro refuses.
std::string strCampoNumerico(std::int64_t valor) {
    return ui::trapped<std::string>("Obtener Campo Numerico de Control", std::string(), [&] {
        std::string cifras = std::to_string(valor < 0 ? -valor : valor);
        if (cifras.size() < 9) cifras.insert(0, 9 - cifras.size(), '0');
        return cifras;
    });
}

// Counts single bytes of the raw contents: unaccented vowels of either case, digits and spaces.
// The totals are part of an A1 record, so counting anything differently would make existing
// records fail their check in booExtraerRC.
void lngVocales(std::string_view linea, std::int64_t& vocales, std::int64_t& digitos, std::int64_t& blancos) {
    vocales = digitos = blancos = 0;
    for (char c : linea) {
        switch (c) {
        case 'A': case 'E': case 'I': case 'O': case 'U':
        case 'a': case 'e': case 'i': case 'o': case 'u': ++vocales; break;
        case ' ': ++blancos; break;
        default:
            if (c >= '0' && c <= '9') ++digitos;
        }
    }
}

// Writes a block's image into the file reserved for it, made whole in memory first: a failed
// write raises with the folder to free, and never leaves part of a picture to be drawn.
bool guardarBMP(const QImage& imagen, const std::string& fichero) {
    QByteArray bytes;
    QBuffer memoria(&bytes);
    if (!memoria.open(QIODevice::WriteOnly) || !imagen.save(&memoria, "BMP")) return false;
    os::writeWorkingFile(fichero, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), true);
    return true;
}

bool copiar(const std::string& origen, const std::string& destino) {
    std::error_code ec;
    fs::copy_file(os::nativePath(origen), destino, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

}  // namespace

clsPDF::clsPDF() {
    colTiposRC_.add("A0", "A0");
    colTiposRC_.add("A1", "A1");
    reiniciar();
}

clsPDF::~clsPDF() {
    if (booGenerado_) Borrar();
}

// Forgets the image paths without deleting the files, so Borrar must go through the list before
// calling it.
void clsPDF::reiniciar() {
    intNum_Bloques_ = 0;
    strNF_Bloques_.assign(1, std::string());
    intContador_ = 0;
    booGenerado_ = false;
}

// A blank path is ignored and the earlier source stays. A new one discards the images of the
// source before it, and booGenerar refuses to work until booIniciado_ is set here.
void clsPDF::strNF_Origen(const std::string& ruta) {
    const std::string recortada = vb::Trim(ruta);
    if (recortada.empty()) return;
    ui::StepRunner pasos("NF_ORIGEN");
    pasos.step([&] { strNF_Origen_ = recortada; })
        .step([&] { Borrar(); })
        .step([&] { booIniciado_ = true; });
}

// Blocks are numbered from 1, while the vector starts at 0; a number outside the range gives an
// empty path.
std::string clsPDF::strNF_Bloque(std::int16_t p_intInd) const {
    if (p_intInd < 1 || p_intInd > intNum_Bloques_) return {};
    return strNF_Bloques_[static_cast<std::size_t>(p_intInd - 1)];
}

// Called from the destructor, so exceptions from deleting stop here. With booBorrarBMPsCreados
// off, the files stay on disk and just their paths are forgotten.
void clsPDF::Borrar() {
    try {
        if (booBorrarBMPsCreados) {
            for (std::int16_t i = 1; i <= intNum_Bloques_; ++i) {
                std::string& bloque = strNF_Bloques_[static_cast<std::size_t>(i - 1)];
                if (!bloque.empty()) UTL_FIC::booBorrarFichero(bloque);
                bloque.clear();
            }
        }
    } catch (...) {
    }
    reiniciar();
}

// Read again at each generation, so a changed setting takes effect on the next one. Values are
// trimmed and upper-cased first, and a record type other than A0 counts as A1.
void clsPDF::leerAjustes() {
    const std::string ini = strFicheroINIComun();
    auto leer = [&](const char* clave, const char* defecto) {
        return vb::UCase(vb::Trim(UTL_FINI::strLeerValorINI(ini, "PDF", clave, defecto)));
    };
    booDebug_ = leer("Debug", "N") == "S";
    booCopiaRC_ = leer("CopiaRC", "N") == "S";
    strTipoRC_ = leer("TipoRC", "A1") == "A0" ? "A0" : "A1";
}

// A log that cannot be written must not stop the generation, so failures end here. A line that
// does not fit Windows-1252 is written with its bytes unchanged.
void clsPDF::registrar(const std::string& linea) const {
    if (!booDebug_) return;
    try {
        const std::string carpeta = strCarpetaDiagnostico();
        if (carpeta.empty()) return;
        const fs::path ruta = fs::path(carpeta) / "Qvd.log";
        std::ofstream log(ruta, std::ios::binary | std::ios::app);
        const std::optional<std::string> ansi = vb::encode(linea, vb::CodePage::Windows1252);
        log << ansi.value_or(linea) << "\r\n";
    } catch (...) {
    }
}

// True only when the image of each block was written. p_booGenerarRC is an output: it is set here
// and not read.
bool clsPDF::booGenerar(bool& p_booGenerarRC) {
    try {
        reiniciar();
        booCopiaRC_ = false;
        // Must come before the first registrar call, which looks at the debug flag that this
        // reads.
        leerAjustes();
        p_booGenerarRC = true;
        if (!booIniciado_) return false;
        const vb::Date ahora = vb::Now();
        registrar("Proceso de codificación iniciado a las " + ahora.format("hh:mm:ss") + " del día " +
                  ahora.format("DD/MM/YYYY") + ".");
        registrar("");
        registrar("  Generación de registro de control (RC): Sí.");
        registrar("  Tipo de RC: " + strTipoRC_);

        // The payload with its record in front and its compressed form are handed from step to
        // step in memory; the diagnostic copies of the record are still written when asked for.
        std::optional<std::string> aComprimir;
        const std::string registro = strRegistroControl(strTipoRC_, strNF_Origen_);
        if (registro.empty()) {
            // aComprimir stays empty here, so the compression is skipped as well and the result is
            // false.
            registrar("  Generación del RC: Error");
        } else {
            registrar("  Generación del RC: Ok");
            std::string conRC;
            if (booAgregarRC(strNF_Origen_, registro, conRC)) {
                const auto nuevo = static_cast<std::int64_t>(conRC.size());
                const std::int64_t original = nuevo - kLongitudRC;
                registrar("  RC agregado correctamente.");
                registrar("    Tamaño del fichero original:   " + conMiles(original) + " bytes.");
                registrar("    Tamaño del fichero nuevo:      " + conMiles(nuevo) + " bytes.");
                registrar("    Diferencia:                    " + conMiles(nuevo - original) + " bytes.");
                aComprimir = std::move(conRC);
            } else {
                registrar("  Error: No se pudo agregar el RC al principio del fichero origen.");
                try {
                    // Without its record the file is still encoded as it is; booExtraerRC accepts
                    // such contents, since it finds no markers in them.
                    aComprimir = os::readFile(os::nativePath(strNF_Origen_));
                } catch (const vb::Error&) {
                }
            }
        }

        std::optional<std::vector<std::uint8_t>> comprimido;
        if (aComprimir) {
            try {
                comprimido = clsCompresorPkware().PKWCompress(
                    std::span(reinterpret_cast<const std::uint8_t*>(aComprimir->data()), aComprimir->size()));
            } catch (const vb::Error&) {
            }
        }
        if (comprimido) {
            registrar("  Fichero comprimido correctamente.");
            registrar("    Tamaño del fichero comprimido: " + conMiles(static_cast<std::int64_t>(comprimido->size())) +
                      " bytes.");
            if (!booConfigurarCodificador()) {
                registrar("  Funcion SetupEncoder: Error");
            } else {
                registrar("  Funcion SetupEncoder: Ok");
                if (booCodificar(*comprimido)) {
                    registrar("  Funcion Codificación: Ok");
                    booGenerado_ = true;
                } else {
                    registrar("  Funcion Codificación: Error");
                }
            }
        } else {
            registrar("  Error: No se pudo comprimir correctamente el fichero.");
        }
        intContador_ = 0;
        registrar("");
        return booGenerado_;
    } catch (...) {
        ui::showFailure("Generar PDF", ui::describeCurrentException());
        intError_ = 200;
        return false;
    }
}

// Must succeed before booCodificar, which dereferences the format without testing it. Error 20
// stands for a format the encoder does not have, 30 for one that does not admit the correction
// percentage.
bool clsPDF::booConfigurarCodificador() {
    try {
        const auto formato = CodificadorPDF417::formato(intFormato_);
        if (!formato) {
            intError_ = 20;
            return false;
        }
        if (!CodificadorPDF417::admite(*formato, kPorcentajeECC)) {
            intError_ = 30;
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool clsPDF::booCodificar(const std::vector<std::uint8_t>& datos) {
    if (!booIniciado_) return false;
    try {
        const CodificadorPDF417 codificador(*CodificadorPDF417::formato(intFormato_), kPorcentajeECC);
        const auto [geometria, bloques] = codificador.dividir(datos);
        const auto total = static_cast<std::int16_t>(bloques.size());
        // Checked before any file is created, so a payload with too many blocks leaves no images
        // behind. It shares error 30 with the percentage check.
        if (total > intNum_Maximo_Bloques_) {
            intError_ = 30;
            return false;
        }
        // Every block's image must be written, not only the last one's.
        bool todos = true;
        for (std::int16_t i = 1; i <= total; ++i) {
            // The count and the list grow before the file is made, so Borrar can find each image
            // even when a later block fails or throws.
            intNum_Bloques_ = i;
            strNF_Bloques_.resize(static_cast<std::size_t>(i));
            std::string& fichero = strNF_Bloques_[static_cast<std::size_t>(i - 1)];
            fichero = clsFicTemporal().strCrear();
            const auto& bloque = bloques[static_cast<std::size_t>(i - 1)];
            if (fichero.empty() || !guardarBMP(codificador.imagen(geometria, bloque, i, total), fichero)) todos = false;
        }
        return todos;
    } catch (const os::SystemFailure&) {
        intError_ = 200;
        throw;  // a picture that could not be written is told, with its folder, in the caller's box
    } catch (...) {
        intError_ = 200;
        return false;
    }
}

// Builds the record from the type, the file size and, for A1, the counts of vowels, digits and
// spaces. Generation and checking both come through here, which keeps their layouts equal. An
// empty result means failure.
std::string clsPDF::strRegistroControl(const std::string& p_strTipo, const std::string& p_strFichero) {
    return ui::trapped<std::string>("strRegistroControl", std::string(), [&]() -> std::string {
        if (!UTL_FIC::booExisteFichero(p_strFichero)) {
            ui::msgBox("No se encuentra el archivo '" + p_strFichero + "'.", ui::style::Information,
                       "strRegistroControl");
            return {};
        }
        vb::Collection<std::string> datos;
        datos.add(p_strTipo);
        datos.add(strCampoNumerico(tamano(p_strFichero)));
        // The data area must have this length: 2 characters of type plus 9 of size make 11 for A0,
        // and three more counts of 9 make 38 for A1. Another type leaves 0, which no area matches,
        // so the record is refused.
        long esperada = 0;
        if (p_strTipo == "A0") {
            esperada = 11;
        } else if (p_strTipo == "A1") {
            esperada = 38;
            std::int64_t vocales = 0, digitos = 0, blancos = 0;
            const std::string contenido = os::readFile(os::nativePath(p_strFichero));
            try {
                lngVocales(contenido, vocales, digitos, blancos);
            } catch (...) {
                ui::showFailure("lngVocales", ui::describeCurrentException());
            }
            datos.add(strCampoNumerico(vocales));
            datos.add(strCampoNumerico(digitos));
            datos.add(strCampoNumerico(blancos));
        }
        const std::string registro = strConstruirRegistro(datos, esperada);
        if (vb::Len(registro) != kLongitudRC) {
            ui::msgBox("No se pudo generar el registro de control del PDF", ui::style::Information);
            return {};
        }
        return registro;
    });
}

// Joins the fields in the order they were added and empties the caller's collection while doing
// so.
std::string clsPDF::strConstruirRegistro(vb::Collection<std::string>& datos, long longitudEsperada) {
    return ui::trapped<std::string>("strConstruirRegistro", std::string(), [&]() -> std::string {
        std::string area;
        while (!datos.empty()) {
            area += datos.item(1);
            datos.remove(1);
        }
        const long longitud = vb::Len(area);
        if (longitud != longitudEsperada) {
            ui::msgBox("Error de longitud en el área de datos al generar el registro de control.",
                       ui::style::Information);
            return {};
        }
        // The blanks push the end marker to positions 98 to 100: 50 of them after the 38
        // characters of A1, 77 after the 11 of A0.
        const long blancos = kLongitudRC - 9 - 3 - longitud;
        const std::string registro = kMarcador + area + vb::Space(blancos > 0 ? blancos : 0) + kFin;
        if (vb::Len(registro) != kLongitudRC) {
            ui::msgBox("Error al crear el registro de control del código de barras.", ui::style::Information);
            return {};
        }
        return registro;
    });
}

bool clsPDF::booAgregarRC(const std::string& origen, const std::string& registro, std::string& conRC) {
    bool hecho = ui::trappedBool("booAgregarRC", [&] {
        if (vb::Len(registro) != kLongitudRC) registrar("Error: La longitud del registro RC no es correcto.");
        const std::string contenido = os::readFile(os::nativePath(origen));
        // The record must occupy exactly 100 bytes in front, because extraction cuts at that fixed
        // length; the size comparison below confirms it.
        conRC = vb::encodeOrRaise(registro, vb::CodePage::Windows1252) + contenido;
        if (conRC.size() != contenido.size() + kLongitudRC) {
            registrar("  Error: La longitud del fichero PDF codificado no es la esperada.");
            return false;
        }
        return true;
    });
    // Diagnostic copies of the contents without and with the record; a copy that cannot be written
    // does not change the result.
    if (booCopiaRC_) {
        const std::string carpeta = strCarpetaDiagnostico();
        if (!carpeta.empty()) {
            copiar(origen, (fs::path(carpeta) / "QVDPDF_SIN_RC.TXT").string());
            if (!conRC.empty()) {
                try {
                    os::writeWorkingFile(fs::path(carpeta) / "QVDPDF_CON_RC.TXT", conRC);
                } catch (...) {
                }
            }
        }
    }
    return hecho;
}

// Separates the record from the contents and checks it. On false, p_strCodigoError gives the
// reason: "-" for a missing file, C for a failed copy, F for a bad type or size field, L for
// another size and V for a record that does not match the contents. Contents without markers are
// accepted whole.
bool clsPDF::booExtraerRC(const std::string& p_strFicheroConRC, std::string& p_strFicheroSinRC,
                          std::string& p_strCodigoError) {
    p_strFicheroSinRC.clear();
    p_strCodigoError.clear();
    // The letter to report if an exception cuts the work short; it is moved on before each stage.
    char paso = '-';
    try {
        if (!UTL_FIC::booExisteFichero(p_strFicheroConRC)) {
            ui::msgBox("No se encontró el fichero para extraer el RC: '" + p_strFicheroConRC + "'.",
                       ui::style::Information);
            p_strCodigoError = "-";
            return false;
        }
        // This file is not deleted here, not even when a check fails; its path stays with the
        // caller.
        p_strFicheroSinRC = UTL_FIC::strNombreFicheroTemporal("LPDF");
        paso = 'C';
        // A file shorter than 100 bytes cannot hold a record, so nothing is cut from it.
        const std::int32_t cabeza = tamano(p_strFicheroConRC) >= kLongitudRC ? kLongitudRC : 0;
        std::string cabecera;
        if (!booExtraerCadenaFichero(p_strFicheroConRC, p_strFicheroSinRC, cabeza, cabecera)) {
            p_strCodigoError = "C";
            return false;
        }
        if (tamano(p_strFicheroConRC) == 0) return true;
        const std::string texto = vb::decode(cabecera, vb::CodePage::Windows1252);
        // Within the record, positions 10 and 11 hold the type and 12 to 20 the size; both markers
        // must be present for it to count as a record.
        if (vb::Mid(texto, 1, 9) == kMarcador && vb::Mid(texto, 98, 3) == kFin) {
            paso = 'F';
            if (!booTipoRCValido(vb::Mid(texto, 10, 2))) {
                p_strCodigoError = "F";
                return false;
            }
            const std::string campoTamano = vb::Mid(texto, 12, 9);
            // std::stoll below throws on text that does not start with a number, so a damaged
            // field is caught here and reported as F.
            if (!booTodoDigitos(campoTamano)) {
                p_strCodigoError = "F";
                return false;
            }
            paso = 'L';
            if (tamano(p_strFicheroSinRC) != std::stoll(campoTamano)) {
                p_strCodigoError = "L";
                return false;
            }
            paso = '-';
            // Builds the record anew from the stripped file and compares all of it, padding
            // included. For A1 this also notices contents of the right size whose counts differ;
            // for A0 the size is the only figure compared.
            if (strRegistroControl(vb::Mid(texto, 10, 2), p_strFicheroSinRC) != texto) {
                p_strCodigoError = "V";
                return false;
            }
            return true;
        }
        paso = 'C';
        // The first pass took the leading 100 bytes for a record. There is none, so the file is
        // written again with nothing cut off.
        if (!booExtraerCadenaFichero(p_strFicheroConRC, p_strFicheroSinRC, 0, cabecera)) {
            p_strCodigoError = "C";
            return false;
        }
        return true;
    } catch (...) {
        ui::showFailure("booExtraerRC", ui::describeCurrentException());
        p_strCodigoError = std::string(1, paso);
        return false;
    }
}

}  // namespace wrappers
