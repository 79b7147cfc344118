#pragma once
// Looks after the controls of one window: proportional resizing of registered controls,
// control values remembered in an INI file, the saved enabled state of every control, and
// access to controls by their Tag. Positions and sizes are in twips.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>

#include "common/clsMiniGesObj.h"
#include "platform/vb/Collection.h"

class clsManejadorControles {
public:
    // The main program's build keeps its records in the main program's build of the store.
    explicit clsManejadorControles(clsMiniGesObj::Variante variante = clsMiniGesObj::Variante::Biblioteca);
    // The screen library's build: the remembered values live in its own INI file,
    // KQ06_GESPAN.INI in the program folder, named by strFicheroConfiguracion.
    static clsManejadorControles deBibliotecaPantallas();

    // INI file of the remembered values of the one-argument loads and saves.
    std::string strFicheroConfiguracion;

    void InicializarFormularioNormal(QWidget* p_Form);
    void InicializarFormularioMdiChild(QWidget* p_Form, std::int32_t p_lngWidth, std::int32_t p_lngHeight);
    void AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho, bool p_booControlarAlto,
                                 bool p_booDesplazarHorizontal, bool p_booDesplazarVertical,
                                 std::int32_t p_lngProporcionAncho = 1, std::int32_t p_lngProporcionAlto = 1);
    void AsignarControlConMemoria(QObject* p_Control, const std::string& p_strSeccion,
                                  const std::string& p_strVariable, const std::string& p_strVDefecto);
    void CargarControlesConMemoria(QWidget* p_Form, const std::string& p_strFicheroConfiguracion);
    void GuardarControlesConMemoria(QWidget* p_Form, const std::string& p_strFicheroConfiguracion);
    void CargarControlesConMemoria(QWidget* p_Form) { CargarControlesConMemoria(p_Form, strFicheroConfiguracion); }
    void GuardarControlesConMemoria(QWidget* p_Form) { GuardarControlesConMemoria(p_Form, strFicheroConfiguracion); }
    void Resize(QWidget* p_Form);
    void GuardarEstadoControles(QWidget* p_frmForm);
    void RecuperarEstadoControles(QWidget* p_frmForm);
    void DeshabilitarControles(QWidget* p_frmForm);
    void RecuperarTagControles(QWidget* p_Form);
    std::string strValorControl(const std::string& p_strTag);
    void strValorControl(const std::string& p_strTag, const std::string& p_strValor);

    // The per-control steps, shared with the screen library's control manager.
    struct EstadoControl {
        std::string indice;  // "INDEX": empty outside a control array
        std::string nombre;  // "NAME"
        bool habilitado = false;  // "ENABLED"
    };
    // The control's name and index (-1 outside a control array).
    static void ObtenerNombreControl(const QObject* control, std::string& nombre, long& indice);
    // Gives the control of the state its saved enabled flag; failures are shown ("Restaurar Control").
    static void RestaurarControl(const EstadoControl& estado, QWidget* form);
    // One INI value trimmed (at most 255 characters), the default when absent; never shows a message.
    static std::string strLeerINIControl(const std::string& fichero, const std::string& seccion,
                                         const std::string& clave, const std::string& valorDefecto);
    // Writes one INI value; failures are ignored.
    static void EscribirINIControl(const std::string& fichero, const std::string& seccion, const std::string& clave,
                                   const std::string& valor);

private:
    bool booControlInicializado();
    void ResizeControl(QWidget* form, const clsMiniGesObj::ValoresObjeto& registro, std::int32_t dW, std::int32_t dH);
    void AgregarTagControl(QObject* control);

    std::int32_t lngAnchoOriginal_ = -1;
    std::int32_t lngAltoOriginal_ = -1;
    clsMiniGesObj objMiniGesObj_;
    vb::Collection<clsMiniGesObj::ValoresObjeto> colControlesAdaptables_;
    vb::Collection<clsMiniGesObj::ValoresObjeto> colControlesConMemoria_;
    vb::Collection<EstadoControl> colEstadoControles_;
    vb::Collection<QPointer<QObject>> colTagControles_;  // keyed by trimmed, upper-case tag
};
