/*
 * Exercises a manager that a form hands its controls to, for three jobs: moving and stretching
 * them when the form changes size, saving and restoring enabled states, and keeping values in an
 * INI file. It also reads and writes controls by tag. The form must be initialised first, since
 * that sets the reference size, and controls are registered next; Resize or the load and save
 * calls then work through those registrations. Failures appear as boxes, so the tests script the
 * expected ones before the call.
 */
#include "common/ui/clsManejadorControles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/TwipsGeometry.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

namespace {

using testing_support::ScopedScriptedDialogs;
using testing_support::TempDir;

// A form of 900 x 600 twips with a text box, a check box, a label and an array of two boxes.
// The application exists before the fixture's widgets.
struct ConAplicacion {
    ConAplicacion() { testing_support::qtApplication(); }
};

// ConAplicacion is a base class, so it creates the application before the member form is
// constructed; Qt widgets cannot exist without one.
class Formulario : public ::testing::Test, ConAplicacion {
protected:
    void SetUp() override {
        form.resize(qtui::twipsToPixels(900), qtui::twipsToPixels(600));
        texto = nuevo<QLineEdit>("txtNombre");
        casilla = nuevo<QCheckBox>("chkActivo");
        etiqueta = nuevo<QLabel>("lblTitulo");
        // The two boxes share the name txtLinea and differ just in their index, so finding one
        // needs both.
        for (int i = 0; i < 2; ++i) {
            auto* caja = new QLineEdit(&form);
            qtui::setControlName(*caja, "txtLinea", i);
            lineas[i] = caja;
        }
        // Multiples of 15 twips, one pixel at 96 dpi, survive the conversion to pixels and back,
        // which lets the tests compare exact geometries.
        qtui::placeTwips(*texto, 510, 150, 300, 300);  // whole pixels
    }
    // Makes a child of the form, which owns and deletes it, and gives it the name by which the
    // manager refers to it.
    template <class W>
    W* nuevo(const char* nombre) {
        auto* w = new W(&form);
        qtui::setControlName(*w, nombre);
        return w;
    }
    // Changes the form's size and nothing more; a test has to call Resize itself for the controls
    // to follow.
    void tamaño(int anchoTwips, int altoTwips) {
        form.resize(qtui::twipsToPixels(anchoTwips), qtui::twipsToPixels(altoTwips));
    }

    QWidget form;
    QLineEdit* texto = nullptr;
    QCheckBox* casilla = nullptr;
    QLabel* etiqueta = nullptr;
    QLineEdit* lineas[2] = {};
    clsManejadorControles manejador;
};

TEST_F(Formulario, ResizesRegisteredControlsProportionally) {
    ScopedScriptedDialogs scoped;
    manejador.InicializarFormularioNormal(&form);
    // The four flags are width, height, left and top, and the last two numbers divide the change
    // in width and height. Here the width and left follow the form.
    manejador.AsignarControlAdaptable(texto, true, false, true, false, 1, 1);
    manejador.AsignarControlAdaptable(lineas[1], true, true, false, false, 2, 2);
    // Registration records the geometry of that moment, so the box is registered again after being
    // moved, and the later record is the one that counts.
    qtui::placeTwips(*lineas[1], 0, 0, 300, 300);
    manejador.AsignarControlAdaptable(lineas[1], true, true, false, false, 2, 2);

    tamaño(960, 630);
    manejador.Resize(&form);
    // The form grew by 60 x 30 twips. The text box gains the full 60 in left and width; the other
    // box, with proportions of 2, gains 60 / 2 = 30 and 30 / 2 = 15.
    EXPECT_EQ(qtui::geometryTwips(*texto), (qtui::TwipsRect{570, 150, 360, 300}));
    EXPECT_EQ(qtui::geometryTwips(*lineas[1]), (qtui::TwipsRect{0, 0, 330, 315}));

    // Shrinking below the registered size never applies a value of 0 or less.
    tamaño(300, 600);
    // The form is now 600 narrower than at registration, which would give a width of 300 - 600 =
    // -300 and a left of 510 - 600 = -90. Both are refused and the last values stay.
    manejador.Resize(&form);
    EXPECT_EQ(qtui::geometryTwips(*texto).width, 360);
    EXPECT_EQ(qtui::geometryTwips(*texto).left, 570);

    tamaño(900, 600);
    manejador.Resize(&form);
    // Sizes are worked out from the registered geometry, not from the previous resize, so going
    // back to 900 x 600 restores it exactly.
    EXPECT_EQ(qtui::geometryTwips(*texto), (qtui::TwipsRect{510, 150, 300, 300}));
    EXPECT_TRUE(scoped->shown().empty());
}

TEST_F(Formulario, TheMainProgramsBuildKeepsItsRecordsInItsOwnStore) {
    ScopedScriptedDialogs scoped;  // no box: both record kinds are defined
    clsManejadorControles principal(clsMiniGesObj::Variante::ProgramaPrincipal);
    principal.InicializarFormularioNormal(&form);
    principal.AsignarControlAdaptable(texto, false, false, true, false);
    tamaño(960, 600);
    principal.Resize(&form);
    // Just the left flag was set, so the 60 twips of growth move the box and leave its width at
    // 300.
    EXPECT_EQ(qtui::geometryTwips(*texto), (qtui::TwipsRect{570, 150, 300, 300}));
}

TEST_F(Formulario, RefusesRegistrationsUntilInitialisedAndGuardsAZeroReference) {
    ScopedScriptedDialogs scoped;
    scoped->expectMessage("No ha inicializado todavía el control").titled("Desarrollo");
    manejador.AsignarControlAdaptable(texto, true, true, true, true);
    manejador.Resize(&form);  // nothing registered: nothing shown

    QMdiArea area;
    QWidget* hija = new QWidget;
    // Adding the widget to the area makes it an MDI child, so the normal initialisation has to
    // refuse it; the form outside the area is refused by the other one.
    area.addSubWindow(hija);
    scoped->expectMessage("Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild");
    manejador.InicializarFormularioNormal(hija);
    scoped->expectMessage("Lo formularios Normales (no MDIchild) deben inicilizarse con la función InicializarFormularioNormal");
    manejador.InicializarFormularioMdiChild(&form, 0, 0);

    // A zero reference size leaves that axis alone instead of shifting by the whole window.
    clsManejadorControles otro;
    otro.InicializarFormularioMdiChild(hija, 0, 0);
    auto* caja = new QLineEdit(hija);
    qtui::setControlName(*caja, "txtCaja");
    qtui::placeTwips(*caja, 150, 150, 300, 300);
    otro.AsignarControlAdaptable(caja, true, true, true, true);
    // The parent of hija is the sub-window that the area wrapped round it, and that is the window
    // being resized.
    hija->parentWidget()->resize(200, 200);
    otro.Resize(hija);
    EXPECT_EQ(qtui::geometryTwips(*caja), (qtui::TwipsRect{150, 150, 300, 300}));

    // A proportion of 0 cannot divide the change: shown, and that dimension stays.
    manejador.InicializarFormularioNormal(&form);
    // Registering a proportion of 0 shows nothing; the division by zero comes up later, when
    // Resize shares out the change.
    manejador.AsignarControlAdaptable(texto, true, false, false, false, 0, 1);
    scoped->expectMessage("División por cero").titled("Resize Control");
    tamaño(960, 600);
    manejador.Resize(&form);
    EXPECT_EQ(qtui::geometryTwips(*texto).width, 300);
}

TEST_F(Formulario, AMissingControlIsShownAndTheOthersStillResize) {
    ScopedScriptedDialogs scoped;
    manejador.InicializarFormularioNormal(&form);
    // The control about to be deleted is registered first, so the second one resizing proves that
    // the loop goes on after a failure.
    manejador.AsignarControlAdaptable(lineas[0], true, false, false, false);
    manejador.AsignarControlAdaptable(texto, true, false, false, false);
    // Deleting a child also takes it out of its parent's list, so the form will not delete it
    // again.
    delete lineas[0];
    scoped->expectMessage("").titled("Resize Control");
    scoped->expectMessage("No se pudo recuperar el control 'txtLinea' de índice '0'.");
    tamaño(960, 600);
    manejador.Resize(&form);
    EXPECT_EQ(qtui::geometryTwips(*texto).width, 360);
}

TEST_F(Formulario, SavesDisablesAndRestoresEnabledStates) {
    QAction* accion = new QAction(&form);
    accion->setObjectName("mnuSalir");
    // Disabled before the states are saved, so restoring must leave it disabled instead of
    // enabling everything.
    casilla->setEnabled(false);
    manejador.GuardarEstadoControles(&form);
    manejador.DeshabilitarControles(&form);
    EXPECT_FALSE(texto->isEnabled());
    EXPECT_FALSE(accion->isEnabled());
    manejador.RecuperarEstadoControles(&form);
    // A second restore in a row must change nothing and cause no failure.
    manejador.RecuperarEstadoControles(&form);
    EXPECT_TRUE(texto->isEnabled());
    EXPECT_TRUE(lineas[1]->isEnabled());
    EXPECT_TRUE(accion->isEnabled());
    EXPECT_FALSE(casilla->isEnabled());
}

TEST_F(Formulario, RemembersControlValuesInTheIniFile) {
    TempDir dir;
    const std::string ini = dir.file("form.ini");
    // The blanks are removed before the value is cut to 255 characters. Cutting first would keep
    // two blanks and 253 letters, and the check for 255 letters would fail.
    const std::string largo = "  " + std::string(300, 'n') + "  ";
    ini::writeString(ini, "Datos", "Nombre", largo);
    ini::writeString(ini, "Datos", "Vacio", "");
    ScopedScriptedDialogs scoped;
    manejador.InicializarFormularioNormal(&form);
    manejador.AsignarControlConMemoria(texto, " Datos ", " Nombre ", "def");
    // Activo is not in the file, so its default "1" ticks the box. Vacio is there with an empty
    // value, and that wins over its default.
    manejador.AsignarControlConMemoria(casilla, "Datos", "Activo", "1");
    manejador.AsignarControlConMemoria(lineas[1], "Datos", "Vacio", "def");
    manejador.CargarControlesConMemoria(&form, ini);
    EXPECT_EQ(texto->text().toStdString(), std::string(255, 'n'));
    EXPECT_TRUE(casilla->isChecked());
    EXPECT_EQ(lineas[1]->text(), "");

    texto->setText("Ana");
    casilla->setChecked(false);
    manejador.GuardarControlesConMemoria(&form, ini);
    EXPECT_EQ(ini::readString(ini, "Datos", "Nombre"), "Ana");
    EXPECT_EQ(ini::readString(ini, "Datos", "Activo"), "0");

    // After the first failure the later controls of the call get nothing.
    clsManejadorControles otro;
    otro.InicializarFormularioNormal(&form);
    otro.AsignarControlConMemoria(lineas[0], "Datos", "Nombre", "");
    otro.AsignarControlConMemoria(texto, "Datos", "Activo", "");
    delete lineas[0];
    scoped->expectMessage("").titled("Cargar Controles con Memoria");
    otro.CargarControlesConMemoria(&form, ini);
    // The file holds "0" under Activo. The box still showing "Ana" proves that loading stopped at
    // the deleted control.
    EXPECT_EQ(texto->text(), "Ana");
}

TEST_F(Formulario, AValueThatCannotBeReadIsSavedAsTheStoredOneAndEndsTheWriting) {
    TempDir dir;
    const std::string ini = dir.file("form.ini");
    ini::writeString(ini, "Datos", "Nombre", "guardado");
    auto* boton = nuevo<QPushButton>("cmdAceptar");  // a button has no value to save
    texto->setText("Ana");
    ScopedScriptedDialogs scoped;
    manejador.InicializarFormularioNormal(&form);
    manejador.AsignarControlConMemoria(boton, "Datos", "Boton", "def");
    manejador.AsignarControlConMemoria(texto, "Datos", "Nombre", "");
    scoped->expectMessage("").titled("Guardar Controles con Memoria");
    manejador.GuardarControlesConMemoria(&form, ini);
    // Nothing was stored for the button, so its default is what gets written.
    EXPECT_EQ(ini::readString(ini, "Datos", "Boton"), "def");
    // The box shows "Ana", but the earlier failure ended the saving before its turn, so the old
    // value remains.
    EXPECT_EQ(ini::readString(ini, "Datos", "Nombre"), "guardado");
}

TEST_F(Formulario, ReachesControlsByTag) {
    qtui::setTag(*texto, " nif ");
    qtui::setTag(*lineas[0], "NIF");
    qtui::setTag(*etiqueta, "titulo");
    texto->setText("  12345678Z ");
    ScopedScriptedDialogs scoped;
    // Tags are compared without outer blanks or case, so " nif " and "NIF" clash. The first
    // control keeps the tag, and its text is returned trimmed.
    scoped->expectMessage("Hay valor de Tag duplicado: 'NIF'.");
    manejador.RecuperarTagControles(&form);
    EXPECT_EQ(manejador.strValorControl("Nif"), "12345678Z");
    manejador.strValorControl(" TITULO ", "Nuevo título");
    EXPECT_EQ(etiqueta->text(), "Nuevo título");
    EXPECT_EQ(manejador.strValorControl("titulo"), "Nuevo título");

    // Reading with a blank tag shows a box and returns an empty text, whereas writing with one is
    // silently ignored.
    scoped->expectMessage("No se pudo encontrar ningún control con el TAG: ''");
    EXPECT_EQ(manejador.strValorControl("  "), "");
    manejador.strValorControl("", "x");  // nothing, no box
}

}  // namespace

namespace {

TEST_F(Formulario, TheScreenLibrarysBuildRemembersValuesInItsOwnIniFile) {
    clsManejadorControles pantallas = clsManejadorControles::deBibliotecaPantallas();
    EXPECT_EQ(std::filesystem::path(pantallas.strFicheroConfiguracion),
              os::programFolder() / "KQ06_GESPAN.INI");
    TempDir dir;
    // Replaces the path in the program folder before anything is loaded or saved, so the test
    // writes only in its temporary folder.
    pantallas.strFicheroConfiguracion = dir.file("KQ06_GESPAN.INI");
    pantallas.InicializarFormularioNormal(&form);
    pantallas.AsignarControlConMemoria(texto, "Lista", "Nombre", "def");
    // Without a path argument, loading and saving use strFicheroConfiguracion. The file does not
    // exist yet, so the default is shown.
    pantallas.CargarControlesConMemoria(&form);
    EXPECT_EQ(texto->text(), "def");
    texto->setText("Ana");
    pantallas.GuardarControlesConMemoria(&form);
    EXPECT_EQ(ini::readString(pantallas.strFicheroConfiguracion, "Lista", "Nombre"), "Ana");
}

}  // namespace
