#pragma once
// The offer to open the online filing service after an internet filing: a small topmost
// dialog with the question, a notice, Yes / No and a do-not-ask-again box. Its settings live in
// section "Narvesnet" of the configuration file: "Mostrar" (ask at all), "MostrarCheck" (offer
// the box), "WWWCas" and "WWWEus" (the login pages). Only https addresses are opened.
#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

class F_NARVESNET : public QDialog {
public:
    explicit F_NARVESNET(QWidget* parent = nullptr);

    bool booActivo = true;
    bool booSiPulsado = false;

    // Asks, unless the configuration says not to; True only when the user pressed Yes. Empty
    // texts keep the built-in Castilian ones; an empty file means NARVESNET.INI in the
    // program folder.
    bool booConectarNarvesnet(const std::string& p_strIdioma, const std::string& p_strMensajePregunta,
                              const std::string& p_strMensajeCheck, const std::string& p_strMensajeAviso,
                              const std::string& p_strFicheroConfiguracion);

    // The built-in login pages: the service's host (a build setting) and the pages' paths.
    static std::string strPaginaDefectoCas();
    static std::string strPaginaDefectoEus();
    // Opens an https address with the desktop's program; anything else is refused with a box.
    static bool booAbrirConProgramaAsociado(const std::string& p_strDocumento);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cargar();
    void pulsar(int indice);
    std::string strPaginaWWW() const;

    std::string strFichero_;
    std::string strPregunta_ = "¿Desea Acceder a la página de Narvesnet para realizar la transmisión de la declaración?";
    std::string strCheck_ = "No volver a preguntar.";
    std::string strAviso_ = "Para transmitir por Internet, debe estar dado de alta en el sistema Narvesnet";
    std::string strIdioma_ = "C";
    std::string strPaginaCas_, strPaginaEus_;
    bool booMostrarCheck_ = true;
    bool cerrando_ = false;
    QLabel* lblPregunta_;
    QLabel* lblAviso_;
    QPushButton* cmd_[2] = {};
    QCheckBox* chk_;
    QLabel* lblCheck_;
};
