// Events raised to the host: a click selects its row first, BeforeShow may change a row
// before it is shown, KeyUp follows the navigation, and the element gives NULLs as "" or "0".
#include <QTest>
#include <gtest/gtest.h>

#include "ListaPrueba.h"
#include "support/ScopedScriptedDialogs.h"

using grid_test::ListaPrueba;

namespace {

QPoint centro(grid::RejillaLista& rejilla, long fila) {
    return rejilla.visualRect(rejilla.model()->index(static_cast<int>(fila - 1), 1)).center();
}

TEST(Eventos, AClickSelectsItsRowBeforeClickIsRaisedAndADoubleClickReachesTheHost) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(40);
    std::vector<std::string> orden;
    QObject::connect(&p.lista(), &grid::ctrlLista::Click, [&] { orden.push_back("Click " + p.seleccionado("NIF")); });
    QObject::connect(&p.lista(), &grid::ctrlLista::DblClick, [&] { orden.push_back("DblClick"); });
    QObject::connect(&p.lista(), &grid::ctrlLista::MouseUp,
                     [&](int boton, int, double, double) { orden.push_back("MouseUp " + std::to_string(boton)); });
    auto& rejilla = p.rejilla();
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, centro(rejilla, 5));
    QTest::mouseDClick(rejilla.viewport(), Qt::LeftButton, {}, centro(rejilla, 5));
    ASSERT_GE(orden.size(), 3u);
    EXPECT_EQ(orden[0], "MouseUp 1");
    EXPECT_EQ(orden[1], "Click 00000004Z");
    EXPECT_NE(std::find(orden.begin(), orden.end(), "DblClick"), orden.end());
    EXPECT_EQ(p.lista().FilaSeleccionada(), 5);
    EXPECT_EQ(p.lista().colElementoAnterior()->item("NIF").toString(), "00000003Z");
    EXPECT_EQ(p.lista().colElementoSiguiente()->item("NIF").toString(), "00000005Z");
}

TEST(Eventos, BeforeShowChangesTheRowShownAndKeyUpFollowsThePageMove) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(40, false);
    QObject::connect(&p.lista(), &grid::ctrlLista::BeforeShow, [](grid::Fila& fila) {
        if (fila.item("COD").toLong() % 2 == 0) fila.item("NOMBRE") = vb::Variant("*");
    });
    long valorAlSoltar = -1;
    int vscroll = 0;
    QObject::connect(&p.lista(), &grid::ctrlLista::KeyUp,
                     [&](int codigo, int) { valorAlSoltar = codigo == 34 ? p.barra().value() : -2; });
    QObject::connect(&p.lista(), &grid::ctrlLista::VScroll, [&] { ++vscroll; });
    p.lista().ConfigurarLista("PRUEBA");
    p.lista().CargarDatos();
    EXPECT_GE(vscroll, 2);
    EXPECT_EQ(p.celda(2, 2), "NOMBRE 000001");
    EXPECT_EQ(p.celda(3, 2), "*");
    QTest::keyClick(&p.rejilla(), Qt::Key_PageDown);
    EXPECT_EQ(valorAlSoltar, 13);
    EXPECT_EQ(p.celda(2, 2), "*");  // record 14
}

TEST(Eventos, NullValuesReachTheElementAsEmptyTextOrZero) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(3, false);
    p.base().execute("UPDATE PERC SET NOMBRE = NULL, IMPORTE = NULL WHERE COD = 1");
    p.lista().ConfigurarLista("PRUEBA");
    p.lista().CargarDatos();
    EXPECT_EQ(p.celda(1, 2), "");
    EXPECT_EQ(p.celda(1, 3), "");
    EXPECT_EQ(p.seleccionado("NOMBRE"), "");
    EXPECT_EQ(p.seleccionado("IMPORTE"), "0");
    EXPECT_EQ(p.lista().colClaves(), (std::vector<std::string>{"NIF"}));
}

TEST(Eventos, ColumnsComeFromTheDefinitionsInTheChosenLanguage) {
    testing_support::ScopedScriptedDialogs cuadros;
    ListaPrueba p(3, false);
    p.lista().Idioma("eus");
    p.lista().ConfigurarLista("PRUEBA");
    EXPECT_EQ(p.celda(0, 2), "Izena");
    EXPECT_EQ(p.lista().strNumRegistros(), "Erregistro kop.:");
    EXPECT_EQ(p.lista().ColWidth(4), 0);  // hidden, still read
    EXPECT_EQ(p.lista().ColAlignment(3), 7);
    EXPECT_EQ(p.lista().ColAlignment(1), 1);
    EXPECT_EQ(p.lista().strSQLSelect(), "");
    p.lista().CargarDatos();
    EXPECT_EQ(p.lista().strSQLSelect(),
              "Select [PERC].[NIF],[PERC].[NOMBRE],[PERC].[IMPORTE],[PERC].[COD] from [PERC]");
    p.lista().Idioma("X");
    EXPECT_EQ(p.lista().strNumRegistros(), "Erregistro kop.:");
    p.lista().Idioma("c");
    EXPECT_EQ(p.lista().strNumRegistros(), "Núm. Registros:");
}

}  // namespace
