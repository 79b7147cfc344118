/*
 * Builds a complete print definition in a temporary folder and hands out processors started on it.
 * The constructor draws the background pages, creates the database from the shared schema, and
 * then fills in the document, its pages, fields and lists, and the message texts. Tests may change
 * those rows with ejecutar() and must do so before origen(), which loads them. The page and list
 * data use keys made of "K_" and the counter of the field they fill, so data and field rows have
 * to change together.
 */
#include "EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/vb/Strings.h"
#include "support/qt/QtTestApplication.h"

namespace engine_tests {

namespace {

// A file that cannot be opened gives an empty text and no error; for the schema that would show up
// at the first INSERT, for want of tables.
std::string leer(const std::string& ruta) {
    std::ifstream entrada(ruta);
    std::stringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

// The viewBox spans 210 by 297 mm in 11906 by 16838 units, so one unit is one twip, as in the
// field positions. The title goes in unescaped and must hold no markup characters.
void fondo(const std::filesystem::path& ruta, const std::string& titulo) {
    std::ofstream svg(ruta);
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='210mm' height='297mm' viewBox='0 0 11906 16838'>"
        << "<rect x='700' y='700' width='10500' height='15400' fill='none' stroke='black' stroke-width='20'/>"
        << "<text x='800' y='600' font-size='200'>" << titulo << "</text></svg>";
}

}  // namespace

EngineFixture::EngineFixture() {
    testing_support::qtApplication();
    // The folder has to exist first, because an output stream does not create it.
    std::filesystem::create_directories(carpeta_.path() / "_WMF");
    fondo(carpeta_.path() / "_WMF" / "P1.SVG", "Pagina uno");
    fondo(carpeta_.path() / "_WMF" / "P1E.SVG", "Lehen orria");
    fondo(carpeta_.path() / "_WMF" / "P2.SVG", "Pagina dos");
    fondo(carpeta_.path() / "_WMF" / "PA.SVG", "Anexo");
    base_ = db::Database::create(carpeta_.file("catalogo.mdb"));
    const std::string esquema = leer(std::string(TELVO_SOURCE_DIR) + "/catalog/shared/print.sql");
    // The split is made at every semicolon, so the schema must have none inside a comment or a
    // literal.
    for (const std::string& sentencia : vb::Split(esquema, ";")) {
        std::string sinComentarios;
        // Drops whole-line comments; one that follows code on the same line stays in the
        // statement.
        for (const std::string& linea : vb::Split(sentencia, "\n"))
            if (vb::Left(vb::Trim(linea), 2) != "--") sinComentarios += linea + "\n";
        // Skips pieces with nothing but white space, such as the one after the last semicolon.
        if (sinComentarios.find_first_not_of(" \t\r\n") != std::string::npos) base_->execute(sinComentarios);
    }
    ejecutar("INSERT INTO MI_DEFIMP_DOCUMENTOS VALUES ('DOC', 'Documento', 'Dokumentua', 'COPIA, IDIOMA')");
    ejecutar("INSERT INTO MI_DEFIMP_PAGINAS VALUES ('DOC', 'P1', 1, 'COPIA=A', '1', 'Primera', 'Lehena', "
             "'p1.svg', 'p1e.svg', 'V', '', '', 'S', '')");
    ejecutar("INSERT INTO MI_DEFIMP_PAGINAS VALUES ('DOC', 'P2', 3, '', '2', 'Segunda', 'Bigarrena', "
             "'P2.SVG', 'P2.SVG', 'V', '', '', 'S', '')");
    ejecutar("INSERT INTO MI_DEFIMP_PAGINAS VALUES ('DOC', 'PA', 2, '', '1A', 'Anexo', 'Eranskina', "
             "'PA.SVG', 'PA.SVG', 'V', 'A', '', '', '')");
    // The "null:" prefix marks a row that the engine must leave out.
    ejecutar("INSERT INTO MI_DEFIMP_PAGINAS VALUES ('DOC', 'null:P9', 4, '', '', '', '', '', '', '', '', '', '', '')");
    // After document and page come x, y, counter and length: the first row is read from K_1 and
    // holds 9 characters.
    const char* campos[] = {
        "('DOC','P1',1000,1000,1,9,'T','I','S','N','','','','')",
        "('DOC','P1',1000,1500,2,30,'T','I','S','N','','','','')",
        "('DOC','P1',6000,1000,3,12,'I','D','N','N','','','','')",
        "('DOC','P1',1000,3000,10,9,'T','I','S','N','','L1','','DETALLE')",
        "('DOC','P1',3000,3000,11,12,'I','D','S','N','','L1','','DETALLE')",
        "('DOC','P1',3000,4300,20,12,'I','D','S','N','','L1','','TOTAL')",
        "('DOC','P2',1000,1000,2,30,'T','I','S','N','','','','')",
        "('DOC','PA',1000,1000,1,9,'T','I','S','N','','','','')",
    };
    for (const char* campo : campos) ejecutar(std::string("INSERT INTO MI_DEFIMP_CAMPOS VALUES ") + campo);
    ejecutar("INSERT INTO MI_DEFIMP_LISTAS VALUES ('DOC','P1','L1',0,4,300,'F','PA',1000,2000,20,1,1500,"
             "'SIMPLE','')");
    ejecutar("INSERT INTO MI_MENSAJES_PROIMP SELECT 'IMPRIMIR', 'Imprimir', 'Inprimatu'");
    std::ifstream mensajes(std::string(TELVO_SOURCE_DIR) + "/catalog/DIVIVE06/MI_MENSAJES_PROIMP.tsv");
    std::string linea;
    std::getline(mensajes, linea);
    while (std::getline(mensajes, linea)) {
        const auto partes = vb::Split(linea, "\t");
        // IMPRIMIR was inserted above and is passed over here, so it is not stored twice. Lines
        // without exactly three columns are skipped as well.
        if (partes.size() != 3 || partes[0] == "IMPRIMIR") continue;
        ejecutar("INSERT INTO MI_MENSAJES_PROIMP VALUES (" + db::quoteText(partes[0]) + ", " +
                 db::quoteText(partes[1]) + ", " + db::quoteText(partes[2]) + ")");
    }
}

// Members go in reverse order of declaration, so the database object is destroyed before the
// folder that holds its file.
EngineFixture::~EngineFixture() = default;

void EngineFixture::ejecutar(const std::string& sql) { base_->execute(sql); }

std::unique_ptr<ClsProcesadorImpresion> EngineFixture::origen(const std::string& idioma) {
    auto pi = std::make_unique<ClsProcesadorImpresion>();
    // The numbers 1 and 2 become version V0102; the 0 after them leaves development mode off.
    const bool ok = pi->booIniciar(*base_, idioma, "DOC", carpetaFondos(), "kqtest", 1, 2, 0, "MI_DEFIMP_DOCUMENTOS",
                                   "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS", "MI_DEFIMP_LISTAS", "MI_MENSAJES_PROIMP");
    EXPECT_TRUE(ok);
    return pi;
}

DatosImpresion EngineFixture::datosPagina() {
    DatosImpresion datos;
    datos.add("12345678Z", "K_1");
    datos.add("ROBLEDO MENDI, ANE", "K_2");
    datos.add("1.234,56", "K_3");
    return datos;
}

// With zero rows DATOS is still present, as an empty list, and the totals are there too.
DatosImpresionListas EngineFixture::datosLista(int filas) {
    DatosLista lista;
    lista.DATOS.emplace();
    for (int i = 1; i <= filas; ++i) {
        DatosImpresion fila;
        fila.add("FILA" + std::to_string(i), "K_10");
        fila.add(std::to_string(i) + ",00", "K_11");
        lista.DATOS->push_back(std::move(fila));
    }
    lista.TOTALES.emplace();
    lista.TOTALES->add("TOTAL99", "K_20");
    DatosImpresionListas datos;
    datos.add(std::move(lista), "L1");
    return datos;
}

}  // namespace engine_tests
