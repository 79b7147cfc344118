#pragma once
// The emblem screen: a two-language notice on what the program is for, Basque at the left,
// Castilian at the right, closed by its only button.
#include <QDialog>
#include <string>

class F_ESCUDO : public QDialog {
public:
    explicit F_ESCUDO(QWidget* parent = nullptr);

    std::string strTituloCas = "Descripción Modelo - XXX";
    std::string strMsgCas1 =
        "Este programa ha sido elaborado con la finalidad de facilitarle la confección de su declaración de .... - "
        "Modelo ....";
    std::string strMsgCas2 =
        "Conviene señalar que en el supuesto de diferencias con la normativa vigente, en todo caso, prevalecerá esta.";
    std::string strTituloEus = "Ereduaren Descripzioa - XXX";
    std::string strMsgEus1 = "Programa hau, ... -ren aitorpena errazteko asmoz egina izan da.";
    std::string strMsgEus2 = "Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio.";

    int exec() override;

protected:
    void reject() override {}  // no close button: "Onartu/Aceptar" closes it

private:
    void Cargar();
};
