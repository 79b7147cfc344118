#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>

#include <fstream>

#include "EntornoPresentacion.h"
#include "filing/manager/F_MOSTRAR.h"
#include "platform/qtui/FormControls.h"
#include "support/qt/NextModalWindow.h"

namespace {

FilaConsulta filaCatalogo(std::initializer_list<std::pair<const char*, const char*>> valores) {
    FilaConsulta fila;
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
    EXPECT_EQ(campo.strValorFormateado("abcdefghijkl"), "abcdefghij");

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
    ASSERT_EQ(ejercicio.colValores.count(), 3);
    EXPECT_TRUE(ejercicio.colValores[1].empty());
    ejercicio.lngValorSeleccionado(1);
    EXPECT_EQ(gestor->colCampos["EJERCICIO"]->strValorSeleccion, "2005");
    QComboBox cbo;
    ejercicio.CargarComboBox(&cbo);
    EXPECT_EQ(cbo.currentIndex(), 1);
    ejercicio.lngValorSeleccionado(0);
    EXPECT_EQ(gestor->colCampos["EJERCICIO"]->strValorSeleccion, "");
    gestor->colCampos["EJERCICIO"]->strValorSeleccion = "1999";  // no longer among the codes
    ejercicio.CargarComboBox(&cbo);
    EXPECT_EQ(cbo.currentIndex(), -1);
    dialogos->expectMessage("").titled("Property let Valor Seleccionado");
    ejercicio.lngValorSeleccionado(7);
    EXPECT_EQ(gestor->colCampos["EJERCICIO"]->strValorSeleccion, "");
}

TEST(Visor, ShowsTheErrorFileOfThePrintModule) {
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::qtApplication();
    testing_support::TempDir carpeta;
    const std::string fichero = carpeta.file("QVDERR.TXT");
    std::ofstream(fichero, std::ios::binary) << "102 Fin correcto\r\nl\xednea 2\r\n";
    clsGesPresentacion gestor;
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

}  // namespace
