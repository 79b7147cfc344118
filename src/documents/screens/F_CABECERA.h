#pragma once
// What a letter is about: the office it is addressed to and the tax concept, year and period,
// three lists in a cascade (the concept gives the form, the form its years in MOD_EJ_PER, the
// year its kinds of period and these the periods of LISTA_PERIODOS). On acceptance the letter
// validates the screen's part and stores it. One family: the reply's and the rectification's
// headers and the appeal's identification of the appealed act.
#include <QDialog>
#include <string>

#include "data/objects/TiposObjeto.h"

class QComboBox;
class QPushButton;
class ctlTextBox;

namespace documentos {

class clsCarta;

class F_CABECERA : public QDialog {
public:
    void Inicializar(clsCarta& p_Carta, const std::string& p_strIdioma, const std::string& p_strModelo,
                     bool p_booAlta);
    bool booAceptar = false;

    std::string strConcepto, strEjercicio, strPeriodo;
    QComboBox* cbo(int i) const { return cbo_[i]; }
    QPushButton* cmd(int i) const { return cmd_[i]; }
    ctlTextBox* txt(int i) const;

protected:
    // What differs from member to member.
    struct Miembro {
        std::string nombre;  // screen and dialog name
        std::string objeto, prefijo, conexion;
        std::string tituloInicializar, tituloCombo, tituloMEM_PAN;
        bool mostrarSiCargada;  // shows the stored values only when the letter loaded
        bool organoSiempreFijo;
    };
    F_CABECERA(Miembro p_Miembro, QWidget* parent);
    // The accept and cancel buttons, side by side from x.
    void Botones(double x, double y);
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QComboBox* cbo_[3] = {};
    QPushButton* cmd_[2] = {};

private:
    void Form_Load();
    void MEM_PAN(const DatosObjetos& p_Datos);
    void PAN_MEM(DatosObjetos& p_Datos);
    void MostrarValor(const std::string& p_strPropiedad, const std::string& p_strValor);
    void CargarListaConceptos();
    void CargarListaEjercicios();
    void CargarListaPeriodos();
    void Seleccion(int p_intIndice);
    void MostrarValoresCombo();
    void Aceptar();
    std::string strModeloCascada();
    bool mismoConcepto(const std::string& a, const std::string& b);

    Miembro m_;
    clsCarta* carta_ = nullptr;
    std::string strIdioma_ = "C";
    std::string strModelo_;
    bool booAlta_ = true;
    bool cargado_ = false;
};

}  // namespace documentos
