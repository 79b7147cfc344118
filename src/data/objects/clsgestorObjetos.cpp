/*
 * Loads the catalogue of business objects from a database table into definitions kept in Objetos,
 * and reads, checks, copies and lists instances of those objects. The catalogue has to be loaded
 * first, since the other calls look the object up by name there, and a missing one usually shows a
 * box and yields a neutral result. Loading also fills colIndicePartidas, which leads from a
 * partida number back to its object and property. Reads and writes of a value first get the
 * property's memory type through leerTipo, from the row as converted at load or else from the raw
 * row, and compare it with the variant before touching the instance. When that quick way fails,
 * the definition is asked again by name so that the user sees the reason.
 */
#include "data/objects/clsgestorObjetos.h"

#include <cstdlib>

#include "common/UTL_BAS.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

// Compares the type text exactly, with no trimming or case folding, so only these four spellings
// are checked. For example, a Long variant against "CUR" gives false, while against a text such as
// "DAT" it gives true.
bool tipoCoincide(std::string_view tipo, const vb::Variant& valor) {
    using namespace std::string_view_literals;
    if (tipo == "CUR"sv) return valor.type() == vb::VarType::Currency;
    if (tipo == "BOO"sv) return valor.type() == vb::VarType::Boolean;
    if (tipo == "STR"sv) return valor.type() == vb::VarType::String;
    if (tipo == "LNG"sv) return valor.type() == vb::VarType::Long;
    return true;  // no check for any other memory type
}

// A variable of the memory type at its starting value; empty for any other type.
vb::Variant variableDeTipo(const std::string& tipo) {
    // The variant must start with the right type and not just be empty, because recuperar compares
    // the type of the receiving variable with the property's before it fills it.
    if (tipo == "CUR") return vb::Currency();
    if (tipo == "BOO") return false;
    if (tipo == "STR") return std::string();
    if (tipo == "LNG") return std::int32_t{0};
    return vb::Variant();
}

// The caller's accion carries any preposition it needs, as in "asignar a", since the text goes
// straight on to the property name.
std::string mensajeTipo(const std::string& accion, const std::string& propiedad, const std::string& objeto,
                        const std::string& tipo) {
    return "Intenta " + accion + " la propiedad '" + propiedad + "' " + "del objeto '" + objeto + "' " +
           "una variable que no es del tipo '" + tipo + "'";
}

// A property as the hot paths read it: its key folded and hashed once, its row, and its
// memory type.
struct Lectura {
    Lectura() = default;
    Lectura(const Lectura&) = delete;  // `clave` may point at `propia`
    Lectura& operator=(const Lectura&) = delete;

    // Filled only by the leerTipo that takes a name; a caller with a folded key of its own leaves
    // it empty, and clave then points at that caller's key, which must outlive this reading.
    std::optional<vb::FoldedKey> propia;
    // Null while no key has been folded. valorEn then finds nothing, and recuperar and asignar
    // fall back to the property name.
    const vb::FoldedKey* clave = nullptr;
    bool hallada = false;                            // the row was found and its type read
    const FilaConsulta* fila = nullptr;              // read from the row: null when taken from
    const PropiedadCompilada* compilada = nullptr;   // the row as loaded
    // Set by leerTipo only. Callers that fill a Lectura by hand pass the type separately and leave
    // this empty, so such a reading must not be given to vacio, which takes the type from here.
    std::string tipo;
};

// Finds the property's row and reads its memory type with one look-up. False when the
// property is not defined or its row cannot be read: the caller then asks by name, which
// reports the failure as it always did.
bool leerTipo(const clsDefinicionObjeto& definicion, const vb::FoldedKey& clave, Lectura& lectura) {
    // Set before any look-up so that it stays usable after a false result: the value can still be
    // sought by key in the instance even when the type had to be asked by name.
    lectura.clave = &clave;
    try {
        // Two things send this on to the raw row: no compiled row, as when Propiedades has changed
        // since loading, or a compiled row whose TIPO cell could not be read and was left empty.
        if (const PropiedadCompilada* c = definicion.propiedadCompilada(clave); c != nullptr && c->tipo) {
            lectura.compilada = c;
            lectura.tipo = *c->tipo;
            lectura.hallada = true;
            return true;
        }
        lectura.fila = definicion.filaPropiedad(clave);
        if (lectura.fila == nullptr) return false;
        lectura.tipo = definicion.strTipoMemoria(*lectura.fila);
        lectura.hallada = true;
        return true;
    } catch (...) {
        // The row may already be set when reading its type raises. Clearing both pointers keeps a
        // failed reading from passing on a half-read property; clave is left as it is.
        lectura.fila = nullptr;
        lectura.compilada = nullptr;
        return false;
    }
}

bool leerTipo(const clsDefinicionObjeto& definicion, std::string_view propiedad, Lectura& lectura) {
    try {
        // The folded key is built inside the reading itself, so the pointer stored by the other
        // leerTipo stays good for as long as the reading lives. If folding raises, clave is still
        // null and the caller goes by name.
        lectura.propia.emplace(propiedad);
    } catch (...) {
        return false;
    }
    return leerTipo(definicion, *lectura.propia, lectura);
}

// The instance's value of the property; null when the instance lacks it.
const vb::Variant* valorEn(const ValoresObjeto& instancia, const Lectura& lectura) {
    if (lectura.clave == nullptr) return nullptr;
    // Without the row as loaded there is no expected position, so the whole instance is searched
    // by key.
    if (lectura.compilada == nullptr) return instancia.find(*lectura.clave);
    // The position is exact only for an instance still in default order, because asignar puts each
    // written value at the end. With A, B, C, writing A gives B, C, A, and B, compiled at position
    // 1, now sits at 0.
    return instancia.findNear(*lectura.clave, lectura.compilada->posicion);  // where the defaults put it
}

// RecuperarValor once the memory type is known.
bool recuperar(const Lectura& lectura, std::string_view tipo, const std::string& objeto,
               std::string_view propiedad, vb::Variant& p_valor, const ValoresObjeto& p_Objeto) {
    // The type checked is that of the variable the caller passes in, not that of the stored value.
    // Callers must therefore give p_valor a value of the property's type beforehand; on a mismatch
    // it is left as it was.
    if (!tipoCoincide(tipo, p_valor)) {
        ui::msgBox(mensajeTipo("recuperar", std::string(propiedad), objeto, std::string(tipo)), ui::style::Information,
                   "Recuperar Valor");
        return false;
    }
    if (const vb::Variant* valor = valorEn(p_Objeto, lectura)) {
        p_valor = *valor;
        return true;
    }
    // Reached when the instance lacks the property or its key could not be folded. Asking by name
    // either finds the value or raises the error whose text is then shown.
    try {
        p_valor = p_Objeto.item(propiedad);
        return true;
    } catch (...) {
        ui::showFailure("Recuperar Valor", ui::describeCurrentException());
        return false;
    }
}

// Takes a 0-based part of the dotted version text: "4.12" gives 4 for index 0, 12 for index 1, and
// 0 for index 2, as the part is absent. A part that does not start with a number also counts as 0,
// by the rule of atoi.
std::int16_t parteVersion(int index) {
    const std::string version = TELVO_VERSION;
    const auto parts = vb::Split(version, ".");
    if (index >= static_cast<int>(parts.size())) return 0;
    return static_cast<std::int16_t>(std::atoi(parts[static_cast<std::size_t>(index)].c_str()));
}

}  // namespace

// Builds the mark that stands in a property for an XML variable of one declaration. Declaration 42
// with variable " nif " gives "($0042$NIF$)".
std::string MarcaVariableXML(std::int32_t p_lngDeclaracion, const std::string& p_strVariable) {
    // Widened to 64 bits before the sign is dropped, because the positive of -2147483648 does not
    // fit in 32 bits.
    std::string number = std::to_string(p_lngDeclaracion < 0 ? -static_cast<std::int64_t>(p_lngDeclaracion)
                                                              : p_lngDeclaracion);
    // Pads to at least four digits and leaves longer numbers whole, so 12345 stays as it is. The
    // sign goes in after the padding and does not count as a digit: -7 becomes "-0007".
    if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
    if (p_lngDeclaracion < 0) number.insert(0, "-");
    return "($" + number + "$" + vb::UCase(vb::Trim(p_strVariable)) + "$)";
}

const clsDefinicionObjeto* clsgestorObjetos::definicionSiExiste(const std::string& p_strObjeto) const {
    // The change count of Objetos goes along both when a definition is remembered and when it is
    // sought, since the pointer belongs to one state of the collection and must not be used after
    // a reload.
    if (const clsDefinicionObjeto* d = ultimas_.buscar(p_strObjeto, Objetos.changes())) return d;
    const clsDefinicionObjeto* d = Objetos.find(p_strObjeto);
    // Only hits are remembered. A missing name is looked up again each time, and nothing is shown
    // here: reporting is left to definicion.
    if (d != nullptr) ultimas_.recordar(p_strObjeto, Objetos.changes(), d);
    return d;
}

// Same look-up for callers that need the failure shown, under their own title. A null result means
// that the user has already been told, so callers just return their neutral value.
const clsDefinicionObjeto* clsgestorObjetos::definicion(const std::string& p_strObjeto,
                                                        std::string_view p_strTitulo) const {
    if (const clsDefinicionObjeto* d = definicionSiExiste(p_strObjeto)) return d;
    try {
        return &Objetos.item(p_strObjeto);  // raises what the missing object reports
    } catch (...) {
        ui::showFailure(std::string(p_strTitulo), ui::describeCurrentException());
        return nullptr;
    }
}

bool clsgestorObjetos::booCargarGestorObjetos(db::Database& p_Dtb, const std::string& p_strTabla) {
    // The index is emptied together with the definitions it refers to. Left over from an earlier
    // load, its numbers would make the same properties look like duplicates in booAgregarIndice.
    colIndicePartidas.clear();
    Objetos.clear();
    bool ok = true;
    try {
        auto lista = UTL_BAS::colConsultaDAO(
            p_Dtb, "SELECT DISTINCT [OBJETO] FROM " + db::bracketName(p_strTabla) + " ORDER BY [OBJETO]", 0, "", true);
        if (!lista) return false;
        // One object that fails does not stop the rest: it is reported, the result becomes false
        // and the loop goes on. An exception ends the load, but the objects added before it remain
        // in Objetos.
        for (const auto& fila : *lista) {
            const std::string nombre = fila.item("OBJETO");
            // The order by ORDEN matters beyond display, as it fixes the 1-based positions used by
            // strPropiedad and the order in which instances are filled with their defaults.
            auto filas = UTL_BAS::colConsultaDAO(p_Dtb,
                                                 "SELECT * FROM [" + p_strTabla + "] WHERE [OBJETO]=" +
                                                     db::quoteText(nombre) + " ORDER BY [ORDEN]",
                                                 0, "", true);
            if (!filas) {
                ui::msgBox("Error al recuperar las propiedades del objeto '" + nombre + "'.", ui::style::Information);
                ok = false;
                continue;
            }
            if (!booCrearDefinicionObjeto(nombre, *filas)) {
                ui::msgBox("Error al cargar el objeto '" + nombre + "'.", ui::style::OKOnly);
                ok = false;
            }
        }
    } catch (...) {
        ui::showFailure("Cargar Gestor Objetos", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

bool clsgestorObjetos::booCrearDefinicionObjeto(const std::string& p_strObjeto, ResultadoConsulta& p_Filas) {
    bool ok = true;
    clsDefinicionObjeto definition;
    definition.strNombre = p_strObjeto;
    try {
        for (auto& fila : p_Filas) {
            // Copied out before the row is moved into the definition, since the name is still
            // needed afterwards for the index.
            const std::string campo = fila.item("CAMPO");
            // A row that cannot be loaded ends the reading of this object, so the properties after
            // it are not defined.
            if (!definition.booCargarPropiedad(std::move(fila))) {
                ok = false;
                break;
            }
            // The partida can be asked for only once the row is in the definition. A repeated
            // number makes the result false but keeps the property, and the loop continues.
            if (!booAgregarIndice(p_strObjeto, campo, definition.lngPartida(campo))) ok = false;
        }
    } catch (...) {
        ui::showFailure("Crear Definicion Objeto", ui::describeCurrentException());
        ok = false;
    }
    try {
        // Done whether or not the rows loaded in full, so an object that failed halfway can still
        // be found by name with the properties read up to then. The definition is moved away and
        // must not be used after this.
        Objetos.add(std::move(definition), p_strObjeto);
    } catch (...) {
        ui::showFailure("Crear Definicion Objeto", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

bool clsgestorObjetos::booAgregarIndice(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                        std::int32_t p_lngPartida) {
    // Zero means that the property has no partida, so any number of properties may share it and
    // none of them enters the index.
    if (p_lngPartida == 0) return true;
    const std::string key = "K_" + std::to_string(p_lngPartida);
    // The index covers all objects, so a number has to be unique in the whole catalogue. If two
    // objects both use 27, the first keeps "K_27" and the second is reported and left out of the
    // index.
    if (colIndicePartidas.contains(key)) {
        ui::msgBox("Hay dos propiedades con el mismo número de partida '" + std::to_string(p_lngPartida) + "'",
                   ui::style::Information, "Agregar Indice");
        return false;
    }
    colIndicePartidas.add(EntradaIndicePartida{p_strObjeto, p_strPropiedad, p_lngPartida}, key);
    return true;
}

void clsgestorObjetos::ListaValores(const std::string& p_strObjeto, const ValoresObjeto& p_Valores,
                                    ListaValoresObjeto& p_Lista, const std::string& p_strIdioma) const {
    p_Lista.clear();
    const clsDefinicionObjeto* d = definicion(p_strObjeto, "Lista Valores");
    if (d == nullptr) return;
    // Positions count from 1, and the upper bound keeps the cast to 16 bits from overflowing, as
    // strPropiedad takes no larger position.
    for (long i = 1; i <= d->Propiedades.count() && i <= 32767; ++i) {
        EntradaListaValores entry;
        entry.PROPIEDAD = d->strPropiedad(static_cast<std::int16_t>(i));
        // A value that cannot be read is shown and its VALOR stays as the entry was created. The
        // entry is still added, so the list keeps one line per property walked.
        try {
            entry.VALOR = vb::Trim(p_Valores.item(entry.PROPIEDAD).toString());
        } catch (...) {
            ui::showFailure("Lista Valores", ui::describeCurrentException());
        }
        entry.DESCRIPCION = d->strDescripcion(entry.PROPIEDAD, p_strIdioma);
        p_Lista.add(std::move(entry));
    }
}

bool clsgestorObjetos::RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                      vb::Variant& p_valor, const ValoresObjeto& p_Objeto) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, "Recuperar Valor");
    if (d == nullptr) return false;
    Lectura lectura;
    // When the quick reading fails, the getter by name reports why, and the text it returns goes
    // into the type check. The reading must live until recuperar ends because its key may be held
    // inside it.
    const std::string tipo = leerTipo(*d, p_strPropiedad, lectura) ? lectura.tipo : d->strTipoMemoria(p_strPropiedad);
    return recuperar(lectura, tipo, p_strObjeto, p_strPropiedad, p_valor, p_Objeto);
}

// For callers that already hold the definition and a folded key, so neither is looked up or folded
// again. The object name serves here only for the messages.
bool clsgestorObjetos::RecuperarValor(const clsDefinicionObjeto& p_Definicion, const std::string& p_strObjeto,
                                      const vb::FoldedKey& p_Propiedad, vb::Variant& p_valor,
                                      const ValoresObjeto& p_Objeto) const {
    Lectura lectura;
    // The memory type read in place from the row as loaded.
    if (const PropiedadCompilada* c = p_Definicion.propiedadCompilada(p_Propiedad); c != nullptr && c->tipo) {
        // Does by hand what leerTipo would do, but passes the type by reference to the compiled
        // text instead of copying it into the reading.
        lectura.clave = &p_Propiedad;
        lectura.compilada = c;
        lectura.hallada = true;
        return recuperar(lectura, *c->tipo, p_strObjeto, p_Propiedad.given(), p_valor, p_Objeto);
    }
    const std::string tipo = leerTipo(p_Definicion, p_Propiedad, lectura)
                                 ? lectura.tipo
                                 : p_Definicion.strTipoMemoria(std::string(p_Propiedad.given()));
    return recuperar(lectura, tipo, p_strObjeto, p_Propiedad.given(), p_valor, p_Objeto);
}

namespace {

// AsignarValor once the memory type is known.
bool asignar(const Lectura& lectura, std::string_view tipo, const std::string& objeto, std::string_view propiedad,
             const vb::Variant& p_valor, ValoresObjeto& p_Objeto) {
    // Checked before the instance is touched, so a value of the wrong type leaves the old one in
    // place. A Long offered to a "CUR" property is refused, not converted.
    if (!tipoCoincide(tipo, p_valor)) {
        ui::msgBox(mensajeTipo("asignar a", std::string(propiedad), objeto, std::string(tipo)), ui::style::Information,
                   "Asignar Valor");
        return false;
    }
    try {
        // The value replaces the old one at the end of the instance.
        if (lectura.clave != nullptr)
            p_Objeto.replaceAtEnd(*lectura.clave, p_valor);
        else
            p_Objeto.replaceAtEnd(propiedad, p_valor);
        return true;
    } catch (...) {
        ui::showFailure("Asignar Valor", ui::describeCurrentException());
        return false;
    }
}

}  // namespace

bool clsgestorObjetos::AsignarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                    const vb::Variant& p_valor, ValoresObjeto& p_Objeto) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, "Asignar Valor");
    if (d == nullptr) return false;
    Lectura lectura;
    const std::string tipo = leerTipo(*d, p_strPropiedad, lectura) ? lectura.tipo : d->strTipoMemoria(p_strPropiedad);
    return asignar(lectura, tipo, p_strObjeto, p_strPropiedad, p_valor, p_Objeto);
}

bool clsgestorObjetos::AsignarValor(const clsDefinicionObjeto& p_Definicion, const std::string& p_strObjeto,
                                    const vb::FoldedKey& p_Propiedad, const vb::Variant& p_valor,
                                    ValoresObjeto& p_Objeto) const {
    Lectura lectura;
    const std::string tipo = leerTipo(p_Definicion, p_Propiedad, lectura)
                                 ? lectura.tipo
                                 : p_Definicion.strTipoMemoria(std::string(p_Propiedad.given()));
    return asignar(lectura, tipo, p_strObjeto, p_Propiedad.given(), p_valor, p_Objeto);
}

// The shortest way in, with no look-up of object or property. The caller must pass a row whose
// tipo was read, as it is dereferenced here without a test, and p_Propiedad must be the key of
// that same property.
bool clsgestorObjetos::AsignarValor(const PropiedadCompilada& p_Compilada, const std::string& p_strObjeto,
                                    const vb::FoldedKey& p_Propiedad, const vb::Variant& p_valor,
                                    ValoresObjeto& p_Objeto) const {
    Lectura lectura;
    lectura.clave = &p_Propiedad;
    lectura.compilada = &p_Compilada;
    lectura.hallada = true;
    return asignar(lectura, *p_Compilada.tipo, p_strObjeto, p_Propiedad.given(), p_valor, p_Objeto);
}

bool clsgestorObjetos::booCrearObjeto(const std::string& p_strObjeto, ValoresObjeto& p_Objeto) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, "Crear Objeto");
    // With an unknown object p_Objeto keeps its contents; it is emptied only once the definition
    // starts to fill it.
    return d != nullptr && d->booCrearObjeto(p_Objeto);
}

namespace {

// booVacio with the property already read.
bool vacio(const clsgestorObjetos& gestor, const std::string& p_strObjeto, const std::string& p_strPropiedad,
           const ValoresObjeto& p_Objeto, const Lectura& p_Lectura) {
    try {
        // The value read in place when the property and the instance's value were found.
        if (p_Lectura.hallada) {
            const std::string_view tipo = p_Lectura.tipo;
            using namespace std::string_view_literals;
            // Only these three types have an empty value that can be judged in place. For BOO and
            // unknown types the pointer stays null, and the part by name below decides.
            const vb::Variant* valor =
                tipo == "CUR"sv || tipo == "LNG"sv || tipo == "STR"sv ? valorEn(p_Objeto, p_Lectura) : nullptr;
            if (valor != nullptr) {
                if (tipo == "CUR"sv) return valor->toCurrency() == vb::Currency();
                if (tipo == "LNG"sv) return valor->toLong() == 0;
                const std::string* texto = valor->text();
                // Text counts as empty when it has nothing but spaces: "" and "   " are empty, "
                // a" is not. The stored text is searched directly when the variant holds one, and
                // converted otherwise.
                return (texto != nullptr ? *texto : valor->toString()).find_first_not_of(' ') == std::string::npos;
            }
        }
        const std::string tipo = gestor.strTipoMemoria(p_strObjeto, p_strPropiedad);
        vb::Variant valor = variableDeTipo(tipo);
        if (tipo == "CUR" || tipo == "LNG" || tipo == "STR") {
            // The result is not needed: if the value cannot be recovered, a box has been shown and
            // valor keeps its starting value, so the property then counts as empty.
            gestor.RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Objeto);
            if (tipo == "CUR") return valor.toCurrency() == vb::Currency();
            if (tipo == "LNG") return valor.toLong() == 0;
            return vb::Trim(valor.toString()).empty();
        }
        // False is a proper answer for a yes/no property, so a BOO is never taken as empty.
        if (tipo == "BOO") return false;
        ui::msgBox("La propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto + "' tiene un tipo desconocido '" +
                       tipo + "'",
                   ui::style::Information, "Gestor de Objetos");
    } catch (...) {
        ui::showFailure("Comprobar campo vacío", ui::describeCurrentException());
    }
    // Reached for an unknown type or after an exception, both already shown. The property then
    // counts as not empty.
    return false;
}

}  // namespace

bool clsgestorObjetos::booVacio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                const ValoresObjeto& p_Objeto) const {
    Lectura lectura;
    try {
        // Looks the object up without a message, because the path by name inside vacio reports a
        // missing one and the user would otherwise be told twice. The result of leerTipo is kept
        // in lectura.hallada.
        if (const clsDefinicionObjeto* d = definicionSiExiste(p_strObjeto)) leerTipo(*d, p_strPropiedad, lectura);
    } catch (...) {
        lectura.clave = nullptr;  // the path by name reports it
        lectura.hallada = false;
    }
    return vacio(*this, p_strObjeto, p_strPropiedad, p_Objeto, lectura);
}

bool clsgestorObjetos::booContador(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                   const ValoresObjeto&, std::string& p_strKey) const {
    const std::int32_t contador = lngContador(p_strObjeto, p_strPropiedad);
    // A contador of 0 means that there is none, and p_strKey is then left as it was. A contador of
    // 15 gives "K_15", the same form as the compiled claveContador.
    if (contador == 0) return false;
    p_strKey = "K_" + std::to_string(contador);
    return true;
}

vb::Variant clsgestorObjetos::varValorDefecto(const std::string& p_strObjeto, const std::string& p_strPropiedad) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, "Valor Por defecto de una Propiedad");
    return d ? d->varValorDefecto(p_strPropiedad) : vb::Variant();
}

// True means there is an error: the property is mandatory and its value is empty. It follows from
// vacio that a mandatory BOO never gives one.
bool clsgestorObjetos::booErrorDatoObligatorio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                               const ValoresObjeto& p_Objeto) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, "Comprobar campo vacío");
    if (d == nullptr) return false;
    Lectura lectura;
    if (!leerTipo(*d, p_strPropiedad, lectura))
        return d->booObligatorio(p_strPropiedad) && booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
    bool obligatorio = false;
    try {
        // The flag comes from the compiled row if it was read there, else from the raw row, else
        // by name. A reading taken from the compiled row has no fila, which is why the row may
        // have to be looked up here.
        if (lectura.compilada != nullptr && lectura.compilada->obligatorio)
            obligatorio = *lectura.compilada->obligatorio;
        else if (const FilaConsulta* fila = lectura.fila ? lectura.fila : d->filaPropiedad(*lectura.clave))
            obligatorio = d->booObligatorio(*fila);
        else
            obligatorio = d->booObligatorio(p_strPropiedad);
    } catch (...) {
        obligatorio = d->booObligatorio(p_strPropiedad);  // reports the unreadable cell
    }
    // Emptiness is judged only for mandatory properties, so an optional one causes no messages.
    // The same reading is passed on, which saves a second look-up of the property.
    return obligatorio && vacio(*this, p_strObjeto, p_strPropiedad, p_Objeto, lectura);
}

// Writes a getter that finds the object and hands over to the definition's method of the same
// name. The title is for the box about a missing object, in which case porDefecto is returned. A
// result of 0, false or empty text therefore does not by itself tell a missing object from a cell
// holding that value.
#define TELVO_METADATO(tipo, nombre, tituloObjeto, porDefecto)                                          \
    tipo clsgestorObjetos::nombre(const std::string& p_strObjeto, const std::string& p_strPropiedad) const { \
        const clsDefinicionObjeto* d = definicion(p_strObjeto, tituloObjeto);                           \
        return d ? d->nombre(p_strPropiedad) : porDefecto;                                              \
    }

TELVO_METADATO(bool, booAdmiteNegativo, "Comprobar Admite Negativos", false)
TELVO_METADATO(std::int32_t, lngContadorAlternativo, "Contador", 0)
TELVO_METADATO(std::string, strTipoExterno, "Tipo externo", std::string())
TELVO_METADATO(std::string, strTipoSalida, "Tipo salida", std::string())
TELVO_METADATO(std::string, strModalidad, "Modalidad", std::string())
TELVO_METADATO(std::string, strTag, "TAG", std::string())
TELVO_METADATO(bool, booSubPartida, "SubPartida", false)
TELVO_METADATO(std::int32_t, lngContador, "Contador", 0)
TELVO_METADATO(std::int32_t, lngPartida, "Partida", 0)
TELVO_METADATO(std::int32_t, intDecimales, "Decimales", 0)
TELVO_METADATO(std::string, strTipoDato, "Tipo Dato", std::string())
TELVO_METADATO(std::int32_t, lngNumero, "Numero", 0)
TELVO_METADATO(std::int32_t, lngLongitudExterna, "Longitud externa", 0)
TELVO_METADATO(std::int32_t, lngLongitudSalida, "Longitud salida", 0)
#undef TELVO_METADATO

std::string clsgestorObjetos::strTipoMemoria(const std::string& p_strObjeto, const std::string& p_strPropiedad) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, "Tipo");
    if (d == nullptr) return std::string();
    Lectura lectura;
    // Must not go through vacio or RecuperarValor, as vacio itself calls this method when its own
    // quick reading is of no use.
    return leerTipo(*d, p_strPropiedad, lectura) ? lectura.tipo : d->strTipoMemoria(p_strPropiedad);
}

std::string clsgestorObjetos::strDescripcion(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                             const std::string& p_strIdioma) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, "Obtener Descripción");
    return d ? d->strDescripcion(p_strPropiedad, p_strIdioma) : std::string();
}

std::int16_t clsgestorObjetos::VersionMajor() const { return parteVersion(0); }
std::int16_t clsgestorObjetos::VersionMinor() const { return parteVersion(1); }
std::int16_t clsgestorObjetos::VersionRevision() const { return parteVersion(2); }
std::string clsgestorObjetos::VersionPath() const { return os::programFolder().string(); }

void clsgestorObjetos::ObtenerListaPropiedades(const std::string& p_strObjeto, ListaNombres& p_Lista) const {
    const clsDefinicionObjeto* d = definicion(p_strObjeto, "Obtener Lista Propiedades");
    // An unknown object leaves p_Lista as the caller passed it.
    if (d != nullptr) d->ObtenerListaPropiedades(p_Lista);
}

void clsgestorObjetos::MostrarValoresObjeto(const std::string& p_strRuta, const ValoresObjeto& p_Valores,
                                            const std::string& p_strObjeto) const {
    // Writing this listing is a best effort: whatever goes wrong, from an unknown folder to a
    // value that cannot be turned into text, ends it silently and the caller is not told.
    try {
        ListaNombres nombres;
        // The names come from the definition, so the lines follow catalogue order even when
        // assignments have moved values within the instance. An unknown object gives no names and
        // thus an empty text.
        if (const clsDefinicionObjeto* d = Objetos.find(p_strObjeto)) d->ObtenerListaPropiedades(nombres);
        std::string text;
        for (const auto& nombre : nombres) {
            const vb::Variant* valor = p_Valores.find(nombre);
            // The listing stops at the first property that the instance lacks; the ones after it
            // are not written even if present.
            if (valor == nullptr) break;
            text += nombre + "=" + valor->toString() + "\r\n";
        }
        const auto bytes = vb::encode(text, vb::CodePage::Windows1252);
        // Text that cannot be expressed in Windows-1252 leaves no new file.
        if (!bytes) return;
        os::writeFileAtomically(os::fs::path(p_strRuta) / ("QVD_" + p_strObjeto + ".TXT"), *bytes);
    } catch (...) {
    }
}

bool clsgestorObjetos::booObtenerObjetoyPropiedadPorPartida(std::int32_t p_lngPartida, std::string& p_strObjeto,
                                                            std::string& p_strPropiedad) const {
    // Both results are emptied first, so after a false neither holds a name from an earlier call.
    // Partida 0 is not found here, as booAgregarIndice does not store it.
    p_strObjeto.clear();
    p_strPropiedad.clear();
    const EntradaIndicePartida* entry = colIndicePartidas.find("K_" + std::to_string(p_lngPartida));
    if (entry == nullptr) return false;
    p_strObjeto = entry->OBJETO;
    p_strPropiedad = entry->PROPIEDAD;
    return true;
}

bool clsgestorObjetos::booExisteNumeroPartida(std::int32_t p_lngPartida) const {
    return colIndicePartidas.contains("K_" + std::to_string(p_lngPartida));
}

bool clsgestorObjetos::booObtenerMAC_IMP(const ValoresObjeto& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                                         MAC& p_MAC_IMP, bool p_booUtilizarContadorAlternativo,
                                         const std::string& p_strIdioma) const {
    const clsDefinicionObjeto* d = definicion(p_strNombreObjeto, "Obtener MAC_IMP");
    return d != nullptr && d->booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, p_strIdioma);
}

bool clsgestorObjetos::booObtenerMAC_FIC(const ValoresObjeto& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                                         MAC& p_MAC_FIC, const vb::Variant& p_booUtilizarContadorAlternativo) const {
    const clsDefinicionObjeto* d = definicion(p_strNombreObjeto, "Obtener MAC_FIC");
    if (d == nullptr) return false;
    bool alternativo = false;
    try {
        // The flag arrives as a variant and its conversion may raise. That is shown and ends the
        // call before p_MAC_FIC is touched.
        alternativo = p_booUtilizarContadorAlternativo.toBoolean();
    } catch (...) {
        ui::showFailure("Obtener MAC_FIC", ui::describeCurrentException());
        return false;
    }
    return d->booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, alternativo);
}

bool clsgestorObjetos::booObtenerTablaPartidas(const ValoresObjeto& p_ValoresObjeto,
                                               const std::string& p_strNombreObjeto, TablaPartidas& p_TablaPartidas,
                                               const bool& p_booTexto) const {
    const clsDefinicionObjeto* d = definicion(p_strNombreObjeto, "Obtener Tabla de Partidas");
    return d != nullptr && d->booObtenerTablaPartidas(p_ValoresObjeto, p_TablaPartidas, p_booTexto);
}

bool clsgestorObjetos::booCopiarObjeto(const std::string& p_strObjeto, const ValoresObjeto& p_ObjOrigen,
                                       ValoresObjeto& p_objDestino) const {
    const std::string titulo = "Copiar Objeto";
    // Emptied before anything is checked, so the destination loses its contents even when the
    // object is unknown. Origin and destination must be different instances, or the values to copy
    // would be gone.
    p_objDestino.clear();
    if (!Objetos.contains(p_strObjeto)) {
        ui::showFailure(titulo, vb::runtimeErrorText(vb::err::InvalidCall));
        ui::msgBox("No se encuentra el objeto '" + p_strObjeto + "' en la lista de objetos.", ui::style::OKOnly);
        return false;
    }
    try {
        // The defaults go in first, so a property that cannot be recovered or assigned below keeps
        // its default and the copy still has its place for it.
        booCrearObjeto(p_strObjeto, p_objDestino);
        ListaNombres nombres;
        ObtenerListaPropiedades(p_strObjeto, nombres);
        for (const auto& nombre : nombres) {
            const std::string tipo = vb::UCase(vb::Trim(strTipoMemoria(p_strObjeto, nombre)));
            if (tipo == "LNG" || tipo == "CUR" || tipo == "BOO" || tipo == "STR") {
                // Gives the variable the type that RecuperarValor checks for.
                vb::Variant valor = variableDeTipo(tipo);
                // Each assignment moves its value to the end, and the walk follows the definition,
                // so a full copy ends in catalogue order again: A, B, C becomes B, C, A, then C,
                // A, B, then A, B, C.
                if (RecuperarValor(p_strObjeto, nombre, valor, p_ObjOrigen))
                    AsignarValor(p_strObjeto, nombre, valor, p_objDestino);
            } else {
                // A type outside the four is shown and skipped, and the walk goes on with the next
                // property.
                ui::msgBox("La propiedad '" + nombre + "' del objeto '" + p_strObjeto + "' tiene un tipo no tratable '" +
                               tipo + "'.",
                           ui::style::Information, titulo);
            }
        }
        return true;
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        return false;
    }
}

bool clsgestorObjetos::booAgregarObjeto_Col(const std::string& p_strObjeto, const DatosObjetos& p_colObjetosOrigen,
                                            DatosObjetos& p_colObjetosDestino) const {
    const std::string titulo = "Agregar Objeto";
    const ValoresObjeto* origen = p_colObjetosOrigen.find(p_strObjeto);
    if (origen == nullptr) {
        ui::showFailure(titulo, vb::runtimeErrorText(vb::err::InvalidCall));
        ui::msgBox("No se encuentra el objeto '" + p_strObjeto + "' en la colección origen de objetos.\r\n" +
                       "Compruebe que lo ha insertado con la clave correspondiente: '" + p_strObjeto + "'",
                   ui::style::Information, titulo);
        return false;
    }
    // The copy is built apart and moved in only when complete, so a failed copy adds nothing to
    // the destination.
    ValoresObjeto copia;
    if (!booCopiarObjeto(p_strObjeto, *origen, copia)) return false;
    try {
        p_colObjetosDestino.add(std::move(copia), p_strObjeto);
        return true;
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        ui::msgBox("No se puedo agregar el objeto '" + p_strObjeto + "' a la colección destino de objetos.\r\n" +
                       "Compruebe que no le ha agregado antes.",
                   ui::style::Information, titulo);
        return false;
    }
}

bool clsgestorObjetos::booAgregarObjetos(DatosObjetos& p_colDestino) const {
    bool ok = true;
    // Goes through all the definitions even after a failure, and the instances already added stay.
    // The destination is not emptied first, so a name it already holds may clash.
    for (const auto& d : Objetos) {
        ValoresObjeto instancia;
        if (d.booCrearObjeto(instancia)) {
            try {
                p_colDestino.add(std::move(instancia), d.strNombre);
            } catch (...) {
                ui::showFailure("Agregar Objetos", ui::describeCurrentException());
                ok = false;
            }
        } else {
            ui::msgBox("No se pudo crear la definición del objeto '" + d.strNombre + "'.");
            ok = false;
        }
    }
    return ok;
}

std::string clsgestorObjetos::strNombreObjeto(std::int32_t p_lngNum) const {
    // Positions count from 1, in the order the objects were added, which for a catalogue load is
    // by name. Any number outside the range gives an empty text without a message.
    if (p_lngNum < 1 || p_lngNum > Objetos.count()) return {};
    return Objetos.item(p_lngNum).strNombre;
}

std::optional<ListaCamposXML> clsgestorObjetos::colObtenerCamposVariableXML(const std::string& p_strObjeto) const {
    const std::string titulo = "colObtenerCamposVariableXML";
    // The name is trimmed and upper-cased before the look-up, which the other methods here leave
    // to the caller.
    const clsDefinicionObjeto* d = Objetos.find(vb::UCase(vb::Trim(p_strObjeto)));
    if (d == nullptr) {
        ui::showFailure(titulo, vb::runtimeErrorText(vb::err::InvalidCall));
        ui::msgBox("No se pudo recuperar la definición del objeto '" + p_strObjeto + "'.");
        return std::nullopt;
    }
    try {
        ListaCamposXML lista;
        for (const auto& fila : d->Propiedades) {
            // Properties with no XML variable are left out. An object with none gives an empty
            // list, which is a success, unlike the nullopt returned on failure.
            const std::string& variable = fila.item("VAR_XML");
            if (!variable.empty()) lista.add(CampoVariableXML{fila.item("CAMPO"), variable});
        }
        return lista;
    } catch (...) {
        ui::showFailure(titulo, ui::describeCurrentException());
        return std::nullopt;
    }
}

bool clsgestorObjetos::booAsignarVariablesXML(const std::string& p_strObjeto, std::int32_t p_lngDeclaracion,
                                              ValoresObjeto& p_colObjeto) const {
    const auto lista = colObtenerCamposVariableXML(p_strObjeto);
    if (!lista) {
        ui::msgBox("No se pudo recuperar la lista de campos variable XML");
        return false;
    }
    bool ok = true;
    for (const auto& campo : *lista) {
        try {
            // The mark is a text, so a property of type CUR, BOO or LNG refuses it with a box from
            // asignar and keeps its value. One that accepts it has its value replaced at the end
            // of the instance.
            AsignarValor(p_strObjeto, campo.CAMPO, vb::Variant(MarcaVariableXML(p_lngDeclaracion, campo.VAR_XML)),
                         p_colObjeto);
        } catch (...) {
            ui::showFailure("booAsignarVariablesXML", ui::describeCurrentException());
            ok = false;
        }
    }
    return ok;
}
