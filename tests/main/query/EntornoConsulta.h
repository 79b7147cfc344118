#pragma once
// A query screen's world: the built catalogue and a small user database with two
// declarants, the managers, and a bare form with the boxes, status line and list that the
// query engine reads and fills.
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "main/query/clsConsultas.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/main/EntornoModelo.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class ctlTextBox;

namespace consulta_test {

inline constexpr const char* Declarante = "A0000001Z";
inline constexpr const char* OtroDeclarante = "B0000002Z";

struct Perceptor {
    std::string nif, nombre, provincia = "48", clave = "A";
    int subclave = 0, devengo = 0;
    std::string discapacidad = "0";
    bool representante = false, ceutaMelilla = false;
    std::string percepcion = "0", retencion = "0";
    std::string declarante = Declarante;
};

class EntornoConsulta {
public:
    explicit EntornoConsulta(const std::function<void(db::Database&)>& cambiarCatalogo = {});

    void agregar(const Perceptor& p);
    // A fresh engine on the bare form, set up for F_CONSULTA_PER in the language.
    std::unique_ptr<clsConsultas> motor(const std::string& idioma = "C");
    ctlTextBox& caja(int indice) { return *cajas[indice]; }
    std::string ini() const { return modelo.dir.file("TELVO_2006.INI"); }

    testing_support::ScopedScriptedDialogs cuadros;
    modelo_test::EntornoModelo modelo;
    clsGestorPantallas pantallas;
    std::unique_ptr<QWidget> form;
    ctlTextBox* cajas[25] = {};
    QTreeWidget* lista = nullptr;
    QLabel* estado = nullptr;
    QPushButton* imprimir = nullptr;

private:
    long siguiente_ = 1;
};

// The texts of a list column, top to bottom.
std::vector<std::string> columna(const QTreeWidget& lista, int columna);

}  // namespace consulta_test
