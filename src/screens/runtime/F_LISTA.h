#pragma once
// The pick list: a code list shown as a grid of code and description, ordered by either,
// from which the user picks one entry. Its texts are built in, in both languages.
#include <QDialog>

#include <cstdint>
#include <string>

#include "common/ui/clsManejadorControles.h"
#include "data/db/RegistrosConsulta.h"

class FlexGrid;
class QPushButton;
class QRadioButton;

class F_LISTA : public QDialog {
public:
    explicit F_LISTA(QWidget* parent = nullptr);

    std::int32_t lngAlto = 0;   // twips; 0 keeps the designed height
    std::int32_t lngAncho = 0;  // twips; 0 keeps the designed width
    std::string strTitulo = "Narvesko Foru Aldundia";
    std::string strDescripcionOption1;
    std::string strDescripcionOption2;
    std::string strIdioma = "C";
    ListaCodigos Lista;
    bool booAceptar = false;
    std::string strCodigo;
    std::string strDescripcion;
    bool booOrdenable = true;

    FlexGrid* grdLista = nullptr;
    QRadioButton* opt[2] = {};
    QPushButton* cmd[2] = {};

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int resultado) override;

private:
    void Cargar();
    void Ordenar(int columna);
    void Cerrar(bool aceptar);

    bool cargada_ = false;
    std::string strClaveDescripcion_ = "DES_CAS";
    clsManejadorControles manejador_;
};
