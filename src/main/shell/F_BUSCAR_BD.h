#pragma once
// Confirms or chooses the location of another help program's database file: a path is
// accepted only when the file exists and bears the expected name (that of strBDE).
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class F_BUSCAR_BD : public QDialog {
public:
    explicit F_BUSCAR_BD(QWidget* parent = nullptr);

    std::string strBDE;
    bool booAceptado = false;
    std::string strAplicacion;
    bool booRecuperarAñoAnterior = true;
    std::string strTitulo;
    std::string strMensaje;
    std::string strFiltro = "Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb";
    std::string strErrorNombreFichero = "Nombre de Fichero incorrecto.";
    std::string strErrorFicheroInexistente = "No existe el fichero.";
    std::string strIdioma = "C";

    int exec() override;

private:
    void Cargar();
    void Examinar();
    void Aceptar();

    QLabel* lblPeticion_;
    QLabel* lblNota_;
    QLineEdit* txt_;
    QPushButton* examinar_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
};
