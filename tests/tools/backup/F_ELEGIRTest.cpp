// The restore's file chooser.
#include "tools/backup/F_ELEGIR.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListView>
#include <QPushButton>

#include <fstream>

#include "platform/qtui/FormControls.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"

namespace {

// Works the windows that choose a backup to restore and a name to save under through their own
// controls, which findControl() looks up by name. The public fields are set first, Cargar() then
// fills the controls from them, and after the click on button 0 booAceptar and
// strArchivoEscogido() hold the outcome. Each test calls qtApplication() before it builds a
// window, because Qt allows no widget without an application.
TEST(Elegir, ListsTheCallersFilterFirstMatchesItWithoutRegardToCaseAndAcceptsOnlyAChosenFile) {
    testing_support::qtApplication();
    testing_support::TempDir dir;
    for (const char* f : {"copia.qvd", "OTRA.QVD", "notas.txt"}) std::ofstream(dir.file(f)) << "x";
    copia::F_ELEGIR ventana;
    ventana.strIdioma = "E";
    ventana.strPathDefecto = dir.path().string();
    ventana.AddExtension("*.QVD", "Copia de seguridad", "Segurtasun  kopia");
    ventana.Cargar();
    ventana.show();
    auto& filtros = *qobject_cast<QComboBox*>(qtui::findControl(ventana, "cboExtension"));
    // The window adds the filter for all files itself, after the caller's.
    ASSERT_EQ(filtros.count(), 2);
    EXPECT_EQ(filtros.itemText(0), "Segurtasun  kopia (*.QVD)");
    EXPECT_EQ(filtros.itemText(1), "Artxivo Guztiak (*.*)");
    auto& lista = *qobject_cast<QListView*>(qtui::findControl(ventana, "Archivo"));
    auto& aceptar = *qobject_cast<QPushButton*>(qtui::findControl(ventana, "cmd", 0));
    QStringList nombres;
    // The list may fill only while events are processed, so it is read again until both names are
    // there, for 200 rounds at most. Clearing the names each round keeps one from being counted
    // twice.
    for (int intento = 0; intento < 200 && nombres.size() < 2; ++intento) {
        testing_support::processEvents(10);
        nombres.clear();
        for (int r = 0; r < lista.model()->rowCount(lista.rootIndex()); ++r)
            nombres << lista.model()->index(r, 0, lista.rootIndex()).data().toString();
    }
    // Sorting goes by character code, which puts the capitals of OTRA.QVD first.
    nombres.sort();
    EXPECT_EQ(nombres, (QStringList{"OTRA.QVD", "copia.qvd"}));
    EXPECT_FALSE(aceptar.isEnabled());
    testing_support::saveScreenshot(ventana, std::string(TELVO_BUILD_SHOTS) + "/F_ELEGIR.png");
    const QModelIndex primero = lista.model()->index(0, 0, lista.rootIndex());
    lista.setCurrentIndex(primero);
    // Setting the current index sends no clicked signal, so the test emits it as a mouse would
    // cause it.
    emit lista.clicked(primero);
    EXPECT_TRUE(aceptar.isEnabled());
    aceptar.click();
    EXPECT_TRUE(ventana.booAceptar);
    EXPECT_EQ(ventana.strArchivoEscogido(), dir.path().string() + "/" + primero.data().toString().toStdString());
}

}  // namespace

#include <QLineEdit>

#include "tools/backup/F_GUARDAR.h"

namespace {

TEST(GuardarVentana, ProposesTheDefaultNameAndAcceptsOnlyANonBlankOne) {
    testing_support::qtApplication();
    testing_support::TempDir dir;
    copia::F_GUARDAR ventana;
    ventana.strPathDefecto = dir.path().string();
    ventana.strArchivoDefecto = "Copia Seguridad 190 2006";
    ventana.Cargar();
    ventana.show();
    testing_support::processEvents(50);
    testing_support::saveScreenshot(ventana, std::string(TELVO_BUILD_SHOTS) + "/F_GUARDAR.png");
    auto& nombre = *qobject_cast<QLineEdit*>(qtui::findControl(ventana, "txtArchivo"));
    auto& aceptar = *qobject_cast<QPushButton*>(qtui::findControl(ventana, "cmd", 0));
    EXPECT_EQ(nombre.text(), "Copia Seguridad 190 2006");
    EXPECT_TRUE(aceptar.isEnabled());
    // Three blanks count as no name at all.
    nombre.setText("   ");
    EXPECT_FALSE(aceptar.isEnabled());
    nombre.setText("mi copia.bak");
    aceptar.click();
    EXPECT_TRUE(ventana.booAceptar);
    // The typed .bak gives way to .QVD, while the blank inside the name stays.
    EXPECT_EQ(ventana.strArchivoEscogido(), dir.path().string() + "/mi copia.QVD");
}

}  // namespace
