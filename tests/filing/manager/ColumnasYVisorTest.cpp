/*
 * Checks how a catalogue row becomes a column description, how a combo sets the filter of its
 * column, and what the message viewer shows and prints. The column test feeds hand-made rows to
 * one object, while the combo test goes through a manager configured from the built catalogue. The
 * viewer tests arm a handler before they open the modal window, because the call that opens it
 * returns only after the handler has closed it. What the handler reads goes into locals that are
 * compared afterwards.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

#include <fstream>

#include "EntornoPresentacion.h"
#include "filing/manager/F_MOSTRAR.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "support/PdfInspection.h"
#include "support/qt/NextModalWindow.h"

namespace {

// Builds a row that has all fourteen columns, blank unless given, so a test names just the ones it
// is about and the loader still finds the rest.
FilaConsulta filaCatalogo(std::initializer_list<std::pair<const char*, const char*>> valores) {
    FilaConsulta fila;
    // The value comes first and the key second: this adds a blank under the name of the column.
    for (const char* columna : {"CAMPO", "TIPO", "LONGITUD", "ALINEACION", "DES_CAS", "DES_EUS", "VISIBLE", "ORDENABLE",
                                "ORDEN_INICIAL", "CAMPO_TABLA_CAS", "CAMPO_TABLA_EUS", "TIT_CAS", "TIT_EUS", "FORMATEO"})
        fila.add("", columna);
    for (const auto& [columna, valor] : valores) fila[columna] = valor;
    return fila;
}

TEST(CampoConsulta, FillsItselfFromACatalogueRowByLanguage) {
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::qtApplication();
    clsGesPresentacion gestor;
    gestor.strIdioma = "E";
    clsCampoConsulta campo;
    campo.objGesPresentacion = &gestor;
    // The name is trimmed and put in capitals. The right alignment asked for with "d" gives way to
    // left because VISIBLE is "n".
    ASSERT_TRUE(campo.booCargar(filaCatalogo({{"CAMPO", " nif "}, {"ALINEACION", "d"}, {"VISIBLE", "n"},
                                              {"LONGITUD", "10"}, {"DES_EUS", "IFZ"}, {"ORDEN_INICIAL", "2.5"}})));
    EXPECT_EQ(campo.strNombre, "NIF");
    EXPECT_EQ(campo.strCampoTabla(), "NIF");  // both query columns empty: the column's name
    EXPECT_EQ(campo.strAlinecion, "I");       // hidden: left
    EXPECT_EQ(campo.strDescripcion, "IFZ");
    EXPECT_EQ(campo.intOrdenInicial, 2);      // halves to even

    ASSERT_TRUE(campo.booCargar(filaCatalogo({{"CAMPO", "A"}, {"CAMPO_TABLA_CAS", "col_a"}, {"VISIBLE", "S"},
                                              {"LONGITUD", "10"}})));
    EXPECT_EQ(campo.strCampoTabla(), "COL_A");  // Basque takes the Castilian column
    const std::pair<const char*, const char*> justificados[] = {{"D", "       abc"}, {"C", "   abc    "}, {"I", "abc       "}};
    for (const auto& [alineacion, esperado] : justificados) {
        campo.strAlinecion = alineacion;
        EXPECT_EQ(campo.strValorFormateado(" abc "), esperado) << alineacion;
    }
    // Twelve characters in a width of 10 lose the last two; the alignment is still I, from the
    // last round of the loop.
    EXPECT_EQ(campo.strValorFormateado("abcdefghijkl"), "abcdefghij");

    // 99999999999 is beyond a 32-bit integer (at most 2147483647), so the load reports it in a
    // message and returns false. The expectation has to be set before the call that shows the
    // message.
    dialogos->expectMessage("").titled("Cargar Valores de Campo");
    EXPECT_FALSE(campo.booCargar(filaCatalogo({{"CAMPO", "B"}, {"LONGITUD", "99999999999"}})));
}

TEST(ComboConsulta, TheNoFilterEntryClearsTheFilter) {
    testing_support::ScopedScriptedDialogs dialogos;
    EntornoPresentacion entorno;
    entorno.declarantes({{"11111111H", "ZUBIRI SL", "2006", "1", "P"}, {"22222222J", "ARANA", "2005", "0", "P"}});
    auto gestor = entorno.gestor();
    ASSERT_TRUE(gestor->booCargarConfiguracion(EntornoPresentacion::catalogo()));
    clsComboConsulta& ejercicio = *gestor->colCombos["EJERCICIO"];
    // Two declarants of different years give two values, and the blank entry makes three. The
    // collection counts from 1, so the blank one is number 1.
    ASSERT_EQ(ejercicio.colValores.count(), 3);
    EXPECT_TRUE(ejercicio.colValores[1].empty());
    // The selection counts from 0, as the combo box does: 0 is the blank entry and 1 is 2005,
    // which comes before 2006 although it was inserted second.
    ejercicio.lngValorSeleccionado(1);
    EXPECT_EQ(gestor->colCampos["EJERCICIO"]->strValorSeleccion, "2005");
    QComboBox cbo;
    ejercicio.CargarComboBox(&cbo);
    // The box takes its position from the filter held by the column, not from a position of its
    // own.
    EXPECT_EQ(cbo.currentIndex(), 1);
    ejercicio.lngValorSeleccionado(0);
    EXPECT_EQ(gestor->colCampos["EJERCICIO"]->strValorSeleccion, "");
    gestor->colCampos["EJERCICIO"]->strValorSeleccion = "1999";  // no longer among the codes
    ejercicio.CargarComboBox(&cbo);
    EXPECT_EQ(cbo.currentIndex(), -1);
    dialogos->expectMessage("").titled("Property let Valor Seleccionado");
    // Position 7 is past the three entries: the message appears and the filter is cleared, so the
    // 1999 set above does not survive a failed selection.
    ejercicio.lngValorSeleccionado(7);
    EXPECT_EQ(gestor->colCampos["EJERCICIO"]->strValorSeleccion, "");
}

TEST(Visor, ShowsTheErrorFileOfThePrintModule) {
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::qtApplication();
    testing_support::TempDir carpeta;
    const std::string fichero = carpeta.file("QVDERR.TXT");
    // The byte ED is í in the Windows Western code page; the viewer has to decode it, as the
    // expected text is UTF-8. Binary mode keeps the CR LF pairs exactly as written.
    std::ofstream(fichero, std::ios::binary) << "102 Fin correcto\r\nl\xednea 2\r\n";
    clsGesPresentacion gestor;
    // The title starts as "?" so that the empty title expected below can only come from the
    // window.
    std::string texto, titulo = "?";
    auto ventana = testing_support::NextModalWindow::act([&](QWidget& w) {
        texto = static_cast<QPlainTextEdit*>(qtui::findControl(w, "txtMensajes"))->toPlainText().toStdString();
        titulo = w.windowTitle().toStdString();
        static_cast<QDialog&>(w).accept();
    });
    gestor.booMostrarFichero(fichero);
    EXPECT_EQ(texto, "102 Fin correcto\nlínea 2\n");
    EXPECT_EQ(titulo, "");
}

// What the viewer shows: the lines added before it opens, then those of its file, each
// ending at CR LF or CR; a file that is not there adds nothing.
TEST(Visor, ShowsTheLinesAddedThenTheLinesOfItsFile) {
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::qtApplication();
    testing_support::TempDir carpeta;
    const std::string fichero = carpeta.file("QVDERR.TXT");
    // One line ending of each kind: CR LF after tres, a lone CR after cuatro, and a lone line feed
    // that does not end a line, so "cinco\nsigue" stays one message.
    std::ofstream(fichero, std::ios::binary) << "tres\r\ncuatro\rcinco\nsigue\r\n";
    // `lineas` holds the messages as the viewer keeps them, one for each line; how the text box
    // breaks them up is worked out in the loop.
    struct Caso {
        const char* nombre;
        std::string fichero;
        bool lista;
        std::vector<std::string> lineas;
    } casos[] = {
        {"text style", fichero, false, {"uno", "dos", "tres", "cuatro", "cinco\nsigue"}},
        {"list style", fichero, true, {"uno", "dos", "tres", "cuatro", "cinco\nsigue"}},
        {"missing file", carpeta.file("NO_HAY.TXT"), false, {"uno", "dos"}},
    };
    for (const Caso& c : casos) {
        F_MOSTRAR visor;
        visor.AddMensaje("antes");
        // Drops the message added before it, so "antes" appears in none of the expected lists.
        visor.Clear();
        visor.AddMensaje("uno");
        visor.AddMensaje("dos");
        visor.strFichero = c.fichero;
        if (c.lista) visor.EstiloLista();
        std::vector<std::string> vistas;
        bool maximizada = false;
        auto ventana = testing_support::NextModalWindow::act([&](QWidget& w) {
            maximizada = w.windowState().testFlag(Qt::WindowMaximized);
            // The control depends on the style: the list has one item for each message, line feeds
            // included, while the text box has one running text that is split here.
            if (c.lista) {
                auto* lista = static_cast<QListWidget*>(qtui::findControl(w, "lstMensajes"));
                for (int i = 0; i < lista->count(); ++i) vistas.push_back(lista->item(i)->text().toStdString());
            } else {
                const QString texto = static_cast<QPlainTextEdit*>(qtui::findControl(w, "txtMensajes"))->toPlainText();
                for (const QString& l : texto.split("\n")) vistas.push_back(l.toStdString());
            }
            w.close();
        });
        visor.Mostrar();
        std::vector<std::string> esperadas = c.lineas;
        if (!c.lista) {
            // The text box breaks the line that holds a line feed, and ends with a line break.
            esperadas.clear();
            // Five messages become seven pieces: uno, dos, tres, cuatro, cinco, sigue and the
            // empty one after the last break. The missing file gives three.
            for (const std::string& l : c.lineas)
                for (const QString& parte : QString::fromStdString(l).split("\n")) esperadas.push_back(parte.toStdString());
            esperadas.push_back("");
        }
        EXPECT_EQ(vistas, esperadas) << c.nombre;
        EXPECT_TRUE(maximizada) << c.nombre;
        // The lines of the file join the added ones in the collection and are still there after
        // the window closes: five with the file, two without it.
        EXPECT_EQ(visor.colMensajes.count(), static_cast<long>(c.lineas.size())) << c.nombre;
    }
}

TEST(Visor, PrintsItsLinesOnTheCurrentPrinter) {
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::qtApplication();
    testing_support::TempDir carpeta;
    const std::string pdf = carpeta.file("visor.pdf");
    // The output file is set before the print button is pressed, so the page lands in a PDF that
    // can be read back.
    print::printer().setPdfFile(pdf);
    F_MOSTRAR visor;
    visor.strTitulo = "Errores";
    for (const char* linea : {"101 GRV NIF del declarante incorrecto", "103 MEN Fin con errores"}) visor.AddMensaje(linea);
    auto ventana = testing_support::NextModalWindow::act([&](QWidget& w) {
        // Prints while the window is open and closes it afterwards, which lets Mostrar return.
        static_cast<QToolButton*>(qtui::findControl(w, "cmd"))->click();
        w.close();
    });
    visor.Mostrar();
    const std::string texto = testing_support::pdfText(pdf);
    const auto primera = texto.find("101 GRV NIF del declarante incorrecto");
    ASSERT_NE(primera, std::string::npos) << texto;
    // The search starts where the first line was found, so the order of the two lines is checked
    // as well as their presence.
    EXPECT_NE(texto.find("103 MEN Fin con errores", primera), std::string::npos) << texto;
    bool fija = false;
    // A fixed-pitch font is recognised by "Mono" in its name; one such font in the PDF is enough.
    for (const auto& fuente : testing_support::pdfFonts(pdf)) fija = fija || fuente.name.find("Mono") != std::string::npos;
    EXPECT_TRUE(fija);
}

}  // namespace
