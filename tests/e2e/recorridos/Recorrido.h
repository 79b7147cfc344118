#pragma once
// One journey of a user through the main program: a fresh program folder laid out as the
// build lays out bin/, a fresh user folder (machine-wide settings, configuration, home) and
// the journey's output folder build/e2e/<journey>/, emptied at the start.
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

class F_PERCEPTOR_LISTA;
class Mdi;

namespace e2e {

class Recorrido {
public:
    explicit Recorrido(const std::string& p_strNombre);
    ~Recorrido();
    Recorrido(const Recorrido&) = delete;
    Recorrido& operator=(const Recorrido&) = delete;

    std::string programa(const std::string& p_strFichero = "") const;
    std::string usuario(const std::string& p_strFichero = "") const;
    std::string salida(const std::string& p_strFichero) const;
    // A second program folder on this machine (another workstation's installation).
    std::string otroPrograma(const std::string& p_strNombre) const;
    void escribirIni(const std::string& p_strSeccion, const std::string& p_strClave, const std::string& p_strValor,
                     const std::string& p_strCarpeta = "") const;
    std::string leerIni(const std::string& p_strSeccion, const std::string& p_strClave) const;

    testing_support::TempDir dir;

private:
    std::string salida_;
    std::vector<std::pair<std::string, std::optional<std::string>>> entornoAnterior_;
};

// Lays out a program folder as bin/ (programs, catalogues, templates, help pages, print modules).
void instalarPrograma(const std::string& p_strCarpeta);

// Answers the windows the program opens, modal or not, while it is armed: every 20 ms the
// first window shown, top-level or a child window of the main window, that `p_Actuar`
// takes (answers true for) is acted on once.
class Piloto {
public:
    explicit Piloto(std::function<bool(QWidget&)> p_Actuar);
    ~Piloto();
    int vistas() const { return vistas_; }

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
    int vistas_ = 0;
};

// What the user does on one screen: clicks controls (option buttons, check boxes, by control
// name and index), then types into its text boxes txt(i), in order, leaving each by Tab.
struct Teclas {
    std::vector<std::pair<std::string, int>> pulsar;
    std::vector<std::pair<int, std::string>> campos;
};
void teclear(QWidget& p_Pantalla, const Teclas& p_Teclas);

// The keys of one screen, and what runs once they are typed, before its Accept (a journey's
// own steps on it).
struct Tecleo : Teclas {
    using Paso = std::function<void(QWidget& pantalla)>;
    Paso antesDeAceptar;
};

// A declarant as the user enters it: the presenter (skipped when it has no fields), the
// declarant, its monthly summary and its recipients.
struct DeclaranteTecleado {
    Tecleo presentador, declarante, resumen;
    std::vector<Tecleo> perceptores;
};

// Enters it through the main window: Presentador; Declarante > Abrir, New in the declarant
// list; Summary and Recipients there; New in the recipient list for each recipient. Every
// Accept is expected to store; message boxes are the caller's script (a NIF already stored,
// such as a recipient's second row, asks whether to take its personal data). The recipient
// list is left open and returned.
F_PERCEPTOR_LISTA* entrarDeclarante(Mdi& p_Ventana, const DeclaranteTecleado& p_Declarante);

// Runs the event loop until the condition holds or the time is up; the condition's last value.
bool esperarA(const std::function<bool()>& p_Condicion, int p_intMilisegundos = 5000);

}  // namespace e2e
