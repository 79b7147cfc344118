/*
 * Keeps a record format as an ordered collection of fields and groups, and builds, identifies,
 * parses, verifies and describes records by walking that collection in order. Edits drop
 * everything derived from the layout; booAgregar_LngIni_Campos then places the members again and
 * derives the total length, a template for building by counters, the byte ranges of the
 * identifying fields and a word-by-word verification plan. Work on whole records takes these
 * shortcuts when they exist and the record suits them, and otherwise goes member by member.
 * Positions come from that layout step, so it must follow the last edit before values are read or
 * written. Where an exception is caught, it is shown through avisos and not passed on.
 */
#include "formats/ClsFormato.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>

#include "formats/Avisos.h"
#include "formats/clsInformeErrores.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace formats {

namespace {
// The one key under which an empty field is stored. As it is fixed, the collection can hold a
// single empty field at a time, and booBorrarCampo can find it without a name.
const std::string kCampoVacio = "CPO_KKK";
const std::string kGuiones(100, '-');

// Bit k set where the 8 bytes from 8 * k (the last word: what is left of n) differ between a and
// b; n is at most 64 words. Words are looked at one by one only in the 32 bytes that differ.
std::uint64_t palabrasDistintas(const char* a, const char* b, std::size_t n) {
    using Bytes = unsigned char __attribute__((vector_size(16)));
    // Bit numbers are word numbers, which is why the length is limited to 512 bytes. For n = 45,
    // one block covers bytes 0 to 31 (bits 0 to 3), then the tail loop compares 8 bytes at 32 (bit
    // 4) and the last 5 at 40 (bit 5).
    std::uint64_t distintas = 0;
    std::size_t desde = 0;
    for (; desde + 2 * sizeof(Bytes) <= n; desde += 2 * sizeof(Bytes)) {
        Bytes a0, a1, b0, b1;
        std::memcpy(&a0, a + desde, sizeof a0);
        std::memcpy(&a1, a + desde + sizeof a0, sizeof a1);
        std::memcpy(&b0, b + desde, sizeof b0);
        std::memcpy(&b1, b + desde + sizeof b0, sizeof b1);
        // XOR leaves zero where the bytes agree, and the OR folds both 16-byte halves into one
        // value, so a single test tells whether the whole 32-byte block is equal. Records that
        // repeat mostly leave through the continue below.
        const Bytes d = (a0 ^ b0) | (a1 ^ b1);
        std::uint64_t mitades[2];
        std::memcpy(mitades, &d, sizeof mitades);
        if ((mitades[0] | mitades[1]) == 0) continue;
        for (std::size_t w = desde; w < desde + 2 * sizeof(Bytes); w += 8)
            if (!vb::sameBytes(a + w, b + w, 8)) distintas |= std::uint64_t{1} << (w / 8);
    }
    // Takes the fewer than 32 bytes left over. The length is cut with min so that the last word
    // does not read past either text.
    for (; desde < n; desde += 8)
        if (!vb::sameBytes(a + desde, b + desde, std::min<std::size_t>(8, n - desde)))
            distintas |= std::uint64_t{1} << (desde / 8);
    return distintas;
}
}  // namespace

// The stored name is trimmed and upper-cased here, and that form is the one used as a key and in
// messages by the methods below.
void ClsFormato::setStrNombre(const std::string& nombre) { strNombre_ = vb::UCase(vb::Trim(nombre)); }

// After booAgregar_LngIni_Campos this is the kept length; after an edit it is summed again at each
// call until the layout is made anew.
std::int32_t ClsFormato::lnglongitud() const { return longitud_ ? *longitud_ : sumarLongitudes(); }

std::vector<const ClsCampo*> ClsFormato::camposDefinidores() const {
    std::vector<const ClsCampo*> campos;
    for (const auto& miembro : colCampos_)
        if (const ClsCampo* c = comoCampo(miembro); c && c->booDefineTipo()) campos.push_back(c);
    return campos;
}

// Must run whenever colCampos_ changes. The plans and lists hold plain pointers to the fields and
// byte offsets computed from their order, so keeping them past a removal or an insertion would
// leave dangling pointers or slices at the wrong place. With all of it empty, the other methods
// use their general way.
void ClsFormato::olvidarDisposicion() {
    longitud_.reset();
    plan_.reset();
    definidores_.reset();
    porBytes_.clear();
    finDefinidores_ = 0;
    campos_.reset();
    verificacion_.reset();
}

// Adds the real lengths, prefix and suffix included, of plain fields and whole groups. The sum is
// kept in 64 bits so that large groups cannot overflow it; a total beyond 2147483647 gives 0 and
// not a wrapped number.
std::int32_t ClsFormato::sumarLongitudes() const {
    std::int64_t total = 0;
    for (const auto& miembro : colCampos_) {
        if (const ClsCampo* c = comoCampo(miembro))
            total += c->lngLongRealCampo();
        else if (const clsTabla* t = comoTabla(miembro))
            total += t->lngLongRealTabla();
    }
    return total > std::numeric_limits<std::int32_t>::max() ? 0 : static_cast<std::int32_t>(total);
}

// A table name that is empty or blank looks among the top members; otherwise the field is looked
// for in the row of that group. Null comes back for an unknown name, for a group asked for as a
// field and for a field given as the table. The pointer belongs to the collection and is good
// until the member is removed.
const ClsCampo* ClsFormato::campo(const std::string& nombre, const std::string& tabla) const {
    if (vb::Trim(tabla).empty()) {
        const MiembroPtr* miembro = colCampos_.find(nombre);
        return miembro ? comoCampo(*miembro) : nullptr;
    }
    const MiembroPtr* miembro = colCampos_.find(tabla);
    const clsTabla* grupo = miembro ? comoTabla(*miembro) : nullptr;
    if (!grupo) return nullptr;
    const CampoPtr* c = grupo->colCamposFila().find(nombre);
    return c ? c->get() : nullptr;
}

// ---------------------------------------------------------------- loading and editing

bool ClsFormato::booAgregarCampo(const FilaConsulta& p_Datos, const std::string& p_strFormato, const std::string& p_strTabla,
                                 bool, const std::string& p_strCampoPosterior) {
    // Forgotten before the row is read, so even a refused row leaves the format without a layout
    // until booAgregar_LngIni_Campos runs again.
    olvidarDisposicion();
    auto nuevo = std::make_shared<ClsCampo>();
    if (!nuevo->booAsignarPropiedades(p_Datos, p_strFormato, p_strTabla)) return false;
    try {
        // Without a following field the new one goes last; otherwise it is inserted before that
        // one, which moves every later field in the record.
        if (p_strCampoPosterior.empty())
            colCampos_.add(nuevo, nuevo->strNombreCampo());
        else
            colCampos_.addBefore(nuevo, nuevo->strNombreCampo(), std::string_view(p_strCampoPosterior));
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Agregar Campo");
        return false;
    }
}

bool ClsFormato::AgregarTabla(const TablaPtr& p_Tabla) {
    olvidarDisposicion();
    try {
        colCampos_.add(p_Tabla, p_Tabla->strNombre());
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Agregar Tabla");
        return false;
    }
}

void ClsFormato::AgregarCampoTabla(const std::string& p_strTabla, const FilaConsulta& p_Datos, const std::string& p_strNomFto,
                                   const std::string& p_strNomTablaBD, std::int32_t& p_intRestantes) {
    olvidarDisposicion();
    try {
        // The member under that name must be a group. A plain field makes the cast give null,
        // which is raised as a type mismatch and shown by the handler below.
        auto grupo = std::dynamic_pointer_cast<clsTabla>(colCampos_.item(p_strTabla));
        if (!grupo) vb::raise(vb::err::TypeMismatch);
        grupo->AgregarCampo(p_Datos, p_strNomFto, p_strNomTablaBD);
        // Copied after the field has been added, so p_intRestantes keeps the caller's value when
        // anything fails before this point.
        p_intRestantes = grupo->intCamposEsperados;
    } catch (...) {
        avisos::mostrarExcepcion("Agregar Tabla_Campo ");
    }
}

// Inserts a field with no properties before the given one. Its type is unknown and its length 0,
// so while it is in the collection prepararPlan gives no plan and booVerificacionSinAvisos gives
// false.
void ClsFormato::AgregarCampoVacio(const std::string& p_strCampoPosterior) {
    olvidarDisposicion();
    ++intCamposVacios_;
    try {
        colCampos_.addBefore(std::make_shared<ClsCampo>(), kCampoVacio, std::string_view(p_strCampoPosterior));
    } catch (...) {
        avisos::informar("No puede insertar dos Campos vacíos a la vez", "Agregar Vacío");
    }
}

bool ClsFormato::booBorrarCampo(const std::string& p_strNombre) {
    // An empty name stands for the empty field once one has been inserted; with none inserted it
    // stays empty and is looked up as it is.
    std::string nombre = p_strNombre.empty() && intCamposVacios_ > 0 ? kCampoVacio : p_strNombre;
    if (!colCampos_.contains(nombre)) {
        avisos::informar("No existe ' " + nombre + "' en la Colección de Formato", "Error del Campo");
        return false;
    }
    // Reached after the name was found, so a failed deletion keeps the current layout. It has to
    // come before the removal, which may destroy the field the plans point to.
    olvidarDisposicion();
    colCampos_.remove(std::string_view(nombre));
    return true;
}

// Gives each member its place and then derives the shortcuts, in an order that matters: the plan
// is checked against the length, and the byte ranges and the verification read the positions just
// assigned. If a member refuses its place, the method leaves with the shortcuts still forgotten,
// and the general ways remain in use.
bool ClsFormato::booAgregar_LngIni_Campos() {
    olvidarDisposicion();
    try {
        // Positions are 1-based and the running value is handed by reference from member to
        // member, so the order of the collection is the order of the record.
        std::int32_t posicion = 1;
        for (const auto& miembro : colCampos_) {
            // comoCampo and comoTabla give const pointers, but the layout is written into the
            // members themselves, hence the cast.
            if (auto* c = const_cast<ClsCampo*>(comoCampo(miembro))) {
                if (!c->booAgregar_LngIni_Campos(false, posicion, 0)) return false;
            } else if (auto* t = const_cast<clsTabla*>(comoTabla(miembro))) {
                if (!t->booAgregar_LngIni_Campos(posicion)) return false;
            }
        }
        longitud_ = sumarLongitudes();
        plan_ = prepararPlan(colCampos_, *longitud_);
        definidores_ = camposDefinidores();
        for (const ClsCampo* c : *definidores_) {
            // Fields of groups and of no place or length are sliced by the general way.
            if (c->booEnTabla() || c->lngPosicionInicial(0) < 1 || c->lngLongRealCampo() <= 0) {
                // One unsuitable field gives up the byte ranges of all of them, as identification
                // needs every defining field. The zero in finDefinidores_ is what turns the quick
                // way off in booIdentificarRegistro.
                porBytes_.clear();
                finDefinidores_ = 0;
                break;
            }
            // Turns the 1-based position into a byte offset: position 3 and length 2 give inicio 2
            // and an end of 4, and finDefinidores_ keeps the furthest end, the length a record
            // needs before these slices can be taken.
            const Definidor d{c, static_cast<std::size_t>(c->lngPosicionInicial(0) - 1),
                              static_cast<std::size_t>(c->lngLongRealCampo())};
            porBytes_.push_back(d);
            finDefinidores_ = std::max(finDefinidores_, d.inicio + d.largo);
        }
        campos_.emplace();
        for (const auto& miembro : colCampos_)
            if (const ClsCampo* c = comoCampo(miembro)) campos_->push_back(c);
        // Equal counts mean that every member is a plain field. With a group present the list is
        // shorter, no verification plan is made, and booPasaSinHallazgos sees the same difference
        // and answers false.
        if (static_cast<long>(campos_->size()) == colCampos_.count()) verificacion_ = prepararVerificacion(*campos_);
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Longitud Inicial Campo");
        return false;
    }
}

bool ClsFormato::booExisteCampo(const std::string& p_strCampo, const std::string& p_strTabla) const {
    if (campo(p_strCampo, p_strTabla)) return true;
    avisos::informar("El Nombre del Campo " + p_strCampo + " no existe en el Formato " + strNombre_,
                     "Identificar Campo");
    return false;
}

// Gives the length of the value part alone, without the prefix and suffix of the type, for a plain
// field. A field or group not found shows an error and gives 0.
std::int32_t ClsFormato::lngLongitudCampo(const std::string& p_strTabla, const std::string& p_strCampo) const {
    if (!vb::Trim(p_strTabla).empty()) {
        const MiembroPtr* miembro = colCampos_.find(p_strTabla);
        const clsTabla* grupo = miembro ? comoTabla(*miembro) : nullptr;
        if (grupo) return grupo->lngLongitudCampo(p_strCampo);
    } else if (const ClsCampo* c = campo(p_strCampo, {})) {
        return c->intLongCampo();
    }
    avisos::mostrarError("Longitud Campo");
    return 0;
}

std::int32_t ClsFormato::lngContadorCampo(const std::string& p_strCampo) const {
    if (const ClsCampo* c = campo(p_strCampo, {})) return c->lngContador();
    avisos::mostrarError("Contador Campo");
    return 0;
}

std::int32_t ClsFormato::lngNumFilasTabla(const std::string& p_strTabla) const {
    if (p_strTabla.empty()) {
        avisos::informar("Nombre de Tabla vácio", "Número de Filas Tabla");
        return 0;
    }
    const MiembroPtr* miembro = colCampos_.find(p_strTabla);
    const clsTabla* grupo = miembro ? comoTabla(*miembro) : nullptr;
    if (!grupo) {
        avisos::mostrarError("Número filas Tabla");
        return 0;
    }
    return grupo->lngFilas();
}

// Any member that does not call itself "CAMPO" counts as a group.
bool ClsFormato::booTieneTabla() const {
    for (const auto& miembro : colCampos_)
        if (miembro->strTipoObjeto() != "CAMPO") return true;
    return false;
}

// Adds one small collection under the format's name: the name itself, and under "TAB" either "TAB"
// or an empty text. A format without members adds nothing and gives false with no message.
bool ClsFormato::booExiste_Si_No_Tabla(Valores& p_Datos) const {
    try {
        if (colCampos_.empty()) return false;
        auto entrada = nuevosValores();
        entrada->add(vb::Variant(strNombre_), strNombre_);
        entrada->add(vb::Variant(booTieneTabla() ? "TAB" : ""), "TAB");
        p_Datos.add(comoVariant(entrada), strNombre_);
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Formato-Tabla");
        return false;
    }
}

// ---------------------------------------------------------------- building

std::string ClsFormato::strConstruirRegistro(const Valores& p_Datos, const std::string& p_strMa) const {
    // Any text other than "MAC", "COL" and "MAO" builds the record from the default values. A
    // record that cannot be built comes back as an empty text.
    try {
        enum class Modo { MAC, COL, MAO, ValDefecto };
        const Modo modo = p_strMa == "MAC"   ? Modo::MAC
                          : p_strMa == "COL" ? Modo::COL
                          : p_strMa == "MAO" ? Modo::MAO
                                             : Modo::ValDefecto;
        if (modo == Modo::MAC && plan_) return construirPorContadores(*plan_, p_Datos);
        std::string registro;
        registro.reserve(static_cast<std::size_t>(lnglongitud()));
        // Counts groups as well as fields, so in COL mode a field takes its value by its place
        // among all the members, not among the fields.
        std::int16_t posicion = 0;
        std::size_t siguiente = 0;  // where the next counter is looked for first
        for (const auto& miembro : colCampos_) {
            ++posicion;
            bool ok = true;
            if (const ClsCampo* c = comoCampo(miembro)) {
                switch (modo) {
                    case Modo::MAC: ok = c->booAnexar_PorContador(p_Datos, siguiente, registro); break;
                    case Modo::COL: ok = c->booAnexar_Col(p_Datos, posicion, registro); break;
                    case Modo::MAO: ok = c->booAnexar_PorObjetoyPropiedad(p_Datos, registro); break;
                    case Modo::ValDefecto: ok = c->booAnexar_ValDefect(registro); break;
                }
            } else if (const clsTabla* t = comoTabla(miembro)) {
                std::optional<std::string> texto = t->strValorFichero(p_Datos, p_strMa);
                if (texto) registro += *texto;
                ok = texto.has_value();
            }
            if (!ok) return {};  // a refused value fails the record
        }
        // Every member may have been accepted and the text still differ from the layout's length;
        // such a record is dropped whole, since the fields after the difference would be out of
        // place.
        if (TextoRegistro(registro).longitud() != lnglongitud()) return {};
        return registro;
    } catch (...) {
        avisos::mostrarExcepcion("Construir Registro");
        return {};
    }
}

// Joins the patterns of all fields into one template. Fields without a counter get their default
// value written here once, since it is the same in every record; those with a counter become steps
// to be written for each record. Two counter fields of 3 and 5 bytes give steps at 0 and 3 and a
// template of 8.
std::optional<ClsFormato::PlanContadores> ClsFormato::prepararPlan(const vb::Collection<MiembroPtr>& miembros,
                                                                    std::int32_t longitud) {
    PlanContadores plan;
    plan.plantilla.reserve(static_cast<std::size_t>(std::max<std::int32_t>(longitud, 0)));
    for (const MiembroPtr& miembro : miembros) {
        const ClsCampo* c = comoCampo(miembro);
        // A group, a type that shows its message at each use, a part of another length or a
        // default that only the general encoders write: no plan.
        if (!c || !c->booTipoConocido()) return std::nullopt;
        const std::string& patron = c->strPatron();
        // The steps are byte offsets, so a pattern must take exactly as many bytes as the field
        // has characters; otherwise later offsets would not match the positions.
        if (static_cast<std::int32_t>(patron.size()) != c->lngLongRealCampo()) return std::nullopt;
        const std::size_t inicio = plan.plantilla.size();
        plan.plantilla += patron;
        if (c->lngContador() != 0)
            plan.pasos.push_back({c, inicio, c->lngLongRealCampo()});
        else if (!c->booEscribirSobrePatron(c->strValorPorDefecto(), plan.plantilla.data() + inicio))
            return std::nullopt;
    }
    if (static_cast<std::int32_t>(plan.plantilla.size()) != longitud) return std::nullopt;
    // The index from words to steps is made for templates of up to 512 bytes, the 64 bits of the
    // mask of palabrasDistintas. Beyond that palabras stays empty, which sends
    // booRecargarMaestroContadoresDesde to the full comparison.
    if (plan.plantilla.size() <= 64 * 8) {
        plan.palabras.resize((plan.plantilla.size() + 7) / 8);
        for (std::size_t i = 0; i < plan.pasos.size(); ++i) {
            const PlanContadores::Paso& paso = plan.pasos[i];
            if (paso.largo <= 0) continue;
            // Notes the step in every word it touches: one at byte 6 with length 5 covers bytes 6
            // to 10, so it is noted in words 0 and 1.
            for (std::size_t w = paso.inicio / 8; w <= (paso.inicio + static_cast<std::size_t>(paso.largo) - 1) / 8; ++w) {
                PlanContadores::Palabra& palabra = plan.palabras[w];
                // A word with primero above ultimo has no step yet. As steps come in record order,
                // the first one to arrive sets primero and each later one moves ultimo, so the
                // pair is a run without gaps.
                if (palabra.primero > palabra.ultimo) palabra.primero = i;
                palabra.ultimo = i;
            }
        }
    }
    return plan;
}

// Copies the template and writes each counter's value straight over its place. A value that cannot
// be written that way is encoded by the general method into parte and replaces the place whole, so
// whatever the first attempt left there does not matter.
std::string ClsFormato::construirPorContadores(const PlanContadores& plan, const Valores& p_Datos) const {
    std::string registro;
    registro.reserve(plan.plantilla.size() + 32);  // room for a few letters of two or three bytes
    registro = plan.plantilla;
    std::ptrdiff_t desplazamiento = 0;  // bytes that texts of other characters added before the field
    std::size_t siguiente = 0;
    std::string parte;
    bool otraLongitud = false;  // as the general way, the record fails after every field is tried
    for (const PlanContadores::Paso& paso : plan.pasos) {
        // The quick attempt may move the search position, so it is kept for the general way to
        // look for the same counter from the same item.
        const std::size_t antes = siguiente;
        // Offsets in the plan count one byte per character. If an earlier field of 5 characters
        // took 6 bytes because of an accented letter, desplazamiento is 1 and a field planned at 5
        // starts at 6.
        const std::size_t inicio = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(paso.inicio) + desplazamiento);
        if (paso.campo->booEscribir_PorContador(p_Datos, siguiente, registro.data() + inicio)) continue;
        // The general way for this field: it writes other characters, or shows why the
        // value is refused.
        siguiente = antes;
        parte.clear();
        if (!paso.campo->booAnexar_PorContador(p_Datos, siguiente, parte)) return {};
        const std::size_t largo = paso.campo->strPatron().size();
        // Compared in characters, not bytes, so a letter of several bytes does not by itself make
        // the record fail.
        if (vb::Len(parte) != static_cast<long>(largo)) otraLongitud = true;
        registro.replace(inicio, largo, parte);
        desplazamiento += static_cast<std::ptrdiff_t>(parte.size()) - static_cast<std::ptrdiff_t>(largo);
    }
    if (otraLongitud) return {};
    return registro;
}

bool ClsFormato::BooAsignarValor(std::string& p_strRegistro, const std::string& p_strValor,
                                 const std::string& p_strCampo, const std::string& p_strTabla,
                                 std::int32_t p_intFila) const {
    try {
        if (p_strCampo.empty()) {
            avisos::informar("Nombre de Campo vacío", "Asignar Valor");
            return false;
        }
        if (!booExisteCampo(p_strCampo, p_strTabla)) return false;
        // The row matters for a field inside a group; a plain field has a single occurrence, row
        // 0. The check above has already shown that the field exists, so the lookup below is not
        // null.
        bool enGrupo = !vb::Trim(p_strTabla).empty();
        return campo(p_strCampo, p_strTabla)->BooAsignarValor(p_strRegistro, p_strValor, enGrupo ? p_intFila : 0);
    } catch (...) {
        avisos::mostrarExcepcion("Asignar Valor");
        return false;
    }
}

// ---------------------------------------------------------------- parsing

bool ClsFormato::booIdentificarRegistro(const TextoRegistro& p_strRegistro) const {
    try {
        // In an ASCII record characters and bytes coincide, so the fields can be sliced straight
        // from the text once it reaches the end of the furthest one. A format without defining
        // fields has a zero here, takes the general way with an empty list and accepts any record.
        if (finDefinidores_ > 0 && p_strRegistro.ascii() &&
            p_strRegistro.longitud() >= static_cast<long>(finDefinidores_)) {
            const char* bytes = p_strRegistro.texto().data();
            for (const Definidor& d : porBytes_)
                if (!d.campo->booCoincideValorDefecto(std::string_view(bytes + d.inicio, d.largo), true)) return false;
            return true;
        }
        // Declared outside the expression so that the reference below can bind to a list that
        // outlives it, without copying definidores_ when the layout has been made.
        std::vector<const ClsCampo*> sinDisposicion;  // listed now when the layout has not been made
        const std::vector<const ClsCampo*>& definidores =
            definidores_ ? *definidores_ : (sinDisposicion = camposDefinidores());
        for (const ClsCampo* c : definidores)
            if (!c->booCoincideValorDefecto(p_strRegistro)) return false;
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Identificar Registro");
        return false;
    }
}

bool ClsFormato::booObtenerValorCampoTabla(const TextoRegistro& p_strRegistro, Valores& p_Datos) const {
    // A member that fails marks the result and the rest are still read, so the caller gets what
    // could be extracted together with a false.
    bool ok = true;
    try {
        Valores::Refill relleno(p_Datos);
        for (const auto& miembro : colCampos_) {
            if (const ClsCampo* c = comoCampo(miembro)) {
                if (!c->booLlenarColeccion(p_strRegistro, 0, relleno)) ok = false;
            } else if (const clsTabla* t = comoTabla(miembro)) {
                if (!t->booObtenerValorCampo(p_strRegistro, relleno)) ok = false;
            }
        }
    } catch (...) {
        avisos::mostrarExcepcion("Llenar_Campo_Tabla ");
        return false;
    }
    return ok;
}

// Like booObtenerValorCampoTabla, a failing member does not stop the others; here the members
// write to the collection directly, without a refill.
bool ClsFormato::booFTO_CamposValoresCOL(const TextoRegistro& p_strRegistro, Valores& p_Datos) const {
    bool ok = true;
    try {
        for (const auto& miembro : colCampos_) {
            if (const ClsCampo* c = comoCampo(miembro)) {
                if (!c->booFTO_CamposValoresCOL(p_strRegistro, 0, p_Datos)) ok = false;
            } else if (const clsTabla* t = comoTabla(miembro)) {
                if (!t->booFTO_CamposValoresCOL(p_strRegistro, p_Datos)) ok = false;
            }
        }
    } catch (...) {
        avisos::mostrarExcepcion("FTO_Campos ValoresCOL ");
        return false;
    }
    return ok;
}

bool ClsFormato::booCargar_Maestro(const TextoRegistro& p_strRegistro, Valores& p_Datos,
                                   const std::string& p_strMaestro) const {
    try {
        const ClsCampo::Maestro tipo = ClsCampo::maestroDe(p_strMaestro);
        // Unlike the two methods above, loading stops at the first refusal. Items loaded before it
        // stay in the collection.
        if (tipo == ClsCampo::Maestro::MAC) {
            // Groups have no counters; a collection reused record after record keeps its items.
            Valores::Refill relleno(p_Datos);
            // The plan lists just the fields that have a counter, so the remaining ones are not
            // visited at all.
            if (plan_) {
                const char* bytes = plan_->bytes(p_strRegistro);
                for (const PlanContadores::Paso& paso : plan_->pasos) {
                    const std::string_view texto = PlanContadores::tramo(p_strRegistro, bytes, paso);
                    if (!paso.campo->booCargar_TextoContador(texto, relleno)) return false;
                }
                return true;
            }
            for (const auto& miembro : colCampos_)
                if (const ClsCampo* c = comoCampo(miembro))
                    if (!c->booCargar_Contador(p_strRegistro, 0, relleno)) return false;
            return true;
        }
        for (const auto& miembro : colCampos_) {
            if (const ClsCampo* c = comoCampo(miembro)) {
                if (!c->booCargar_Maestro(p_strRegistro, 0, p_Datos, tipo)) return false;
            } else if (const clsTabla* t = comoTabla(miembro)) {
                // Groups take part in the MAO kind and are passed over in the others.
                if (tipo == ClsCampo::Maestro::MAO && !t->booCargar_Maestro(p_strRegistro, p_Datos, p_strMaestro))
                    return false;
            }
        }
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Cargar Maestro");
        return false;
    }
}

// Tells whether loading this record by counters would give p_Datos again, item by item, without
// changing it.
bool ClsFormato::booCoincideMaestroContadores(const TextoRegistro& p_strRegistro, const Valores& p_Datos) const {
    if (plan_) {
        // One item is expected per step, so a different number settles the answer before any text
        // is read.
        if (static_cast<std::size_t>(p_Datos.count()) != plan_->pasos.size()) return false;
        long posicion = 0;
        const char* bytes = plan_->bytes(p_strRegistro);
        auto valor = p_Datos.begin();
        for (const PlanContadores::Paso& paso : plan_->pasos) {
            const std::string_view texto = PlanContadores::tramo(p_strRegistro, bytes, paso);
            if (!esTextoIgual(*valor, texto)) return false;
            ++valor;
            // Keys are read by 1-based position, hence the increment first; it keeps the key's
            // item in step with the iterator used for the text.
            if (!paso.campo->booClaveContadorEn(p_Datos, ++posicion)) return false;
        }
        return true;
    }
    std::size_t posicion = 0;
    for (const auto& miembro : colCampos_)
        if (const ClsCampo* c = comoCampo(miembro))
            if (!c->booCoincideContador(p_strRegistro, 0, p_Datos, posicion)) return false;
    // Items left over after the last counter mean that the collection holds more than this record
    // would give, so it does not match.
    return posicion == static_cast<std::size_t>(p_Datos.count());
}

// Flattened: the comparison of each field, taken inline, is most of the work.
[[gnu::flatten]] bool ClsFormato::booRecargarMaestroContadores(const TextoRegistro& p_strRegistro, Valores& p_Datos) const {
    // The quick way overwrites texts by position and does not look at keys, so p_Datos must come
    // from an earlier MAC load of this same format. Without a plan, or with another number of
    // items, the collection is loaded in full.
    if (!plan_ || static_cast<std::size_t>(p_Datos.count()) != plan_->pasos.size())
        return booCargar_Maestro(p_strRegistro, p_Datos, "MAC");
    try {
        const char* bytes = plan_->bytes(p_strRegistro);
        auto valor = p_Datos.begin();
        for (const PlanContadores::Paso& paso : plan_->pasos) {
            const std::string_view texto = PlanContadores::tramo(p_strRegistro, bytes, paso);
            // Fields that repeat from record to record are left as they are.
            if (!esTextoIgual(*valor, texto)) (*valor).assignText(texto);
            ++valor;
        }
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Carga Maestro");
        return false;
    }
}

[[gnu::flatten]] bool ClsFormato::booRecargarMaestroContadoresDesde(const TextoRegistro& p_strRegistro,
                                                                     std::string_view anterior, Valores& p_Datos) const {
    // anterior must be the text from which p_Datos was last loaded: fields lying in words equal in
    // both records are not read, so a value changed in between would stay. Both texts must cover
    // the template, as the comparison reads its whole length; otherwise every field is compared
    // instead.
    const char* bytes = plan_ ? plan_->bytes(p_strRegistro) : nullptr;
    if (!bytes || plan_->palabras.empty() || anterior.size() < plan_->plantilla.size() ||
        static_cast<std::size_t>(p_Datos.count()) != plan_->pasos.size())
        return booRecargarMaestroContadores(p_strRegistro, p_Datos);
    try {
        std::uint64_t distintas = palabrasDistintas(bytes, anterior.data(), plan_->plantilla.size());
        std::size_t siguiente = 0;  // the first step not looked at yet
        // Goes through the set bits from the lowest: countr_zero gives the word and the AND clears
        // its bit. A mask of binary 1010 visits word 1, becomes 1000 and visits word 3.
        for (; distintas != 0; distintas &= distintas - 1) {
            const PlanContadores::Palabra& palabra = plan_->palabras[static_cast<std::size_t>(std::countr_zero(distintas))];
            // A difference in a word without steps falls on fields that have no counter, so there
            // is nothing to reload.
            if (palabra.primero > palabra.ultimo) continue;
            // A field may lie across two differing words. If the first covers steps 0 to 2 and the
            // next 2 to 4, siguiente is 3 after the first, and step 2 is not read again.
            for (std::size_t i = std::max(palabra.primero, siguiente); i <= palabra.ultimo; ++i) {
                const PlanContadores::Paso& paso = plan_->pasos[i];
                const std::string_view texto = PlanContadores::tramo(p_strRegistro, bytes, paso);
                // Steps count from 0 and the collection from 1.
                vb::Variant& valor = p_Datos[static_cast<long>(i) + 1];
                if (!esTextoIgual(valor, texto)) valor.assignText(texto);
            }
            siguiente = std::max(siguiente, palabra.ultimo + 1);
        }
        return true;
    } catch (...) {
        avisos::mostrarExcepcion("Carga Maestro");
        return false;
    }
}

std::string ClsFormato::strExtraerCampo(const TextoRegistro& p_strRegistro, const std::string& p_strCampo,
                                        const std::string& p_strTabla, std::int32_t p_intFila) const {
    try {
        if (p_strCampo.empty()) {
            avisos::informar("Nombre de Campo vacío", "Extraer Campo");
            return {};
        }
        if (!booExisteCampo(p_strCampo, p_strTabla)) return {};
        const ClsCampo* c = campo(p_strCampo, p_strTabla);
        if (vb::Trim(p_strTabla).empty()) {
            // A record that ends before the plain field does gives an empty text, not a partial
            // one: a field at position 11 with length 5 needs 15 characters. Fields of a group go
            // to strExtraerValor without this test.
            if (p_strRegistro.longitud() < c->lngPosicionInicial(0) + c->lngLongRealCampo() - 1) return {};
            return c->strExtraerValor(p_strRegistro, 0);
        }
        return c->strExtraerValor(p_strRegistro, p_intFila);
    } catch (...) {
        avisos::mostrarExcepcion("Extraer Campo");
        return {};
    }
}

// ---------------------------------------------------------------- verification

bool ClsFormato::booVerificarRegistro(const TextoRegistro& p_strRegistro, Valores& p_Errores,
                                      clsInformeErrores* p_objInforme) const {
    // Members are all verified even after one fails, so that p_Errores and the report receive the
    // findings of the whole record.
    bool ok = true;
    try {
        for (const auto& miembro : colCampos_) {
            if (const ClsCampo* c = comoCampo(miembro)) {
                if (!c->booVerificarRegistro(p_strRegistro, 0, p_Errores, p_objInforme)) ok = false;
            } else if (const clsTabla* t = comoTabla(miembro)) {
                if (!t->booVerificarRegistro(p_strRegistro, 0, p_Errores, p_objInforme)) ok = false;
            }
        }
        // The total length is not compared: a short record fails the fields it does not reach, a
        // field it ends inside is tested completed with blanks, and characters beyond the last
        // field are not looked at.
    } catch (...) {
        avisos::mostrarExcepcion("Verificar Registro");
        return false;
    }
    return ok;
}

// Turns what each field accepts, byte by byte, into masks of 8 bytes that can be tested together,
// plus a list of sign places. No plan is made when a field has no position or cannot be passed by
// any record; the fields are then asked one by one.
std::optional<ClsFormato::PlanVerificacion> ClsFormato::prepararVerificacion(const std::vector<const ClsCampo*>& campos) {
    PlanVerificacion plan;
    // The length is the furthest byte reached by a field: position 11 with length 5 ends at byte
    // 15.
    for (const ClsCampo* c : campos)
        plan.longitud = std::max(plan.longitud, static_cast<std::size_t>(std::max<std::int32_t>(c->lngPosicionInicial(0) - 1, 0)) +
                                                    static_cast<std::size_t>(std::max<std::int32_t>(c->lngLongRealCampo(), 0)));
    // Verification loads whole words of 8 bytes, which a shorter layout could not supply.
    if (plan.longitud < 8) return std::nullopt;
    std::vector<ClsCampo::Byte> clases(plan.longitud, ClsCampo::Byte::Cualquiera);
    std::string fijos(plan.longitud, '\0');
    for (const ClsCampo* c : campos) {
        if (c->lngPosicionInicial(0) < 1) return std::nullopt;
        const std::size_t inicio = static_cast<std::size_t>(c->lngPosicionInicial(0) - 1);
        if (!c->booBytesAceptados(clases.data() + inicio, fijos.data() + inicio)) return std::nullopt;
    }
    auto palabra = [&](std::size_t inicio) {
        // The masks byte by byte, loaded as the record's bytes are.
        char digitos[8] = {}, fijo[8] = {}, valores[8] = {};
        // A digit place gets just the top bit, because that is where the test in pasa leaves its
        // answer, while a fixed place gets all bits, because the whole byte is compared. Copying
        // the masks with memcpy gives them the byte order of the record's words on any platform.
        for (std::size_t k = 0; k < 8; ++k) {
            const std::size_t i = inicio + k;
            if (clases[i] == ClsCampo::Byte::Digito) digitos[k] = static_cast<char>(0x80);
            if (clases[i] == ClsCampo::Byte::Fijo) {
                fijo[k] = static_cast<char>(0xff);
                valores[k] = fijos[i];
            }
        }
        PlanVerificacion::Palabra p{inicio, 0, 0, 0};
        std::memcpy(&p.digitos, digitos, 8);
        std::memcpy(&p.fijos, fijo, 8);
        std::memcpy(&p.valores, valores, 8);
        // Words where any byte is accepted are left out. Places for signs do not appear in the
        // masks; they are gathered separately below.
        if (p.digitos != 0 || p.fijos != 0) plan.palabras.push_back(p);
    };
    std::size_t inicio = 0;
    for (; inicio + 8 <= plan.longitud; inicio += 8) palabra(inicio);
    // A length of 21 gives words at 0, 8 and 13. Testing bytes 13 to 15 twice changes nothing, and
    // it avoids reading past the end; the minimum length of 8 keeps the subtraction from going
    // below zero.
    if (inicio < plan.longitud) palabra(plan.longitud - 8);  // the last bytes, overlapping the word before
    for (std::size_t i = 0; i < plan.longitud; ++i)
        if (clases[i] == ClsCampo::Byte::Signo) plan.signos.push_back(i);
    return plan;
}

// Expects at least longitud bytes, all ASCII, which booPasaSinHallazgos checks before calling.
// With bytes below 0x80 the sums stay under 0x100, so no carry reaches the next byte.
bool ClsFormato::PlanVerificacion::pasa(const char* bytes) const {
    constexpr std::uint64_t altos = 0x8080808080808080ull;
    constexpr std::uint64_t unos = 0x0101010101010101ull;
    std::uint64_t malos = 0;
    for (const Palabra& p : palabras) {
        std::uint64_t v;
        // For '5' (0x35), adding 0x46 gives 0x7B and adding 0x50 gives 0x85, so neither half sets
        // the top bit. For ':' (0x3A) the first sum is 0x80 and marks it; for '/' (0x2F) the
        // second is 0x7F, whose complement marks it.
        std::memcpy(&v, bytes + p.inicio, 8);
        // Bytes below 0x80: 0x80 where above '9', or (complemented) where at least '0'.
        const std::uint64_t noDigitos = ((v + 0x46 * unos) | ~(v + 0x50 * unos)) & altos;
        // Faults are gathered over all words and tested once after the loop. The XOR leaves a bit
        // set where a fixed byte differs from the expected one, and the masks drop places of other
        // kinds.
        malos |= (noDigitos & p.digitos) | ((v ^ p.valores) & p.fijos);
    }
    if (malos != 0) return false;
    for (std::size_t i : signos)
        if (bytes[i] != '+' && bytes[i] != '-') return false;
    return true;
}

// Tries the cheapest test that fits: the masks for a long enough ASCII record, then the listed
// fields, then the members when no layout has been made. A false does not prove a fault in the
// record, for instance with a group among the members; it means that booVerificarRegistro has to
// decide.
bool ClsFormato::booPasaSinHallazgos(const TextoRegistro& p_strRegistro) const {
    if (verificacion_ && p_strRegistro.ascii() && p_strRegistro.longitud() >= static_cast<long>(verificacion_->longitud))
        return verificacion_->pasa(p_strRegistro.texto().data());
    if (campos_) {
        if (static_cast<long>(campos_->size()) != colCampos_.count()) return false;  // a group among the members
        for (const ClsCampo* c : *campos_)
            if (!c->booPasaSinHallazgos(p_strRegistro)) return false;
        return true;
    }
    for (const auto& miembro : colCampos_) {
        const ClsCampo* c = comoCampo(miembro);
        if (!c || !c->booPasaSinHallazgos(p_strRegistro)) return false;
    }
    return true;
}

// True when every member is a plain field of known type, since a field of unknown type shows a
// message whenever its class is asked for. A group also gives false.
bool ClsFormato::booVerificacionSinAvisos() const {
    for (const auto& miembro : colCampos_) {
        const ClsCampo* c = comoCampo(miembro);
        if (!c || !c->booTipoConocido()) return false;
    }
    return true;
}

// ---------------------------------------------------------------- descriptions

bool ClsFormato::booGridCampos(Valores& p_Lista) const {
    // A group is announced and skipped and the result becomes false, but the fields around it
    // still reach the list.
    bool ok = true;
    try {
        for (const auto& miembro : colCampos_) {
            if (const ClsCampo* c = comoCampo(miembro)) {
                c->PropiedadesGrid(p_Lista);
            } else {
                avisos::informar("Esta intentando cargar una Tabla en un Grid Campos", "Carga de Campos");
                ok = false;
            }
        }
    } catch (...) {
        avisos::mostrarExcepcion("Grid Campos");
        return false;
    }
    return ok;
}

void ClsFormato::ObtenerDatosFormato(Valores& p_Datos) const {
    try {
        std::int16_t numero = 0;
        for (const auto& miembro : colCampos_) {
            if (const ClsCampo* c = comoCampo(miembro)) {
                // Checked before the increment, as a 16-bit number would wrap after 32767. The
                // raised overflow is shown below, and the rows already added stay in p_Datos.
                if (numero == std::numeric_limits<std::int16_t>::max()) vb::raise(vb::err::Overflow);
                ++numero;
                // Each row is a collection of its own that begins with the format's name, followed
                // by what the field adds about itself.
                auto fila = nuevosValores();
                fila->add(vb::Variant(strNombre_));
                c->ObtenerDatosCampo(numero, 0, *fila);
                p_Datos.add(comoVariant(fila));
            } else if (const clsTabla* t = comoTabla(miembro)) {
                t->ObtenerDatosTabla(p_Datos, numero, strNombre_);
            }
        }
    } catch (...) {
        avisos::mostrarExcepcion("Obtener Informe");
    }
}

// Writes a heading framed by dashes, the lines of each member in record order, and a closing line
// with the record length. Lines are appended, so the list may already hold other formats.
void ClsFormato::ObtenerInforme(Valores& p_Lista) const {
    try {
        p_Lista.add(vb::Variant(kGuiones));
        p_Lista.add(vb::Variant("    Formato: " + strNombre_));
        p_Lista.add(vb::Variant(kGuiones));
        std::int16_t numero = 0;
        for (const auto& miembro : colCampos_) {
            if (const ClsCampo* c = comoCampo(miembro)) {
                if (numero == std::numeric_limits<std::int16_t>::max()) vb::raise(vb::err::Overflow);
                ++numero;
                c->ObtenerInforme(0, p_Lista, numero);
            } else if (const clsTabla* t = comoTabla(miembro)) {
                t->ObtenerInforme(p_Lista, numero);
            }
        }
        p_Lista.add(vb::Variant(""));
        p_Lista.add(vb::Variant("    Formato: " + strNombre_ + "  tiene longitud de Registro " +
                                std::to_string(lnglongitud())));
    } catch (...) {
        avisos::mostrarExcepcion("Obtener Informe");
    }
}

bool ClsFormato::booLstbox_Maestro_For(Valores& p_Maestro, Valores& p_colList) const {
    bool ok = true;
    try {
        // The list is emptied first, in contrast to ObtenerInforme, so it ends up describing this
        // format alone.
        p_colList.clear();
        p_colList.add(vb::Variant(kGuiones));
        p_colList.add(vb::Variant("    Formato: " + strNombre_));
        p_colList.add(vb::Variant(kGuiones));
        // Passed by reference through all the members, so that each one sees the object left by
        // the member before it.
        std::string objetoActual;
        for (const auto& miembro : colCampos_) {
            if (const ClsCampo* c = comoCampo(miembro)) {
                if (!c->booLstbox_Maestro(p_Maestro, p_colList, objetoActual)) ok = false;
            } else if (const clsTabla* t = comoTabla(miembro)) {
                if (!t->booLstbox_Maestro(p_Maestro, p_colList, objetoActual)) ok = false;
            }
        }
    } catch (...) {
        avisos::mostrarExcepcion("Listbox Maestro");
        return false;
    }
    return ok;
}

}  // namespace formats
