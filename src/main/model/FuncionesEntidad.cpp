/*
 * Gives the entity classes their common tools: typed access to an object's properties, lending of
 * instances, transactions, validation with messages, and the building of file records. Values
 * travel from a property instance through a MAC of file texts to the formatter, which turns them
 * into one record per type. Three helpers keep state to avoid repeated work: the cached object
 * definition, the refilled record values and the remembered file texts. Each of them checks that
 * what it kept still fits before using it again.
 */
#include "main/model/FuncionesEntidad.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "data/catalogs/clsDefError.h"
#include "formats/Valores.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/db/Database.h"
#include "platform/ui/DialogService.h"

namespace modelo {

// The old items go first, so that no value of a former instance survives in the new one.
void VaciarYCrear(const ServiciosModelo& s, const std::string& p_strObjeto, ValoresObjeto& p_Datos) {
    while (!p_Datos.empty()) p_Datos.remove(1);
    s.GestorObjetos.booCrearObjeto(p_strObjeto, p_Datos);
}

std::string strValor(const ServiciosModelo& s, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                     const ValoresObjeto& p_Objeto) {
    // The starting value fixes the result when the manager assigns nothing: an empty text here,
    // zero in the numeric variants below.
    vb::Variant valor{std::string()};
    s.GestorObjetos.RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Objeto);
    return valor.toString();
}

std::int32_t lngValor(const ServiciosModelo& s, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                      const ValoresObjeto& p_Objeto) {
    vb::Variant valor{std::int32_t{0}};
    s.GestorObjetos.RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Objeto);
    return valor.toLong();
}

vb::Currency curValor(const ServiciosModelo& s, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                      const ValoresObjeto& p_Objeto) {
    vb::Variant valor{vb::Currency()};
    s.GestorObjetos.RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Objeto);
    return valor.toCurrency();
}

void Asignar(const ServiciosModelo& s, const std::string& p_strObjeto, const std::string& p_strPropiedad,
             const vb::Variant& p_valor, ValoresObjeto& p_Objeto) {
    s.GestorObjetos.AsignarValor(p_strObjeto, p_strPropiedad, p_valor, p_Objeto);
}

// The definition found is kept until the collection's change counter moves. With the counter at 7
// on the first call, later calls reuse the pointer while it stays 7; at 8 the name is searched
// again, since the old pointer may no longer be valid. A null result is remembered in the same
// way.
const clsDefinicionObjeto* PropiedadesObjeto::definicion() const {
    const vb::Collection<clsDefinicionObjeto>& definiciones = s.GestorObjetos.Objetos;  // a look-up changes nothing
    const std::uint64_t cambios = definiciones.changes();
    if (!buscada_ || cambios_ != cambios) {
        definicion_ = definiciones.find(objeto_);
        cambios_ = cambios;
        buscada_ = true;
    }
    return definicion_;
}

// With a definition at hand the manager is spared the search for the object and the folding of the
// key. Without one, the call by name gets the property as it was spelled, so an unknown object is
// handled as in strValor.
void PropiedadesObjeto::recuperar(const vb::FoldedKey& p_Propiedad, vb::Variant& p_valor,
                                  const ValoresObjeto& p_Objeto) const {
    if (const clsDefinicionObjeto* definicion = this->definicion())
        s.GestorObjetos.RecuperarValor(*definicion, nombre_, p_Propiedad, p_valor, p_Objeto);
    else
        s.GestorObjetos.RecuperarValor(nombre_, std::string(p_Propiedad.given()), p_valor, p_Objeto);
}

std::string PropiedadesObjeto::str(const vb::FoldedKey& p_Propiedad, const ValoresObjeto& p_Objeto) const {
    vb::Variant valor{std::string()};
    recuperar(p_Propiedad, valor, p_Objeto);
    return valor.toString();
}

std::int32_t PropiedadesObjeto::lng(const vb::FoldedKey& p_Propiedad, const ValoresObjeto& p_Objeto) const {
    vb::Variant valor{std::int32_t{0}};
    recuperar(p_Propiedad, valor, p_Objeto);
    return valor.toLong();
}

vb::Currency PropiedadesObjeto::cur(const vb::FoldedKey& p_Propiedad, const ValoresObjeto& p_Objeto) const {
    vb::Variant valor{vb::Currency()};
    recuperar(p_Propiedad, valor, p_Objeto);
    return valor.toCurrency();
}

void PropiedadesObjeto::asignar(const vb::FoldedKey& p_Propiedad, const vb::Variant& p_valor,
                                ValoresObjeto& p_Objeto) const {
    if (const clsDefinicionObjeto* definicion = this->definicion())
        s.GestorObjetos.AsignarValor(*definicion, nombre_, p_Propiedad, p_valor, p_Objeto);
    else
        s.GestorObjetos.AsignarValor(nombre_, std::string(p_Propiedad.given()), p_valor, p_Objeto);
}

// Gives the instances back by move, including what was changed during the loan. One that was
// removed from the collection meanwhile is not found, and its owner keeps the emptied object.
DatosPrestados::~DatosPrestados() {
    for (auto& [nombre, instancia] : origen_)
        if (ValoresObjeto* prestado = datos_.find(nombre)) *instancia = std::move(*prestado);
}

DatosPrestados& DatosPrestados::prestar(const std::string& p_strObjeto, ValoresObjeto& p_Instancia) {
    datos_.add(std::move(p_Instancia), p_strObjeto);
    // The address of the caller's instance is kept, so that instance must outlive this object and
    // stay where it is.
    origen_.emplace_back(p_strObjeto, &p_Instancia);
    return *this;
}

namespace {
// Private signal that a step answered false, which keeps this case apart from real errors.
struct Deshacer {};
}  // namespace

// Runs the steps as a unit. A false result is turned into an exception because that is what makes
// the transaction helper undo the work; it is caught here and becomes false again. Other
// exceptions pass on to the caller.
bool booEnTransaccion(const ServiciosModelo& s, const std::function<bool()>& p_Pasos) {
    const auto& base = s.BDEscritura.Dtb();
    if (!base) return p_Pasos();  // no database: every statement fails, nothing can be written
    try {
        return db::inTransaction(*base, [&] {
            if (!p_Pasos()) throw Deshacer{};
            return true;
        });
    } catch (const Deshacer&) {
        return false;
    }
}

bool booEjecutar(const ServiciosModelo& s, const std::string& p_strSQL, Mensajes p_Mensajes) {
    return s.BDEscritura.booEjecutarSQL(p_strSQL, p_Mensajes != Mensajes::Ninguno, p_Mensajes == Mensajes::Todos);
}

namespace {

bool booHayErrorGrave(const clsListaErrores& p_Lista, const clsGestorErrores& p_Gestor) {
    for (const auto& error : p_Lista.colErrores) {
        const clsDefError* definicion = p_Gestor.objDefError(error->lngCodigo);
        // A code without a definition does not count as serious.
        if (definicion && strTipoNormalizado(*definicion) == TipoError::Grave) return true;
    }
    return false;
}

}  // namespace

// Combines the rules' result with the errors they listed. A true result is accepted at once,
// whatever the list holds. After a false one, a serious error is shown and rejects the data, while
// a list of lighter errors alone lets them through: two warnings and no serious error give true.
bool booValidarConReglas(const ServiciosModelo& s, const std::function<bool(clsListaErrores&)>& p_Reglas,
                         std::string& p_strProp, const std::string& p_strIdioma) {
    auto lista = s.GestorErrores->objCrearListaErrores();
    if (!lista) vb::raise(vb::err::ObjectRequired);
    if (p_Reglas(*lista)) return true;
    if (booHayErrorGrave(*lista, *s.GestorErrores)) {
        TELVO_MAIN::MostrarError(*lista, *s.GestorErrores, p_strIdioma, s.strAdministracion, p_strProp);
        return false;
    }
    if (!lista->colErrores.empty()) return true;
    // The rules failed without listing a reason, so a general message stands in for it and the
    // data are rejected.
    MostrarMensaje(s, "CLS", 9, p_strIdioma);
    return false;
}

void ObtenerMAC_FIC(const ServiciosModelo& s, MAC& p_MAC, const std::string& p_strObjeto,
                    const ValoresObjeto& p_Objeto) {
    s.GestorObjetos.booObtenerMAC_FIC(p_Objeto, p_strObjeto, p_MAC, vb::Variant(false));
}

bool booAgregarRegistro(const ServiciosModelo& s, const std::string& p_strTipo, const MAC& p_MAC,
                        vb::Collection<std::string>& p_Registros) {
    return booAgregarRegistro(s.ProcesadorFicheros, p_strTipo, p_MAC, p_Registros);
}

namespace {

// Copies the MAC by position, from 1 to count, so the order is kept. An item without a key is
// added without one rather than under an empty key.
formats::Valores valoresDe(const MAC& p_MAC) {
    formats::Valores datos;
    datos.reserve(static_cast<std::size_t>(p_MAC.count()));
    for (long i = 1; i <= p_MAC.count(); ++i) {
        const std::string key = p_MAC.keyAt(i);
        if (key.empty()) datos.add(vb::Variant(p_MAC.item(i)));
        else datos.add(vb::Variant(p_MAC.item(i)), key);
    }
    return datos;
}

bool agregar(const formats::clsProcesadorFicheros& p_Procesador, const std::string& p_strTipo,
             const formats::Valores& p_Datos, vb::Collection<std::string>& p_Registros) {
    std::string registro = p_Procesador.strMAC_FTO(p_strTipo, p_Datos);
    // An empty text means that no record could be formed; nothing is added, so the list holds no
    // blank record.
    if (registro.empty()) return false;
    p_Registros.add(std::move(registro));
    return true;
}

}  // namespace

bool booAgregarRegistro(const formats::clsProcesadorFicheros& p_Procesador, const std::string& p_strTipo,
                        const MAC& p_MAC, vb::Collection<std::string>& p_Registros) {
    return agregar(p_Procesador, p_strTipo, valoresDe(p_MAC), p_Registros);
}

bool booAgregarRegistros(const formats::clsProcesadorFicheros& p_Procesador, std::initializer_list<const char*> p_Tipos,
                         const MAC& p_MAC, vb::Collection<std::string>& p_Registros) {
    // The MAC is converted once and the same values serve all the types.
    return booAgregarRegistros(p_Procesador, p_Tipos, valoresDe(p_MAC), p_Registros);
}

bool booAgregarRegistros(const formats::clsProcesadorFicheros& p_Procesador, std::initializer_list<const char*> p_Tipos,
                         const formats::Valores& p_Datos, vb::Collection<std::string>& p_Registros) {
    // A type that fails does not stop the following ones, and records already added stay. If the
    // second of three types fails, two records are added and the result is false.
    bool ok = true;
    for (const char* tipo : p_Tipos)
        if (!agregar(p_Procesador, tipo, p_Datos, p_Registros)) ok = false;
    return ok;
}

// Copies the values and leaves the MAC as it was. The result refers to a member that the next call
// on this object refills, so it must be used before then.
const formats::Valores& ValoresRegistros::valores(const MAC& p_MAC) {
    return llenar(p_MAC, [&](long p_lngPosicion) { return vb::Variant(p_MAC.item(p_lngPosicion)); });
}

// Moves the values out instead of copying them: the MAC keeps its keys, but its values must not be
// read afterwards. The result is the same member that valores returns.
const formats::Valores& ValoresRegistros::valoresTomados(MAC& p_MAC) {
    return llenar(p_MAC, [&](long p_lngPosicion) { return vb::Variant(std::move(p_MAC.item(p_lngPosicion))); });
}

// Refills the member collection from the MAC, position by position. The caller's function decides
// whether a value is copied or moved.
template <class Valor>
const formats::Valores& ValoresRegistros::llenar(const MAC& p_MAC, const Valor& p_Valor) {
    const auto n = static_cast<std::size_t>(p_MAC.count());
    claves_.resize(n);
    vb::Collection<vb::Variant>::Refill relleno(valores_);
    for (std::size_t i = 0; i < n; ++i) {
        const long posicion = static_cast<long>(i) + 1;
        const std::string clave = p_MAC.keyAt(posicion);
        if (clave.empty()) {
            relleno.next() = p_Valor(posicion);
            continue;
        }
        // The folded key of each position is kept between calls and made anew only when the
        // spelling there differs. Records of the same layout one after another therefore fold no
        // keys after the first.
        if (claves_[i].given() != clave) claves_[i] = vb::FoldedKey(clave);
        relleno.next(claves_[i]) = p_Valor(posicion);
    }
    return valores_;
}

namespace {

// Same properties with the same values. The file texts take each value by its property's
// key, so the order of the properties does not matter; the instance is read by key only,
// which leaves its pending moves pending.
bool MismaInstancia(const std::vector<std::pair<vb::FoldedKey, vb::Variant>>& p_Guardada,
                    const ValoresObjeto& p_Instancia) {
    // With equal counts, finding each stored key with an equal value is enough: there is no room
    // for an extra property in the instance.
    if (static_cast<std::size_t>(p_Instancia.count()) != p_Guardada.size()) return false;
    for (const auto& [clave, valor] : p_Guardada) {
        const vb::Variant* actual = p_Instancia.find(clave);
        if (actual == nullptr || !(*actual == valor)) return false;
    }
    return true;
}

// Whether any box was shown while it lived: every request goes on to the service in place.
class DialogosVistos : public ui::DialogService {
public:
    // The pointer is built on an empty owner, so releasing it never deletes this object.
    DialogosVistos() : propio_(std::shared_ptr<DialogosVistos>(), this) {
        setDefaultTitle(ui::dialogs().defaultTitle());  // the service in place, made if there is none
        anterior_ = ui::installDialogs(propio_);
    }
    // Puts the former service back on leaving the scope, also when an exception ends it; otherwise
    // the installed pointer would outlive the object.
    ~DialogosVistos() override { ui::installDialogs(anterior_); }
    DialogosVistos(const DialogosVistos&) = delete;
    DialogosVistos& operator=(const DialogosVistos&) = delete;

    bool alguno() const { return visto_; }

    ui::Answer message(const ui::MessageBoxRequest& box) override {
        // Noted before the request is passed on, so it counts even if the service throws.
        visto_ = true;
        return anterior_->message(box);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        visto_ = true;
        return anterior_->inputBox(prompt, title, defaultText);
    }
    std::optional<std::string> openFile(const ui::FileDialogRequest& request) override {
        visto_ = true;
        return anterior_->openFile(request);
    }
    std::optional<std::string> saveFile(const ui::FileDialogRequest& request) override {
        visto_ = true;
        return anterior_->saveFile(request);
    }
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialFolder) override {
        visto_ = true;
        return anterior_->chooseFolder(title, initialFolder);
    }
    std::optional<std::string> choosePrinter(const std::string& currentPrinter) override {
        visto_ = true;
        return anterior_->choosePrinter(currentPrinter);
    }
    // The busy state is not a box and leaves the mark alone.
    void setBusy(bool busy) override { anterior_->setBusy(busy); }

private:
    std::shared_ptr<ui::DialogService> propio_;  // not owning: it lives on the caller's stack
    std::shared_ptr<ui::DialogService> anterior_;
    bool visto_ = false;
};

}  // namespace

// Adds the instance's file texts to the MAC, taking them from memory when an equal instance of the
// same object was converted before. Otherwise the manager converts it, and the keys and texts it
// added are kept for the next time.
bool TextosFicheroRepetidos::booAgregar(const ServiciosModelo& s, const std::string& p_strObjeto,
                                        const ValoresObjeto& p_Instancia, MAC& p_MAC_FIC) {
    const auto obtener = [&] {
        return s.GestorObjetos.booObtenerMAC_FIC(p_Instancia, p_strObjeto, p_MAC_FIC, vb::Variant(false));
    };
    // The last two instances of each object: a run may go back and forth between two.
    const auto guardados = std::find_if(objetos_.begin(), objetos_.end(), [&](const auto& o) {
        return o.first == p_strObjeto && MismaInstancia(o.second.Valores, p_Instancia);
    });
    if (guardados != objetos_.end()) {
        // A key already there is refused by the manager, with its message.
        return p_MAC_FIC.addAllAbsent(guardados->second.Claves) || obtener();
    }
    // Marks where the new texts begin, since the MAC may already hold those of other objects.
    const long antes = p_MAC_FIC.count();
    const DialogosVistos dialogos;
    if (!obtener()) return false;
    // A conversion that showed a box is not kept: taken from memory, the next equal instance would
    // skip the box.
    if (dialogos.alguno()) return true;
    // Makes room by dropping the entry stored first, and a hit does not renew an entry's place.
    // After A and B, storing C drops A, even if A was the last one used.
    if (std::count_if(objetos_.begin(), objetos_.end(), [&](const auto& o) { return o.first == p_strObjeto; }) >= 2)
        objetos_.erase(
            std::find_if(objetos_.begin(), objetos_.end(), [&](const auto& o) { return o.first == p_strObjeto; }));
    Textos& guardar = objetos_.insert(objetos_.end(), {p_strObjeto, Textos{}})->second;
    guardar.Valores.clear();
    guardar.Valores.reserve(static_cast<std::size_t>(p_Instancia.count()));
    for (long k = 1; k <= p_Instancia.count(); ++k) {
        const std::string clave = p_Instancia.keyAt(k);
        // An item without a key cannot be found by one: such an instance is not kept.
        if (clave.empty()) {
            // Takes out the entry just begun. The result is still true because the texts are
            // already in the MAC.
            objetos_.pop_back();
            return true;
        }
        guardar.Valores.emplace_back(vb::FoldedKey(clave), p_Instancia.item(k));
    }
    guardar.Claves.clear();
    // Keeps the items past the earlier count: with 5 before and 8 now, those at positions 6 to 8.
    for (long k = antes + 1; k <= p_MAC_FIC.count(); ++k)
        guardar.Claves.emplace_back(vb::FoldedKey(p_MAC_FIC.keyAt(k)), p_MAC_FIC.item(k));
    return true;
}

void MostrarMensaje(const ServiciosModelo& s, const std::string& p_strGrupo, std::int32_t p_lngNumero,
                    const std::string& p_strIdioma) {
    ui::msgBox(TELVO_MAIN::strObtenerMensaje(s.GestorMensajes, p_strGrupo, p_lngNumero, p_strIdioma),
               ui::style::Information, s.strAdministracion);
}

}  // namespace modelo
