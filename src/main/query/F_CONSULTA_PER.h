#pragma once
// The recipient query screen: the user picks a declarant, combines criteria (name, province,
// key, subkey, accrual year, disability, representative, Ceuta or Melilla, amount ranges),
// runs the query, reads the rows with their count and totals, sorts them by a column, prints
// them and clears the criteria. The query engine reads the criteria from the boxes.
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class clsConsultas;
class clsGesVal190;
class clsGestorMensajes;
class clsGestorPantallas;
class clsgestorObjetos;
class ctlTextBox;

class F_CONSULTA_PER : public QDialog {
public:
    static inline const std::string Interfaz = "F_CONSULTA_PER";
    static inline const std::string Objeto = "CONSULTA_PER";

    F_CONSULTA_PER(const clsGestorPantallas& p_GestorPantallas, const clsgestorObjetos& p_GestorObjetos,
                   clsGestorMensajes& p_GestorMensajes, const colListas& p_Listas, const clsGesVal190& p_GesVal190,
                   const std::string& p_strCarpetaPrograma, QWidget* owner = nullptr);
    ~F_CONSULTA_PER() override;

    std::string strIdioma = "C";
    bool booDesarrollo = true;
    std::string strBDLectura;
    std::string strBDEscritura;
    bool booActivo = false;

    clsConsultas& Consultas() { return *objConsultas; }

    // Controls, by the names the engine and the screen manager look them up with.
    QComboBox* Cbo = nullptr;
    ctlTextBox* Txt[25] = {};
    QLineEdit* TxtD = nullptr;
    QPushButton* Cmd[4] = {};
    QPushButton* cmdL[4] = {};
    QRadioButton* Opt0[3] = {};
    QRadioButton* Opt1[3] = {};
    QTreeWidget* Lis = nullptr;
    QLabel* lblEstado = nullptr;

    // Event handlers (also the way tests drive the screen).
    void Cmd_Click(int p_intIndice);
    void Cmdl_Click(int p_intIndice);
    void Txt_LostFocus(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Esc closes the screen, as its close box does
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void Cargar();
    void CargarCombos();
    void Cbo_Click(int p_intIndice);
    void Txt_Change(int p_intIndice);
    void Opt_Click(int p_intMarco, int p_intIndice);
    void PAN_MEM(DatosObjetos& p_Datos);
    void MEM_PAN(DatosObjetos& p_Datos);
    void HabilitarSubclaveDiscapacidad(const std::string& p_strClave);
    void HabilitarCampo(const std::string& p_strObjeto, const std::string& p_strPropiedad, bool p_booHabilitar);
    // The subkey list of a key and its title message; empty when the key has none.
    static std::string strListaSubclave(const std::string& p_strClave, int& p_intTitulo, int& p_intAncho);
    std::string strMensaje(const std::string& p_strGrupo, int p_intNumero) const;
    void Enfocar(const std::string& p_strPropiedad);
    void EscribirCaja(int p_intIndice, const std::string& p_strTexto);

    const clsGestorPantallas& gestorPantallas_;
    const clsgestorObjetos& gestorObjetos_;
    clsGestorMensajes& gestorMensajes_;
    const colListas& listas_;
    const clsGesVal190& gesVal190_;
    std::string carpetaPrograma_;
    std::unique_ptr<clsConsultas> objConsultas;
    std::vector<std::string> colNifRetenedores;
    bool booCargando = true;
    bool booCambios = false;
    bool booBuscado = false;
    bool booPerdidaFoco = false;
    bool cargada_ = false;
};
