/*
 * Keeps the one set of managers the letters share, for database, messages, screens, objects, SQL
 * connections and printing, together with helpers built on them. booInicializar builds the set in
 * order and LiberarGestores takes it down; in between, the accessors hand out references and raise
 * an error for a manager that is not there. The helpers load and store a letter's text, look up
 * people and periods and show validation errors. Letter windows are reached through the
 * VentanasCartas object installed with InstalarVentanas, which must be there before RecuperarDatos
 * is called.
 */
#include "documents/model/PRINCIPAL.h"

#include <cctype>

#include "common/UTL_FIC.h"
#include "data/catalogs/clsGestorMensajes.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/clsgestorObjetos.h"
#include "data/sql/clsGestorConexSQL.h"
#include "documents/model/SentenciasLigadas.h"
#include "documents/model/VentanasCartas.h"
#include "documents/model/clsCarta.h"
#include "platform/os/Paths.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "screens/runtime/clsGestorPantallas.h"

namespace documentos {
namespace {

// Empty until a folder is set. As a static inside a function it is built at first use, whatever
// the start order of other globals.
std::optional<std::filesystem::path>& carpetaElegida() {
    static std::optional<std::filesystem::path> carpeta;
    return carpeta;
}

// Turns a manager that is not built into a VB run-time error instead of a null dereference. The
// reference lasts as long as the manager, so it should not be kept across LiberarGestores or
// another booInicializar.
template <class T>
T& presente(const std::unique_ptr<T>& gestor) {
    if (!gestor) vb::raise(vb::err::ObjectVariableNotSet);
    return *gestor;
}

// The component's version, from the build's "major.minor.revision".
void version(long& mayor, long& menor, long& revision) {
    // Parts that are missing count as 0: "2.5" gives 2, 5 and 0.
    const auto partes = vb::Split(TELVO_VERSION, ".");
    mayor = partes.size() > 0 ? static_cast<long>(vb::Val(partes[0])) : 0;
    menor = partes.size() > 1 ? static_cast<long>(vb::Val(partes[1])) : 0;
    revision = partes.size() > 2 ? static_cast<long>(vb::Val(partes[2])) : 0;
}

}  // namespace

Gestores& gestores() {
    static Gestores g;
    return g;
}

clsInterfazAlmacDAO36& baseDatos() { return presente(gestores().objInterfazAlmacenamiento); }
clsGestorMensajes& mensajes() { return presente(gestores().objGestorMensajes); }
clsGestorPantallas& pantallas() { return presente(gestores().objGestorPantallas); }
clsgestorObjetos& objetos() { return presente(gestores().objGestorObjetos); }
clsGestorConexSQL& conexiones() { return presente(gestores().objGestorConexSQL); }
ClsProcesadorImpresion& procesadorImpresion() { return presente(gestores().objProcesadorImpresion); }

std::filesystem::path CarpetaComponente() { return carpetaElegida().value_or(os::programFolder()); }
// Has to be called before booInicializar, which builds the database and picture paths from the
// folder at that moment.
void CarpetaComponente(std::filesystem::path carpeta) { carpetaElegida() = std::move(carpeta); }

// The database comes first because the later managers load their definitions from it, through the
// open connection or, for the messages, by path. The first manager that fails ends the start-up,
// and those already built are then released.
bool booInicializar(const std::string& p_strDocumento, const std::string& p_strIdioma) {
    const bool ok = ui::trappedBool("Inicializar", [&] {
        Gestores& g = gestores();
        const std::string carpeta = CarpetaComponente().string();
        const std::string rutaBD = UTL_FIC::strComponerRuta(carpeta, "_RU\\RU06.MDB");
        const std::string carpetaWMF = UTL_FIC::strComponerRuta(carpeta, "_RU\\_WMF");
        g.objInterfazAlmacenamiento = std::make_unique<clsInterfazAlmacDAO36>();
        if (!g.objInterfazAlmacenamiento->booConectar(rutaBD, false, false)) return false;
        g.objGestorMensajes = std::make_unique<clsGestorMensajes>();
        if (!g.objGestorMensajes->booInicializar(rutaBD, "CON", "CON")) return false;
        g.objGestorPantallas = std::make_unique<clsGestorPantallas>();
        if (!g.objGestorPantallas->booCargarGestorPantallas(*g.objInterfazAlmacenamiento)) return false;
        g.objGestorObjetos = std::make_unique<clsgestorObjetos>();
        if (!g.objGestorObjetos->booCargarGestorObjetos(*g.objInterfazAlmacenamiento->Dtb(), "OBJETOS")) return false;
        g.objGestorConexSQL = std::make_unique<clsGestorConexSQL>();
        if (!g.objGestorConexSQL->booCargarConexiones(*g.objInterfazAlmacenamiento)) return false;
        g.objProcesadorImpresion = std::make_unique<ClsProcesadorImpresion>();
        long mayor = 0, menor = 0, revision = 0;
        version(mayor, menor, revision);
        return g.objProcesadorImpresion->booIniciar(*g.objInterfazAlmacenamiento->Dtb(), p_strIdioma, p_strDocumento,
                                                    carpetaWMF, "RU06", mayor, menor, revision,
                                                    "MI_DEFIMP_DOCUMENTOS", "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS",
                                                    "MI_DEFIMP_LISTAS", "MI_MENSAJES_PROIMP");
    });
    // A start-up that failed leaves nothing open behind it.
    if (!ok) LiberarGestores();
    return ok;
}

// Every step has its own catch, so one failure does not keep the rest from being released. It also
// serves a half-built set and a second call, since resetting an empty pointer does nothing.
void LiberarGestores() {
    Gestores& g = gestores();
    const auto paso = [](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
        }
    };
    paso([&] { g.objGestorPantallas.reset(); });
    paso([&] { g.objGestorObjetos.reset(); });
    paso([&] { g.objGestorConexSQL.reset(); });
    // Temporary folders go while the processor still exists. The reset is a step apart, so it runs
    // even if deleting the folders throws.
    paso([&] {
        if (g.objProcesadorImpresion) g.objProcesadorImpresion->DestruirCarpetasTemporales();
    });
    paso([&] { g.objProcesadorImpresion.reset(); });
    // Released after the screens, objects, connections and print processor, which were all loaded
    // from this database.
    paso([&] { g.objInterfazAlmacenamiento.reset(); });
    paso([&] { g.objGestorMensajes.reset(); });
}

// Builds the select of the connection with its parameters taken from p_Datos, then writes the row
// found back into p_Datos. False covers a statement that could not be built, a failed query and an
// empty result.
bool booRecuperarDatosConexion(const std::string& p_strConexion, DatosObjetos& p_Datos) {
    return ui::trappedBool("Recuperar datos conexion", [&] {
        SentenciaLigada select;
        if (!booGenerarSentenciaLigada(conexiones(), objetos(), p_strConexion, TipoSentencia::Select, p_Datos, select))
            return false;
        ResultadoConsulta filas;
        if (!baseDatos().booRecuperarDatosSQL(select.sql, select.parametros, filas)) return false;
        if (filas.empty()) return false;
        // Further rows are ignored; the collection counts from 1.
        conexiones().booBAS_MEM(p_strConexion, filas.item(1), p_Datos, objetos());
        return true;
    });
}

// Shows the first error of the collection and hands its field back in p_strCampo, so the caller
// can go to it.
void MostrarError(const ErroresCarta& p_Errores, const std::string& p_strObjeto, const std::string& p_strIdioma,
                  const std::string& p_strTitulo, std::string& p_strCampo, bool p_booPreguntar, bool& p_booRespuesta) {
    ui::trapped<bool>("Mostrar Error", false, [&] {
        // front() on an empty collection is undefined, so the case is raised as an error first.
        if (p_Errores.empty()) vb::raise(vb::err::SubscriptOutOfRange);
        const ErrorCarta& e = p_Errores.front();
        std::string texto;
        ui::StepRunner pasos("Mostrar Error");
        pasos.step([&] { texto = mensajes().strMensaje(e.TIP, e.COD, p_strIdioma); });
        pasos.step([&] {
            if (!e.CMP1.empty())
                texto += ":\n" + objetos().strDescripcion(p_strObjeto, e.CMP1, p_strIdioma);
        });
        p_strCampo = e.CMP1;
        if (p_booPreguntar) {
            const ui::Answer r = ui::dialogs().message(
                {texto, ui::Buttons::YesNo, ui::Icon::Question, ui::DefaultButton::First, p_strTitulo});
            // A "No" leaves the variable as it came, so the caller must start it at false to tell
            // the answers apart.
            if (r == ui::Answer::Yes) p_booRespuesta = true;
        } else {
            ui::dialogs().message({texto, ui::Buttons::OK, ui::Icon::Information, ui::DefaultButton::First, p_strTitulo});
        }
        return true;
    });
}

// False means that the person is not there or that the query failed; the result does not tell
// which.
bool booExistePersona(const std::string& p_strNIF) {
    return ui::trappedBool("Existe persona", [&] {
        ResultadoConsulta filas;
        if (!baseDatos().booRecuperarDatosSQL("SELECT NIF FROM PERSONAS WHERE NIF = [P_NIF]", {{"P_NIF", p_strNIF}},
                                              filas))
            return false;
        return !filas.empty();
    });
}

// Adds the missing keys as empty texts and leaves present values alone, so later code can read any
// of these keys without testing for it.
void CompletarDatosPersona(Persona& p_colPersona) {
    for (const char* clave : {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"})
        if (!p_colPersona.contains(clave)) p_colPersona.add(std::string(), clave);
}

// Trims the caller's text in place and returns its digits run together: " F-50/2 " leaves "F-50/2"
// in the parameter and returns "502". A text without digits returns an empty string.
std::string strObtenerModelo(std::string& p_strTexto) {
    return ui::trapped<std::string>("Obtener modelo", std::string(), [&] {
        p_strTexto = vb::Trim(p_strTexto);
        std::string digitos;
        for (const char c : p_strTexto)
            if (c >= '0' && c <= '9') digitos += c;
        return digitos;
    });
}

std::string strDescripcionPeriodo(const std::string& p_strOrden, const std::string& p_strIdioma) {
    return ui::trapped<std::string>("Descripción período", std::string(), [&] {
        // A column name cannot be a bound parameter, so it is picked from two fixed names; the
        // order is bound as a number, which makes "03" and "3" the same period.
        const std::string columna = p_strIdioma == "E" ? "TXTEUS" : "TXTCAS";
        const double orden = vb::Val(p_strOrden);
        ResultadoConsulta filas;
        if (!baseDatos().booRecuperarDatosSQL("SELECT " + columna + " FROM LISTA_PERIODOS WHERE ORDEN = [P_ORDEN]",
                                              {{"P_ORDEN", orden}}, filas))
            return std::string();
        // An unknown order gives an empty description.
        return filas.empty() ? std::string() : filas.item(1).item(1);
    });
}

void RecuperarTexto(std::string& p_strTexto, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                    clsCarta& p_Carta, bool& p_booAlta) {
    ui::trapped<bool>("Guardar Texto", false, [&] {
        DatosObjetos datos;
        // Turned off only when the letter was loaded; otherwise the caller's value stands, and
        // GuardarTexto later uses it to store the letter.
        if (p_Carta.booBAS_MEM(datos)) p_booAlta = false;
        // Starts as an empty text, the value p_strTexto gets if the property brings nothing.
        vb::Variant valor = std::string();
        objetos().RecuperarValor(p_strObjeto, p_strPropiedad, valor, datos.item(p_strObjeto));
        p_strTexto = valor.toString();
        return true;
    });
}

// Builds a fresh instance of the letter, puts the text in its property and stores it under the
// object's name, the key by which it is then looked up.
bool GuardarTexto(const std::string& p_strTexto, const std::string& p_strConexion, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad, clsCarta& p_Carta, const std::string& p_strIdioma,
                  bool& p_booAlta) {
    return ui::trapped<bool>("Guardar Texto", false, [&] {
        ValoresObjeto instancia;
        p_Carta.booNuevo(instancia);
        DatosObjetos datos;
        datos.add(std::move(instancia), p_strObjeto);
        objetos().AsignarValor(p_strObjeto, p_strPropiedad, p_strTexto, datos.item(p_strObjeto));
        if (!p_Carta.booMEM_BAS(datos, p_strIdioma, p_strConexion, p_booAlta, false)) return false;
        // Once stored, the next save is no longer an addition. After a failure the flag keeps its
        // value, so a retry is made in the same mode.
        p_booAlta = false;
        return true;
    });
}

// Lets the user choose a stored letter and points p_Carta at it; the contents are not loaded here.
void RecuperarDatos(const Persona& p_colContribuyente, const std::string& p_strVentana,
                    const std::string& p_strTituloVentana, std::int32_t& p_lngSecuenciaVentana, clsCarta& p_Carta,
                    bool& p_booAlta, const std::string& p_strIdioma) {
    ui::trapped<bool>("Recuperar Datos", false, [&] {
        const std::string ventana = vb::UCase(p_strVentana);
        // Without a taxpayer, or one with no NIF key, the choice is opened with an empty NIF.
        const std::string nif =
            p_colContribuyente.empty() || !p_colContribuyente.contains("NIF") ? std::string() : p_colContribuyente["NIF"];
        if (!ventanas()) vb::raise(vb::err::ObjectVariableNotSet);
        // The name was put in upper case, so "f_rectif" matches too. At most one of the three
        // flags is true, and another window name leaves them all false.
        p_lngSecuenciaVentana = ventanas()->lngElegirCarta(ventana == "F_RECTIF", ventana == "F_REQUER",
                                                           ventana == "F_RECURSO", nif, p_strTituloVentana, p_strIdioma);
        // Without a positive number the letter and p_booAlta stay as they were, though
        // p_lngSecuenciaVentana has already taken the result.
        if (p_lngSecuenciaVentana > 0) {
            p_Carta.lngSecuencia = p_lngSecuenciaVentana;
            p_Carta.booPrimeraVez = false;
            p_booAlta = false;
        }
        return true;
    });
}

namespace {
std::shared_ptr<VentanasCartas>& ventanasInstaladas() {
    static std::shared_ptr<VentanasCartas> v;
    return v;
}
}  // namespace

// A borrowed pointer, null while nothing is installed; the shared pointer keeps the ownership.
VentanasCartas* ventanas() { return ventanasInstaladas().get(); }

// Returns the set that was installed before, so a caller can put it back later. Passing null
// uninstalls. If the returned pointer is dropped and nobody else holds that set, it is destroyed,
// and pointers obtained from ventanas() go with it.
std::shared_ptr<VentanasCartas> InstalarVentanas(std::shared_ptr<VentanasCartas> p_Ventanas) {
    auto anterior = std::move(ventanasInstaladas());
    ventanasInstaladas() = std::move(p_Ventanas);
    return anterior;
}

}  // namespace documentos
