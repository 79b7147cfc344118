#pragma once
// The appeal's suspension request: the guarantees offered (any number of four) and the
// amount guaranteed, validated by the appeal and stored in its row.
#include <QDialog>
#include <string>

#include "data/objects/TiposObjeto.h"

class QPushButton;

namespace documentos {

class clsCarta;

class F_SOL_SUSPENSION : public QDialog {
public:
    explicit F_SOL_SUSPENSION(QWidget* parent = nullptr);
    void Inicializar(clsCarta& p_objRecurso, const std::string& p_strIdioma, bool p_booAlta);
    bool booAceptar = false;
    QPushButton* cmd(int i) const { return cmd_[i]; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void PAN_MEM(DatosObjetos& p_Datos);
    void MEM_PAN(const DatosObjetos& p_Datos);
    void Aceptar();

    clsCarta* carta_ = nullptr;
    std::string idioma_ = "C";
    bool alta_ = true, cargado_ = false;
    QPushButton* cmd_[2] = {};
};

}  // namespace documentos
