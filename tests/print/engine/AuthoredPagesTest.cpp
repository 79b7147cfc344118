// The form-190 print definitions of the catalogue against their backgrounds, and every
// authored page rendered to PNG for review (build/forms-review).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>

#include "common/UTL_BAS.h"
#include "platform/db/Database.h"
#include "print/engine/B_FUN_IMAGEN.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "print/engine/clsCampoImpresion.h"
#include "print/engine/clsPaginaImpresion.h"
#include "platform/print/Printer.h"
#include "support/PdfInspection.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/CajasFondo.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;

const std::string Datos = TELVO_DATA_DIR;
const fs::path Formularios = fs::path(TELVO_SOURCE_DIR) / "catalog" / "forms";

// A query that fails is recorded as a test failure with its SQL and yields no rows. Callers can
// therefore loop over the result directly; their loops just do nothing.
FilasConsulta filas(db::Database& base, const std::string& sql) {
    auto resultado = UTL_BAS::colConsultaDAO(base, sql, 0);
    EXPECT_TRUE(resultado.has_value()) << sql;
    return resultado.value_or(FilasConsulta());
}

// Every test gets its own fixture, and with it a fresh read-only connection to the catalogue. The
// scripted dialogs are declared before the connection, so they are in place first and are removed
// last.
class AuthoredPagesTest : public ::testing::Test {
protected:
    AuthoredPagesTest() {
        // Qt needs an application object before text can be painted, so it is obtained before any
        // test body runs.
        testing_support::qtApplication();
        base_ = db::Database::open(Datos + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    }
    testing_support::ScopedScriptedDialogs dialogos_;
    std::unique_ptr<db::Database> base_;
};

TEST_F(AuthoredPagesTest, EveryFieldSitsInsideItsBoxInBothLanguages) {
    const std::set<std::string> paginas{"19001", "19002", "19003", "19005", "19006", "19011", "19021"};
    std::set<std::string> vistas;
    for (const FilaConsulta& pagina : filas(*base_, "SELECT * FROM MI_DEFIMP_PAGINAS WHERE ID_DOCUMENTO = '190'")) {
        // The pages met are collected and compared with the fixed list at the end. Without that, a
        // query returning no rows would skip all the checks and pass.
        vistas.insert(pagina["ID_PAGINA"]);
        for (const char* columna : {"FIC_CAS", "FIC_EUS"}) {
            const fs::path svg = Formularios / pagina[columna];
            ASSERT_TRUE(fs::exists(svg)) << svg;
            EXPECT_TRUE(fs::exists(fs::path(Datos) / "MODIMP" / "_WMF" / pagina[columna])) << pagina[columna];
            const auto porContador = testing_support::cajasDeFondo(svg);
            testing_support::esperarCajasSeparadas(porContador, svg.string());
            const auto campos = filas(*base_, "SELECT * FROM MI_DEFIMP_CAMPOS WHERE ID_PAGINA = '" +
                                                  pagina["ID_PAGINA"] + "'");
            // With each counter used once on a page, equal totals reveal a box that has no field.
            // The lookup in the loop reveals the opposite, a field whose counter has no box.
            EXPECT_EQ(campos.count(), static_cast<long>(porContador.size())) << svg;
            for (const FilaConsulta& campo : campos) {
                const long contador = std::stol(campo["CONTADORPARTIDA"]);
                const auto caja = porContador.find(contador);
                // This has to be an ASSERT: the iterator is dereferenced next, and the end
                // iterator must not be.
                ASSERT_NE(caja, porContador.end()) << svg << " counter " << contador;
                testing_support::esperarCampoEnSuCaja(campo, caja->second, svg.string() + " " + std::to_string(contador));
            }
        }
    }
    EXPECT_EQ(vistas, paginas);
}

TEST_F(AuthoredPagesTest, EveryCounterIsAPrintCounterOfTheModuleObjects) {
    std::set<long> contadores;
    for (const FilaConsulta& fila : filas(*base_, "SELECT CONTADOR FROM MI_OBJETOS WHERE CONTADOR <> 0"))
        contadores.insert(std::stol(fila["CONTADOR"]));
    // The query has no filter on the document, so the fields of every page in the table are
    // checked, not just those of form 190.
    for (const FilaConsulta& campo : filas(*base_, "SELECT ID_PAGINA, CONTADORPARTIDA FROM MI_DEFIMP_CAMPOS"))
        EXPECT_TRUE(contadores.count(std::stol(campo["CONTADORPARTIDA"])))
            << campo["ID_PAGINA"] << " " << campo["CONTADORPARTIDA"];
}

TEST_F(AuthoredPagesTest, EngineTextsExistInBothCataloguesAndLanguages) {
    const char* codigos[] = {"PREVISUALIZACION", "IMPRIMIR", "OBTENER_DECLARACION", "CERRAR", "CANCELAR", "BORRADOR",
                             "MOVER", "CENTRAR", "PRIMERA_PAGINA", "PAGINA_ANTERIOR", "PAGINA_SIGUIENTE",
                             "ULTIMA_PAGINA", "BUSCAR_PAGINA", "IMPRESION_BORRADOR", "TITULO_OPCIONES_IMPRESION",
                             "NUM_COPIAS", "IMPRESORA", "BORRADOR_PAGINA", "BORRADOR_TODAS", "BORRADOR_SELECCION",
                             "RANGO", "SELECCION_LISTA", "ACEPTAR_BOTON", "CANCELAR_BOTON", "ERROR_RANGO_IMPRESION",
                             "ERROR_NUM_COPIAS", "TITULO_LISTA_PAGINAS", "POS", "PAG", "DESCRIPCION",
                             "DEBE_SELECCIONAR_PAGINA", "DEBE_SELECCIONAR_PAGINAS"};
    auto diezT = db::Database::open(Datos + "/TELKAR06.MDB", db::OpenMode::ReadOnly);
    const auto textos = [&](db::Database& base) {
        std::map<std::string, std::pair<std::string, std::string>> resultado;
        for (const FilaConsulta& fila : filas(base, "SELECT * FROM MI_MENSAJES_PROIMP"))
            resultado[fila["CODIGO"]] = {fila["DES_CAS"], fila["DES_EUS"]};
        return resultado;
    };
    const auto de190 = textos(*base_);
    // Comparing whole maps covers each code with both its texts, including codes missing from the
    // list above. The loop that follows then needs to look at one catalogue only.
    EXPECT_EQ(de190, textos(*diezT));
    for (const char* codigo : codigos) {
        const auto texto = de190.find(codigo);
        ASSERT_NE(texto, de190.end()) << codigo;
        EXPECT_FALSE(texto->second.first.empty()) << codigo;
        EXPECT_FALSE(texto->second.second.empty()) << codigo;
    }
}

// Sample values for every field: the box's counter padded to its length with letters.
DatosImpresion muestra(ClsProcesadorImpresion& pi, const std::string& codigo) {
    DatosImpresion datos;
    clsPaginaImpresion* pagina = pi.objPagina(codigo);
    // The page and its fields are used without a null check, so the processor must already be
    // started with a document that contains this page code.
    const auto* campos = pagina->colCampos(pi);
    for (const auto& campo : *campos) {
        std::string valor;
        // Image fields are left for the second loop, since they need an empty value rather than
        // sample letters.
        if (campo->strTipo == "BMP") continue;
        if (campo->lngLongitud == 1) valor = "X";
        else valor = campo->StrDatoPrueba();
        const std::string clave = "K_" + std::to_string(campo->lngContador);
        // Several fields may share a counter and hence a key. The first one supplies the value and
        // later ones reuse it, so a shared value follows the length of the first field.
        if (!datos.contains(clave)) datos.add(valor, clave);
    }
    // The keys of image fields exist from here on with an empty value, and a caller can put the
    // path of a picture under one of them afterwards.
    for (const auto& campo : *campos)
        if (campo->strTipo == "BMP") datos.add("", "K_" + std::to_string(campo->lngContador));
    return datos;
}

TEST_F(AuthoredPagesTest, EveryPageRendersForReview) {
    // The pictures go to a folder beside the data directory and are left there after the test,
    // because they are meant to be looked at.
    const fs::path revision = fs::path(Datos).parent_path() / "forms-review";
    fs::create_directories(revision);
    for (const char* idioma : {"C", "E"}) {
        ClsProcesadorImpresion pi;
        ASSERT_TRUE(pi.booIniciar(*base_, idioma, "190", Datos + "/MODIMP/_WMF", "KQM19006", 6, 0, 0,
                                  "MI_DEFIMP_DOCUMENTOS", "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS", "MI_DEFIMP_LISTAS",
                                  "MI_MENSAJES_PROIMP"));
        auto salida = pi.objProcesadorImpresion_ModoFichero("A", "REF", true);
        ASSERT_NE(salida, nullptr);
        for (const auto& pagina : pi.colPaginas()) salida->ImprimirPagina(muestra(pi, pagina->strCodigo), pagina->strCodigo, "", false);
        // The document is closed before its index is read back from the file that the pages were
        // written to.
        salida->FinalizarDocumento();
        std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera;
        // Reading the index also fills cabecera, which the rendering of each page takes as an
        // argument, so this call must precede the loop.
        const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(salida->strFicheroDOC(), cabecera);
        ASSERT_TRUE(indice.has_value());
        // One entry for each of the seven pages listed in the first test; a page added to the form
        // changes both places.
        EXPECT_EQ(indice->size(), 7u);
        for (const auto& entrada : *indice) {
            const auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(salida->strFicheroDOC(), entrada);
            ASSERT_TRUE(pagina.has_value());
            print::PageImage imagen;
            ASSERT_TRUE(B_FUN_IMAGEN::booCargarImpresoEnPictureBox(imagen, cabecera, "", &*pagina, "", "", false,
                                                                   print_engine::HashSign::AsApostrophe));
            QImage png(1191, 1684, QImage::Format_RGB32);
            // A new QImage has undefined pixels, so the background must be painted before the page
            // is replayed.
            png.fill(Qt::white);
            QPainter painter(&png);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            // The page is replayed in units of a tenth of a pixel, so the 1191 by 1684 image shows
            // an area of 11910 by 16840 units.
            painter.scale(0.1, 0.1);
            imagen.replay(painter);
            // The painter is ended explicitly so that drawing on the image is finished before it
            // is saved.
            painter.end();
            const std::string nombre = B_FUN_IMAGEN::strPropiedadObjeto(entrada, "COD_PAGINA") + ".png";
            EXPECT_TRUE(png.save(QString::fromStdString((revision / nombre).string())));
        }
        pi.DestruirCarpetasTemporales();
    }
}

TEST_F(AuthoredPagesTest, BarcodeSheetCarriesItsBlockImagesLossless) {
    // The process number keeps test processes running at the same time out of each other's folder.
    const fs::path carpeta = fs::temp_directory_path() / ("barcode_sheet_" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    QImage bloque(300, 120, QImage::Format_RGB32);
    bloque.fill(Qt::white);
    // Draws 50 black bars, 3 pixels wide and 3 apart. Each temporary painter ends with its
    // statement, so none is still active on the image when it is saved.
    for (int x = 0; x < 300; x += 6) QPainter(&bloque).fillRect(x, 0, 3, 120, Qt::black);
    const std::string imagen = (carpeta / "bloque1.png").string();
    ASSERT_TRUE(bloque.save(QString::fromStdString(imagen)));

    ClsProcesadorImpresion pi;
    ASSERT_TRUE(pi.booIniciar(*base_, "C", "190", Datos + "/MODIMP/_WMF", "KQM19006", 6, 0, 0, "MI_DEFIMP_DOCUMENTOS",
                              "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS", "MI_DEFIMP_LISTAS", "MI_MENSAJES_PROIMP"));
    auto salida = pi.objProcesadorImpresion_ModoFichero("A", "REF", true);
    DatosImpresion datos = muestra(pi, "19002");
    // Replaces the sample value under this key with the path of the picture just saved.
    datos["K_981"] = imagen;
    salida->ImprimirPagina(datos, "19002", "Modelo 190. Ejemplar Administración", false);
    salida->FinalizarDocumento();
    fs::remove(imagen);  // the document keeps its own copy
    const std::string pdf = (carpeta / "19002.pdf").string();
    // The target file is set on the shared printer, so this must come before the print call that
    // writes to it.
    print::printer().setPdfFile(pdf);
    ASSERT_TRUE(pi.booImprimir_DocFichero(salida->strFicheroDOC(), "PDF", true));
    EXPECT_EQ(testing_support::pdfPageCount(pdf), 1);
    // The list must hold exactly one entry, so a second embedded picture fails the test as well as
    // one stored under another encoding.
    EXPECT_EQ(testing_support::pdfImageEncodings(pdf), (std::vector<std::string>{"image"}));
    pi.DestruirCarpetasTemporales();
    fs::remove_all(carpeta);
}

}  // namespace
