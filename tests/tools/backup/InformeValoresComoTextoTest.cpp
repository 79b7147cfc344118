// The restore report shows the presenter's and the declarants' names and the backup's path as
// written, whatever markup another account put in them: nothing is rendered as markup, no file a
// name points at is opened, the window goes on answering.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "support/qt/ValoresConMarcas.h"
#include "tools/backup/F_INFORME_CS.h"

namespace {

namespace fs = std::filesystem;

// The report of a backup whose presenter and one company are named `valor`, kept as a picture
// for the bold markup.
void mostrar(const std::string& valor, const std::string& idioma) {
    testing_support::TempDir dir;
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / "copia.MDB");
    {
        auto b = db::Database::open(dir.file("copia.MDB"), db::OpenMode::Shared);
        const std::string nombre = db::quoteText(valor);
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A00000001', " + nombre + ")");
        b->execute("INSERT INTO RETENEDOR (NIF, TOTAL) VALUES ('A00000001', 10)");
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('P00000009', " + nombre + ")");
        b->execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', 'P00000009')");
    }
    // A file name holds no "/": the image's value names no archive.
    const fs::path archivo = dir.path() / (valor.find('/') == std::string::npos ? valor + ".QVD" : "copia.QVD");
    std::ofstream(archivo) << "x";

    copia::F_INFORME_CS ventana;
    ventana.strIdioma(idioma);
    ventana.strBDE = dir.file("copia.MDB");
    ventana.strBDL = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";
    ventana.strConfiguracion = dir.file("TELVO_2006.INI");
    ventana.strRutaCs = archivo.string();
    ventana.colConsultas = {"RESUMEN_DECLARANTES", "RESUMEN_PRESENTADOR"};
    ventana.Cargar();
    ventana.show();
    testing_support::processEvents(20);
    testing_support::muestraComoSeEscribe(ventana, "P00000009  " + valor);
    testing_support::muestraComoSeEscribe(ventana, archivo.string());
    auto* lista = qobject_cast<QTreeWidget*>(qtui::findControl(ventana, "LtCS"));
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(1).toStdString(), valor) << "the company's row";
    if (valor == "<b>x</b>")
        EXPECT_TRUE(testing_support::saveScreenshot(
            ventana, std::string(TELVO_BUILD_SHOTS) + "/F_INFORME_CS_marcas_" + idioma + ".png"));
    ventana.close();
}

TEST(InformeValoresComoTexto, ThePresenterTheCompaniesAndTheBackupsPathShowAsWritten) {
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::FifoVigilado fifo;
    for (const auto& [caso, valor] : testing_support::valoresConMarcas(fifo)) {
        for (const std::string idioma : {"C", "E"}) {
            SCOPED_TRACE(caso + (" in " + idioma));
            mostrar(valor, idioma);
        }
    }
    EXPECT_FALSE(fifo.abierto()) << "the report opened the image a name points at";
}

}  // namespace
