/*
 * Turns pages of named properties into text records and back, and paints stored pages on a
 * picture. On the writing side, a header and then each page become lines gathered in memory, which
 * reach the disk only when the file is closed. On the reading side, an index pass notes the byte
 * position of each printable page, and a later call jumps there and checks the field count before
 * handing the page over. Drawing takes such a page, finds its background image and paints the
 * fields over it. Most entry points run inside a trap that turns an exception into a false or
 * empty result, so callers test results.
 */
#include "print/engine/B_FUN_IMAGEN.h"

#include <cmath>
#include <filesystem>

#include "common/UTL_FIC.h"
#include "platform/os/Paths.h"
#include "platform/print/PageCanvas.h"
#include "platform/print/PictureFile.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/packed/clsB64.h"

namespace B_FUN_IMAGEN {

namespace {

// The one normal form for property names and record types: " px " and "PX" give the same key.
// Lookups that pass a literal straight to find() skip this step, so those literals must already be
// upper-case and without outer blanks.
std::string clave(std::string_view nombre) { return vb::UCase(vb::Trim(nombre)); }

void informar(const std::string& texto) { ui::msgBox(texto, ui::style::Information); }

// A value drawn as text keeps its place when one of its characters has none in the file's
// code page: that character is written as its nearest form there, or the page's "?".
std::string textoEscribible(const std::string& valor) {
    // The round trip through the code page leaves only characters that the page can hold, so
    // encodeOrRaise accepts the result later when the line is written.
    return vb::decode(vb::encodeReplacing(valor, vb::CodePage::Windows1252), vb::CodePage::Windows1252);
}

// A value as written: apostrophes, double quotes, CR and LF become blanks.
std::string valorEscrito(std::string valor) {
    // Replaces byte by byte, which suits UTF-8 text because these four ASCII codes do not occur
    // inside a multi-byte character. The length stays the same: "L'Alba" is written as "L Alba".
    // The change is one-way, as the reader cannot restore the original marks.
    for (char& c : valor)
        if (c == '\'' || c == '"' || c == '\r' || c == '\n') c = ' ';
    return valor;
}

}  // namespace

// ---- Files -------------------------------------------------------------------------------

void FicheroDOC::abrir(const std::string& ruta) {
    // Nothing touches the disk here. Opening again while lines are still gathered discards them,
    // so cerrar() has to come first if they are to be kept.
    ruta_ = ruta;
    bytes_.clear();
    abierto_ = true;
}

void FicheroDOC::escribirLinea(std::string_view linea) {
    if (!abierto_) vb::raise(vb::err::InvalidCall, "El fichero no está abierto.");
    // The encoding is done before anything is appended, so a line that raises leaves the earlier
    // lines intact and adds no partial text.
    bytes_ += vb::encodeOrRaise(linea, vb::CodePage::Windows1252);
    bytes_ += "\r\n";
}

void FicheroDOC::cerrar() {
    // A second call does nothing, so closing twice does not write the file twice.
    if (!abierto_) return;
    // The object is already closed and emptied when the write starts. If the write raises, the
    // gathered lines are gone and calling cerrar() again does not retry; the file must be opened
    // and filled anew.
    abierto_ = false;
    const std::string bytes = std::move(bytes_);
    bytes_.clear();
    os::writeWorkingFile(ruta_, bytes);
}

LectorFicheroDOC::LectorFicheroDOC(const std::string& ruta) {
    if (!UTL_FIC::booExisteFichero(ruta)) vb::raise(vb::err::FileNotFound);
    // The whole file is held in memory from here on, so positions refer to this copy and later
    // changes on disk do not show in this reader.
    bytes_ = os::readFile(vb::Trim(ruta));
}

std::string LectorFicheroDOC::leerLinea() {
    // Ends a line at CR LF, at a lone CR or at a lone LF, and a last line without an ending is
    // still returned. With "AB\r\nCD" the first call returns "AB" and leaves pos_ at 4, so
    // posicion() gives 5. Callers test fin() first: mover() can set a position past the end, where
    // substr would throw.
    const std::size_t fin = bytes_.find_first_of("\r\n", pos_);
    const std::size_t hasta = fin == std::string::npos ? bytes_.size() : fin;
    std::string linea = vb::decode(std::string_view(bytes_).substr(pos_, hasta - pos_), vb::CodePage::Windows1252);
    pos_ = hasta;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return linea;
}

// ---- Property records --------------------------------------------------------------------

void AgregarPropiedad(RegistroPropiedades& registro, const std::string& nombre, const std::string& descripcion,
                      const std::string& valor) {
    // The trap keeps a failed insertion from reaching the caller, which goes on without that
    // property. No result is returned, so a caller that depends on the property has to look it up.
    ui::trapped<bool>("AgregarPropiedad", false, [&] {
        registro.add(Propiedad{nombre, descripcion, valor}, clave(nombre));
        return true;
    });
}

namespace {
RegistroPropiedades plantilla(std::initializer_list<std::pair<const char*, const char*>> propiedades) {
    RegistroPropiedades registro;
    // The name itself serves as key, without passing through clave(), so the names in the lists
    // below must be written upper-case and trimmed. Their order in the list is the order in which
    // they appear on the written line.
    for (const auto& [nombre, descripcion] : propiedades) registro.add(Propiedad{nombre, descripcion, {}}, nombre);
    return registro;
}
}  // namespace

RegistroPropiedades colPropiedadesDOC() {
    // strSubRutaFicheroImagen() builds the background's library path from CODIGO_APLICACION and
    // VERSION_APLICACION, so renaming either here breaks that lookup.
    return plantilla({{"CODIGO_APLICACION", "Código de la aplicación"},
                      {"VERSION_APLICACION", "Versión de la aplicación"},
                      {"VERSION_LIBRERIA", "Versión de la librería de impresión"},
                      {"TIPO_EJEMPLAR", "Tipo ejemplar: (I)nt,(A)dmón,(B)orr"},
                      {"REFERENCIA", "Referencia de la declaración"},
                      {"FECHA", "Fecha de generación"},
                      {"HORA", "Hora de generación"}});
}

RegistroPropiedades colPropiedadesPAG() {
    // NUM_CAMPOS is filled in by booAgregarPagina() just before writing, and ESPECIAL has to be
    // present for colCargarIndicePaginas() to accept the file. SEEK is absent because it belongs
    // to the index entry and is added only on reading.
    return plantilla({{"COD_PAGINA", "Código de la página"},
                      {"PREIMPRESO_WMF", "Archivo WMF"},
                      {"NUM_CAMPOS", "Número de campos impresos"},
                      {"NUM_HOJA", "Número de Hoja"},
                      {"DESCRIPCION", "Descripción"},
                      {"GRUPO", "Grupo"},
                      {"ID_CONTENIDO", "ID Contenido"},
                      {"ORIENTACION", "Orientacion"},
                      {"ESPECIAL", "Especial"}});
}

RegistroPropiedades colPropiedadesCAM() {
    return plantilla({{"PX", "Posición X"}, {"PY", "Posición Y"}, {"VALOR", "Valor"}, {"TIPO", "Tipo (TXT,BMP)"}});
}

Pagina colNuevaPagina() { return Pagina{{}, colPropiedadesPAG()}; }

std::string strPropiedadObjeto(const RegistroPropiedades& registro, const std::string& nombre) {
    // A missing property is reported to the user and gives the same empty string as a property
    // without a value, so the result alone does not tell the two apart.
    const Propiedad* propiedad = registro.find(clave(nombre));
    if (!propiedad) {
        informar("No se encontró la propiedad '" + nombre + "'.");
        return {};
    }
    return propiedad->VALOR;
}

void strPropiedadObjeto(RegistroPropiedades& registro, const std::string& nombre, const std::string& valor) {
    // Changes existing properties only. An unknown name is reported and the record stays as it
    // was; new properties go in through AgregarPropiedad().
    Propiedad* propiedad = registro.find(clave(nombre));
    if (!propiedad) {
        informar("No se encontró la propiedad '" + nombre + "'.");
        return;
    }
    propiedad->VALOR = valor;
}

std::string strPropiedadPagina(const Pagina& pagina, const std::string& nombre) {
    if (!pagina.PROPIEDADES) {
        informar("No se encontró la lista de propiedades de la página.");
        return {};
    }
    return strPropiedadObjeto(*pagina.PROPIEDADES, nombre);
}

void strPropiedadPagina(Pagina& pagina, const std::string& nombre, const std::string& valor) {
    if (!pagina.PROPIEDADES) {
        informar("No se encontró la lista de propiedades de la página.");
        return;
    }
    strPropiedadObjeto(*pagina.PROPIEDADES, nombre, valor);
}

void AgregarCampo(Pagina& pagina, long x, long y, const std::string& valor, const std::string& tipo) {
    ui::trapped<bool>("AgregarCampo", false, [&] {
        // The field is completed before it joins the page, so a failure on the way leaves CAMPOS
        // unchanged. Coordinates are kept as decimal text, and CargarCamposPic() turns them back
        // into numbers.
        RegistroPropiedades campo = colPropiedadesCAM();
        campo["PX"].VALOR = std::to_string(x);
        campo["PY"].VALOR = std::to_string(y);
        campo["TIPO"].VALOR = tipo;
        campo["VALOR"].VALOR = valor;
        pagina.CAMPOS.push_back(std::move(campo));
        return true;
    });
}

// ---- Line codec ----------------------------------------------------------------------------

std::string strLineaRegistro(const std::string& tipo, const RegistroPropiedades& registro) {
    // A field at 100, 200 with the text ABC becomes "CAM: PX='100' PY='200' VALOR='ABC'
    // TIPO='TXT'". Only values are cleaned; the type and the property names go out as they are, so
    // they must not contain quotes, "=" or, for the type, a colon.
    std::string linea = tipo + ":";
    for (const Propiedad& propiedad : registro) {
        linea += ' ';
        linea += propiedad.PROPIEDAD;
        linea += "='";
        linea += valorEscrito(propiedad.VALOR);
        linea += '\'';
    }
    return linea;
}

bool booGenerarRegistro(FicheroDOC* fichero, const std::string& tipo, const RegistroPropiedades& registro,
                        std::vector<std::string>* lineas) {
    return ui::trappedBool("booGenerarRegistro", [&] {
        std::string linea = strLineaRegistro(tipo, registro);
        // The list takes precedence over the file, and fichero may be null only when a list is
        // given. Lines put in the list are not encoded, so a character outside the code page goes
        // unnoticed on this path, while on the file path it makes the result false.
        if (lineas) {
            lineas->push_back(std::move(linea));
        } else {
            if (!fichero) vb::raise(vb::err::ObjectVariableNotSet);
            fichero->escribirLinea(linea);
        }
        return true;
    });
}

bool booDescomponerRegistroImpresion(const std::string& linea, std::string& tipo, std::string& resto) {
    tipo.clear();
    resto.clear();
    // Only the first colon separates, so colons inside values such as an hour or a drive path stay
    // in resto. A line with no colon, or one that starts with it, is not a record: the result is
    // false and both outputs are empty.
    const std::size_t dosPuntos = linea.find(':');
    if (dosPuntos == std::string::npos || dosPuntos == 0) return false;
    tipo = clave(std::string_view(linea).substr(0, dosPuntos));
    resto = linea.substr(dosPuntos + 1);
    return true;
}

std::optional<RegistroPropiedades> colObtenerValoresRegistro(const std::string& resto) {
    return ui::trapped<std::optional<RegistroPropiedades>>("colObtenerValoresRegistro", std::nullopt, [&] {
        // Reads one character at a time, either in a name or in a value. For " PX='100'" the name
        // gathers " PX", "=" trims it to "PX", the first quote opens the value, and the second one
        // stores 100 and starts the next name. Either kind of quote closes a value, which works
        // because the writer blanks both inside values. An "=" inside a value is kept as text. A
        // value still open at the end of the line is dropped.
        RegistroPropiedades registro;
        std::string nombre;
        std::string valor;
        bool enValor = false;
        for (char c : resto) {
            if (!enValor) {
                if (c == '=') nombre = clave(nombre);
                else if (c == '\'' || c == '"') enValor = true;
                else nombre.push_back(c);
            } else if (c == '\'' || c == '"') {
                AgregarPropiedad(registro, nombre, nombre, valor);
                nombre.clear();
                valor.clear();
                enValor = false;
            } else {
                valor.push_back(c);
            }
        }
        return std::optional<RegistroPropiedades>(std::move(registro));
    });
}

bool booIniciarFicheroDOC(FicheroDOC& fichero, const std::string& ruta, const RegistroPropiedades& cabecera) {
    return ui::trappedBool("booIniciarFicheroDOC", [&] {
        // Opening comes first because writing to a closed file raises. The header thus becomes the
        // first line, ahead of every page.
        fichero.abrir(ruta);
        return booGenerarRegistro(&fichero, "DOC", cabecera);
    });
}

bool booAgregarPagina(FicheroDOC& fichero, Pagina& pagina) {
    return ui::trappedBool("booAgregarPagina", [&] {
        if (!pagina.PROPIEDADES) return false;
        // The count must be set before the PAG line is generated, since colCargarPagina() compares
        // it with the CAM lines it finds. This is also why the page is taken as non-const: the
        // caller's copy keeps the new count.
        strPropiedadObjeto(*pagina.PROPIEDADES, "NUM_CAMPOS", std::to_string(pagina.CAMPOS.size()));
        if (!booGenerarRegistro(&fichero, "PAG", *pagina.PROPIEDADES)) return false;
        bool ok = true;
        for (const RegistroPropiedades& campo : pagina.CAMPOS) {
            // Only a value drawn as text takes the replacement: an image path the code page
            // cannot hold fails its line, and the page, whose count still holds it, is refused
            // by every reader.
            const Propiedad* tipo = campo.find("TIPO");
            const Propiedad* valor = campo.find("VALOR");
            const bool sustituir = tipo && valor && tipo->VALOR != "BMP" &&
                                   !vb::representable(valor->VALOR, vb::CodePage::Windows1252);
            // The replacement is made on a copy, so the page in memory keeps its original text.
            // The record is copied only when a value needs it.
            RegistroPropiedades escribible;
            if (sustituir) {
                escribible = campo;
                escribible["VALOR"].VALOR = textoEscribible(valor->VALOR);
            }
            // One failed field does not stop the others; they are still gathered, and the failure
            // shows only in the result.
            if (!booGenerarRegistro(&fichero, "CAM", sustituir ? escribible : campo)) ok = false;
        }
        return ok;
    });
}

std::optional<IndicePaginas> colCargarIndicePaginas(const std::string& ruta,
                                                    std::optional<RegistroPropiedades>& cabecera) {
    // Cleared first so that no header from an earlier file survives. It is filled as soon as a DOC
    // line is read, so it may hold a header even when the returned index is empty because of a
    // failure.
    cabecera.reset();
    std::optional<IndicePaginas> resultado;
    try {
        LectorFicheroDOC fichero(ruta);
        IndicePaginas indice;
        bool fallo = false;
        while (!fichero.fin()) {
            // Taken before leerLinea(), which moves past the line. It becomes SEEK and must point
            // at the start of the PAG line, where colCargarPagina_PorIndice() resumes.
            const std::size_t posicion = fichero.posicion();
            const std::string linea = fichero.leerLinea();
            std::string tipo, resto;
            if (!booDescomponerRegistroImpresion(linea, tipo, resto)) continue;
            if (tipo == "PAG") {
                auto registro = colObtenerValoresRegistro(resto);
                if (!registro) {
                    informar("Error al cargar '" + linea + "'.");
                    continue;
                }
                AgregarPropiedad(*registro, "SEEK", "", std::to_string(posicion));
                const Propiedad* especial = registro->find("ESPECIAL");
                if (!especial) {
                    ui::showFailure("colCargarIndicePaginas", vb::runtimeErrorText(vb::err::InvalidCall));
                    // One page without ESPECIAL invalidates the whole index, yet the loop goes on,
                    // so each such page is reported in the same pass. A PAG line that could not be
                    // decoded, by contrast, is reported and left out without failing the index.
                    fallo = true;
                    continue;
                }
                if (especial->VALOR != "NOIMPRIMIBLE") indice.push_back(std::move(*registro));
            } else if (tipo == "DOC") {
                cabecera = colObtenerValoresRegistro(resto);
            }
        }
        if (!fallo) resultado = std::move(indice);
    } catch (...) {
        ui::showFailure("colCargarIndicePaginas", ui::describeCurrentException());
    }
    return resultado;
}

std::optional<Pagina> colCargarPagina(LectorFicheroDOC& fichero) {
    return ui::trapped<std::optional<Pagina>>("colCargarPagina", std::nullopt, [&]() -> std::optional<Pagina> {
        Pagina pagina;
        while (!fichero.fin()) {
            const std::size_t posicion = fichero.posicion();
            const std::string linea = fichero.leerLinea();
            std::string tipo, resto;
            if (!booDescomponerRegistroImpresion(linea, tipo, resto)) continue;
            if (tipo != "PAG" && tipo != "CAM") continue;
            auto registro = colObtenerValoresRegistro(resto);
            if (!registro) continue;
            if (tipo == "PAG") {
                if (pagina.PROPIEDADES) {
                    // A second PAG line opens the next page. Moving back to its start lets a
                    // following call on the same reader begin with it, so repeated calls walk
                    // through the file page by page.
                    fichero.mover(posicion);
                    break;
                }
                pagina.PROPIEDADES = std::move(*registro);
            } else {
                pagina.CAMPOS.push_back(std::move(*registro));
            }
        }
        // Reached with no PAG line when the rest of the file holds none; the trap turns the
        // exception into an empty result.
        if (!pagina.PROPIEDADES) vb::raise(vb::err::InvalidCall, "No se encontró ninguna página.");
        const Propiedad* numCampos = pagina.PROPIEDADES->find("NUM_CAMPOS");
        // A page without NUM_CAMPOS is expected to have no fields. A count beyond the Long range
        // gives an empty optional, which differs from any number read, so that page is refused
        // too. In the message below, numCampos is used only when the optional is empty, which
        // cannot happen while numCampos is null.
        const std::optional<std::int32_t> esperados = numCampos ? vb::ValLong(numCampos->VALOR) : 0;
        const long leidos = static_cast<long>(pagina.CAMPOS.size());
        if (esperados != leidos) {
            // A count beyond the Long range is quoted as it stands.
            informar("Error al cargar la página, se esperaba cargar " +
                     (esperados ? std::to_string(*esperados) : vb::Trim(numCampos->VALOR)) + ", pero se cargaron " +
                     std::to_string(leidos) + ".");
            return std::nullopt;
        }
        return pagina;
    });
}

std::optional<Pagina> colCargarPagina_PorIndice(const std::string& ruta, const RegistroPropiedades& entrada) {
    return ui::trapped<std::optional<Pagina>>("colCargarPagina_PorIndice", std::nullopt, [&] {
        LectorFicheroDOC fichero(ruta);
        const Propiedad* seek = entrada.find("SEEK");
        // SEEK holds the 1-based position noted by the index pass, so it fits only a file whose
        // earlier bytes have not changed since. Without a SEEK entry, reading starts at the first
        // byte.
        fichero.mover(seek ? static_cast<std::size_t>(vb::ValLongOrRaise(seek->VALOR)) : 1);
        return colCargarPagina(fichero);
    });
}

bool booAgregarFicImpresion(const std::string& origen, const std::string& destino) {
    return ui::trappedBool("booAgregarFicImpresion", [&] {
        LectorFicheroDOC fuente(origen);
        std::string bytes = os::readFile(vb::Trim(destino));
        while (!fuente.fin()) {
            const std::string linea = fuente.leerLinea();
            std::string tipo, resto;
            // The source's DOC lines are left out so that the destination keeps its own header,
            // and lines that are not records are dropped as well.
            if (!booDescomponerRegistroImpresion(linea, tipo, resto) || tipo == "DOC") continue;
            // Added after the existing bytes with no separator, which relies on the destination
            // ending in CR LF, as files written by FicheroDOC do. Positions already indexed in the
            // destination remain valid because nothing before them moves.
            bytes += vb::encodeOrRaise(linea, vb::CodePage::Windows1252);
            bytes += "\r\n";
        }
        // Written only once the whole source has been converted, so a failure before this point
        // leaves the destination as it was.
        os::writeWorkingFile(vb::Trim(destino), bytes);
        return true;
    });
}

// The mark counts wherever it stands in the text: "x null: y" is a null value, while "null"
// without the colon is not.
bool booValorNulo(std::string_view texto) { return clave(texto).find("NULL:") != std::string::npos; }

// ---- Picture surface ----------------------------------------------------------------------

void EscribirValorEnPicBox(print::PageCanvas& superficie, long x, long y, const std::string& texto,
                           const std::string& tipo, print_engine::HashSign almohadilla) {
    constexpr double Paso = 96;  // fixed pitch of the value font, in twips
    ui::trapped<bool>("EscribirValorEnPicBox", false, [&] {
        superficie.setFontBold(false);
        superficie.setFontTransparent(true);
        // This type is printed as one string in large grey letters, and it skips both the fixed
        // pitch and valueAsDrawn(), so almohadilla has no effect on it.
        if (clave(tipo) == "MBO") {
            superficie.setFontName("Impact");
            superficie.setFontSize(14);
            superficie.setForeColor(QColor(128, 128, 128));
            superficie.setCurrentX(x);
            superficie.setCurrentY(y - 40);
            superficie.printText(texto);
            return true;
        }
        superficie.setFontName("Courier New");
        superficie.setFontSize(8);
        superficie.setForeColor(Qt::black);
        // Converted to UTF-32 so that the index counts characters and not bytes; otherwise an "ñ",
        // two bytes in UTF-8, would take two cells.
        const std::u32string caracteres = vb::toUtf32(print_engine::valueAsDrawn(texto, almohadilla));
        for (std::size_t i = 0; i < caracteres.size(); ++i) {
            // Each character is placed by its index, whatever the font's own advance: with x =
            // 1000 the third one goes at 1000 + 96 * 2 = 1192. Both coordinates are set again each
            // time, so it does not matter where printText() leaves the position.
            superficie.setCurrentX(x + Paso * static_cast<double>(i));
            superficie.setCurrentY(y - 40);
            superficie.printText(vb::toUtf8(caracteres[i]));
        }
        return true;
    });
}

std::string strSubRutaFicheroImagen(const std::optional<RegistroPropiedades>& cabecera, const Pagina& pagina) {
    return ui::trapped<std::string>("strSubRutaFicheroImagen", {}, [&] {
        const auto valor = [](const std::optional<RegistroPropiedades>& registro, const char* nombre) {
            const Propiedad* propiedad = registro ? registro->find(nombre) : nullptr;
            return propiedad ? clave(propiedad->VALOR) : std::string();
        };
        // Only the file name of PREIMPRESO_WMF is used, its folder being dropped. With code "app",
        // version "1.2" and file "hoja.wmf" the parts joined are APP, 1.2 and HOJA.WMF. A missing
        // header or property counts as an empty part.
        const std::string fichero = clave(UTL_FIC::strExtraerNombreFichero(valor(pagina.PROPIEDADES, "PREIMPRESO_WMF")));
        return UTL_FIC::strComponerRuta(
            UTL_FIC::strComponerRuta(valor(cabecera, "CODIGO_APLICACION"), valor(cabecera, "VERSION_APLICACION")),
            fichero);
    });
}

bool booObtenerPreimpreso(const std::optional<RegistroPropiedades>& cabecera, const Pagina& pagina,
                          const std::string& biblioteca, std::string& ruta, bool soloBiblioteca) {
    return ui::trappedBool("booObtenerPreimpreso", [&] {
        // The path stored in the page wins when that file exists; the library is searched only
        // afterwards, or at once when soloBiblioteca is set. ruta is changed only on success.
        if (!soloBiblioteca && pagina.PROPIEDADES) {
            const Propiedad* propia = pagina.PROPIEDADES->find("PREIMPRESO_WMF");
            if (propia && UTL_FIC::booExisteFichero(propia->VALOR)) {
                ruta = vb::Trim(propia->VALOR);
                return true;
            }
        }
        if (biblioteca.empty()) return false;
        // The sub-path comes in upper case while names on disk may not, hence the search that
        // ignores case.
        const std::filesystem::path enBiblioteca =
            os::findIgnoringCase(os::nativePath(biblioteca), os::nativePath(strSubRutaFicheroImagen(cabecera, pagina)));
        if (enBiblioteca.empty() || !UTL_FIC::booExisteFichero(enBiblioteca.string())) return false;
        ruta = enBiblioteca.string();
        return true;
    });
}

bool booEstablecerPreimpreso(const std::optional<RegistroPropiedades>& cabecera, const Pagina& pagina,
                             const std::string& biblioteca, const std::string& alternativa, std::string& ruta,
                             bool& noEncontrado, bool soloBiblioteca) {
    // Reset outside the trap, so both outputs have defined values even if the search fails.
    ruta.clear();
    noEncontrado = false;
    return ui::trappedBool("booEstablecerPreimpreso", [&] {
        if (booObtenerPreimpreso(cabecera, pagina, biblioteca, ruta, soloBiblioteca)) return true;
        informar("No se pudo localizar el preimpreso '" + strSubRutaFicheroImagen(cabecera, pagina) + "'.");
        if (!alternativa.empty() && UTL_FIC::booExisteFichero(alternativa)) {
            ruta = alternativa;
            // The call succeeds with the substitute image, and this flag is the only sign of it;
            // CargarCamposPic() uses it to print a notice on the page.
            noEncontrado = true;
            return true;
        }
        return false;
    });
}

void CargarCamposPic(print::PageCanvas& superficie, const std::optional<RegistroPropiedades>& cabecera,
                     const Pagina& pagina, bool noEncontrado, print_engine::HashSign almohadilla) {
    std::string ultimoTipo;
    for (const RegistroPropiedades& campo : pagina.CAMPOS) {
        // Each field has its own trap, so one with a coordinate beyond the Long range is skipped
        // and the rest are still drawn.
        ui::trapped<bool>("CargarCamposPic", false, [&] {
            const auto valor = [&](const char* nombre) {
                const Propiedad* propiedad = campo.find(nombre);
                return propiedad ? propiedad->VALOR : std::string();
            };
            const long x = vb::ValLongOrRaise(valor("PX"));
            const long y = vb::ValLongOrRaise(valor("PY"));
            // Kept outside the loop because the notice at the end is drawn in the style of the
            // last type read. With no fields it is empty, which selects the fixed-pitch style.
            ultimoTipo = valor("TIPO");
            if (ultimoTipo == "BMP") {
                // An image whose file does not exist is left out without a message.
                if (UTL_FIC::booExisteFichero(valor("VALOR"))) superficie.paintPicture(vb::Trim(valor("VALOR")), x, y);
            } else {
                EscribirValorEnPicBox(superficie, x, y, valor("VALOR"), ultimoTipo, almohadilla);
            }
            return true;
        });
    }
    if (noEncontrado)
        EscribirValorEnPicBox(superficie, 10, 10,
                              "Preimpreso no localizado: " + strSubRutaFicheroImagen(cabecera, pagina) + ".",
                              ultimoTipo, almohadilla);
}

bool booCargarImpresoEnPictureBox(print::PageImage& superficie, const std::optional<RegistroPropiedades>& cabecera,
                                  const std::string& imagen, const Pagina* pagina, const std::string& biblioteca,
                                  const std::string& alternativa, bool soloBiblioteca,
                                  print_engine::HashSign almohadilla) {
    return ui::trappedBool("booCargarImpresoEnPictureBox", [&] {
        // With soloBiblioteca the image passed by the caller is ignored. Otherwise a non-empty one
        // is used directly and the page's own background is not looked for.
        const std::string explicita = soloBiblioteca ? std::string() : imagen;
        std::string fondo = explicita;
        bool noEncontrado = false;
        if (pagina && explicita.empty() &&
            !booEstablecerPreimpreso(cabecera, *pagina, biblioteca, alternativa, fondo, noEncontrado, soloBiblioteca))
            return false;
        const auto picture = UTL_FIC::booExisteFichero(fondo) ? print::loadPictureFile(vb::Trim(fondo)) : nullptr;
        if (!picture) {
            informar("No se encuentra la imagen a cargar: '" + explicita + "'.");
            return false;
        }
        // The page takes the size of its background, which is painted first so that the fields lie
        // over it. Everything goes to the recorder, and superficie is replaced only when drawing
        // has finished.
        print::PageRecorder recorder(picture->sizeTwips());
        recorder.paintPicture(vb::Trim(fondo), 0, 0);
        if (pagina) CargarCamposPic(recorder, cabecera, *pagina, noEncontrado, almohadilla);
        superficie = recorder.finish();
        return true;
    });
}

// ---- Version --------------------------------------------------------------------------------

std::string strVersionLibreria() { return TELVO_VERSION; }

bool booVersionDesarrollo() {
    // Looks at the third part only: "2.5.0" is not a development build, "2.5.3" is, and "2.5" has
    // no third part and is not. A number beyond the Long range counts as 0.
    const std::vector<std::string> partes = vb::Split(TELVO_VERSION, ".");
    return partes.size() >= 3 && vb::ValLong(partes[2]).value_or(0) > 0;
}

// ---- Log --------------------------------------------------------------------------------------

bool booLogActivoGlobal = false;

void AgregarLineaLog(const std::string& texto, const std::string& tipo, const std::string& procedimiento, Log& log) {
    if (!booLogActivoGlobal) return;
    try {
        // The list is created with the first line, so a log that is still empty as an optional
        // means nothing was noted. Exceptions are swallowed here, so a line that cannot be stored
        // does not interrupt the caller.
        if (!log) log.emplace();
        log->push_back("[" + clave(tipo) + "]:[" + procedimiento + "]:" + texto);
    } catch (...) {
    }
}

void AgregarLogError(const std::string& texto, const std::string& procedimiento, Log& log, bool ejecucion) {
    // The run-time mark goes in front of the text: for procedure Leer and text "fallo" the line
    // reads "[ERR]:[Leer]:[EJEC]:fallo".
    AgregarLineaLog(ejecucion ? "[EJEC]:" + texto : texto, "ERR", procedimiento, log);
}

void AgregarLogInfo(const std::string& texto, const std::string& procedimiento, Log& log) {
    AgregarLineaLog(texto, "INF", procedimiento, log);
}

void AgregarErroresLog(const std::string& procedimiento, const std::vector<std::string>& errores, Log& log) {
    for (const std::string& error : errores) AgregarLogError(error, procedimiento, log, false);
}

void GuardarLog(const Log& log, const std::string& nombre, const std::string& carpeta) {
    // Declared outside the try so that the plain-text temporary file can be deleted after a
    // failure too. It stays empty if the failure comes before a name was obtained, and then there
    // is nothing to delete.
    std::string temporal;
    try {
        const std::string destino = UTL_FIC::strComponerRuta(
            carpeta.empty() ? os::programFolder().string() : carpeta, nombre + ".LOG");
        temporal = UTL_FIC::strNombreFicheroTemporal("QVD");
        std::string texto;
        // The switch is not consulted here: without a log the text is empty and the file is
        // produced all the same.
        if (log)
            for (const std::string& linea : *log) texto += linea + "\r\n";
        // A character that the code page lacks costs its own place, never the log.
        os::writeFileAtomically(temporal, vb::encodeReplacing(texto, vb::CodePage::Windows1252), true);
        clsB64 coder;
        coder.booInicializarModoAsiste();
        coder.booCodificarFichero(temporal, destino, true);
    } catch (...) {
    }
    if (!temporal.empty()) UTL_FIC::booBorrarFichero(temporal);
}

}  // namespace B_FUN_IMAGEN
