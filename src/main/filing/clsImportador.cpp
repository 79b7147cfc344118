/*
 * Turns the records read by the import wizard into declarant (RETENEDOR) and recipient (PERCEPTOR)
 * objects, checks them into the wizard's error tree and stores them. booValidar and booImportar
 * each build the objects anew from the record, through ObtenerObjetoDesdeMAC and the DarFormato
 * methods, so what one pass must tell the next has to be in the record or in a member. Storing
 * runs between booIniciarImportacion, which opens a transaction, and booTerminarImportacion, which
 * closes it; once booAlmacenFallido is set, booImportar refuses further records. Apart from this,
 * booRecuperarResumen finds a form-110 database and adds its amounts into the monthly fields of
 * DEC_190.
 */
#include "main/filing/clsImportador.h"

#include <vector>

#include "common/UTL_COL.h"
#include "common/UTL_FIC.h"
#include "common/UTL_FINI.h"
#include "common/UTL_FOR.h"
#include "filing/errortree/clsArbolErrores.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPerceptor.h"
#include "main/model/clsRetenedor.h"
#include "platform/db/Database.h"
#include "platform/db/JetErrors.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "tools/import/clsGestorMarImpTLV.h"

namespace {

// Runs one step of a procedure: a raise is shown under the title and marks the procedure failed.
class Pasos {
public:
    explicit Pasos(std::string titulo) : titulo_(std::move(titulo)) {}
    // Goes false at the first failed step and is not set back by later ones. Later steps still run
    // unless the caller tests it, and callers also clear it by hand for a failure that raised
    // nothing.
    bool ok = true;
    long lngError = 0;  // the number of the last raise
    template <class F>
    void operator()(F&& cuerpo) {
        try {
            cuerpo();
        } catch (const vb::Error& e) {
            fallo(e.number());
        } catch (...) {
            // An exception that carries no runtime number is recorded as 0, which also replaces
            // the number of an earlier raise.
            fallo(0);
        }
    }

private:
    void fallo(long numero) {
        ui::showFailure(titulo_, ui::describeCurrentException());
        ok = false;
        lngError = numero;
    }
    std::string titulo_;
};

// Runs `cuerpo`; a raise gives false and is shown nowhere.
template <class F>
bool sinMensaje(F&& cuerpo) {
    try {
        return cuerpo();
    } catch (...) {
        return false;
    }
}

std::string texto(const ValoresObjeto& p_Objeto, const char* p_strPropiedad) {
    return p_Objeto.item(p_strPropiedad).toString();
}

// The key under which a record's values hold the property's field.
std::string ClaveContador(const clsgestorObjetos& p_Objetos, const std::string& p_strObjeto,
                          const std::string& p_strPropiedad) {
    // A property whose counter is 103 is looked for under "K_103".
    return "K_" + std::to_string(p_Objetos.lngContador(p_strObjeto, p_strPropiedad));
}

// Passed to strFormatearNombre as the NIF when a contact or presenter name is formatted, in place
// of one taken from the record.
const std::string NifContactoRetenedor = "00000002W";
const std::string NifContactoPresentador = "00000001R";

// The month of a period code of forms 110/111: "1M".."12M" the month, "1T".."4T" the last month
// of the quarter; 0 for any other code.
int MesDelPeriodo(const std::string& p_strPeriodo) {
    // The two arrays pair by position: "3T" is at index 14, where meses holds 9. A new code needs
    // an entry in both and a higher loop bound. The comparison is exact, so "1m" or "01M" gives 0.
    static const char* const codigos[] = {"1M", "2M", "3M", "4M",  "5M",  "6M",  "7M", "8M",
                                          "9M", "10M", "11M", "12M", "1T", "2T", "3T", "4T"};
    static const int meses[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 6, 9, 12};
    for (int i = 0; i < 16; ++i)
        if (p_strPeriodo == codigos[i]) return meses[i];
    return 0;
}

}  // namespace

std::string clsImportador::strMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero) {
    return TELVO_MAIN::strObtenerMensaje(s.Modelo.GestorMensajes, p_strGrupo, p_lngNumero, strIdioma);
}

// ---- objects from imported records

bool clsImportador::ObtenerObjetoDesdeMAC(const MAC& p_MAC, ValoresObjeto& p_Objeto, const std::string& p_strObjeto) {
    // Each property is its own step: a value that cannot be converted is shown and costs only that
    // property. The others are still filled, and the method answers false at the end.
    Pasos paso("Obtener Objeto desde MAC");
    const clsgestorObjetos& objetos = s.Modelo.GestorObjetos;
    ListaNombres propiedades;
    paso([&] { objetos.ObtenerListaPropiedades(p_strObjeto, propiedades); });
    for (const std::string& propiedad : propiedades)
        paso([&] {
            // No key means the record says nothing about the property, which keeps the value it
            // had when the object was created. A key with a blank value does count and is
            // assigned.
            const std::string* valor = p_MAC.find(ClaveContador(objetos, p_strObjeto, propiedad));
            if (!valor) return;
            const std::string tipo = objetos.strTipoMemoria(p_strObjeto, propiedad);
            if (tipo == "CUR") {
                vb::Currency importe;
                // Amounts tagged "IMP" have a file notation of their own, read by curFic_VAL; the
                // rest are plain decimal text.
                if (objetos.strTag(p_strObjeto, propiedad) == "IMP") {
                    importe = UTL_FOR::curFic_VAL(*valor, "E");
                } else {
                    // A file's amounts are written with "." whatever the regional settings.
                    const std::string limpio = vb::Trim(*valor);
                    // Blank text counts as 0 and "12.50" is read as twelve and a half; text that
                    // is no number raises and is reported as a failed step.
                    auto leido = vb::Currency::parse(limpio.empty() ? "0" : limpio, '.');
                    if (!leido) vb::raise(vb::err::TypeMismatch);
                    importe = *leido;
                }
                modelo::Asignar(s.Modelo, p_strObjeto, propiedad, importe, p_Objeto);
            } else if (tipo == "STR") {
                modelo::Asignar(s.Modelo, p_strObjeto, propiedad, *valor, p_Objeto);
            } else if (tipo == "LNG") {
                // Val reads the leading number, so "12AB" gives 12 and text without one gives 0. A
                // property of any type other than these three is left as it was.
                modelo::Asignar(s.Modelo, p_strObjeto, propiedad, vb::Variant(vb::Val(*valor)).toLong(), p_Objeto);
            }
        });
    return paso.ok;
}

bool clsImportador::DarFormatoRetenedor(const MAC& p_MAC, DatosObjetos& p_Objetos, bool p_booDosValores) {
    Pasos paso("Dar Formato Retenedor");
    ValoresObjeto& retenedor = p_Objetos.item("RETENEDOR");
    auto asignar = [&](const char* propiedad, const vb::Variant& valor) {
        modelo::Asignar(s.Modelo, "RETENEDOR", propiedad, valor, retenedor);
    };
    // The short form of the record holds just the NIF and the name, taken by position. No contact
    // or declaration type is derived for it.
    if (p_booDosValores) {
        std::string nif;
        paso([&] {
            nif = p_MAC.item(1);
            asignar("NIF", nif);
        });
        paso([&] { asignar("NOMBRE", TELVO_MAIN::strFormatearNombre(vb::Trim(p_MAC.item(2)), nif)); });
        return paso.ok;
    }
    std::string nif, nombre, contacto;
    paso([&] { nif = texto(retenedor, "NIF"); });
    // The contact is formatted before the name and both are kept, because the next step compares
    // the formatted texts: raw ones could differ only in how they were written.
    paso([&] {
        contacto = TELVO_MAIN::strFormatearNombre(texto(retenedor, "NOM_CONTACTO"), NifContactoRetenedor);
        asignar("NOM_CONTACTO", contacto);
    });
    paso([&] {
        nombre = TELVO_MAIN::strFormatearNombre(texto(retenedor, "NOMBRE"), nif);
        asignar("NOMBRE", nombre);
    });
    paso([&] {
        // "R" when the contact is the declarant itself, which needs no query; otherwise "P" when
        // it equals the stored presenter, and "O" when it equals neither.
        std::string tipo = "R";
        if (nombre != contacto) {
            std::string presentador;
            // A separate step runner, so that a failed read of the presenter is shown but does not
            // abandon the step around it: the type is still derived, from the declarant's name,
            // and the whole method answers false.
            Pasos lectura("Dar Formato Retenedor");
            lectura([&] {
                ResultadoConsulta filas;
                if (!s.Modelo.BDEscritura.booRecuperarDatosSQL("SELECT NOM_CONTACTO FROM PRESENTADOR", filas, false) ||
                    filas.empty())
                    db::raiseJet(db::jet::NoCurrentRecord);
                // Row 1, column 1: these collections count from 1.
                presentador = filas.item(1).item(1);
            });
            if (!lectura.ok) {
                paso.ok = false;
                presentador = TELVO_MAIN::strFormatearNombre(nombre, NifContactoPresentador);
            }
            tipo = TELVO_MAIN::strFormatearNombre(presentador, NifContactoPresentador) == contacto ? "P" : "O";
        }
        asignar("TIPO_CONTACTO", tipo);
    });
    paso([&] {
        const ValoresObjeto& otros = p_Objetos.item("OTROS");
        // Complementary is tested first, so a record with both marks gives "C"; with neither it
        // gives "N".
        asignar("TIPO", texto(otros, "COMPLEMENTARIA") == "C"  ? "C"
                        : texto(otros, "SUSTITUTIVA") == "S" ? "S"
                                                             : "N");
    });
    return paso.ok;
}

bool clsImportador::DarFormatoPerceptor(DatosObjetos& p_Objetos, bool& p_booRepresentante) {
    Pasos paso("Dar Formato Perceptor");
    p_booRepresentante = false;
    ValoresObjeto& perceptor = p_Objetos.item("PERCEPTOR");
    const ValoresObjeto& registro = p_Objetos.item("REG_PERCEPTOR");
    auto asignar = [&](const std::string& propiedad, const vb::Variant& valor) {
        modelo::Asignar(s.Modelo, "PERCEPTOR", propiedad, valor, perceptor);
    };
    paso([&] {
        const std::string nifPer = texto(registro, "NIF_PER"), nifRep = texto(registro, "NIF_REP");
        // With neither NIF the recipient's NIF is not assigned here; booValidar rejects the record
        // when it finds it blank.
        if (vb::Trim(nifPer).empty() && vb::Trim(nifRep).empty()) return;
        std::string nif, propiedadNombre, codRep = "0";
        // The recipient's own NIF wins over the representative's. With it COD_REP is "0", even
        // when MARCA_REP is "S" and the name goes to NOMBRE_REP. With NIF_REP alone COD_REP is
        // "1", and the name goes to NOMBRE_REP too.
        if (!vb::Trim(nifPer).empty()) {
            nif = nifPer;
            p_booRepresentante = vb::UCase(vb::Trim(texto(perceptor, "MARCA_REP"))) == "S";
            propiedadNombre = p_booRepresentante ? "NOMBRE_REP" : "NOMBRE";
        } else {
            nif = nifRep;
            propiedadNombre = "NOMBRE_REP";
            codRep = "1";
            p_booRepresentante = true;
        }
        asignar("NIF", nif);
        asignar(propiedadNombre, TELVO_MAIN::strFormatearNombre(texto(registro, "NOMBRE"), nif));
        asignar("COD_REP", codRep);
    });
    paso([&] {
        const std::string codigo = texto(registro, "PROVINCIA_COD");
        std::int32_t numero = vb::Variant(vb::Val(codigo)).toLong();
        std::string provincia;
        bool correcta = false;
        // When the list of provinces is not loaded, correcta stays false: the code is kept as read
        // and the province name is left blank.
        if (const ListaCodigos* provincias = s.Modelo.Listas.find("PROVINCIAS"))
            s.Modelo.GesVal190.booValidarProvincia(*provincias, provincia, correcta, strIdioma, numero, true);
        asignar("PROVINCIA_COD", codigo);
        asignar("PROVINCIA", correcta ? provincia : std::string());
    });
    // The record gives sign and amount apart: sign "N" with 150 becomes -150. Run this once per
    // object, since a second pass would turn the amount positive again.
    for (const auto& [signo, importe] : {std::pair{"SIGNO_PERC_INT", "IMP_PERC_INT"}, {"SIGNO_PERC_ESP", "VAL_PERC_ESP"}})
        paso([&, signo = signo, importe = importe] {
            if (vb::UCase(vb::Trim(texto(perceptor, signo))) == "N")
                asignar(importe, -perceptor.item(importe).toCurrency());
        });
    return paso.ok;
}

bool clsImportador::booObjetosRetenedor(const MAC& p_MAC, DatosObjetos& p_Objetos) {
    ValoresObjeto retenedor;
    s.Modelo.GestorObjetos.booCrearObjeto("RETENEDOR", retenedor);
    // Exactly two values mark the short record. It is not read by property keys and gets no OTROS
    // object, so code that needs OTROS must first rule this form out.
    const bool dosValores = p_MAC.count() == 2;
    bool ok = true;
    if (!dosValores) ok = ObtenerObjetoDesdeMAC(p_MAC, retenedor, "RETENEDOR");
    p_Objetos.add(std::move(retenedor), "RETENEDOR");
    if (!dosValores) {
        ValoresObjeto otros;
        s.Modelo.GestorObjetos.booCrearObjeto("OTROS", otros);
        // The call stands before "&& ok" so that OTROS is filled even when the declarant's own
        // fields failed; the return below is ordered for the same reason.
        ok = ObtenerObjetoDesdeMAC(p_MAC, otros, "OTROS") && ok;
        p_Objetos.add(std::move(otros), "OTROS");
    }
    return DarFormatoRetenedor(p_MAC, p_Objetos, dosValores) && ok;
}

// Gives the properties for which the record has a key, blank values included. ConservarPersona
// leaves these alone, so a blank in the record replaces what was stored.
std::set<std::string> clsImportador::PropiedadesLlevadas(const MAC& p_MAC, const std::string& p_strObjeto) {
    const clsgestorObjetos& objetos = s.Modelo.GestorObjetos;
    ListaNombres propiedades;
    objetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
    std::set<std::string> llevadas;
    for (const std::string& propiedad : propiedades)
        if (p_MAC.find(ClaveContador(objetos, p_strObjeto, propiedad))) llevadas.insert(propiedad);
    return llevadas;
}

std::set<std::string> clsImportador::LlevadasRetenedor(const MAC& p_MAC) {
    if (p_MAC.count() == 2) return {"NIF", "NOMBRE"};
    return PropiedadesLlevadas(p_MAC, "RETENEDOR");
}

std::set<std::string> clsImportador::LlevadasPerceptor(const MAC& p_MAC, const DatosObjetos& p_Objetos,
                                                       bool p_booRepresentante) {
    std::set<std::string> llevadas = PropiedadesLlevadas(p_MAC, "PERCEPTOR");
    const std::set<std::string> registro = PropiedadesLlevadas(p_MAC, "REG_PERCEPTOR");
    const ValoresObjeto& valores = p_Objetos.item("REG_PERCEPTOR");
    if (!vb::Trim(texto(valores, "NIF_PER")).empty() || !vb::Trim(texto(valores, "NIF_REP")).empty()) {
        // NIF, COD_REP, the name and the province are derived from REG_PERCEPTOR, so a search of
        // the PERCEPTOR keys alone could miss them. Left out of the set, they would be overwritten
        // with the stored row's values.
        llevadas.insert({"NIF", "COD_REP"});
        // Must choose the same property as DarFormatoPerceptor, which is why the flag it returned
        // is passed in.
        if (registro.count("NOMBRE")) llevadas.insert(p_booRepresentante ? "NOMBRE_REP" : "NOMBRE");
    }
    if (registro.count("PROVINCIA_COD")) llevadas.insert({"PROVINCIA_COD", "PROVINCIA"});
    return llevadas;
}

// Fills the properties the record does not carry from the stored row, so that storing the object
// does not blank them. The row is read through a separate collection, and only the listed
// properties are taken from it; what the record gave stays.
bool clsImportador::ConservarPersona(const std::string& p_strConexion, const std::string& p_strObjeto,
                                     const std::set<std::string>& p_Llevadas, ValoresObjeto& p_Instancia) {
    ServiciosModelo& m = s.Modelo;
    ListaNombres propiedades;
    std::vector<std::string> conservadas;
    m.GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
    // A property without a column in this connection is skipped, as the row has nothing to give
    // for it.
    for (const std::string& propiedad : propiedades)
        if (!p_Llevadas.count(propiedad) &&
            !m.GestorConexSQL.strNombreCampoBas(p_strConexion, p_strObjeto, propiedad).empty())
            conservadas.push_back(propiedad);
    if (conservadas.empty()) return true;  // the record gives every column: nothing to read
    DatosObjetos guardada;
    guardada.add(p_Instancia, p_strObjeto);
    switch (TELVO_MAIN::LeerFilaConexion(p_strConexion, guardada, m.GestorConexSQL, m.GestorObjetos, m.BDEscritura)) {
        case TELVO_MAIN::FilaLeida::Ninguna: return true;  // a new row takes what the record gives
        // The caller must not store after this: the object still lacks the values of the row that
        // could not be read.
        case TELVO_MAIN::FilaLeida::Fallida: return false;
        case TELVO_MAIN::FilaLeida::Copiada: break;
    }
    const ValoresObjeto& fila = guardada.item(p_strObjeto);
    for (const std::string& propiedad : conservadas)
        modelo::Asignar(m, p_strObjeto, propiedad, fila.item(propiedad), p_Instancia);
    return true;
}

// ---- checking

bool clsImportador::booAgregarErrores(clsArbolErrores& p_Arbol, const std::string& p_strClave,
                                      clsListaErrores& p_Lista) {
    vb::Collection<TELVO_MAIN::TextosError> entradas;
    // Without the texts nothing is added to the tree; booValidar has by then already counted the
    // record as erroneous.
    if (!TELVO_MAIN::booObtenerColeccion(p_Lista, *s.Modelo.GestorErrores, strIdioma, entradas)) return false;
    p_Arbol.AgregarColeccionErrores(p_strClave, entradas);
    return true;
}

// True for a recipient of key "A" or "M" with a positive IMP_PERC_INT and no GAS_SEG_SOC. With key
// "A", 1000 paid and 0 in expenses, an EJ_DEVENGO of 0 or 2006 gives true and 2005 gives false.
bool clsImportador::TestErrorSS(const std::string& p_strObjeto, const ValoresObjeto& p_Objeto) {
    if (p_strObjeto != "PERCEPTOR") return false;
    const vb::Currency importe = p_Objeto.item("IMP_PERC_INT").toCurrency();
    const vb::Currency gastos = p_Objeto.item("GAS_SEG_SOC").toCurrency();
    const std::string clave = vb::Trim(texto(p_Objeto, "CLAVE_PER"));
    const std::int32_t devengo = p_Objeto.item("EJ_DEVENGO").toLong();
    return (clave == "A" || clave == "M") && importe > vb::Currency() && gastos == vb::Currency() &&
           (devengo == 0 || devengo > 2005);
}

bool clsImportador::booValidar(DatosRegistro& p_Datos, const std::string& p_strObjeto,
                               InterfazGestorImportacion& p_Gestor, const std::string& p_strClave,
                               const std::string& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                               vb::Collection<ErrorArbol>& p_colModificaciones) {
    // True means that no step failed and no error was found, but also that the record was
    // rejected, so the caller must look at p_booRechazar as well. That flag and p_booExiste are
    // only ever set to true here; the caller clears them.
    Pasos paso("Validar Datos Importacion");
    bool erroneo = false;
    db::Database& bd = *s.Modelo.BDEscritura.Dtb();
    // Held as a pointer so that a raise while fetching the tree is caught by the step and tested
    // before anything uses it.
    clsArbolErrores* arbol = nullptr;
    paso([&] { arbol = &p_Gestor.objArbolErrores(); });
    if (!arbol) return false;
    // The rules answer true when the record passes. Otherwise the record is erroneous and the
    // list's texts go under its node in the tree.
    auto validarEn = [&](const std::function<bool(clsListaErrores&)>& reglas) {
        auto lista = s.Modelo.GestorErrores->objCrearListaErrores();
        if (reglas(*lista)) return;
        erroneo = true;
        booAgregarErrores(*arbol, p_strClave, *lista);
    };
    // A correction already made to the record counts as an error by itself, even when the
    // validation rules then pass.
    auto correcciones = [&] {
        if (!p_colModificaciones.empty()) erroneo = true;
        arbol->AgregarColeccionErrores(p_strClave, p_colModificaciones);
    };

    if (p_strObjeto == "RETENEDOR") {
        DatosObjetos objetos;
        std::string nif, nombre;
        paso([&] {
            booObjetosRetenedor(*p_Datos.item(p_strObjeto), objetos);
            nif = texto(objetos.item("RETENEDOR"), "NIF");
            nombre = texto(objetos.item("RETENEDOR"), "NOMBRE");
        });
        if (!paso.ok) return false;
        // A declarant without a NIF rejects its own record and raises booRechazarTodo, since its
        // recipients would have nobody to belong to.
        if (vb::Trim(nif).empty()) {
            p_booRechazar = true;
            booRechazarTodo = true;
            return true;
        }
        // The groups come first because corrections and errors are filed under p_strClave. The
        // "_PER" group is the parent under which each recipient of this declarant is added later.
        paso([&] {
            arbol->AgregarGrupo(strMensaje("GRP", 2) + ": " + nombre, p_strClave, p_strClavePadre, true, "INFORMATIVO");
            arbol->AgregarGrupo(strMensaje("GRP", 3) + ": ", p_strClave + "_PER", p_strClave, true, "GRUPO");
            arbol->AgregarGrupo(strMensaje("GRP", 5) + ": ", p_strClave + "_GAS", p_strClave, true, "GRUPO");
        });
        paso(correcciones);
        paso([&] {
            validarEn([&](clsListaErrores& l) {
                return s.Modelo.GesVal190.booValidarRetenedor(objetos.item("RETENEDOR"), strIdioma, l);
            });
        });
        paso([&] {
            // An existing declarant is reported through the flag only; it does not make the record
            // erroneous.
            if (TELVO_MAIN::booExisteRetenedorNif(bd, nif)) p_booExiste = true;
        });
        return paso.ok && !erroneo;
    }

    if (p_strObjeto == "PERCEPTOR") {
        DatosObjetos objetos;
        paso([&] {
            const MAC& mac = *p_Datos.item(p_strObjeto);
            ValoresObjeto perceptor, registro;
            s.Modelo.GestorObjetos.booCrearObjeto("PERCEPTOR", perceptor);
            s.Modelo.GestorObjetos.booCrearObjeto("REG_PERCEPTOR", registro);
            ObtenerObjetoDesdeMAC(mac, perceptor, "PERCEPTOR");
            ObtenerObjetoDesdeMAC(mac, registro, "REG_PERCEPTOR");
            objetos.add(std::move(perceptor), "PERCEPTOR");
            objetos.add(std::move(registro), "REG_PERCEPTOR");
        });
        if (!paso.ok) return false;
        bool distintos = false;
        paso([&] {
            const MAC& padre = *p_Datos.item("RETENEDOR");
            const MAC& propio = *p_Datos.item(p_strObjeto);
            // The recipient's K_203 must match the declarant's K_103, ignoring case and outer
            // blanks. A missing key compares as empty text. On a mismatch the record is rejected
            // before anything is added to the tree.
            const std::string* a = padre.find("K_103");
            const std::string* b = propio.find("K_203");
            distintos = vb::UCase(vb::Trim(a ? *a : "")) != vb::UCase(vb::Trim(b ? *b : ""));
        });
        if (distintos) {
            p_booRechazar = true;
            return true;
        }
        bool representante = false;
        DarFormatoPerceptor(objetos, representante);
        ValoresObjeto& perceptor = objetos.item("PERCEPTOR");
        if (vb::Trim(texto(perceptor, "NIF")).empty()) {
            p_booRechazar = true;
            return true;
        }
        paso([&] {
            if (!TestErrorSS("PERCEPTOR", perceptor)) return;
            // The user is asked once and the answer serves the later recipients. Both flags are
            // set before the question, so if it raises, the answer stands as no and is not asked
            // for again.
            if (!booPreguntadoGastos) {
                booPreguntadoGastos = true;
                booMarcarGastos = false;
                booMarcarGastos = p_Gestor.PreguntaSiNo(strMensaje("PAN", 54)) == 6;
            }
            if (booMarcarGastos) {
                modelo::Asignar(s.Modelo, "PERCEPTOR", "MARCAGASTOS", "S", perceptor);
                // The mark is also written into the record, because booImportar builds its
                // recipient from the record and not from this object. The search first avoids
                // adding the key twice when a record is validated again.
                MAC& mac = *p_Datos.item(p_strObjeto);
                if (!mac.find("K_225")) mac.add("S", "K_225");
            }
        });
        // The recipient's rules take the declarant as well, so it is rebuilt here from its own
        // record.
        DatosObjetos declarante;
        paso([&] { booObjetosRetenedor(*p_Datos.item("RETENEDOR"), declarante); });
        paso([&] {
            if (TELVO_MAIN::booExisteRetenedorNif(bd, texto(declarante.item("RETENEDOR"), "NIF"))) p_booExiste = true;
        });
        paso([&] {
            // Shows whichever name property DarFormatoPerceptor filled.
            arbol->AgregarGrupo(strMensaje("GRP", 4) + ": " +
                                    texto(perceptor, representante ? "NOMBRE_REP" : "NOMBRE"),
                                p_strClave, p_strClavePadre + "_PER", true, "INFORMATIVO");
        });
        paso(correcciones);
        paso([&] {
            validarEn([&](clsListaErrores& l) {
                return s.Modelo.GesVal190.booValidarPerceptor(perceptor, declarante.item("RETENEDOR"), strIdioma, l);
            });
        });
        return paso.ok && !erroneo;
    }

    // A type other than the two above is announced and then counted as valid, so it does not stop
    // the import.
    ui::msgBox("Objeto no reconocido", ui::style::OKOnly, "");
    return true;
}

// ---- storing

bool clsImportador::booIniciarImportacion() {
    // Cleared before the transaction opens: a failure left from an earlier import would make
    // booImportar refuse every record of this one.
    booAlmacenFallido = false;
    return ui::trappedBool("Importar Datos", [&] {
        s.Modelo.BDEscritura.Dtb()->beginTrans();
        return true;
    });
}

bool clsImportador::booTerminarImportacion(bool p_booConfirmar) {
    db::Database& bd = *s.Modelo.BDEscritura.Dtb();
    const auto deshacer = [&] {
        bd.rollback();
        return true;
    };
    // For a cancelled import the result tells whether the rollback worked; for a confirmed one,
    // whether the data was committed.
    if (!p_booConfirmar) return ui::trappedBool("Importar Datos", deshacer);
    const auto confirmar = [&] {
        bd.commitTrans();
        return true;
    };
    // Once the storage failed, its box has told why: what came before is kept if it still can
    // be, without a box of its own.
    const bool confirmada = booAlmacenFallido ? sinMensaje(confirmar) : ui::trappedBool("Importar Datos", confirmar);
    if (confirmada) return true;
    // A transaction left open would keep the database's write lock and take in whatever this
    // workstation writes next; why the commit failed has been told.
    sinMensaje(deshacer);
    return false;
}

// Three signs are checked because a failure may come without a number: the raise's own number, the
// last error kept by the storage object and a lost transaction. The flag is only set here, never
// cleared, so one storage failure ends the storing until booIniciarImportacion.
void clsImportador::ComprobarAlmacen(long p_lngError) {
    const clsInterfazAlmacDAO36& almacen = s.Modelo.BDEscritura;
    if (db::jet::isStorageFailure(p_lngError) || db::jet::isStorageFailure(almacen.lngErrorUltimo()) ||
        (almacen.Dtb() && almacen.Dtb()->transactionLost()))
        booAlmacenFallido = true;
}

// Applied only when storing, so booValidar still sees the values as they came. A blank
// DISCAPACIDAD becomes "0", and a CEUTAMELILLA above 1 becomes 0, while 0 and 1 stay.
bool clsImportador::AjustarPerceptor(const std::string& p_strObjeto, ValoresObjeto& p_Objeto) {
    if (p_strObjeto != "PERCEPTOR") return true;
    Pasos paso("");
    paso([&] {
        if (vb::Trim(texto(p_Objeto, "DISCAPACIDAD")).empty())
            modelo::Asignar(s.Modelo, "PERCEPTOR", "DISCAPACIDAD", "0", p_Objeto);
    });
    paso([&] {
        if (p_Objeto.item("CEUTAMELILLA").toLong() > 1)
            modelo::Asignar(s.Modelo, "PERCEPTOR", "CEUTAMELILLA", std::int32_t{0}, p_Objeto);
    });
    return paso.ok;
}

bool clsImportador::booImportar(DatosRegistro& p_Datos, const std::string& p_strObjeto, bool& p_boolSiguienteTratado,
                                bool p_booReemplazar, bool p_booImportable, vb::Collection<std::string>& p_colErrores) {
    // The storage refuses every write: nothing is stored, nor shown again.
    if (booAlmacenFallido) return false;
    Pasos paso("Importar Datos");
    ServiciosModelo& m = s.Modelo;
    db::Database& bd = *m.BDEscritura.Dtb();
    bool importacion = false;

    if (p_strObjeto == "RETENEDOR") {
        DatosObjetos objetos;
        std::string nif;
        paso([&] {
            booObjetosRetenedor(*p_Datos.item(p_strObjeto), objetos);
            nif = texto(objetos.item("RETENEDOR"), "NIF");
        });
        if (p_booImportable && paso.ok) {
            bool existe = false;
            paso([&] { existe = TELVO_MAIN::booExisteRetenedorNif(bd, nif); });
            // A declarant already in the data counts as stored: it is not rewritten, only noted in
            // p_colErrores, and it is still marked as imported below.
            bool guardado = existe;
            if (existe) {
                paso([&] { p_colErrores.add(strMensaje("CLS", 1) + " (" + nif + ")"); });
            } else {
                paso([&] {
                    if (!ConservarPersona(clsRetenedor::ConexionPersona, "RETENEDOR",
                                          LlevadasRetenedor(*p_Datos.item(p_strObjeto)), objetos.item("RETENEDOR"))) {
                        // Nothing was raised, so the step is failed by hand. The check at the end
                        // of this branch then has no number and depends on the storage object's
                        // last error.
                        paso.ok = false;
                        return;
                    }
                    DatosObjetos datos;
                    datos.add(objetos.item("RETENEDOR"), "RETENEDOR");
                    guardado = clsRetenedor(m).booMEM_BAS(datos, true, strIdioma, importacion);
                    if (!guardado) {
                        // A refused store fails the record only if the storage itself is at fault;
                        // otherwise guardado stays false and merely keeps the declarant from being
                        // marked.
                        ComprobarAlmacen();
                        return;
                    }
                    // Only a new declarant gets this DEC_190, created for 2006; one that exists is
                    // left with the declarations it has.
                    ValoresObjeto declaracion;
                    m.GestorObjetos.booCrearObjeto("DEC_190", declaracion);
                    modelo::Asignar(m, "DEC_190", "EJERCICIO", std::int32_t{2006}, declaracion);
                    DatosObjetos conDeclaracion;
                    conDeclaracion.add(std::move(declaracion), "DEC_190");
                    conDeclaracion.add(datos.item("RETENEDOR"), "RETENEDOR");
                    if (!clsDeclaracion(m).booMEM_BAS(conDeclaracion, false, strIdioma)) ComprobarAlmacen();
                });
            }
            // Only a declarant that is in the data is marked as imported.
            if (guardado && !booAlmacenFallido)
                paso([&] {
                    if (!clsGestorMarImpTLV().booMarcar(nif, bd)) ComprobarAlmacen();
                });
        }
        // Replacing deletes the declarant's stored recipients here, on the declarant's own record.
        // That record must therefore come before its recipients, or the ones just imported would
        // be deleted. It does not depend on p_booImportable.
        if (p_booReemplazar && paso.ok && !booAlmacenFallido)
            paso([&] {
                if (TELVO_MAIN::booExistePerceptor(bd, nif))
                    bd.execute("DELETE FROM PERCEPTOR WHERE NIF_RET = [N]", {{"N", nif}});
            });
        if (!paso.ok) ComprobarAlmacen(paso.lngError);
        return paso.ok && !booAlmacenFallido;
    }

    if (p_strObjeto == "PERCEPTOR") {
        // A recipient that is not to be imported is skipped and is no failure.
        if (!p_booImportable) return true;
        DatosObjetos objetos, declarante;
        paso([&] {
            const MAC& mac = *p_Datos.item(p_strObjeto);
            ValoresObjeto perceptor, registro;
            m.GestorObjetos.booCrearObjeto("PERCEPTOR", perceptor);
            m.GestorObjetos.booCrearObjeto("REG_PERCEPTOR", registro);
            ObtenerObjetoDesdeMAC(mac, perceptor, "PERCEPTOR");
            ObtenerObjetoDesdeMAC(mac, registro, "REG_PERCEPTOR");
            objetos.add(std::move(perceptor), "PERCEPTOR");
            objetos.add(std::move(registro), "REG_PERCEPTOR");
        });
        if (!paso.ok) return false;
        bool representante = false;
        DarFormatoPerceptor(objetos, representante);
        AjustarPerceptor("PERCEPTOR", objetos.item("PERCEPTOR"));
        // The declarant comes from its own record, since storing a recipient needs both objects.
        paso([&] { booObjetosRetenedor(*p_Datos.item("RETENEDOR"), declarante); });
        paso([&] {
            if (!ConservarPersona(clsPerceptor::ConexionPersona, "PERCEPTOR",
                                  LlevadasPerceptor(*p_Datos.item(p_strObjeto), objetos, representante),
                                  objetos.item("PERCEPTOR"))) {
                paso.ok = false;
                return;
            }
            DatosObjetos datos;
            datos.add(objetos.item("PERCEPTOR"), "PERCEPTOR");
            datos.add(declarante.item("RETENEDOR"), "RETENEDOR");
            if (!clsPerceptor(m).booMEM_BAS(datos, true, strIdioma, importacion)) ComprobarAlmacen();
        });
        // Covers raises and a failed read in ConservarPersona; a refused store has already been
        // checked above.
        if (!paso.ok) ComprobarAlmacen(paso.lngError);
        return paso.ok && !booAlmacenFallido;
    }

    ui::msgBox("Objeto no reconocido", ui::style::OKOnly, "");
    return true;
}

// ---- monthly totals of the form-110 help program

std::string clsImportador::strFicheroMdbAnterior() {
    try {
        // Gives no path for another strTipo, when no data folder is found or on any raise, and
        // shows nothing: the caller then asks the user. strCodigoPrograma must be set before the
        // call.
        if (vb::UCase(vb::Trim(strTipo)) != "110/111") return {};
        const std::string carpeta = UTL_FINI::strObtenerCarpetaDatos(strCodigoPrograma, "TELMA_2005.INI");
        return carpeta.empty() ? std::string() : UTL_FIC::strComponerRuta(carpeta, strNombreBaseDatosAnterior);
    } catch (...) {
        return {};
    }
}

void clsImportador::VaciarImportesResumen(ValoresObjeto& p_Declaracion) {
    // Each month has its own trap, so a failure in one does not leave the following months with
    // their old amounts.
    for (int mes = 1; mes <= 12; ++mes)
        ui::trapped<bool>("Vaciar Importes Resumen", false, [&] {
            const std::string clave = std::string("K_") + (mes < 10 ? "0" : "") + std::to_string(mes);
            // The month's Spanish text in the MESES list, in capitals, is the name of the DEC_190
            // property. March is looked up as "K_03" and November as "K_11"; a changed text in
            // that list would break the match.
            const std::string propiedad = vb::UCase(s.Modelo.Listas.item("MESES").item(clave).DES_CAS);
            modelo::Asignar(s.Modelo, "DEC_190", propiedad, vb::Currency(), p_Declaracion);
            return true;
        });
}

bool clsImportador::BooAcumularResumen(ValoresObjeto& p_Declaracion, const ResultadoConsulta& p_Filas) {
    Pasos paso("BooAcumularResumen");
    // The months start from zero, so retrieving the summary twice does not double the amounts.
    VaciarImportesResumen(p_Declaracion);
    for (const FilaConsulta& fila : p_Filas)
        paso([&] {
            const std::string periodo = vb::Trim(fila.item("PERIODO"));
            const int mes = MesDelPeriodo(periodo);
            if (mes == 0) {
                // A code of no month is reported and left out, never added to another month.
                ui::msgBox(strMensaje("IMPORTAR", 12) + " '" + periodo + "'", ui::style::Information,
                           s.Modelo.strAdministracion);
                return;
            }
            const std::string clave = std::string("K_") + (mes < 10 ? "0" : "") + std::to_string(mes);
            const std::string propiedad = vb::UCase(s.Modelo.Listas.item("MESES").item(clave).DES_CAS);
            // Rows of the same month add up: "1T" with 300 and "3M" with 50 both go to month 3 and
            // leave 350. The amount is taken from the query's first column, so
            // strConsultaRecuperacion must keep it there and name another column PERIODO.
            const vb::Currency suma =
                p_Declaracion.item(propiedad).toCurrency() + UTL_FOR::curBAS_VAL(fila.item(1), "E");
            modelo::Asignar(s.Modelo, "DEC_190", propiedad, suma, p_Declaracion);
        });
    return paso.ok;
}

// Tries the registered database first and asks the user only when that file is not there. A
// cancelled search still returns true with the months untouched, so the caller must test
// p_booCancelado, which is written only when the search is reached.
bool clsImportador::booRecuperarResumen(DatosObjetos& p_Datos, bool& p_booCancelado) {
    const std::string titulo = "Recuperar Resumen de un Nif Retenedor";
    Pasos paso(titulo);
    std::string ruta;
    paso([&] {
        // Set before the call below, which uses it to find the data folder.
        strCodigoPrograma = "KT05";
        const std::string registrada = strFicheroMdbAnterior();
        if (!registrada.empty() && UTL_FIC::booExisteFichero(registrada)) ruta = registrada;
    });
    if (ruta.empty() && paso.ok)
        paso([&] {
            PeticionBuscarBD peticion;
            peticion.strBDE = UTL_FIC::strComponerRuta("C:\\QVD\\MOD_110\\2006", strNombreBaseDatosAnterior);
            peticion.strIdioma = strIdioma;
            peticion.strTitulo = strMensaje("IMPORTAR", 4);
            peticion.strMensaje = strMensaje("IMPORTAR", 6);
            peticion.strErrorFicheroInexistente = strMensaje("IMPORTAR", 3);
            peticion.strErrorNombreFichero = strMensaje("IMPORTAR", 2);
            peticion.strFiltro = strMensaje("IMPORTAR", 1) + " (*.*)|*.*|" + strMensaje("IMPORTAR", 10) + " |*.mdb";
            // Without a dialog to call, booAceptado stays false and the search counts as
            // cancelled.
            if (s.BuscarBD) s.BuscarBD(peticion);
            p_booCancelado = !peticion.booAceptado;
            if (peticion.booAceptado) ruta = peticion.strBDE;
        });
    if (!ruta.empty() && paso.ok) {
        // A connection of its own, apart from the one the import writes through, so the other
        // program's database does not touch the import's transaction.
        clsInterfazAlmacDAO36 base;
        ResultadoConsulta filas;
        paso([&] {
            if (!base.booConectar(ruta, false, true)) paso.ok = false;
        });
        if (paso.ok)
            paso([&] {
                if (!base.booRecuperarDatosSQL(strConsultaRecuperacion, filas, true)) paso.ok = false;
            });
        // An empty result is told to the user and answered with false before BooAcumularResumen
        // runs, so the months keep the amounts they had.
        if (paso.ok && filas.empty()) {
            ui::msgBox(strMensaje("IMPORTAR", 11), ui::style::Information, s.Modelo.strAdministracion);
            paso.ok = false;
        }
        if (paso.ok && !BooAcumularResumen(p_Datos.item("DEC_190"), filas)) paso.ok = false;
    }
    return paso.ok;
}

bool clsImportador::booCargarResumen(DatosObjetos& p_Datos) {
    return ui::trappedBool("Carga de Tabla", [&] {
        // Without an object to store through, the raise is shown by the trap and the method
        // answers false.
        if (!objImportar) vb::raise(vb::err::ObjectRequired);
        return objImportar->booMEM_BAS(p_Datos, false, strIdioma);
    });
}
