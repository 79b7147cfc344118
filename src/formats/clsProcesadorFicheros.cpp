/*
 * Keeps the catalogue of record formats and directs each operation on a record to the format that
 * suits it. Formats come from a database table or are added by code, and must be there before
 * records are handled. A named format is taken as given; without a name the record is tried
 * against the formats in catalogue order and the first match is used. The format objects do the
 * reading, checking, correcting and building, while this code chooses them, converts values and
 * writes lists to a file or printer. Many operations run inside a trap that carries a title and,
 * for results other than bool, a fallback value.
 */
#include "formats/clsProcesadorFicheros.h"

#include <limits>

#include "common/UTL_BAS.h"
#include "formats/Avisos.h"
#include "formats/ModFunction.h"
#include "formats/clsInformeErrores.h"
#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"

namespace formats {

namespace {

// The ruled line above and below each format heading in TratarFicheroDatos.
const std::string kGuiones(100, '-');
const std::string kTituloCorregir = "strCorregirErroresFormato";
const std::string kNoPertenece = "El registro no pertenece a ninguno de los formatos posibles.";
// The most lines a list may have for the printer or a file, 32767; longer lists raise an overflow.
constexpr long kMaxLineas = std::numeric_limits<std::int16_t>::max();

// The form in which codes are stored as catalogue keys: " ab1 " and "AB1" are the same format.
std::string mayusculas(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

// "[+|-]digits" as a 64-bit number; empty when the text is not such a number.
std::optional<std::int64_t> leerEntero(const std::string& texto) {
    std::size_t i = 0;
    bool negativo = false;
    if (!texto.empty() && (texto[0] == '+' || texto[0] == '-')) {
        negativo = texto[0] == '-';
        i = 1;
    }
    // Catches both the empty text and a sign with no digits after it.
    if (i == texto.size()) return std::nullopt;
    std::int64_t valor = 0;
    for (; i < texto.size(); ++i) {
        char c = texto[i];
        if (c < '0' || c > '9') return std::nullopt;
        // Tested before multiplying, because signed overflow is undefined in C++. With
        // 922337203685477580 read so far, a 7 still fits and an 8 raises; the number is built as
        // positive, so this limit holds for negative ones too.
        if (valor > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10) vb::raise(vb::err::Overflow);
        valor = valor * 10 + (c - '0');
    }
    return negativo ? -valor : valor;
}

}  // namespace

clsProcesadorFicheros::clsProcesadorFicheros() = default;

const ClsFormato* clsProcesadorFicheros::buscar(const std::string& nombre) const {
    // A memory of the last format found, which spares the collection search when many records in a
    // row use the same name. Even const calls write to it.
    Hallado& ultimo = ultimoHallado_;
    // The stored pointer is not an owner, so it is trusted only while the collection's change
    // count is the one noted with it. Without that test it could point to a format already
    // removed.
    if (ultimo.formato && ultimo.cambios == colFormatos_.changes() && ultimo.nombre == nombre) return ultimo.formato;
    const FormatoPtr* formato = colFormatos_.find(nombre);
    // A miss is not remembered, and the previous hit stays valid.
    if (!formato) return nullptr;
    ultimo.cambios = colFormatos_.changes();
    ultimo.nombre = nombre;
    ultimo.formato = formato->get();
    return ultimo.formato;
}

const ClsFormato* clsProcesadorFicheros::identificar(const TextoRegistro& registro) const {
    // The order of the catalogue matters: when two formats accept the same record, the earlier one
    // is taken.
    for (const auto& formato : colFormatos_)
        if (formato->booIdentificarRegistro(registro)) return formato.get();
    return nullptr;
}

const ClsFormato* clsProcesadorFicheros::formatoDeRelleno(const TextoRegistro& registro, const std::string& nombre,
                                                           Valores& p_Datos) const {
    try {
        // When a format is found, p_Datos is left as it is, because the rereading operations work
        // on the values of the previous record.
        if (const ClsFormato* formato = nombradoOIdentificado(registro, nombre)) return formato;
    } catch (...) {
        // With no usable format the values of an earlier record must not remain, so they are
        // cleared before the exception goes on to the caller's trap.
        p_Datos.clear();
        throw;
    }
    p_Datos.clear();
    return nullptr;
}

const ClsFormato* clsProcesadorFicheros::nombradoOIdentificado(const TextoRegistro& registro,
                                                                const std::string& nombre) const {
    if (nombre.empty()) return identificar(registro);
    const ClsFormato* formato = buscar(nombre);
    // An unknown name is an error, while a record that no format recognises gives a null pointer.
    // A named format is not tested against the record.
    if (!formato) vb::raise(vb::err::InvalidCall);
    return formato;
}

std::string clsProcesadorFicheros::strNombreFormato(std::int16_t p_intFormato) const {
    // Formats are numbered from 1; a number outside the catalogue gives an empty name.
    if (p_intFormato < 1 || p_intFormato > colFormatos_.count()) return {};
    return colFormatos_.item(p_intFormato)->strNombre();
}

std::int32_t clsProcesadorFicheros::lngLongitudCampo(const std::string& p_strFormato, const std::string& p_strTabla,
                                                     const std::string& p_strCampo) const {
    const ClsFormato* formato = buscar(p_strFormato);
    if (!formato) {
        avisos::mostrarError("Longitud Campo");
        return 0;
    }
    return formato->lngLongitudCampo(p_strTabla, p_strCampo);
}

std::int32_t clsProcesadorFicheros::lngContadorCampo(const std::string& p_strFormato,
                                                     const std::string& p_strCampo) const {
    const ClsFormato* formato = buscar(p_strFormato);
    if (!formato) {
        avisos::mostrarError("Contador Campo");
        return 0;
    }
    return formato->lngContadorCampo(p_strCampo);
}

// ---------------------------------------------------------------- value conversions

std::string clsProcesadorFicheros::strCUR_FIC(vb::Currency p_curValor, std::int16_t p_intDecimal,
                                              const std::string& p_strSeparadorDecimales, bool) const {
    return ui::trapped<std::string>("strCUR_FIC", {}, [&] {
        if (p_intDecimal < 0) vb::raise(vb::err::InvalidCall);
        bool negativo = p_curValor < vb::Currency();
        // The sign is set aside and put back at the end, so rounding works on the magnitude:
        // -12.345 with two decimals and a comma becomes 12.35 and then "-12,35".
        vb::Currency valor = negativo ? -p_curValor : p_curValor;
        // A Currency holds four decimals, so rounding stops there even when more are asked for in
        // the text.
        valor = valor.rounded(std::min<int>(p_intDecimal, 4), vb::Rounding::HalfAwayFromZero);
        std::string texto = valor.toString('.', p_intDecimal);
        // Gives the whole-number case a separator to replace as well: 12 with no decimals becomes
        // "12." and ends in the separator.
        if (p_intDecimal == 0) texto += ".";
        // Found by counting from the end: "12.35" has 5 characters, and 5 - 2 - 1 = 2 is the index
        // of the point.
        std::size_t punto = texto.size() - static_cast<std::size_t>(p_intDecimal) - 1;
        // The first character of the given separator is used; an empty one falls back to the
        // regional setting.
        texto[punto] = p_strSeparadorDecimales.empty() ? vb::regional().decimalSeparator : p_strSeparadorDecimales[0];
        return negativo ? "-" + texto : texto;
    });
}

std::string clsProcesadorFicheros::strLNG_FIC(std::int32_t p_lngValor) const { return std::to_string(p_lngValor); }

// ---------------------------------------------------------------- format list

bool clsProcesadorFicheros::booFormat_Con_Sin_Tabla(Valores& p_Datos) const {
    bool ok = true;
    try {
        p_Datos.clear();
        // A format that answers false does not stop the others from adding their part to the same
        // list.
        for (const auto& formato : colFormatos_)
            if (!formato->booExiste_Si_No_Tabla(p_Datos)) ok = false;
    } catch (...) {
        avisos::mostrarExcepcion("Formatos");
        return false;
    }
    return ok;
}

bool clsProcesadorFicheros::booGridCampos_Formato(const std::string& p_strFormato, Valores& p_Lista) const {
    const ClsFormato* formato = buscar(p_strFormato);
    if (!formato) {
        avisos::mostrarError("Grid Campos");
        return false;
    }
    return formato->booGridCampos(p_Lista);
}

void clsProcesadorFicheros::ResumenFormatos(Valores& p_Lista) const {
    p_Lista.clear();
    for (const auto& formato : colFormatos_) formato->booGridCampos(p_Lista);
}

void clsProcesadorFicheros::InsertarCampoVacio(const std::string& p_strFormato, const std::string& p_strCampo) {
    // Goes to the collection directly, because buscar hands out const formats and this one is
    // modified.
    const FormatoPtr* formato = colFormatos_.find(p_strFormato);
    if (!formato) {
        avisos::mostrarError("Insertar Campo Vacio");
        ui::msgBox("No se encuentra el formato '" + p_strFormato + "'", ui::style::OKOnly, {});
        return;
    }
    (*formato)->AgregarCampoVacio(p_strCampo);
}

// ---------------------------------------------------------------- loading

bool clsProcesadorFicheros::booFormatos_Cargar(db::Database& p_Dtb, const std::string& p_strTablaBD) {
    bool ok = true;
    // The old catalogue goes first, so after a failed load it is not available any more.
    colFormatos_.clear();
    std::string sql = "SELECT DISTINCT [TIPO_REG] FROM [" + p_strTablaBD + "] ORDER BY [TIPO_REG]";
    // A table name that cannot stand between brackets is not sent to the database.
    std::optional<FilasConsulta> codigos;
    if (p_strTablaBD.find(']') == std::string::npos) codigos = UTL_BAS::colConsultaDAO(p_Dtb, sql, 0);
    if (!codigos) {
        avisos::avisar("Error al recuperar los formatos de la tabla '" + p_strTablaBD + "'.\r\n" + sql);
        return false;
    }
    for (const auto& fila : *codigos) {
        try {
            std::string codigo = fila.item(1);
            // A blank code, or one that equals an earlier code once trimmed and upper-cased, is
            // passed over without making the load fail.
            if (!booAgregarFormato(codigo)) continue;
            if (!cargarCampos(p_Dtb, p_strTablaBD, codigo)) ok = false;
        } catch (...) {
            avisos::mostrarExcepcion("Carga Formatos");
            ok = false;
        }
    }
    // The second pass needs every format complete. After a failure the formats already added
    // remain in the catalogue, but this pass is not run on them.
    if (!ok) return false;
    for (const auto& formato : colFormatos_)
        if (!formato->booAgregar_LngIni_Campos()) return false;
    return true;
}

bool clsProcesadorFicheros::cargarCampos(db::Database& base, const std::string& tabla, const std::string& codigo) {
    // The order of the rows carries meaning: the fields of a group are the rows that follow its
    // "TAB" row.
    std::string sql = "SELECT * FROM [" + tabla + "]  WHERE [TIPO_REG]=" + db::quoteText(codigo) + " ORDER BY [ORDEN]";
    std::optional<FilasConsulta> filas = UTL_BAS::colConsultaDAO(base, sql, 0);
    if (!filas) {
        avisos::avisar("Error al recuperar los campos del formato '" + codigo + "'.\r\n" + sql);
        return false;
    }
    // The query uses the code as the table has it, the catalogue its trimmed upper-case form.
    ClsFormato& formato = *colFormatos_.item(mayusculas(codigo));
    bool ok = true;
    // Name of the group still waiting for fields; while it is empty, rows are plain fields of the
    // format.
    std::string grupoAbierto;
    for (const auto& fila : *filas) {
        try {
            const std::string* contador = fila.find("CONTADOR");
            // A "TAB" row opens a group instead of adding a field. The group becomes the open one
            // only if it has a name and the format accepts it.
            if (contador && mayusculas(*contador) == "TAB") {
                auto grupo = std::make_shared<clsTabla>();
                grupo->AsignarPropiedades(fila);
                if (!grupo->strNombre().empty() && formato.AgregarTabla(grupo)) grupoAbierto = grupo->strNombre();
            } else if (grupoAbierto.empty()) {
                formato.booAgregarCampo(fila, formato.strNombre(), tabla, false);
            } else {
                std::int32_t restantes = 0;
                formato.AgregarCampoTabla(grupoAbierto, fila, formato.strNombre(), tabla, restantes);
                // AgregarCampoTabla reports how many fields the group still lacks; at 0 the group
                // closes and the next row is a plain field again.
                if (restantes <= 0) grupoAbierto.clear();
            }
        } catch (...) {
            // A row that raises is skipped and the rest are still read, but the load counts as
            // failed.
            avisos::mostrarExcepcion("Carga Formatos");
            ok = false;
        }
    }
    // The rows ran out before the group had all its fields.
    if (!grupoAbierto.empty()) {
        avisos::avisar("No se cargó correctamente la tabla '" + grupoAbierto + "' del formato '" + formato.strNombre() +
                       "'.");
        ok = false;
    }
    return ok;
}

bool clsProcesadorFicheros::booAgregarFormato(const std::string& p_strFormato) {
    std::string codigo = mayusculas(p_strFormato);
    // A blank code is refused without a message, a repeated one with a notice.
    if (codigo.empty()) return false;
    if (colFormatos_.contains(codigo)) {
        avisos::informar("Ya hay un formato con el mismo código", "Error del Formato");
        return false;
    }
    try {
        auto formato = std::make_shared<ClsFormato>();
        formato->setStrNombre(codigo);
        colFormatos_.add(formato, codigo);
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Error del Formato");
        return false;
    }
}

bool clsProcesadorFicheros::booBorrarFormato(const std::string& p_strFormato) {
    // The name is looked up as given, without the trimming and upper-casing that booAgregarFormato
    // applies.
    if (!colFormatos_.contains(p_strFormato)) {
        avisos::informar("No existe " + p_strFormato + "' en la Colección de Formatos", "Error del Formato");
        return false;
    }
    // The removal may destroy the format. The lookup memory in buscar relies on the collection's
    // change count moving here, so that it drops its pointer.
    colFormatos_.remove(std::string_view(p_strFormato));
    return true;
}

bool clsProcesadorFicheros::booModificarFormato(const std::string& p_strViejo, const std::string& p_strNuevo) {
    const FormatoPtr* hallado = colFormatos_.find(p_strViejo);
    if (!hallado) {
        avisos::mostrarError("Modificar Formato");
        return false;
    }
    // A copy of the shared pointer keeps the format alive when its old entry is removed, and does
    // not depend on the found entry staying where it is.
    FormatoPtr formato = *hallado;
    std::string nuevo = mayusculas(p_strNuevo);
    try {
        // Entered right before the old entry, so the format keeps its turn in the identification
        // order. Adding comes before removing: if the new code is refused, the catalogue has lost
        // nothing.
        colFormatos_.addBefore(formato, nuevo, std::string_view(p_strViejo));
    } catch (...) {
        avisos::mostrarExcepcion("Modificar Formato");
        avisos::informar("El Formato " + nuevo + " definido existe", "Error del Formato");
        return false;  // keeps its place and its code
    }
    colFormatos_.remove(std::string_view(p_strViejo));
    // The format learns its new name only after the catalogue has accepted it as a key.
    formato->setStrNombre(nuevo);
    return true;
}

void clsProcesadorFicheros::ColeccionFormato(Valores& p_Datos) const {
    try {
        p_Datos.clear();
        for (const auto& formato : colFormatos_) p_Datos.add(vb::Variant(formato->strNombre()));
    } catch (...) {
        avisos::mostrarExcepcion("Formatos");
    }
}

// ---------------------------------------------------------------- parsing

void clsProcesadorFicheros::TratarFicheroDatos(const std::string& p_strFichero, Valores& p_Contenedor) const {
    try {
        p_Contenedor.clear();
        // The whole file is read into memory and decoded before it is cut into lines.
        std::string contenido = vb::decode(os::readFile(os::nativePath(p_strFichero)), vb::CodePage::Windows1252);
        std::string estado = " ";
        std::size_t inicio = 0;
        while (inicio < contenido.size()) {
            // CR LF, a single CR and a single LF all end a line. In "A", CR, LF, "B" the end is at
            // 1 and the next line starts at 3; a last line without an ending is taken up to the
            // end of the text.
            std::size_t fin = contenido.find_first_of("\r\n", inicio);
            std::string linea = contenido.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
            if (fin == std::string::npos)
                inicio = contenido.size();
            else
                inicio = fin + ((contenido[fin] == '\r' && fin + 1 < contenido.size() && contenido[fin + 1] == '\n') ? 2 : 1);
            if (vb::Trim(linea).empty()) continue;
            auto registro = nuevosValores();
            // A line that cannot be split ends the run, and what was collected before it stays in
            // the container.
            if (!booFTO_COL(linea, *registro)) return;
            if (registro->count() == 0) continue;
            // The first value of the record is taken as its type.
            std::string tipo = textoValor(registro->item(1));
            // A record that passes the sequence check adds four items: a ruled line, the heading,
            // another ruled line and its values. Other records add nothing.
            if (ModFunction::booSecuenciaTipoRegistro(tipo, estado)) {
                p_Contenedor.add(vb::Variant(kGuiones));
                p_Contenedor.add(vb::Variant("    Formato: " + tipo));
                p_Contenedor.add(vb::Variant(kGuiones));
                p_Contenedor.add(comoVariant(registro));
            }
        }
    } catch (...) {
        avisos::mostrarExcepcion("Tratamiento Datos");
    }
}

bool clsProcesadorFicheros::booDescomponerRegistroDatos(const std::string& p_strRegistro, Valores& p_Datos) const {
    try {
        return booFTO_COL(p_strRegistro, p_Datos);
    } catch (...) {
        // An exception that still gets out of booFTO_COL becomes a plain false for callers of this
        // name.
        return false;
    }
}

bool clsProcesadorFicheros::booFTO_COL(const std::string& p_strRegistro, Valores& p_Datos) const {
    return ui::trappedBool("FTO_COL", [&] {
        TextoRegistro registro(p_strRegistro);
        // The empty name asks for identification by content.
        const ClsFormato* formato = formatoDeRelleno(registro, {}, p_Datos);
        if (!formato) return false;
        return formato->booObtenerValorCampoTabla(registro, p_Datos);
    });
}

bool clsProcesadorFicheros::booFTO_CamposValoresCOL(const std::string& p_strRegistro, Valores& p_Datos,
                                                    const std::string& p_strFormato) const {
    return ui::trappedBool("FTO_Campos ValoresCOL", [&] {
        TextoRegistro registro(p_strRegistro);
        // Unlike booFTO_COL, a missing format leaves p_Datos here as the caller passed it.
        const ClsFormato* formato = nombradoOIdentificado(registro, p_strFormato);
        if (!formato) return false;
        return formato->booFTO_CamposValoresCOL(registro, p_Datos);
    });
}

bool clsProcesadorFicheros::booLstbox_Maestro_For(const std::string& p_strFor, Valores& p_Maestro,
                                                  Valores& p_colList) const {
    const ClsFormato* formato = buscar(p_strFor);
    if (!formato) {
        avisos::mostrarError("Listbox_MAO");
        return false;
    }
    return formato->booLstbox_Maestro_For(p_Maestro, p_colList);
}

bool clsProcesadorFicheros::booFTO_MAO(const std::string& p_strRegistro, Valores& p_Datos,
                                       std::string& p_strFormato) const {
    return ui::trappedBool("FTO_MAO", [&] {
        p_Datos.clear();
        TextoRegistro registro(p_strRegistro);
        // A name made of blanks counts as no name, so the record is identified by content and the
        // code found is handed back.
        const bool nombrado = !vb::Trim(p_strFormato).empty();
        const ClsFormato* formato = nombradoOIdentificado(registro, nombrado ? p_strFormato : std::string());
        if (!formato) return false;
        if (!nombrado) p_strFormato = formato->strNombre();
        return formato->booCargar_Maestro(registro, p_Datos, "MAO");
    });
}

bool clsProcesadorFicheros::booFTO_MAC(const std::string& p_strRegistro, Valores& p_Datos,
                                       std::string& p_strFormato) const {
    return ui::trappedBool("FTO_MAC", [&] { return leerContadores(TextoRegistro(p_strRegistro), p_Datos, p_strFormato); });
}

bool clsProcesadorFicheros::booFTO_MAC_Registro(const TextoRegistro& p_Registro, Valores& p_Datos,
                                                std::string& p_strFormato) const {
    return ui::trappedBool("FTO_MAC", [&] { return leerContadores(p_Registro, p_Datos, p_strFormato); });
}

bool clsProcesadorFicheros::leerContadores(const TextoRegistro& registro, Valores& p_Datos,
                                           std::string& p_strFormato) const {
    // Here only a truly empty name asks for identification; blanks would be looked up as a code.
    // On failure p_Datos is left empty.
    const ClsFormato* formato = formatoDeRelleno(registro, p_strFormato, p_Datos);
    if (!formato) return false;
    if (p_strFormato.empty()) p_strFormato = formato->strNombre();
    return formato->booCargar_Maestro(registro, p_Datos, "MAC");
}

bool clsProcesadorFicheros::booFTO_MAC_Releer(const std::string& p_strRegistro, Valores& p_Datos,
                                              const std::string& p_strFormato) const {
    return ui::trappedBool("FTO_MAC", [&] { return releerContadores(TextoRegistro(p_strRegistro), p_Datos, p_strFormato); });
}

bool clsProcesadorFicheros::booFTO_MAC_ReleerRegistro(const TextoRegistro& p_Registro, Valores& p_Datos,
                                                      const std::string& p_strFormato, std::string_view anterior) const {
    return ui::trappedBool("FTO_MAC", [&] { return releerContadores(p_Registro, p_Datos, p_strFormato, anterior); });
}

bool clsProcesadorFicheros::releerContadores(const TextoRegistro& registro, Valores& p_Datos,
                                             const std::string& p_strFormato, std::string_view anterior) const {
    // P_Datos is expected to come with the values of an earlier read, which the format then
    // refreshes; it is emptied only when no format is found.
    const ClsFormato* formato = formatoDeRelleno(registro, p_strFormato, p_Datos);
    if (!formato) return false;
    // Without the text of the previous record all the values are reloaded; with it, the format
    // also gets the old text to work from.
    if (anterior.empty()) return formato->booRecargarMaestroContadores(registro, p_Datos);
    return formato->booRecargarMaestroContadoresDesde(registro, anterior, p_Datos);
}

bool clsProcesadorFicheros::booCoincideFTO_MAC(const std::string& p_strRegistro, const Valores& p_Datos,
                                               const std::string& p_strFormato) const {
    // An unknown format is simply no match and shows nothing. This check has no trap, so an
    // exception reaches the caller.
    const ClsFormato* formato = buscar(p_strFormato);
    return formato && formato->booCoincideMaestroContadores(TextoRegistro(p_strRegistro), p_Datos);
}

bool clsProcesadorFicheros::booFTO_MAP(const std::string& p_strRegistro, Valores& p_Datos) const {
    return ui::trappedBool("FTO_MAO", [&] {
        p_Datos.clear();
        TextoRegistro registro(p_strRegistro);
        const ClsFormato* formato = identificar(registro);
        if (!formato) return false;
        return formato->booCargar_Maestro(registro, p_Datos, "MAP");
    });
}

std::string clsProcesadorFicheros::strFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                                       const std::string& p_strTabla, std::int16_t p_intNumFila,
                                                       const std::string& p_strFormato) const {
    return strFTO_ExtraerCampoRegistro(TextoRegistro(p_strRegistro), p_strNombre, p_strTabla, p_intNumFila,
                                       p_strFormato);
}

std::string clsProcesadorFicheros::strFTO_ExtraerCampoRegistro(const TextoRegistro& p_Registro,
                                                               const std::string& p_strNombre,
                                                               const std::string& p_strTabla, std::int16_t p_intNumFila,
                                                               const std::string& p_strFormato) const {
    return ui::trapped<std::string>("FTO_ExtraerCampo", {}, [&]() -> std::string {
        const ClsFormato* formato = nombradoOIdentificado(p_Registro, p_strFormato);
        // An unrecognised record gives the same empty text as an empty field, so a caller that
        // must tell them apart has to ask strFormato first.
        if (!formato) return {};
        return formato->strExtraerCampo(p_Registro, p_strNombre, p_strTabla, p_intNumFila);
    });
}

bool clsProcesadorFicheros::booFTO_AsignarValor(std::string& p_strRegistro, const std::string& p_strValor,
                                                const std::string& p_strNombreCampo, const std::string& p_strTabla,
                                                std::int16_t p_intNumFila, const std::string& p_strFormato) const {
    return ui::trappedBool("FTO_AsignarValor", [&] {
        const ClsFormato* formato = nombradoOIdentificado(TextoRegistro(p_strRegistro), p_strFormato);
        if (!formato) return false;
        // The change is made on a copy, so an assignment that is refused or raises halfway leaves
        // the caller's record as it was.
        std::string registro = p_strRegistro;
        if (!formato->BooAsignarValor(registro, p_strValor, p_strNombreCampo, p_strTabla, p_intNumFila)) return false;
        p_strRegistro = std::move(registro);
        return true;
    });
}

std::int32_t clsProcesadorFicheros::lngNumFilasTabla(const std::string& p_strFormato,
                                                     const std::string& p_strTabla) const {
    if (p_strFormato.empty()) {
        avisos::informar("Nombre de Formato vácio", "Número Filas Tabla");
        return 0;
    }
    const ClsFormato* formato = buscar(p_strFormato);
    if (!formato) {
        avisos::mostrarError("Número Filas Tabla ");
        return 0;
    }
    return formato->lngNumFilasTabla(p_strTabla);
}

// ---------------------------------------------------------------- typed readers

std::int32_t clsProcesadorFicheros::lngFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                                        const std::string& p_strTabla,
                                                        std::int16_t p_intNumFila) const {
    return ui::trapped<std::int32_t>("FTO_ExtraerCampo", 0, [&]() -> std::int32_t {
        // The empty format name means that these typed readers always identify the record by its
        // content.
        std::string texto = vb::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila, {}));
        // A blank field reads as 0, but text that is not a whole number is an error: "12.5" raises
        // a type mismatch.
        if (texto.empty()) return 0;
        auto valor = leerEntero(texto);
        if (!valor) vb::raise(vb::err::TypeMismatch);
        // LeerEntero works in 64 bits, so a value such as 2147483648 gets this far and is refused
        // here rather than cut by the cast.
        if (*valor > std::numeric_limits<std::int32_t>::max() || *valor < std::numeric_limits<std::int32_t>::min())
            vb::raise(vb::err::Overflow);
        return static_cast<std::int32_t>(*valor);
    });
}

bool clsProcesadorFicheros::booFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                                const std::string& p_strTabla, std::int16_t p_intNumFila) const {
    return ui::trappedBool("FTO_ExtraerCampo", [&] {
        std::string texto = mayusculas(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila, {}));
        // "S" or "X" in either case, with or without blanks around it, is true. Anything else, an
        // empty field included, is false.
        return texto == "S" || texto == "X";
    });
}

vb::Currency clsProcesadorFicheros::curFTO_ExtraerCampo(const std::string& p_strRegistro,
                                                        const std::string& p_strNombre, const std::string& p_strTabla,
                                                        std::int16_t p_intNumFila, vb::Currency p_booImporte) const {
    return ui::trapped<vb::Currency>("FTO_ExtraerCampo", vb::Currency(), [&] {
        std::string texto = vb::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila, {}));
        if (texto.empty()) return vb::Currency();
        auto valor = leerEntero(texto);
        if (!valor) vb::raise(vb::err::TypeMismatch);
        vb::Currency importe = vb::Currency::fromInteger(*valor);
        // P_booImporte serves as a switch: any value other than zero says that the last two digits
        // are decimals. "12345" becomes 12345, and dividing its scaled form 123450000 by 100 gives
        // 1234500, that is 123.45. With four decimals in the scale the division loses nothing.
        if (p_booImporte != vb::Currency()) importe = vb::Currency::fromScaled(importe.scaled() / 100);
        return importe;
    });
}

vb::Currency clsProcesadorFicheros::curFTO_ExtraerCampoDecimal(const std::string& p_strRegistro,
                                                               const std::string& p_strNombre,
                                                               const std::string& p_strTabla,
                                                               std::int16_t p_intNumFila) const {
    return ui::trapped<vb::Currency>("FTO_ExtraerCampo", vb::Currency(), [&] {
        std::string texto = vb::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila, {}));
        if (texto.empty()) return vb::Currency();
        std::string signo, enteros, decimales;
        // A point alone has no digits and is refused, and so are more than four decimals, which a
        // Currency cannot hold exactly.
        if (!ClsCampo::booDescomponerNumero(texto, '.', signo, enteros, decimales) ||
            (enteros.empty() && decimales.empty()) || decimales.size() > 4)
            vb::raise(vb::err::TypeMismatch);
        // Rebuilt without the sign and with a leading zero where needed, so "-.5" is parsed as
        // "0.5" and the sign is applied to the result.
        auto valor = vb::Currency::parse((enteros.empty() ? "0" : enteros) + (decimales.empty() ? "" : "." + decimales));
        if (!valor) vb::raise(vb::err::Overflow);
        return signo == "-" ? -*valor : *valor;
    });
}

// ---------------------------------------------------------------- verification

bool clsProcesadorFicheros::booVerificarRegistro(const std::string& p_strRegistro, Valores& p_Errores) const {
    try {
        return booFTO_Validar(p_strRegistro, p_Errores);
    } catch (...) {
        return false;
    }
}

bool clsProcesadorFicheros::booVerificarRegistro_Extendida(const std::string& p_strRegistro, Valores& p_Errores,
                                                           std::string& p_strFormato) const {
    // With no name the record is identified and the code found goes back through p_strFormato.
    // With a name the record is verified against that format without testing that it belongs to
    // it.
    if (p_strFormato.empty()) return booFTO_Validar_Extendida(p_strRegistro, p_Errores, p_strFormato);
    try {
        const ClsFormato* formato = buscar(p_strFormato);
        if (!formato) vb::raise(vb::err::InvalidCall);
        return formato->booVerificarRegistro(TextoRegistro(p_strRegistro), p_Errores, nullptr);
    } catch (...) {
        // The title is made only when it is shown.
        ui::showFailure("booVerificarRegistro_Extendida: '" + p_strFormato + "'", ui::describeCurrentException());
        return false;
    }
}

bool clsProcesadorFicheros::booFTO_Validar(const std::string& p_strRegistro, Valores& p_Errores) const {
    // Receives the identified code, which callers of this form do not ask for.
    std::string formato;
    return booFTO_Validar_Extendida(p_strRegistro, p_Errores, formato);
}

bool clsProcesadorFicheros::booFTO_Validar_Extendida(const std::string& p_strRegistro, Valores& p_Errores,
                                                     std::string& p_strFormato) const {
    return ui::trappedBool("FTO_Validar", [&] {
        // Emptied first, so that after a false result an empty name tells an unrecognised record
        // from one with errors.
        p_strFormato.clear();
        TextoRegistro registro(p_strRegistro);
        const ClsFormato* formato = identificar(registro);
        if (!formato) {
            // Errors are appended to the caller's list, which is not cleared here.
            p_Errores.add(vb::Variant(kNoPertenece));
            return false;
        }
        p_strFormato = formato->strNombre();
        return formato->booVerificarRegistro(registro, p_Errores, nullptr);
    });
}

bool clsProcesadorFicheros::booFTO_VerificarRegistro(const std::string& p_strRegistro, Valores& p_Errores,
                                                     const std::string& p_strFormato) const {
    return ui::trappedBool("FTO_VerificarRegistro", [&] {
        const ClsFormato* formato = buscar(p_strFormato);
        if (!formato) avisos::mostrarError("FTO_VerificarRegistro");
        // An unknown format and a failed verification end alike, so the closing message can come
        // after the errors that the format itself added.
        if (!formato || !formato->booVerificarRegistro(TextoRegistro(p_strRegistro), p_Errores, nullptr)) {
            p_Errores.add(vb::Variant(kNoPertenece));
            return false;
        }
        return true;
    });
}

std::string clsProcesadorFicheros::strFormato(const std::string& p_strReg) const {
    return strFormatoRegistro(TextoRegistro(p_strReg));
}

std::string clsProcesadorFicheros::strFormatoRegistro(const TextoRegistro& p_Registro) const {
    try {
        const ClsFormato* formato = identificar(p_Registro);
        // Empty text means that no format recognises the record.
        return formato ? formato->strNombre() : std::string();
    } catch (...) {
        avisos::mostrarExcepcion("objFormato");
        return {};
    }
}

std::string clsProcesadorFicheros::strCorregirErroresFormato(const std::string& p_strRegistro,
                                                             const std::string& p_strFormato,
                                                             Valores& p_colModificaciones) const {
    bool sinHallazgos = false;
    return strCorregirErroresFormato(p_strRegistro, p_strFormato, p_colModificaciones, sinHallazgos);
}

std::string clsProcesadorFicheros::strCorregirErroresFormato(const std::string& p_strRegistro,
                                                             const std::string& p_strFormato,
                                                             Valores& p_colModificaciones,
                                                             bool& p_booSinHallazgos) const {
    // Set before the trap, so that a failure inside it cannot leave an earlier true behind.
    p_booSinHallazgos = false;
    return ui::trapped<std::string>(kTituloCorregir, {}, [&] {
        clsInformeErrores informe;
        // False means nothing was corrected, and the record goes back as it came. The caller
        // cannot see the difference from the text alone; booCorregirErroresFormato reports it.
        if (!corregir(TextoRegistro(p_strRegistro), p_strFormato, p_colModificaciones, p_booSinHallazgos, informe))
            return p_strRegistro;
        // Corregir returns true only with at least one corrected note, so this reads the report's
        // own corrected copy. Its view of the original must not be used here, as the temporary
        // TextoRegistro ended with the condition above.
        return informe.strRegistroCorregido();
    });
}

bool clsProcesadorFicheros::booCorregirErroresFormato(std::string& p_strRegistro, const std::string& p_strFormato,
                                                      Valores& p_colModificaciones, bool& p_booSinHallazgos) const {
    return booCorregirErroresFormato(p_strRegistro, TextoRegistro(p_strRegistro), p_strFormato, p_colModificaciones,
                                     p_booSinHallazgos);
}

bool clsProcesadorFicheros::booCorregirErroresFormato(std::string& p_strRegistro, const TextoRegistro& p_Registro,
                                                      const std::string& p_strFormato, Valores& p_colModificaciones,
                                                      bool& p_booSinHallazgos) const {
    p_booSinHallazgos = false;
    return ui::trappedBool(kTituloCorregir, [&] {
        clsInformeErrores informe;
        if (!corregir(p_Registro, p_strFormato, p_colModificaciones, p_booSinHallazgos, informe)) return false;
        // P_Registro may look at the very text being replaced. The right side is a string of its
        // own, made before the assignment, and neither the view nor the report is read afterwards.
        p_strRegistro = informe.strRegistroCorregido();
        return true;
    });
}

bool clsProcesadorFicheros::corregir(const TextoRegistro& texto, const std::string& nombreFormato,
                                     Valores& modificaciones, bool& sinHallazgos, clsInformeErrores& informe) const {
    // There are three outcomes: nothing found gives false with sinHallazgos true, findings without
    // a correction give false with sinHallazgos false, and a corrected record gives true with
    // sinHallazgos false.
    const ClsFormato* formato = buscar(nombreFormato);
    if (!formato) vb::raise(vb::err::InvalidCall);
    // Nothing found, nothing shown, nothing corrected: the common record needs no notes.
    if (formato->booPasaSinHallazgos(texto)) {
        sinHallazgos = true;
        return false;
    }
    // The report only looks at the text, so texto must last as long as notes are being added.
    informe.InicializarSobre(formato->strNombre(), texto.texto());
    Valores errores;
    // A field's failure, found or trapped, makes the verification false.
    const bool correcto = formato->booVerificarRegistro(texto, errores, &informe);
    // All three are needed: a true verification can still have listed errors or shown notices to
    // the user.
    sinHallazgos = correcto && errores.count() == 0 && formato->booVerificacionSinAvisos();
    // Findings without any default put in leave the record alone, and no modifications are listed.
    if (informe.lngCorregidos() == 0) return false;
    // A correction is a finding in itself, even when the verification came out true with an empty
    // error list.
    sinHallazgos = false;
    informe.InformeModificaciones(modificaciones);
    return true;
}

// ---------------------------------------------------------------- building

std::string clsProcesadorFicheros::construir(const std::string& tipo, const Valores& datos, const std::string& modo,
                                             const std::string& tituloError, bool exigirDatos) const {
    // The type is brought to the form of the catalogue keys before the lookup, so callers may pass
    // it in lower case or with blanks.
    std::string codigo = mayusculas(tipo);
    // Only strMAVAC_FTO switches this test off, as it builds a record from no data at all. The
    // other builders refuse an empty set with a notice and return empty text.
    if (exigirDatos && datos.count() == 0) {
        avisos::informar("Intenta generar un registro del tipo '" + codigo + "' sin datos.", "Generar Registro");
        return {};
    }
    const ClsFormato* formato = buscar(codigo);
    if (!formato) {
        avisos::mostrarError(tituloError);
        avisos::informar("No se encuentra el formato '" + codigo + "'.", "Generar registro");
        return {};
    }
    // The mode tells the format how datos is arranged; each public builder passes its own.
    return formato->strConstruirRegistro(datos, modo);
}

std::string clsProcesadorFicheros::strGenerarRegistro(const std::string& p_strRegistro, const Valores& p_Datos) const {
    try {
        // The first argument is used as the record type and not as the text of a record.
        return strMAC_FTO(p_strRegistro, p_Datos);
    } catch (...) {
        return {};
    }
}

std::string clsProcesadorFicheros::strGenerarRegistroValDefecto(const std::string& p_strTipo) const {
    try {
        return strMAVAC_FTO(p_strTipo);
    } catch (...) {
        return {};
    }
}

std::string clsProcesadorFicheros::strMAVAC_FTO(const std::string& p_strTipo) const {
    // An empty set of values with the mode "VAC" and no demand for data; an unknown type still
    // gives a notice and empty text.
    return ui::trapped<std::string>("MAC_FTO", {}, [&] { return construir(p_strTipo, Valores(), "VAC", "MAC_FTO", false); });
}

std::string clsProcesadorFicheros::strMAO_FTO(const std::string& p_strTipo, const Valores& p_Datos) const {
    return ui::trapped<std::string>("MAC_FTO", {}, [&] { return construir(p_strTipo, p_Datos, "MAO", "MAC_FTO", true); });
}

std::string clsProcesadorFicheros::strMAC_FTO(const std::string& p_strTipo, const Valores& p_Datos) const {
    return ui::trapped<std::string>("MAC_FTO", {}, [&] { return construir(p_strTipo, p_Datos, "MAC", "MAC_FTO", true); });
}

std::string clsProcesadorFicheros::strCOL_FTO(const std::string& p_strTipo, const Valores& p_Datos) const {
    return ui::trapped<std::string>("strCOL_FTO", {},
                                    [&] { return construir(p_strTipo, p_Datos, "COL", "strCOL_FTO", true); });
}

// ---------------------------------------------------------------- separator split

bool clsProcesadorFicheros::booDescomponerRegistro(const std::string& p_strRegistro, Valores& p_Datos,
                                                   const std::string& p_strSeparador, std::int16_t p_intCampos) const {
    try {
        return booFSP_COL(p_strRegistro, p_Datos, p_strSeparador, p_intCampos);
    } catch (...) {
        return false;
    }
}

bool clsProcesadorFicheros::booFSP_COL(const std::string& p_strRegistro, Valores& p_Datos,
                                       const std::string& p_strSeparador, std::int16_t p_intCampos) const {
    return ui::trappedBool("FSP_COL", [&] {
        p_Datos.clear();
        // Split by whole characters and not by UTF-8 bytes, so an accented letter is compared and
        // counted as one. The limit below is therefore 32767 characters.
        std::u32string caracteres = vb::toUtf32(p_strRegistro);
        if (caracteres.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
            vb::raise(vb::err::Overflow);
        std::string actual;
        for (char32_t c : caracteres) {
            // Tabs and line breaks become empty text and so vanish from the values. As one
            // character is compared at a time, a separator of two or more never matches.
            std::string caracter = (c == U'\t' || c == U'\n' || c == U'\r') ? std::string() : vb::toUtf8(c);
            if (caracter == p_strSeparador) {
                p_Datos.add(vb::Variant(vb::Trim(actual)));
                actual.clear();
            } else {
                actual += caracter;
            }
        }
        // The last value has no separator after it and is added here. "a;;b" gives "a", "" and
        // "b", while "a;b;" gives two values. With p_intCampos = 4 the latter is then filled up
        // with two empty ones; a longer result is not cut.
        if (!actual.empty()) p_Datos.add(vb::Variant(vb::Trim(actual)));
        while (p_intCampos > 0 && p_Datos.count() < p_intCampos) p_Datos.add(vb::Variant(""));
        return true;
    });
}

// ---------------------------------------------------------------- outputs

bool clsProcesadorFicheros::informeFormatos(const std::string& formato, Valores& lista) const {
    return ui::trappedBool("Obtener informe", [&] {
        std::string nombre = mayusculas(formato);
        lista.clear();
        // An empty name takes every format. A name that fits none leaves the list empty and still
        // returns true.
        for (const auto& f : colFormatos_)
            if (nombre.empty() || mayusculas(f->strNombre()) == nombre) f->ObtenerInforme(lista);
        return true;
    });
}

bool clsProcesadorFicheros::booFormato_A_Impresora(const std::string& p_strFormato) const {
    return ui::trappedBool("Impresión de Formatos", [&] {
        if (p_strFormato.empty()) {
            bool ok = true;
            // Without a name the method calls itself per format, so each one is printed and
            // finished as a document of its own; one failure does not stop the rest.
            for (const auto& f : colFormatos_)
                if (!booFormato_A_Impresora(f->strNombre())) ok = false;
            return ok;
        }
        Valores lista;
        if (!informeFormatos(p_strFormato, lista)) return false;
        // Nothing to print counts as success and does not need a printer.
        if (lista.count() == 0) return true;
        return booCOL_IMP(lista, true);
    });
}

bool clsProcesadorFicheros::booFormato_A_Fichero(const std::string& p_strFormato, const std::string& p_strFichero) const {
    return ui::trappedBool("Fichero de Formatos", [&] {
        Valores lista;
        if (!informeFormatos(p_strFormato, lista)) return false;
        return booGenerarFichero(p_strFichero, lista);
    });
}

bool clsProcesadorFicheros::booGenerarImpreso(const Valores& p_Datos, bool p_booFinalizarImpreso) const {
    return booCOL_IMP(p_Datos, p_booFinalizarImpreso);
}

bool clsProcesadorFicheros::booCOL_IMP(const Valores& p_Datos, bool p_booFinalizarImpreso) const {
    return ui::trappedBool("COL_IMP", [&] {
        // A printer must have been set beforehand; the failure is raised before any line goes out.
        if (!impresora_) vb::raise(482, "No hay ninguna impresora disponible.");
        if (p_Datos.count() > kMaxLineas) vb::raise(vb::err::Overflow);
        bool ok = true;
        for (const vb::Variant& linea : p_Datos) {
            // A line that fails is reported and makes the result false, but the following lines
            // are still printed.
            try {
                impresora_->imprimirLinea(textoValor(linea));
            } catch (...) {
                avisos::mostrarExcepcion("COL_IMP");
                ok = false;
            }
        }
        // Left to the caller, so that several lists can go into one document before it is closed.
        if (p_booFinalizarImpreso) impresora_->finalizarDocumento();
        return ok;
    });
}

bool clsProcesadorFicheros::booGenerarFichero(const std::string& p_strFichero, const Valores& p_Datos) const {
    // Keeps the line break after the last line and leaves the code page at its default.
    return booCOL_FTX(p_strFichero, p_Datos, false);
}

bool clsProcesadorFicheros::booCOL_FTX(const std::string& p_strFichero, const Valores& p_Datos,
                                       bool p_booSinSaltoL, vb::CodePage p_Pagina) const {
    return ui::trappedBool("COL_FXT", [&] {
        if (p_Datos.count() > kMaxLineas) vb::raise(vb::err::Overflow);
        // The whole content is put together in memory first, so a line that cannot be encoded
        // returns false before the file is touched.
        std::string bytes;
        long numero = 0;
        for (const vb::Variant& item : p_Datos) {
            ++numero;
            std::string linea = textoValor(item);
            auto codificada = vb::encode(linea, p_Pagina);
            if (!codificada) {
                avisos::informar("La línea " + std::to_string(numero) + " tiene caracteres que no se pueden escribir en el fichero: '" +
                                     linea + "'.",
                                 "COL_FXT");
                return false;
            }
            bytes += *codificada;
            // P_booSinSaltoL drops the break after the last line alone: three lines then have two
            // breaks instead of three.
            if (!(p_booSinSaltoL && numero == p_Datos.count())) bytes += "\r\n";
        }
        // Its files are hand-over files of a run (the barcode payload), rebuilt when lost.
        os::writeWorkingFile(os::nativePath(p_strFichero), bytes);
        return true;
    });
}

void clsProcesadorFicheros::ListaTiposDeCampo(Valores& p_Col) const { ClsCampo::ObtenerListaTipos(p_Col); }

void clsProcesadorFicheros::ObtenerDatosFormato(const std::string& p_strFormato, Valores& p_Datos) const {
    const ClsFormato* formato = buscar(p_strFormato);
    if (!formato) {
        avisos::mostrarError("Obtener Datos Formato");
        return;
    }
    formato->ObtenerDatosFormato(p_Datos);
}

}  // namespace formats
