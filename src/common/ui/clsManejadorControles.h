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

    void InicializarFormularioNormal(QWidget* p_Form);
    void InicializarFormularioMdiChild(QWidget* p_Form, std::int32_t p_lngWidth, std::int32_t p_lngHeight);
    void AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho, bool p_booControlarAlto,
                                 bool p_booDesplazarHorizontal, bool p_booDesplazarVertical,
                                 std::int32_t p_lngProporcionAncho = 1, std::int32_t p_lngProporcionAlto = 1);
    void AsignarControlConMemoria(QObject* p_Control, const std::string& p_strSeccion,
                                  const std::string& p_strVariable, const std::string& p_strVDefecto);
    void CargarControlesConMemoria(QWidget* p_Form, const std::string& p_strFicheroConfiguracion);
    void GuardarControlesConMemoria(QWidget* p_Form, const std::string& p_strFicheroConfiguracion);
    void Resize(QWidget* p_Form);
    void GuardarEstadoControles(QWidget* p_frmForm);
    void RecuperarEstadoControles(QWidget* p_frmForm);
    void DeshabilitarControles(QWidget* p_frmForm);
    void RecuperarTagControles(QWidget* p_Form);
    std::string strValorControl(const std::string& p_strTag);
    void strValorControl(const std::string& p_strTag, const std::string& p_strValor);

private:
    struct EstadoControl {
        std::string indice;  // empty outside a control array
        std::string nombre;
        bool habilitado = false;
    };

    bool booControlInicializado();
    void ResizeControl(QWidget* form, const clsMiniGesObj::ValoresObjeto& registro, std::int32_t dW, std::int32_t dH);
    void RestaurarControl(const EstadoControl& estado, QWidget* form);
    void AgregarTagControl(QObject* control);

    std::int32_t lngAnchoOriginal_ = -1;
    std::int32_t lngAltoOriginal_ = -1;
    clsMiniGesObj objMiniGesObj_;
    vb::Collection<clsMiniGesObj::ValoresObjeto> colControlesAdaptables_;
    vb::Collection<clsMiniGesObj::ValoresObjeto> colControlesConMemoria_;
    vb::Collection<EstadoControl> colEstadoControles_;
    vb::Collection<QPointer<QObject>> colTagControles_;  // keyed by trimmed, upper-case tag
};
