// The window tests' checks of captions and access keys find what a user would see wrong, and
// nothing else.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "support/qt/QtTestApplication.h"
#include "support/qt/TeclasAcceso.h"
#include "support/qt/TextosQueCaben.h"

namespace {

using testing_support::Medida;

template <class Control>
Control* control(QWidget& padre, const char* nombre, const QString& texto, QRect sitio) {
    auto* c = new Control(texto, &padre);
    c->setObjectName(nombre);
    c->setGeometry(sitio);
    return c;
}

TEST(ComprobacionRotulos, ACaptionCutByItsControlIsFoundAndOneThatFitsIsNot) {
    testing_support::qtApplication();
    QDialog ventana;
    ventana.resize(600, 400);
    const int letra = ventana.fontMetrics().horizontalAdvance("M");
    control<QLabel>(ventana, "cabe", "Nombre", {10, 10, 20 * letra, 20});
    control<QLabel>(ventana, "cortada", "Nombre o razón social", {10, 40, 4 * letra, 20});
    // Without a buddy the "&" shows; a dotted leader is meant to be cut.
    control<QLabel>(ventana, "ampersand", "A&&B&C", {10, 70, ventana.fontMetrics().horizontalAdvance("A&B&C") - 1, 20});
    control<QLabel>(ventana, "lider", "Total . . . . . . . . . . . . . . . . . . . .", {10, 100, 8 * letra, 20});
    auto* envuelta =
        control<QLabel>(ventana, "envuelta", "una dos tres cuatro cinco seis siete", {10, 130, 6 * letra, 20});
    envuelta->setWordWrap(true);
    // A label keeps a few pixels off the field right after it.
    control<QLabel>(ventana, "pegada", "NIF", {10, 160, ventana.fontMetrics().horizontalAdvance("NIF") + 1, 20});
    new QLineEdit(&ventana);
    ventana.findChild<QLineEdit*>()->setGeometry(10 + ventana.fontMetrics().horizontalAdvance("NIF") + 2, 160, 80, 20);
    control<QPushButton>(ventana, "estrecho", "&Aceptar", {300, 10, 3 * letra, 25});
    control<QCheckBox>(ventana, "casilla", "No volver a preguntar", {300, 40, 8 * letra, 20});
    auto* marco = new QGroupBox("Datos del declarante", &ventana);
    marco->setObjectName("marco");
    marco->setGeometry(300, 80, 5 * letra, 60);
    ventana.show();
    testing_support::processEvents(20);

    QStringList cortadas;
    for (const QString& linea : testing_support::textosQueNoCaben(ventana)) cortadas << linea.section(':', 0, 0);
    EXPECT_EQ(cortadas.join(", ").toStdString(),
              "cortada, ampersand, envuelta high, pegada against its field, estrecho, casilla, marco");
}

TEST(ComprobacionRotulos, ThePushButtonsMarginsCountOnlyWhenAskedFor) {
    testing_support::qtApplication();
    QDialog ventana;
    const int ancho = ventana.fontMetrics().horizontalAdvance("...") + 6;
    auto* boton = control<QPushButton>(ventana, "cmd", "...", {0, 0, ancho, 25});
    ventana.show();
    EXPECT_EQ(testing_support::textosQueNoCaben(ventana, Medida::Dibujo).size(), 0);
    EXPECT_EQ(testing_support::textosQueNoCaben(ventana, Medida::Estilo).size(), 1) << boton->width();
}

TEST(ComprobacionRotulos, AnAccessKeyGivenTwiceInOneWindowIsFound) {
    testing_support::qtApplication();
    QDialog ventana;
    control<QPushButton>(ventana, "a", "&Aceptar", {0, 0, 80, 25});
    control<QPushButton>(ventana, "b", "&Anular", {0, 30, 80, 25});
    // "&&" is an ampersand: the key is the letter after the single one.
    control<QPushButton>(ventana, "c", "R&&D &Cancelar", {0, 60, 120, 25});
    control<QPushButton>(ventana, "d", "&Cerrar", {0, 90, 80, 25});
    // A label gives a key only with a buddy; another window's keys are its own.
    control<QLabel>(ventana, "e", "&Nombre", {100, 0, 80, 20});
    auto* otra = new QDialog(&ventana);
    control<QPushButton>(*otra, "f", "&Aceptar", {0, 0, 80, 25});
    ventana.show();
    otra->show();
    EXPECT_EQ(testing_support::teclasRepetidas(ventana).join("\n").toStdString(),
              "A: &Aceptar, &Anular\nC: R&&D &Cancelar, &Cerrar");
}

}  // namespace
