// The query's result list sorted by a click on its name column, in either language: the names
// as a Spanish list sorts them, whatever the process's locale (CTest runs this under LANG=C and
// under Spanish). On a real X server the sorted screen is kept in build/pictures/query/.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

#include "EntornoConsulta.h"
#include "main/query/F_CONSULTA_PER.h"
#include "support/NombresOrdenados.h"
#include "support/qt/Controles.h"
#include "support/qt/Screenshot.h"

namespace {

using namespace consulta_test;
using testing_support::NombresDesordenados;
using testing_support::NombresOrdenados;

constexpr int ColNombre = 1;

TEST(OrdenDeNombres, AClickOnTheNameColumnSortsTheNamesAsASpanishListAndTheNextReversesThem) {
    EntornoConsulta e;
    int n = 0;
    for (const char* nombre : NombresDesordenados) {
        const std::string nif = std::string(8, static_cast<char>('1' + n++)) + "X";
        e.agregar({.nif = nif, .nombre = nombre});
    }
    auto& m = e.modelo;
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_CONSULTA_PER pantalla(e.pantallas, m.objetos, m.mensajes, m.listas, m.reglas, m.dir.path().string());
        pantalla.strIdioma = idioma;
        pantalla.booDesarrollo = false;
        pantalla.strBDLectura = m.rutaCatalogo;
        pantalla.strBDEscritura = m.rutaDatos;
        pantalla.show();
        QTest::mouseClick(pantalla.Cmd[0], Qt::LeftButton);
        ASSERT_EQ(pantalla.Lis->topLevelItemCount(), 6);

        std::vector<std::string> orden(NombresOrdenados.begin(), NombresOrdenados.end());
        testing_support::clicEnCabecera(*pantalla.Lis->header(), ColNombre);
        EXPECT_EQ(columna(*pantalla.Lis, ColNombre), orden);
        if (QGuiApplication::platformName() == "xcb") {
            const std::filesystem::path fotos = std::filesystem::path(TELVO_DATA_DIR).parent_path() / "pictures" / "query";
            std::filesystem::create_directories(fotos);
            testing_support::saveScreenshot(pantalla, (fotos / ("F_CONSULTA_PER_" + idioma + ".png")).string());
        }
        testing_support::clicEnCabecera(*pantalla.Lis->header(), ColNombre);
        std::reverse(orden.begin(), orden.end());
        EXPECT_EQ(columna(*pantalla.Lis, ColNombre), orden);
        pantalla.close();
    }
}

}  // namespace
