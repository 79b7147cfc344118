/*
 * Keeps the property catalogue of an object as rows of text cells and uses it to build default
 * instances and to write instances out as screen, file and box-table texts. Rows come in through
 * booCargarPropiedad, which also parses the cells used most, works out the default value and
 * prepares the keys. These prepared forms serve only while the rows stay as they were loaded;
 * otherwise the cells are read again. Readers by property name go through leer or leerEn, which
 * show a failure and hand back a default. The listings walk the rows in order and handle each in
 * its own try, so one bad row does not stop the rest.
 */
#include "data/objects/clsDefinicionObjeto.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/db/FuncConversionYColecciones.h"
#include "data/objects/ModuloObjetos.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace fc = FuncConversionYColecciones;
using namespace std::string_view_literals;

namespace {

// Gives the trimmed upper-case form that the type and flag comparisons expect: " cur " becomes
// "CUR". The empty test comes first because front() and back() are undefined on an empty string.
std::string codigo(const std::string& cell) {
    const bool recortado = cell.empty() || (cell.front() != ' ' && cell.back() != ' ');
    return recortado && vb::isFoldedKey(cell) ? cell : vb::UCase(vb::Trim(cell));  // most cells are already so
}

// A cell that must hold a whole number; any other content cannot be read.
std::int32_t entero(const std::string& cell) {
    const std::string text = codigo(cell);
    // A blank cell raises here instead of counting as 0; callers that accept blanks must test for
    // them first, as partidaDe does.
    if (text.empty()) vb::raise(vb::err::TypeMismatch);
    // Most cells are a few plain digits: read without the general conversion.
    if (text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // At most nine digits reach this loop, so the largest result, 999999999, fits in 32 bits
        // and cannot overflow. Signs, decimals and longer texts go to toLong.
        std::int32_t value = 0;
        for (char c : text) value = value * 10 + (c - '0');
        return value;
    }
    return vb::Variant(text).toLong();
}

// The number at the start of a text, rounded half to even.
std::int32_t numeroInicial(const std::string& text) {
    // In the default rounding mode "2.5" gives 2 and "3.5" gives 4; a text that does not start
    // with a number gives 0.
    const double value = std::nearbyint(vb::Val(text));
    // The range is tested before the cast, because converting an out-of-range double to an integer
    // is undefined. Written as a negation, the test also refuses NaN.
    if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()))
        vb::raise(vb::err::Overflow);
    return static_cast<std::int32_t>(value);
}

// Looks the row up by name and runs the conversion in the same try, so a missing property and an
// unreadable cell end alike: a message under titulo and porDefecto as the result.
template <class R, class F>
R leer(const clsDefinicionObjeto& definicion, const std::string& titulo, const std::string& propiedad, R porDefecto,
       F conversion) {
    try {
        return conversion(definicion.Propiedades.item(propiedad));
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        return porDefecto;
    }
}

// leer() with the property's row already found; a null row is read by name, which
// reports the missing property.
template <class R, class F>
R leerEn(const clsDefinicionObjeto& definicion, const FilaConsulta* fila, const std::string& titulo,
         const std::string& propiedad, R porDefecto, F conversion) {
    if (fila == nullptr) return leer(definicion, titulo, propiedad, porDefecto, conversion);
    try {
        return conversion(*fila);
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        return porDefecto;
    }
}

// Where a row holds a column (a name in vb::foldKey form); 0 when it has none.
std::size_t posicionColumna(const FilaConsulta& fila, std::string_view columna) {
    // siguiente goes in as a starting hint and comes back one past the column found, hence the
    // minus one. A miss gives 0, the same as a first column; that does no harm, since celda passes
    // the position along with the column name.
    std::size_t siguiente = static_cast<std::size_t>(fila.count());
    return fila.findFolded(columna, siguiente) ? siguiente - 1 : 0;
}

// Compares exactly, so the text must have gone through codigo first.
bool esTipoMemoria(const std::string& tipo) { return tipo == "CUR" || tipo == "LNG" || tipo == "BOO" || tipo == "STR"; }

// The value compared with the number zero; a text that holds no number raises 13.
bool esCero(const vb::Variant& value) {
    // Empty text counts as no number too: "" raises, while "0" compares equal to zero.
    if (value.type() == vb::VarType::String) {
        const std::string text = vb::Trim(value.toString());
        if (text.empty() || !vb::IsNumeric(text)) vb::raise(vb::err::TypeMismatch);
    }
    return value.toDouble() == 0.0;
}

// A whole number of at least `width` digits, zeros on the left (the pattern "000").
std::string conCeros(const vb::Variant& value, std::int32_t width) {
    const double number = std::round(value.toDouble());  // halves away from zero, as the pattern does
    // The digits are taken without the sign so that the zeros go between the two: -7 with width 3
    // gives "-007". 1234 with width 3 stays "1234", and -0.4 rounds to zero and gives "000".
    std::string digits = std::to_string(static_cast<long long>(std::fabs(number)));
    if (static_cast<std::int32_t>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return (number < 0 ? "-" : "") + digits;
}

// Answers false for empty or non-numeric text where esCero raises, so that valorPAN can leave
// codes with letters unpadded.
bool esNumero(const vb::Variant& value) {
    if (value.type() == vb::VarType::String) {
        const std::string text = vb::Trim(value.toString());
        return !text.empty() && vb::IsNumeric(text);
    }
    return value.isNumeric();
}

// Clamped before narrowing to 16 bits; a plain cast would turn 65538 into 2. Here it becomes
// 32767, and anything below -1 becomes -1.
std::int16_t decimales16(std::int32_t decimales) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(decimales, -1, 32767));
}

std::string mensajeTipoDesconocido(const std::string& propiedad, const std::string& objeto, const std::string& tipo) {
    return "La propiedad '" + propiedad + "' del objeto '" + objeto + "' tiene un tipo desconocido '" + tipo + "'";
}

}  // namespace

// Expects the normalised text that strTipoMemoria gives; a lower-case "cur" would come out as
// Otro.
TipoMemoria tipoMemoria(std::string_view p_strTipo) {
    if (p_strTipo == "CUR"sv) return TipoMemoria::CUR;
    if (p_strTipo == "LNG"sv) return TipoMemoria::LNG;
    if (p_strTipo == "BOO"sv) return TipoMemoria::BOO;
    if (p_strTipo == "STR"sv) return TipoMemoria::STR;
    return TipoMemoria::Otro;
}

// Replaces whatever p_Objeto holds with one default value per property, keyed by CAMPO.
bool clsDefinicionObjeto::booCrearObjeto(ValoresObjeto& p_Objeto) const {
    if (cargaVigente()) {
        // The defaults were worked out row by row while loading, so a copy is enough.
        p_Objeto = instanciaDefecto_;
        return true;
    }
    // Without a valid load the instance is emptied and built again from the rows, which repeats
    // the messages about unusable rows on each call.
    bool ok = true;
    while (!p_Objeto.empty()) p_Objeto.remove(1);
    for (const auto& row : Propiedades) {
        try {
            const std::string campo = row.item("CAMPO");
            const std::string tipo = codigo(row.item("TIPO"));
            // An unknown type is announced and its property left out, but the result stays true. A
            // default that cannot be read is shown by varValorDefecto and stored as an empty
            // Variant, also without changing the result.
            if (esTipoMemoria(tipo))
                p_Objeto.add(varValorDefecto(campo), campo);
            else
                ui::msgBox("Propiedad de tipo desconocido '" + tipo + "'", ui::style::Information, "Crear Objeto");
        } catch (...) {
            ui::showFailure("Crear Objeto", ui::describeCurrentException());
            ok = false;
        }
    }
    return ok;
}

// Stores one catalogue row and, while the load is intact, its default value, name and compiled
// form in parallel lists. A row whose default cannot be worked out is still stored and gives true,
// but it ends the use of those lists.
bool clsDefinicionObjeto::booCargarPropiedad(FilaConsulta p_Propiedad) {
    try {
        // A copy, not a reference: the row is moved into Propiedades further down and the name is
        // still needed afterwards.
        const std::string campo = p_Propiedad.item("CAMPO");
        // Column positions are taken from the first row and serve as search hints for the later
        // ones.
        if (Propiedades.empty()) {
            columnas_.campo = posicionColumna(p_Propiedad, "CAMPO");
            columnas_.tipo = posicionColumna(p_Propiedad, "TIPO");
            columnas_.tipoDato = posicionColumna(p_Propiedad, "TIPO_DATO");
            columnas_.obligatorio = posicionColumna(p_Propiedad, "OBLIGATORIO");
            columnas_.num = posicionColumna(p_Propiedad, "NUM");
            columnas_.contador = posicionColumna(p_Propiedad, "CONTADOR");
            columnas_.contadorAlternativo = posicionColumna(p_Propiedad, "CONTADOR_ALTERNATIVO");
            columnas_.partida = posicionColumna(p_Propiedad, "PARTIDA");
            columnas_.decimales = posicionColumna(p_Propiedad, "DECIMALES");
        }
        // A different change count means Propiedades was altered outside this method since the
        // last load. The old flag is part of the condition, so once false it stays false for later
        // rows.
        cargaIntacta_ = cargaIntacta_ && Propiedades.changes() == cambiosCargados_;
        std::optional<vb::Variant> defecto;
        if (cargaIntacta_) {
            // A failure is not shown here. It leaves defecto empty, as an unknown type does, and
            // the row then takes the branch that marks the load as not intact.
            try {
                defecto = defectoDe(p_Propiedad);
            } catch (...) {
            }
        }
        std::optional<PropiedadCompilada> compilada;
        // Has to run before the add, which moves the row away.
        if (cargaIntacta_ && defecto) compilada = compilar(p_Propiedad, campo);
        // Comes before the additions to the parallel lists: if this add throws, none of them has
        // grown and they remain in step with the rows.
        Propiedades.add(std::move(p_Propiedad), campo);
        if (compilada) {
            instanciaDefecto_.add(std::move(*defecto), campo);
            nombres_.add(campo);
            // The count before adding is the zero-based place of this property: 0 for the first
            // row, 1 for the second.
            compilada->posicion = static_cast<std::size_t>(compiladas_.count());
            // Copied beforehand, because the struct that holds the key is moved in the same call
            // that needs it.
            const vb::FoldedKey clave = compilada->clave;
            compiladas_.add(std::move(*compilada), clave);
            // Noted after the add, so that the method's own change is not taken for an outside one
            // when the next row arrives.
            cambiosCargados_ = Propiedades.changes();
        } else {
            cargaIntacta_ = false;  // booCrearObjeto then reports this row on every call
        }
        return true;
    } catch (...) {
        ui::showFailure("Cargar Propiedad", ui::describeCurrentException());
        return false;
    }
}

// Parses the cells of a row once. A cell that cannot be read leaves its field empty without a
// message; valorFIC and booObtenerMAC then read it again through leerEn, which shows the failure
// at the moment the value is wanted.
PropiedadCompilada clsDefinicionObjeto::compilar(const FilaConsulta& r, const std::string& campo) const {
    PropiedadCompilada c;
    c.campo = campo;
    c.clave = vb::FoldedKey(campo);
    auto leerSiSePuede = [](auto& destino, const auto& lectura) {
        try {
            destino = lectura();
        } catch (...) {
        }
    };
    leerSiSePuede(c.tipo, [&] { return strTipoMemoria(r); });
    if (c.tipo) c.memoria = tipoMemoria(*c.tipo);
    leerSiSePuede(c.tipoDato, [&] { return tipoDatoDe(r); });
    leerSiSePuede(c.contador, [&] { return contadorDe(r, false); });
    leerSiSePuede(c.contadorAlternativo, [&] { return contadorDe(r, true); });
    leerSiSePuede(c.partida, [&] { return partidaDe(r); });
    leerSiSePuede(c.decimales, [&] { return decimalesDe(r); });
    leerSiSePuede(c.numero, [&] { return numeroDe(r); });
    leerSiSePuede(c.obligatorio, [&] { return booObligatorio(r); });
    // Builds the listing key in advance, "K_12" for 12. An unread number gives a default key, so a
    // key may be used only after checking that its number is present.
    auto claveK = [](const std::optional<std::int32_t>& n) {
        return n ? vb::FoldedKey("K_" + std::to_string(*n)) : vb::FoldedKey();
    };
    c.claveContador = claveK(c.contador);
    c.claveContadorAlternativo = claveK(c.contadorAlternativo);
    c.clavePartida = claveK(c.partida);
    return c;
}

std::int32_t clsDefinicionObjeto::numeroDe(const FilaConsulta& r) const { return entero(celda(r, "NUM", columnas_.num)); }
// A blank counter cell raises through entero, whereas blank PARTIDA and DECIMALES cells count as
// 0.
std::int32_t clsDefinicionObjeto::contadorDe(const FilaConsulta& r, bool alternativo) const {
    return entero(alternativo ? celda(r, "CONTADOR_ALTERNATIVO", columnas_.contadorAlternativo)
                              : celda(r, "CONTADOR", columnas_.contador));
}
std::int32_t clsDefinicionObjeto::partidaDe(const FilaConsulta& r) const {
    const std::string& cell = celda(r, "PARTIDA", columnas_.partida);
    // Blank means that the property has no box; the 0 makes booObtenerTablaPartidas skip it.
    return vb::Trim(cell).empty() ? 0 : entero(cell);
}
std::int32_t clsDefinicionObjeto::decimalesDe(const FilaConsulta& r) const {
    const std::string text = vb::Trim(celda(r, "DECIMALES", columnas_.decimales));
    // More lenient than entero: only the leading number counts and it is rounded, so "2.6" gives
    // 3.
    return text.empty() ? 0 : numeroInicial(text);
}
std::string clsDefinicionObjeto::tipoDatoDe(const FilaConsulta& r) const {
    return codigo(celda(r, "TIPO_DATO", columnas_.tipoDato));
}

// A result of 0 can be a real 0 or a failure already shown to the user. The other readers by name
// behave alike, with 0, false or empty text as their default.
std::int32_t clsDefinicionObjeto::lngNumero(const std::string& p) const {
    return leer(*this, "Longitud del campo", p, 0, [this](const FilaConsulta& r) { return numeroDe(r); });
}
// LON_EXT has no stored position, so the row is asked for it by name alone, as with the other
// columns read through item().
std::int32_t clsDefinicionObjeto::lngLongitudExterna(const std::string& p) const {
    return leer(*this, "Longitud externa del campo", p, 0,
                [](const FilaConsulta& r) { return entero(r.item("LON_EXT")); });
}
std::int32_t clsDefinicionObjeto::lngLongitudSalida(const std::string& p) const {
    return leer(*this, "Longitud salida del campo", p, 0,
                [](const FilaConsulta& r) { return entero(r.item("LON_SAL")); });
}
std::int32_t clsDefinicionObjeto::lngContador(const std::string& p) const {
    return leer(*this, "Contador", p, 0, [this](const FilaConsulta& r) { return contadorDe(r, false); });
}
std::int32_t clsDefinicionObjeto::lngContadorAlternativo(const std::string& p) const {
    return leer(*this, "Contador", p, 0, [this](const FilaConsulta& r) { return contadorDe(r, true); });
}
std::string clsDefinicionObjeto::strTipoMemoria(const std::string& p) const {
    return leer(*this, "Tipo Memoria", p, std::string(),
                [this](const FilaConsulta& r) { return strTipoMemoria(r); });
}
std::string clsDefinicionObjeto::strTipoMemoria(const FilaConsulta& p_Fila) const {
    // A reference into the row, which saves a copy. The four known texts need no normalising;
    // something like " cur " is turned into "CUR" by codigo.
    const std::string& texto = celda(p_Fila, "TIPO", columnas_.tipo);
    if (texto == "CUR" || texto == "LNG" || texto == "STR" || texto == "BOO") return texto;  // as written
    return codigo(texto);
}
std::string clsDefinicionObjeto::strTipoDato(const std::string& p) const {
    return leer(*this, "Tipo Dato", p, std::string(), [this](const FilaConsulta& r) { return tipoDatoDe(r); });
}
std::string clsDefinicionObjeto::strTipoExterno(const std::string& p) const {
    return leer(*this, "Tipo Externo", p, std::string(),
                [](const FilaConsulta& r) { return codigo(r.item("TIPO_EXT")); });
}
std::string clsDefinicionObjeto::strTipoSalida(const std::string& p) const {
    return leer(*this, "Tipo Salida", p, std::string(),
                [](const FilaConsulta& r) { return codigo(r.item("TIPO_SAL")); });
}
std::string clsDefinicionObjeto::strModalidad(const std::string& p) const {
    return leer(*this, "Modalidad", p, std::string(),
                [](const FilaConsulta& r) { return codigo(r.item("MODALIDAD")); });
}
std::string clsDefinicionObjeto::strTag(const std::string& p) const {
    return leer(*this, "Tag", p, std::string(), [](const FilaConsulta& r) { return codigo(r.item("TAG")); });
}
bool clsDefinicionObjeto::booObligatorio(const std::string& p) const {
    return leer(*this, "Obligatorio", p, false,
                [this](const FilaConsulta& r) { return booObligatorio(r); });
}
bool clsDefinicionObjeto::booObligatorio(const FilaConsulta& p_Fila) const {
    const std::string& texto = celda(p_Fila, "OBLIGATORIO", columnas_.obligatorio);
    // An empty cell means not obligatory and is no error. A lower-case or padded "s" still counts
    // as true, through codigo.
    if (texto == "S" || texto == "N" || texto.empty()) return texto == "S";  // as written
    return codigo(texto) == "S";
}
// Returns the text inside the row itself, so the reference lasts only as long as the row does.
// p_strColumna must already be in folded form. The hint is passed by value, so findFolded cannot
// alter the positions kept in columnas_. A missing column raises InvalidCall for the caller to
// handle.
const std::string& clsDefinicionObjeto::celda(const FilaConsulta& p_Fila, std::string_view p_strColumna,
                                              std::size_t p_lngPista) const {
    const std::string* valor = p_Fila.findFolded(p_strColumna, p_lngPista);
    if (valor == nullptr) vb::raise(vb::err::InvalidCall);
    return *valor;
}
bool clsDefinicionObjeto::booAdmiteNegativo(const std::string& p) const {
    return leer(*this, "Admite Negativo", p, false,
                [](const FilaConsulta& r) { return codigo(r.item("ADMITE_NEG")) == "S"; });
}
// This column is marked with "X", not with the "S" of OBLIGATORIO and ADMITE_NEG.
bool clsDefinicionObjeto::booSubPartida(const std::string& p) const {
    return leer(*this, "SubPartida", p, false,
                [](const FilaConsulta& r) { return codigo(r.item("SUBPARTIDA")) == "X"; });
}
std::int32_t clsDefinicionObjeto::lngPartida(const std::string& p) const {
    return leer(*this, "Partida", p, 0, [this](const FilaConsulta& r) { return partidaDe(r); });
}
std::int32_t clsDefinicionObjeto::intDecimales(const std::string& p) const {
    return leer(*this, "Decimales", p, 0, [this](const FilaConsulta& r) { return decimalesDe(r); });
}
std::string clsDefinicionObjeto::strDescripcion(const std::string& p, const std::string& p_strIdioma) const {
    // Only "E", in either case and with or without spaces around it, selects DES_EUS; other
    // values, empty included, give DES_CAS.
    const bool euskera = codigo(p_strIdioma) == "E";
    return leer(*this, "Descripcion", p, std::string(),
                [euskera](const FilaConsulta& r) { return r.item(euskera ? "DES_EUS" : "DES_CAS"); });
}
// Returned as stored, because codigo would change the case of the variable's name.
std::string clsDefinicionObjeto::strVariableXML(const std::string& p) const {
    return leer(*this, "Variable XML", p, std::string(), [](const FilaConsulta& r) { return r.item("VAR_XML"); });
}

// Positions count from 1. The name comes back trimmed and in upper case, so it can differ from the
// stored CAMPO that ObtenerListaPropiedades lists.
std::string clsDefinicionObjeto::strPropiedad(std::int16_t p_intNdx) const {
    try {
        return codigo(Propiedades.item(p_intNdx).item("CAMPO"));
    } catch (...) {
        ui::showFailure("Propiedad", ui::describeCurrentException());
        return {};
    }
}

// TIPO decides the type held by the Variant: Currency, 32-bit integer, boolean or text. Blank
// VAL_DEF cells give zero, false or empty text accordingly.
vb::Variant clsDefinicionObjeto::varValorDefecto(const std::string& p) const {
    try {
        const FilaConsulta& row = Propiedades.item(p);
        const std::string tipo = codigo(row.item("TIPO"));
        const std::string text = vb::Trim(row.item("VAL_DEF"));
        // intDecimales deals with its own failure: it shows a message and gives 0, and the
        // conversion goes on with no decimals.
        if (tipo == "CUR") return text.empty() ? vb::Currency() : fc::curBAS_MEM(text, intDecimales(p));
        if (tipo == "LNG") return text.empty() ? std::int32_t{0} : numeroInicial(text);
        // VAL_DEF is only trimmed, not upper-cased, so "s" gives false.
        if (tipo == "BOO") return text == "S";
        if (tipo == "STR") return text;
        return std::string();
    } catch (...) {
        ui::showFailure("Valor por defecto", ui::describeCurrentException());
        // An empty Variant tells a failure apart from an unknown type, which gives an empty text.
        return vb::Variant();
    }
}

// Follows the rules of varValorDefecto but lets exceptions out and answers an unknown type with
// nullopt, so that booCargarPropiedad can tell that the row has no usable default. Change both
// together, or booCrearObjeto would give different defaults depending on whether the load is still
// intact.
std::optional<vb::Variant> clsDefinicionObjeto::defectoDe(const FilaConsulta& row) const {
    const std::string tipo = codigo(row.item("TIPO"));
    const std::string text = vb::Trim(row.item("VAL_DEF"));
    if (tipo == "CUR") return text.empty() ? vb::Currency() : fc::curBAS_MEM(text, decimalesDe(row));
    if (tipo == "LNG") return text.empty() ? std::int32_t{0} : numeroInicial(text);
    if (tipo == "BOO") return text == "S";
    if (tipo == "STR") return text;
    return std::nullopt;
}

void clsDefinicionObjeto::ObtenerListaPropiedades(ListaNombres& p_Lista) const {
    if (cargaVigente()) {
        p_Lista = nombres_;
        return;
    }
    // A row whose CAMPO cannot be read ends the list without a message; the names gathered before
    // it remain.
    try {
        p_Lista.clear();
        for (const auto& row : Propiedades) p_Lista.add(row.item("CAMPO"));
    } catch (...) {
    }
}

std::string clsDefinicionObjeto::strValorPAN(const std::string& p, const ValoresObjeto& p_ValoresObjeto,
                                             const std::string& p_strIdioma) const {
    // The row may be null. If the instance has the value but the catalogue lacks the property,
    // leerEn reports it, the type comes back empty and the unknown type message follows.
    return valorPAN(Propiedades.find(p), p, p_ValoresObjeto, p_strIdioma);
}

std::string clsDefinicionObjeto::strValorFIC(const std::string& p, const ValoresObjeto& p_ValoresObjeto) const {
    return valorFIC(Propiedades.find(p), p, p_ValoresObjeto);
}

std::string clsDefinicionObjeto::strValorTablaPartidas(const std::string& p, const ValoresObjeto& p_ValoresObjeto,
                                                       const bool& p_booValorRenta) const {
    return valorTablaPartidas(Propiedades.find(p), p, p_ValoresObjeto, p_booValorRenta);
}

std::string clsDefinicionObjeto::valorPAN(const FilaConsulta* fila, const std::string& p,
                                          const ValoresObjeto& p_ValoresObjeto, const std::string& p_strIdioma) const {
    try {
        // Read before the type: a value missing from the instance goes straight to the catch,
        // which shows the failure and leaves the result empty.
        const vb::Variant& value = p_ValoresObjeto.item(p);
        const std::string tipo =
            leerEn(*this, fila, "Tipo Dato", p, std::string(), [this](const FilaConsulta& r) { return tipoDatoDe(r); });
        if (tipo == "IMPORTE") return fc::strCurrencyMEM_PAN(value.toCurrency(), true, 2, false);
        if (tipo == "ENTERO_EDIT") return fc::strCurrencyMEM_PAN(value.toCurrency(), true, 0, false);
        if (tipo == "REAL" || tipo == "PORCENTAJE") {
            const std::int32_t decimales =
                leerEn(*this, fila, "Decimales", p, 0, [this](const FilaConsulta& r) { return decimalesDe(r); });
            return fc::strCurrencyMEM_PAN(value.toCurrency(), false, decimales16(decimales), false);
        }
        // The language matters only for dates.
        if (tipo == "FECHA")
            return codigo(p_strIdioma) == "E" ? fc::strFechaMEM_BAS(value.toString())
                                              : fc::strNormalizarFecha(value.toString());
        if (tipo == "TEXTO" || tipo == "EPIGRAFE" || tipo == "MARCA") return vb::Trim(value.toString());
        if (tipo == "LOGICO") return value.toBoolean() ? "X" : "";
        if (tipo == "CODIGO") {
            const std::int32_t width =
                leerEn(*this, fila, "Longitud del campo", p, 0, [this](const FilaConsulta& r) { return numeroDe(r); });
            // Without a positive width, or when the code contains letters, the value is returned
            // untouched, spaces included. Otherwise 7 with NUM 3 gives "007".
            if (width <= 0 || !esNumero(value)) return value.toString();
            return conCeros(value, width);
        }
        // Zero is shown as blank. An empty text is not zero: esCero raises and the failure is
        // shown.
        if (tipo == "ENTERO") return esCero(value) ? "" : vb::Trim(value.toString());
        ui::msgBox(mensajeTipoDesconocido(p, strNombre, tipo), ui::style::Information, "Valor PAN");
    } catch (...) {
        ui::showFailure("Valor PAN", ui::describeCurrentException());
    }
    return {};
}

// When c is given it must describe the same property as fila and p. Once the value is found,
// numeric types give "0" wherever the text would be empty or the conversion fails; the other types
// give empty text.
std::string clsDefinicionObjeto::valorFIC(const FilaConsulta* fila, const std::string& p,
                                          const ValoresObjeto& p_ValoresObjeto, const PropiedadCompilada* c) const {
    // booCrearObjeto adds values in catalogue order, so the property's own position is a good
    // place to start the search.
    const vb::Variant* value = c != nullptr ? p_ValoresObjeto.findNear(c->clave, c->posicion) : p_ValoresObjeto.find(p);
    if (value == nullptr) {
        ui::showFailure("Valor FIC", "No existe la propiedad '" + p + "' en el objeto '" + strNombre + "'.");
        return {};
    }
    const std::string leido = c != nullptr && c->tipoDato ? std::string()
                                                         : leerEn(*this, fila, "Tipo Dato", p, std::string(),
                                                                  [this](const FilaConsulta& r) { return tipoDatoDe(r); });
    // Only a view: the text belongs to c or to leido, which is why leido is kept as a separate
    // variable.
    const std::string_view tipo = c != nullptr && c->tipoDato ? std::string_view(*c->tipoDato) : std::string_view(leido);
    // Worked out before the try because the catch needs it to choose between "0" and empty text.
    const bool ceroSiFalla = tipo == "IMPORTE"sv || tipo == "ENTERO_EDIT"sv || tipo == "REAL"sv || tipo == "PORCENTAJE"sv ||
                             tipo == "ENTERO"sv || tipo == "CODIGO"sv;
    try {
        auto ceroSiVacio = [](std::string text) { return text.empty() ? std::string("0") : text; };
        if (tipo == "IMPORTE"sv) return ceroSiVacio(fc::strCurrencyMEM_FIC(value->toCurrency(), 2));
        if (tipo == "ENTERO_EDIT"sv) return ceroSiVacio(fc::strCurrencyMEM_FIC(value->toCurrency(), 0));
        if (tipo == "REAL"sv || tipo == "PORCENTAJE"sv) {
            const std::int32_t decimales =
                c != nullptr && c->decimales
                    ? *c->decimales
                    : leerEn(*this, fila, "Decimales", p, 0, [this](const FilaConsulta& r) { return decimalesDe(r); });
            return ceroSiVacio(fc::strCurrencyMEM_FIC(value->toCurrency(), decimales));
        }
        // Hyphens are dropped, so a text such as "01-02-2024" ends as "01022024".
        if (tipo == "FECHA"sv) return vb::Replace(fc::strFechaMEM_BAS(value->toString()), "-", "");
        // Trims the stored text directly when the value holds one and converts through toString
        // only for other types.
        auto recortado = [value] {
            const std::string* texto = value->text();
            return texto != nullptr ? vb::Trim(*texto) : vb::Trim(value->toString());
        };
        if (tipo == "TEXTO"sv || tipo == "EPIGRAFE"sv || tipo == "MARCA"sv) return recortado();
        if (tipo == "LOGICO"sv) return value->toBoolean() ? "X" : "";
        // Codes are not padded here as they are on screen, and a zero stays "0" instead of turning
        // blank.
        if (tipo == "CODIGO"sv || tipo == "ENTERO"sv) return ceroSiVacio(recortado());
        ui::msgBox(mensajeTipoDesconocido(p, strNombre, std::string(tipo)), ui::style::Information, "Valor FIC");
        return {};
    } catch (...) {
        ui::showFailure("Valor FIC", ui::describeCurrentException());
        return ceroSiFalla ? "0" : "";
    }
}

// An empty result has a meaning for booObtenerTablaPartidas: the box gets no entry.
std::string clsDefinicionObjeto::valorTablaPartidas(const FilaConsulta* fila, const std::string& p,
                                                    const ValoresObjeto& p_ValoresObjeto, bool p_booValorRenta) const {
    try {
        const vb::Variant& value = p_ValoresObjeto.item(p);
        const std::string tipo =
            leerEn(*this, fila, "Tipo Dato", p, std::string(), [this](const FilaConsulta& r) { return tipoDatoDe(r); });
        // Two decimals with the point taken out, so "12.34" becomes "1234".
        if (tipo == "IMPORTE")
            return ModuloObjetos::strQuitarPuntoDecimal(fc::strCurrencyMEM_FIC(value.toCurrency(), 2));
        if (tipo == "ENTERO_EDIT") return fc::strCurrencyMEM_FIC(value.toCurrency(), 0);
        if (tipo == "REAL" || tipo == "PORCENTAJE") {
            // Implied decimals scaled exactly; beyond the currency range raises 6.
            const std::int32_t decimales =
                leerEn(*this, fila, "Decimales", p, 0, [this](const FilaConsulta& r) { return decimalesDe(r); });
            vb::Currency scaled = value.toCurrency();
            // 12.5 with DECIMALES 2 goes to 125 and then 1250, written as a whole number; with 0
            // or less the loop does not run.
            for (std::int32_t i = 0; i < decimales; ++i) scaled = scaled * std::int64_t{10};
            return fc::strCurrencyMEM_FIC(scaled, 0);
        }
        // Dates are given only when p_booValorRenta is set, turned from DDMMYYYY to YYYYMMDD; a
        // text of another length gives empty.
        if (tipo == "FECHA") return p_booValorRenta ? ModuloObjetos::strFechaAAAAMMDD(value.toString()) : "";
        if (tipo == "TEXTO") return vb::Trim(value.toString());
        if (tipo == "LOGICO") return value.toBoolean() ? "1" : "";
        if (tipo == "CODIGO" || tipo == "ENTERO") return esCero(value) ? "" : vb::Trim(value.toString());
        ui::msgBox(mensajeTipoDesconocido(p, strNombre, tipo), ui::style::Information, "Valor Tabla Partidas");
    } catch (...) {
        ui::showFailure("Valor Tabla Partidas", ui::describeCurrentException());
    }
    return {};
}

const FilaConsulta& clsDefinicionObjeto::filaEnPosicion(long p_lngNdx) const {
    // Keeps positions within the 16-bit range that strPropiedad accepts. From row 32768 on this
    // raises, and the calling loops report it row by row.
    if (p_lngNdx > std::numeric_limits<std::int16_t>::max()) vb::raise(vb::err::Overflow);
    return Propiedades.item(p_lngNdx);
}

// Adds one text per property with a nonzero counter to p_MAC, without clearing what is already
// there. p_booAlternativo selects the counter column and p_booFichero the file or screen form.
bool clsDefinicionObjeto::booObtenerMAC(const ValoresObjeto& p_Objeto, MAC& p_MAC, bool p_booAlternativo,
                                        bool p_booFichero, const std::string& p_strIdioma) const {
    const std::string titulo = p_booFichero ? "Obtener MAC FIC" : "Obtener MAC";
    // May be null, and then the counters and types are read from the cells.
    const vb::Collection<PropiedadCompilada>* compiladas = propiedadesCompiladas();
    p_MAC.reserve(static_cast<std::size_t>(p_MAC.count() + Propiedades.count()));
    bool ok = true;
    for (long i = 1; i <= Propiedades.count(); ++i) {
        try {
            const FilaConsulta& fila = filaEnPosicion(i);
            // The compiled list grows together with Propiedades, so the same position refers to
            // the same property.
            const PropiedadCompilada* c = compiladas != nullptr ? &compiladas->item(i) : nullptr;
            const std::string& campo = c != nullptr ? c->campo : celda(fila, "CAMPO", columnas_.campo);
            // Empty when there is no compiled row or its counter could not be parsed. The cell is
            // then read through leerEn, which shows a failure and gives 0, so the row is skipped
            // without making the result false.
            const std::optional<std::int32_t> leido =
                c == nullptr ? std::nullopt : p_booAlternativo ? c->contadorAlternativo : c->contador;
            const std::int32_t contador =
                leido ? *leido : leerEn(*this, &fila, "Contador", campo, 0, [&](const FilaConsulta& r) {
                    return contadorDe(r, p_booAlternativo);
                });
            if (contador == 0) continue;
            std::string text =
                p_booFichero ? valorFIC(&fila, campo, p_Objeto, c) : valorPAN(&fila, campo, p_Objeto, p_strIdioma);
            // Both branches use the same key, "K_12" for counter 12; the first merely has it
            // ready. If the add throws, the row is reported, the result becomes false and the loop
            // goes on.
            if (leido)
                p_MAC.add(std::move(text), p_booAlternativo ? c->claveContadorAlternativo : c->claveContador);
            else
                p_MAC.add(std::move(text), "K_" + std::to_string(contador));
        } catch (...) {
            ui::showFailure(titulo, ui::describeCurrentException());
            ok = false;
        }
    }
    return ok;
}

bool clsDefinicionObjeto::booObtenerMAC_IMP(const ValoresObjeto& p_Objeto, MAC& p_MAC_IMP,
                                            bool p_booUtilizarContadorAlternativo,
                                            const std::string& p_strIdioma) const {
    return booObtenerMAC(p_Objeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, false, p_strIdioma);
}

bool clsDefinicionObjeto::booObtenerMAC_FIC(const ValoresObjeto& p_ValoresObjeto, MAC& p_MAC_FIC,
                                            bool p_booUtilizarContadorAlternativo) const {
    // The language is left empty because file texts do not use it.
    return booObtenerMAC(p_ValoresObjeto, p_MAC_FIC, p_booUtilizarContadorAlternativo, true, std::string());
}

// Adds an entry for each property that has a positive box number and a text that is not empty.
// p_booTexto set to false leaves out both STR properties and dates, since it is also handed on as
// p_booValorRenta.
bool clsDefinicionObjeto::booObtenerTablaPartidas(const ValoresObjeto& p_ValoresObjeto, TablaPartidas& p_TablaPartidas,
                                                  const bool& p_booTexto) const {
    bool ok = true;
    for (long i = 1; i <= Propiedades.count(); ++i) {
        try {
            const FilaConsulta& fila = filaEnPosicion(i);
            const std::string& campo = celda(fila, "CAMPO", columnas_.campo);
            const std::int32_t partida =
                leerEn(*this, &fila, "Partida", campo, 0, [this](const FilaConsulta& r) { return partidaDe(r); });
            if (partida <= 0) continue;
            // The memory type is read only when texts are to be left out.
            if (!p_booTexto && leerEn(*this, &fila, "Tipo Memoria", campo, std::string(), [this](const FilaConsulta& r) {
                                   return strTipoMemoria(r);
                               }) == "STR")
                continue;
            std::string text = valorTablaPartidas(&fila, campo, p_ValoresObjeto, p_booTexto);
            // Boxes without content are absent from the table, for example a zero ENTERO or a
            // false LOGICO.
            if (text.empty()) continue;
            const std::string numero = std::to_string(partida);
            // Box 12 is stored with PARTIDA "12" under the key "K_12".
            p_TablaPartidas.add(PartidaValor{numero, std::move(text)}, "K_" + numero);
        } catch (...) {
            ui::showFailure("Obtener Tabla de Partidas", ui::describeCurrentException());
            ok = false;
        }
    }
    // False only if an exception reached this loop; conversion failures are shown inside
    // valorTablaPartidas and merely leave their box out.
    return ok;
}
