#pragma once
// The screen manager: loads, in one call, the field formats, the control-to-property map of
// every screen and the captions of every screen from the catalogue, keeps them in three
// registries keyed by name (without regard to case), and offers the per-property control
// operations, the pick list and the start-up splash window to the screens.
#include <memory>
#include <string>

#include "data/db/InterfazAlmacenamiento.h"
#include "data/db/RegistrosConsulta.h"
#include "platform/vb/Collection.h"
#include "screens/runtime/clsDefinicionPantalla.h"
#include "screens/runtime/clsFormato.h"
#include "screens/runtime/clsInterfazPantalla.h"

class QObject;
class QWidget;
class F_INICIO;
class clsgestorObjetos;

class clsGestorPantallas {
public:
    clsGestorPantallas();
    clsGestorPantallas(const clsGestorPantallas&) = delete;
    clsGestorPantallas& operator=(const clsGestorPantallas&) = delete;

    vb::Collection<clsInterfazPantalla> Interfaces;
    ListaNombres Interfaces_Campos, Interfaces_CamposOrdenacion, Interfaces_Tablas;
    vb::Collection<clsDefinicionPantalla> Definiciones;
    ListaNombres Definiciones_Campos, Definiciones_CamposOrdenacion, Definiciones_Tablas;
    vb::Collection<clsFormato> Formatos;
    ListaNombres Formatos_Campos, Formatos_CamposOrdenacion, Formatos_Tablas;

    // Formats, then interfaces, then captions; true when all three loaded. A load that
    // fails leaves the registries of the later ones untouched.
    bool booCargarGestorPantallas(InterfazAlmacenamiento& p_InterfazAlmacenamiento);
    // A new splash window, not yet shown.
    void ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form) const;
    // The modal pick list of a code list; true, with the chosen code and description, when
    // the user accepted a row; false with both emptied otherwise.
    bool booDesplegarListaDescripciones(const ListaCodigos& p_Lista, const std::string& p_strIdioma,
                                        std::string& p_strCodigo, std::string& p_strDescripcion,
                                        const std::string& p_strTitulo = "Narvesko Foru Aldundia",
                                        std::int32_t p_lngAncho = 0, std::int32_t p_lngAlto = 0,
                                        bool p_booOrdenable = true, const std::string& p_strCaptionOption1 = {},
                                        const std::string& p_strCaptionOption2 = {}) const;

    // Control operations on the control bound to an object property of a screen.
    void Enfocar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                 const std::string& p_strInterfaz) const;
    void Habilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                   const std::string& p_strInterfaz) const;
    // Disabled, painted pale yellow (&HC0FFFF) and out of the tab order.
    void DesHabilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                      const std::string& p_strInterfaz) const;
    void Vaciar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                const std::string& p_strInterfaz) const;
    void EnviarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad, const std::string& p_strValor,
                     QWidget* p_Form, const std::string& p_strInterfaz) const;
    bool booObtenerReferenciaControl(QWidget* p_Form, const std::string& p_strInterfaz, const std::string& p_strObjeto,
                                     const std::string& p_strPropiedad, QObject*& p_Control) const;
    void InicializarInterfaz(QWidget* p_Form, const clsgestorObjetos& p_GestorObjetos, const std::string& p_strInterfaz,
                             const std::string& p_strIdioma) const;

    // OBJETO_PROPIEDAD, both upper-cased and trimmed.
    static std::string strClaveCampoInterfaz(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    bool booExisteFormato(const std::string& p_strFormato) const;
    void CopiarFormato(const std::string& p_strFto, clsFormato& p_Fto) const;

    // The pale yellow of a control disabled through the manager.
    static constexpr std::uint32_t ColorDeshabilitado = 0xC0FFFF;

private:
    bool booCargarFormatos(InterfazAlmacenamiento& almacen);
    bool booCargarInterfaces(InterfazAlmacenamiento& almacen);
    bool booCargarDefiniciones(InterfazAlmacenamiento& almacen);
    void PonerTexto(QObject* control, const std::string& valor) const;

    OpcionesConsulta OpcionesConsulta_;  // always empty: every row is read
};
