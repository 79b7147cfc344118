#include "main/shell/ProgramaPrincipal.h"

#include <QCoreApplication>

#include "common/B_Utilidades_Comun.h"
#include "common/UTL_FIC.h"
#include "main/entry/F_PRESENTADOR.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/TELVO_MAIN.h"
#include "main/model/clsPresentador.h"
#include "main/shell/ClsConfInstalacion.h"
#include "main/shell/EstadoVRX.h"
#include "main/shell/F_RD190.h"
#include "main/shell/ServiciosPrograma.h"
#include "main/shell/Mdi.h"
#include "main/shell/clsInstalacion.h"
#include "main/shell/clsObtenerBdAnterior.h"
#include "platform/db/Database.h"
#include "platform/qtui/Espera.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "tools/import/clsGestorMarImpTLV.h"

namespace {

const std::string FicheroINI = "TELVO_2006.INI";

struct ListaDelPrograma {
    const char* nombre;
    const char* tabla;
    bool numerico;
};
constexpr ListaDelPrograma Listas[] = {
    {"SIGLAS", "LISTA_SIGLAS", false},
    {"MESES", "LISTA_MESES", false},
    {"PROVINCIAS", "LISTA_PROVINCIAS", true},
    {"ERRORES", "LISTA_ERRORES", false},
    {"DISCAPACIDAD", "LISTA_DISCAPACIDAD", false},
    {"CLAVEPERCEPCION", "LISTA_CLAVEPERCEPCION", false},
    {"SUBCLAVE_B", "LISTA_SUBCLAVE_B", false},
    {"SUBCLAVE_F", "LISTA_SUBCLAVE_F", false},
    {"SUBCLAVE_G", "LISTA_SUBCLAVE_G", false},
    {"SUBCLAVE_H", "LISTA_SUBCLAVE_H", false},
    {"SUBCLAVE_I", "LISTA_SUBCLAVE_I", false},
    {"SUBCLAVE_L", "LISTA_SUBCLAVE_L", false},
};

// Whether the database opens at all (a damaged one may still), without changing it.
bool booSeAbre(const std::string& p_strBD) {
    try {
        db::Database::open(p_strBD, db::OpenMode::ReadOnly);
        return true;
    } catch (...) {
        return false;
    }
}


}  // namespace

ProgramaPrincipal::ProgramaPrincipal(std::string p_strCarpetaPrograma)
    : carpetaPrograma_(std::move(p_strCarpetaPrograma)) {}

ProgramaPrincipal::~ProgramaPrincipal() {
    delete ventana_;
    LiberarObjetos();
}

std::string ProgramaPrincipal::strRutaPrograma(const std::string& p_strFichero) const {
    return UTL_FIC::strComponerRuta(carpetaPrograma_, p_strFichero);
}

std::string ProgramaPrincipal::strRutaTrabajo(const std::string& p_strFichero) const {
    return UTL_FIC::strComponerRuta(gstrCarpetaTrabajo, p_strFichero);
}

void ProgramaPrincipal::Linea(const std::string& p_strTexto) {
    lineaInicio_ = p_strTexto;
    if (inicio_) inicio_->strMensaje(p_strTexto);
}

bool ProgramaPrincipal::Main() {
    ui::StepRunner cadena("Main");
    const auto paso = [&](const std::function<bool()>& cuerpo) {
        if (!cadena.ok()) return;
        cadena.step([&] {
            if (!cuerpo()) cadena.fail();
        });
    };
    std::string idioma = "C";
    bool primeraVez = false, primerPuesto = false, copiaFallida = false;
    std::string causa;  // of a failed start that no box of its step has told

    paso([&] {  // language
        idioma = B_Utilidades_Comun::strLeerINI(carpetaPrograma_, FicheroINI, "Opciones", "Idioma", "C");
        ui::dialogs().setLanguage(idioma);  // the buttons of the boxes from here on
        return true;
    });
    paso([&] {  // installation and work folder
        ClsConfInstalacion instalacion;
        instalacion.AgregarArchivosRed(strRutaPrograma("RERARI06.MDB"));
        instalacion.AgregarArchivosRed(strRutaPrograma("TELVON06.MDB"));
        instalacion.StrFicheroINI = strRutaPrograma(FicheroINI);
        const bool ok = instalacion.booCompletarInstalacion();
        primeraVez = instalacion.booPrimeraVez();
        primerPuesto = instalacion.booPrimerPuesto();
        gstrCarpetaTrabajo = instalacion.strCarpetaTrabajo();
        return ok;
    });
    paso([&] { return BooVRX(idioma); });  // archive copy
    paso([&] {  // installation files
        clsInstalacion copias(carpetaPrograma_);
        return copias.booCompletarInstalacion(carpetaPrograma_, FicheroINI);
    });
    goGestorPantallas = std::make_unique<clsGestorPantallas>();  // start screen
    paso([&] {
        goGestorPantallas->ObtenerPantallaInicio(inicio_);
        if (!inicio_) return false;
        inicio_->strAplicacion = Aplicacion + "\r\n\r\n" + Modelo + "\r\n";
        inicio_->strEjercicio = Ejercicio;
        inicio_->show();
        return true;
    });
    paso([&] {  // workstation and network database
        Linea("Abriendo el Interfaz de Red");
        goGestorRed = std::make_unique<clsGestorRed>(carpetaPrograma_);
        std::string usuarios = strRutaTrabajo("_Usuarios");
        if (!goGestorRed->booInicializar(usuarios)) {
            causa = goGestorRed->strCausaFallo();
            return false;
        }
        goGestorRed->strBD_RED = strRutaTrabajo("TELVON06.MDB");
        if (goGestorRed->booConectarAccesoCompartido()) return true;
        // Told once: "bloqueado" only where another program holds the database.
        const clsGestorRed::FalloConexion& fallo = goGestorRed->falloConexion();
        if (fallo.bloqueada)
            ui::msgBox("El programa está bloqueado por otro usuario.", ui::style::Information, Administracion);
        else if (!fallo.causa.empty())
            ui::msgBox(fallo.causa, ui::style::Exclamation, Administracion);
        return false;
    });
    paso([&] {  // form-10T catalogue
        Linea("Abriendo base de datos de lectura");
        goBDLectura10T = std::make_unique<clsInterfazAlmacDAO36>();
        return goBDLectura10T->booConectar(strRutaPrograma("TELKAR06.MDB"), false, true);
    });
    paso([&] {  // form-190 catalogue
        Linea("Abriendo base de datos de lectura");
        goBDLectura = std::make_unique<clsInterfazAlmacDAO36>();
        return goBDLectura->booConectar(strRutaPrograma("DIVIVE06.MDB"), false, true);
    });
    paso([&] {  // user database
        Linea("Abriendo base de datos de escritura");
        goBDEscritura = std::make_unique<clsInterfazAlmacDAO36>();
        return goBDEscritura->booConectar(strRutaTrabajo("RERARI06.MDB"), false, false);
    });
    paso([&] { return clsGestorMarImpTLV().booComprobarBD(*goBDEscritura->Dtb()); });  // import marks
    paso([&] {  // messages
        Linea("Cargando el gestor de mensajes");
        goGestorMensajes = std::make_unique<clsGestorMensajes>();
        return goGestorMensajes->booInicializar(strRutaPrograma("DIVIVE06.MDB"), "CON", "CON");
    });
    paso([&] {  // screens
        Linea("Cargando el gestor de pantallas");
        return goGestorPantallas->booCargarGestorPantallas(*goBDLectura);
    });
    paso([&] {  // objects
        Linea("Cargando el gestor de objetos");
        goGestorObjetos = std::make_unique<clsgestorObjetos>();
        return goGestorObjetos->booCargarGestorObjetos(*goBDLectura->Dtb(), "OBJETOS");
    });
    paso([&] {  // code lists
        gcolListas = std::make_unique<colListas>();
        return booCargarListas();
    });
    paso([&] {  // errors
        Linea("Cargando el gestor de errores");
        goGestorErrores = std::make_shared<clsGestorErrores>();
        goGestorErrores->strTablaErrores = "LISTA_ERRORES";
        goGestorErrores->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        goGestorErrores->strTablaObjetos = "OBJETOS";
        goGestorErrores->strBDL = strRutaPrograma("DIVIVE06.MDB");
        return goGestorErrores->booInicializar();
    });
    paso([&] {  // validations
        Linea("Cargando el gestor de validaciones");
        goGesVal190 = std::make_unique<clsGesVal190>();
        return goGesVal190->booInicializar(*goGestorObjetos, *gcolListas, "PRESENTADOR", "RETENEDOR", "DEC_190",
                                           "PERCEPTOR", "DEC_10T", "OTROS", "Titulo");
    });
    paso([&] {  // SQL connections
        Linea("Cargando el gestor de conexiones SQL");
        goGestorConexSQL = std::make_unique<clsGestorConexSQL>();
        return goGestorConexSQL->booCargarConexiones(*goBDLectura);
    });
    paso([&] {  // design of the user database
        ListaDiseño diseño;
        goGestorConexSQL->DiseñoBaseDatos(diseño);
        return goBDEscritura->booValidarDiseñoBaseDatos(diseño);
    });
    paso([&] {  // record formats
        Linea("Cargando el gestor de ficheros");
        goProcesadorFicheros = std::make_unique<formats::clsProcesadorFicheros>();
        const bool ok190 = goProcesadorFicheros->booFormatos_Cargar(*goBDLectura->Dtb(), "MI_FORMATO_ENTRADA");
        goProcesadorFicheros10T = std::make_unique<formats::clsProcesadorFicheros>();
        const bool ok10T = goProcesadorFicheros10T->booFormatos_Cargar(*goBDLectura10T->Dtb(), "MI_FORMATO_ENTRADA");
        return ok190 && ok10T;
    });
    // The previous year's data, offered on the first run of the first workstation.
    if (cadena.ok() && primeraVez && primerPuesto) copiaFallida = !RecuperarDatosEjercicioAnterior(idioma);
    lineaInicio_.clear();
    if (inicio_) {
        inicio_->Descargar();
        inicio_.reset();
    }
    if (copiaFallida) {
        LiberarObjetos();
        return false;
    }
    if (!cadena.ok()) {  // failed start
        ui::msgBox("No se pudo iniciar correctamente la carga de la aplicación '" + Aplicacion + "-" + Ejercicio + "'." +
                       (causa.empty() ? std::string() : "\r\n" + causa),
                   ui::style::Critical, Administracion);
        LiberarObjetos();
        return false;
    }
    // main window; a first run that cannot be recorded (its message shown) still goes on to it
    B_Utilidades_Comun::EscribirINI(carpetaPrograma_, FicheroINI, "Instalacion", "PrimeraVez", "N");
    ventana_ = new Mdi(*this);
    ventana_->setAttribute(Qt::WA_DeleteOnClose, false);
    ventana_->strIdioma(idioma);
    ventana_->showMaximized();
    return true;
}

void ProgramaPrincipal::LiberarObjetos() {
    serviciosPantallas_.reset();
    serviciosModelo_.reset();
    goGestorPantallas.reset();
    goGestorObjetos.reset();
    goGestorConexSQL.reset();
    goBDLectura.reset();
    goBDLectura10T.reset();
    goBDEscritura.reset();
    gcolListas.reset();
    goGesVal190.reset();
    goGestorMensajes.reset();
    goProcesadorFicheros.reset();
    goProcesadorFicheros10T.reset();
    goGestorRed.reset();
    goGestorErrores.reset();
}

bool ProgramaPrincipal::BooVRX(const std::string& p_strIdioma) {
    return ui::trappedBool("BooVRX", [&] {
        const std::string ini = strRutaPrograma(FicheroINI);
        const std::string archivo = strRutaTrabajo("TELVO_2006.VRX");
        const std::string datos = strRutaTrabajo("RERARI06.MDB");
        bool ok = B_Utilidades_Comun::EscribirINIRuta(ini, "VRX", "ArchivoVRX", archivo);
        ok = ok && B_Utilidades_Comun::EscribirINIRuta(ini, "VRX_AGREGAR", "Archivo", datos);
        if (!ok) return false;
        int estado = -1;
        std::string error;
        if (!B_Utilidades_Comun::booLanzarProceso(strRutaPrograma("VRX"), {ini}, true, &estado, &error)) return false;
        if (estado == vrx::Hecha) return true;
        // Whatever VRX could not do is told, and the start goes on: a damaged database can
        // still be restored, and a copy left undone is made at the next start.
        clsGestorMensajes mensajes;  // the catalogue of messages is not loaded yet
        mensajes.booInicializar(strRutaPrograma("DIVIVE06.MDB"), "CON", "CON");
        const auto mensaje = [&](std::int32_t numero) {
            return TELVO_MAIN::strObtenerMensaje(mensajes, "PAN", numero, p_strIdioma);
        };
        std::string texto;
        switch (estado) {
        case vrx::ArchivoApartado: texto = mensaje(120) + "\r\n" + archivo; break;
        case vrx::BaseDañada:
            // Restoring a backup from the menu needs the main window, which only a database that opens reaches.
            if (booSeAbre(datos))
                texto = mensaje(121) + "\r\n" + datos + "\r\n" + mensaje(126) + "\r\n" + archivo;
            else
                texto = mensaje(127) + "\r\n" + datos + "\r\n" + mensaje(126) + "\r\n" + archivo + "\r\n" + mensaje(128);
            break;
        case vrx::EnUso: texto = mensaje(123); break;
        case vrx::DiscoLleno: texto = mensaje(124); break;
        case vrx::ErrorDisco: texto = mensaje(125); break;
        default: texto = mensaje(122); break;
        }
        // Its first line is the reason in the program's words; a second one is the engine's, for a diagnosis.
        error = error.substr(0, error.find('\n'));
        if (!error.empty() && error.back() == '\r') error.pop_back();
        if (!error.empty()) texto += "\r\n" + error;
        ui::msgBox(texto, ui::style::Information, Administracion);
        return true;
    });
}

bool ProgramaPrincipal::booCargarListas() {
    for (const ListaDelPrograma& lista : Listas) {
        bool ok = false;
        try {
            ok = goBDLectura->booAgregarLista(lista.nombre, "CODIGO", lista.numerico, "TXT_CAS", "TXT_EUS", "CODIGO",
                                              lista.tabla, *gcolListas, false);
        } catch (...) {
        }
        if (!ok) return false;
    }
    return true;
}

bool ProgramaPrincipal::RecuperarDatosEjercicioAnterior(const std::string& p_strIdioma) {
    const std::string titulo = "Recuperar Datos Ejercicio Anterior";
    clsObtenerBdAnterior buscador;
    buscador.strBaseDatosEscritura = "TELVOW05.MDB";
    buscador.StrFicheroINI = "TELVO_2005.INI";
    buscador.strRutaInstalacionDefecto = "C:\\QVD\\MOD_190\\2005";
    buscador.strTituloAplicacion = Modelo;
    buscador.colCodigos.add("KQ05");
    std::string ruta;
    if (!ui::trapped<bool>(titulo, false, [&] { return buscador.booObtenerBdEjAnterior(ruta); })) return true;
    F_RD190 recuperacion;
    recuperacion.strIdioma = p_strIdioma;
    recuperacion.strBaseDatosAnterior = ruta;
    recuperacion.strBaseDestino = strRutaTrabajo("RERARI06.MDB");
    if (goGestorPantallas->Definiciones.contains("F_RD190"))
        recuperacion.Definicion = &goGestorPantallas->Definiciones.item("F_RD190");
    recuperacion.strMensajeFallo = [this](const std::string& idioma) { return strObtenerMensaje("PAN", 40, idioma); };
    recuperacion.show();
    qtui::esperarMientras([&] { return recuperacion.booActivo; });
    return !recuperacion.booCopiaFallida;
}

std::string ProgramaPrincipal::strObtenerMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero,
                                                 const std::string& p_strIdioma) {
    if (!goGestorMensajes) return {};
    return TELVO_MAIN::strObtenerMensaje(*goGestorMensajes, p_strGrupo, p_lngNumero, p_strIdioma);
}

void ProgramaPrincipal::MostrarDatosPresentador(const std::string& p_strIdioma) {
    ui::trapped<bool>("Datos Presentador", false, [&] {
        ServiciosPantallas& s = serviciosPantallas();
        clsPresentador presentador(s.Modelo);
        ValoresObjeto instancia;
        presentador.booBAS_MEM(instancia);
        const std::string nif = vb::Trim(modelo::strValor(s.Modelo, "PRESENTADOR", "NIF", instancia));
        // The first presenter is created under a lock too, so two workstations cannot both create it.
        if (!goGestorRed->booBloquear("PRESENTADOR", nif)) {
            // A lock that could not be written has been told already.
            if (!goGestorRed->booBloqueoNoEscrito())
                ui::msgBox(strObtenerMensaje("PAN", 9, p_strIdioma), ui::style::Information, Administracion);
            return false;
        }
        ui::StepRunner pasos("Datos Presentador");
        pasos.step([&] {
            F_PRESENTADOR pantalla(s, ventana_);
            pantalla.strIdioma = p_strIdioma;
            pantalla.Datos.add(std::move(instancia), "PRESENTADOR");
            pantalla.exec();
            QCoreApplication::processEvents();
        });
        // Every presenter lock of this workstation: the NIF may have changed on the screen.
        goGestorRed->Desbloquear("PRESENTADOR", "");
        return true;
    });
}

ServiciosPantallas& ProgramaPrincipal::serviciosPantallas() {
    if (!serviciosPantallas_) {
        serviciosModelo_ = std::make_unique<ServiciosModelo>(servicios());
        serviciosPantallas_ = CrearServiciosPantallas(*this, *serviciosModelo_);
    }
    return *serviciosPantallas_;
}

ServiciosModelo ProgramaPrincipal::servicios() {
    ServiciosModelo s{*goGestorObjetos, *goGestorConexSQL, *goBDEscritura, *goGesVal190, goGestorErrores,
                      *goGestorMensajes, *goProcesadorFicheros, *gcolListas, {}, Administracion, gstrCarpetaTrabajo};
    s.booDesMarcar = [](const std::string& id, db::Database& base, bool prefijo) {
        return clsGestorMarImpTLV().booDesMarcar(id, base, prefijo);
    };
    return s;
}
