#pragma once
// The persons of a letter: the taxpayer (the appellant of an appeal), an optional
// representative and, for the appeal, the appellant's bank account. Shows the persons the
// main program handed in until a person of the letter is stored, then the stored ones; on
// acceptance the letter validates them, they are stored in PERSONAS and in the letter's row.
#include <QDialog>
#include <string>

#include "data/objects/TiposObjeto.h"
#include "documents/model/PRINCIPAL.h"

class QGroupBox;
class QPushButton;
class ctlTextBox;

namespace documentos {

// The postal code as the box shows it and the letter keeps it: empty when its number is zero;
// a shorter one filled with zeros on the left to five characters; then a number below 10 as
// "0" and the digit, completed with zeros on the right ("7" is "07000", "480" is "00480").
std::string strNormalizarCodigoPostal(const std::string& p_strTexto);

class F_PERSONAS : public QDialog {
public:
    explicit F_PERSONAS(QWidget* parent = nullptr);

    void Inicializar(clsCarta& p_objClase, const std::string& p_strObjeto, const std::string& p_strIdioma,
                     bool p_booAlta, const std::string& p_strConPer, const std::string& p_strConRep,
                     const std::string& p_strConMod, const std::string& p_strNombre, const std::string& p_strCabPer,
                     const std::string& p_strCabRep, bool p_booDatosBancarios, const Persona& p_colRecurrente,
                     const Persona& p_colRepresentante);
    bool booAceptar = false;

    ctlTextBox* txt(int i) const;
    QPushButton* cmd(int i) const { return cmd_[i]; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void MEM_PAN();
    void CargarDatosPersona(bool p_booRepresentante);
    void MostrarValor(const std::string& p_strPropiedad, const std::string& p_strValor);
    void PAN_MEM(DatosObjetos& p_Datos);
    void FormatearCodigoPostal(const std::string& p_strPropiedad, DatosObjetos& p_Datos);
    bool GuardarPersona(DatosObjetos& p_Datos);
    void Aceptar();

    clsCarta* carta_ = nullptr;
    std::string objeto_, idioma_ = "C", conPer_, conRep_, conMod_, nombre_, cabPer_, cabRep_;
    bool alta_ = true, bancarios_ = false, cargado_ = false;
    Persona recurrente_, representante_;
    QGroupBox* fra_[3] = {};
    QPushButton* cmd_[2] = {};
};

}  // namespace documentos
