#pragma once
// The main program's life: the start-up chain and the managers it creates, which every
// component reaches for the whole run and LiberarObjetos releases together.
#include <functional>
#include <memory>
#include <string>

#include "data/catalogs/clsGestorErrores.h"
#include "data/catalogs/clsGestorMensajes.h"
#include "data/db/RegistrosConsulta.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/clsgestorObjetos.h"
#include "data/sql/clsGestorConexSQL.h"
#include "formats/clsProcesadorFicheros.h"
#include "main/entry/ServiciosPantallas.h"
#include "main/model/ServiciosModelo.h"
#include "main/shell/clsGestorRed.h"
#include "screens/runtime/F_INICIO.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "validation/rules190/clsGesVal190.h"

class Mdi;

class ProgramaPrincipal {
public:
    // The program folder holds the INI, the catalogues, VRX and the templates.
    explicit ProgramaPrincipal(std::string p_strCarpetaPrograma);
    ~ProgramaPrincipal();
    ProgramaPrincipal(const ProgramaPrincipal&) = delete;
    ProgramaPrincipal& operator=(const ProgramaPrincipal&) = delete;

    static inline const std::string Aplicacion = "Retenciones e ingresos a cuenta";
    static inline const std::string Modelo = "Modelo 190";
    static inline const std::string Ejercicio = "2006";
    static inline const std::string Administracion = "Narvesko Foru Aldundia";

    // Runs the chain; true when the main window is shown.
    bool Main();
    void LiberarObjetos();
    // The archive copy of the user database; what VRX could not archive is told in the language.
    bool BooVRX(const std::string& p_strIdioma = "C");
    bool booCargarListas();
    // False when a failed copy must end the program.
    bool RecuperarDatosEjercicioAnterior(const std::string& p_strIdioma);

    std::string strObtenerMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero,
                                  const std::string& p_strIdioma);
    // Opens the presenter screen under the presenter lock.
    void MostrarDatosPresentador(const std::string& p_strIdioma);
    // The managers as the entities use them (valid while the program runs).
    ServiciosModelo servicios();
    // What the entry screens work with, made once the managers are loaded.
    ServiciosPantallas& serviciosPantallas();

    const std::string& strCarpetaPrograma() const { return carpetaPrograma_; }
    std::string strRutaPrograma(const std::string& p_strFichero) const;
    std::string strRutaTrabajo(const std::string& p_strFichero) const;
    // The step line of the start screen.
    const std::string& strLineaInicio() const { return lineaInicio_; }
    Mdi* ventana() const { return ventana_; }
    // Whether the emblem screen shows on the first activation (off for benchmarks).
    bool booMostrarEscudo = true;

    std::string gstrCarpetaTrabajo;
    std::unique_ptr<clsGestorPantallas> goGestorPantallas;
    std::unique_ptr<clsGestorRed> goGestorRed;
    std::unique_ptr<clsInterfazAlmacDAO36> goBDLectura10T;
    std::unique_ptr<clsInterfazAlmacDAO36> goBDLectura;
    std::unique_ptr<clsInterfazAlmacDAO36> goBDEscritura;
    std::unique_ptr<clsGestorMensajes> goGestorMensajes;
    std::unique_ptr<clsgestorObjetos> goGestorObjetos;
    std::unique_ptr<colListas> gcolListas;
    std::shared_ptr<clsGestorErrores> goGestorErrores;
    std::unique_ptr<clsGesVal190> goGesVal190;
    std::unique_ptr<clsGestorConexSQL> goGestorConexSQL;
    std::unique_ptr<formats::clsProcesadorFicheros> goProcesadorFicheros;
    std::unique_ptr<formats::clsProcesadorFicheros> goProcesadorFicheros10T;

private:
    void Linea(const std::string& p_strTexto);

    std::string carpetaPrograma_;
    std::string lineaInicio_;
    std::unique_ptr<F_INICIO> inicio_;
    Mdi* ventana_ = nullptr;
    std::unique_ptr<ServiciosModelo> serviciosModelo_;
    std::unique_ptr<ServiciosPantallas> serviciosPantallas_;
};
