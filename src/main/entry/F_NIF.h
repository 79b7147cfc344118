#pragma once
// The NIF change dialog: asks for a declarant's or a recipient's new NIF, checks it
// against the forbidden NIFs, the validator and the change object, and has it changed in
// the user data database.
#include <QDialog>

#include <string>
#include <vector>

#include "main/entry/ServiciosPantallas.h"
#include "platform/vb/Variant.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsModNifPrivada;
class clsModNifPublica;
class FiltroEventosEntrada;

class F_NIF : public QDialog {
public:
    F_NIF(ServiciosPantallas& p_Servicios, clsModNifPrivada& p_objModNifPrivada, QWidget* p_Padre = nullptr);

    std::string strIdioma = "C";
    std::string strNombre = "F_NIF";
    std::string strNif;
    std::string strTabla;
    std::string strCampo;
    std::string strMensajeDup;
    std::vector<std::string> colNifProhibido;
    std::vector<std::string> colMensajeProhibido;
    std::string strMensajeProhibido;
    bool booModificado = false;
    bool booNifNuevoExistente = false;
    std::string strcampoOpcional;
    vb::Variant varValorOpcional;
    std::string strBaseDatos;
    std::string strMSG_NoSeModificoNif;
    std::string strMSG_NifIncorrecto;
    bool booAdmitirNifIncorrecto = false;
    bool booFormatearNifIncorrecto = true;
    clsModNifPrivada* objModNifPrivada;
    // The table-level change object, kept by the program's change object.
    clsModNifPublica& objModNifPublica();

    bool booAgregarNif(const std::string& p_strCampoNif, const std::string& p_strMensajeProhibido);

    QGroupBox* Frame1 = nullptr;
    QLineEdit* txt[1] = {};
    QLabel* Lbl[2] = {};
    QPushButton* Cmd[2] = {};

protected:
    void showEvent(QShowEvent* p_Evento) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    void Cargar();
    void Pulsar(int p_intIndice);
    // The checks and the change; false with the message to show.
    bool booCambiar(const std::string& p_strNuevo, std::string& p_strMensaje);

    ServiciosPantallas& p;
    std::string strNifAnterior_;
    bool cargado_ = false;
};
