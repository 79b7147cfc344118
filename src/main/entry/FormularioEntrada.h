#pragma once
// What the entry forms share: the screen's catalogue name and language, its typed text
// boxes by index, the loading and change flags, Enter as Tab, the Load and first-Activate
// steps, and short ways to the screen manager, the object manager and the messages.
#include <QDialog>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/objects/TiposObjeto.h"
#include "main/entry/ServiciosPantallas.h"

class clsInterfazPantalla;
class ctlTextBox;
class QMenu;

class FormularioEntrada : public QDialog {
public:
    FormularioEntrada(ServiciosPantallas& p_Servicios, std::string p_strNombre, QWidget* p_Padre);
    ~FormularioEntrada() override;

    std::string strIdioma = "C";
    const std::string strNombre;
    DatosObjetos Datos;
    std::optional<DatosObjetos> DatosGrabados;
    bool booActivo = false;

    std::map<int, ctlTextBox*> txt;

    // Lets pending window events run while the screen stays active (the opener's wait); it
    // also ends when the program is ending.
    void EsperarMientrasActivo() const;
    // A child-window screen shown by its opener: as the main window's child when the
    // program gives one, else as a window of its own. The opener keeps it, waits while it
    // is active, reads it, then lets it go with Liberar (its child window too).
    static void MostrarHija(FormularioEntrada& p_Form, const ServiciosPantallas& p_Servicios);
    static void Liberar(std::unique_ptr<FormularioEntrada> p_Form);

protected:
    // Form Load and the first activation.
    virtual void Cargar() = 0;
    virtual void PrimeraActivacion() {}
    // Change and LostFocus of txt(i).
    virtual void AlCambiar(int p_intIndice) = 0;
    virtual void AlSalir(int p_intIndice) = 0;

    // Call when every control exists: Enter as Tab, the text boxes' events.
    void Preparar();
    // Unload: the opener's wait ends and the window closes.
    void Descargar();

    std::string strMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero) const;
    const clsInterfazPantalla& Interfaz() const;
    // A person already known by p_strNif is offered; when the user takes it, its personal data
    // go over the screen's object p_strObjeto, read from the screen and written back to it.
    bool booRecuperarDatosPersona(const std::string& p_strNif, const std::string& p_strObjeto,
                                  const std::function<void(DatosObjetos&)>& p_Leer,
                                  const std::function<void(const DatosObjetos&)>& p_Escribir);
    void Enfocar(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    // The focus on the field of a rule's error: a derived code has no field of its own and
    // sends the focus to the field it comes from.
    void EnfocarError(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strV(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                     const ValoresObjeto& p_Instancia) const;
    void Poner(const std::string& p_strObjeto, const std::string& p_strPropiedad, const vb::Variant& p_valor,
               ValoresObjeto& p_Instancia) const;
    // Pick list of a code list into the text box bound to the property; true when chosen.
    bool booElegirDeLista(const std::string& p_strLista, const std::string& p_strObjeto,
                          const std::string& p_strPropiedad, const std::string& p_strTitulo, std::int32_t p_lngAncho,
                          bool p_booDescripcion);
    // The empty top-level menu that blanks the main window's menu bar while this is active.
    QMenu* MenuVacio(const char* p_strNombre);

    void showEvent(QShowEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;
    void reject() override;
    // The entry screens have no close box: Esc does nothing there (Cancel discards).
    void keyPressEvent(QKeyEvent* p_Evento) override;

    ServiciosPantallas& p;
    bool booCargando = true;
    bool booCambios = false;
    bool booCambioNif = false;
    bool booActivado = false;

private:
    bool cargado_ = false;
    class FiltroEventosEntrada* filtro_ = nullptr;
};
