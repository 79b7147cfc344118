/*
 * Checks how a message catalogue fills a window through its Qt adapter. The title comes from the
 * key passed to CargarMensajes, captions from tags starting with MSG: and tooltips from text
 * starting with TTT:, in the language chosen by strIdioma, here E.
 */
#include "common/ui/VentanaMensajesQt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"

namespace {

TEST(VentanaMensajesQt, CaptionsButtonsMenusAndTooltipsButNotTextBoxes) {
    testing_support::qtApplication();
    clsGesMSG mensajes;
    auto entrada = [](const char* cas, const char* eus) {
        clsGesMSG::Entrada e;
        e.add(cas, "C");
        e.add(eus, "E");
        return e;
    };
    mensajes.colMensajes.add(entrada("Aceptar", "Onartu"), "ACEPTAR_BOTON");
    mensajes.colMensajes.add(entrada("Vista previa", "Aurrebista"), "PREVISUALIZACION");
    mensajes.colMensajes.add(entrada("Siguiente", "Hurrengoa"), "PAGINA_SIGUIENTE");
    mensajes.strIdioma = "E";

    QWidget ventana;
    auto* boton = new QPushButton("x", &ventana);
    qtui::setControlName(*boton, "cmdAceptar");
    // The tag is in lower case while the catalogue holds ACEPTAR_BOTON, so finding it needs a
    // lookup that ignores case.
    qtui::setTag(*boton, "MSG:aceptar_boton");
    boton->setToolTip("TTT:PAGINA_SIGUIENTE");
    auto* caja = new QLineEdit("contenido", &ventana);
    qtui::setControlName(*caja, "txtCaja");
    // The key exists in the catalogue, so the unchanged text proves that the kind of control keeps
    // it out.
    qtui::setTag(*caja, "MSG:ACEPTAR_BOTON");
    auto* menu = new QAction("y", &ventana);
    menu->setObjectName("mnuAceptar");
    qtui::setTag(*menu, "MSG:ACEPTAR_BOTON");

    VentanaMensajesQt adaptador(&ventana);
    mensajes.CargarMensajes(adaptador, "PREVISUALIZACION", true);
    EXPECT_EQ(ventana.windowTitle(), "Aurrebista");
    EXPECT_EQ(boton->text(), "Onartu");
    EXPECT_EQ(boton->toolTip(), "Hurrengoa");
    EXPECT_EQ(caja->text(), "contenido");
    EXPECT_EQ(menu->text(), "Onartu");
}

}  // namespace
