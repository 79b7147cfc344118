/*
 * Builds the surroundings the packed document classes need and makes or opens their files. The
 * constructor lays out a temporary library and log folder and connects the manager to its
 * services. To make a file, registros supplies the lines, qvx wraps them in markup and converts
 * them to Windows-1252, and empaquetar codes and then zips the bytes; desempaquetar undoes the
 * last two steps in reverse. Working files stay in the host's temporary folder.
 */
#include "AnfitrionPrueba.h"

#include <fstream>

#include "platform/os/Paths.h"
#include "platform/vb/CodePage.h"
#include "print/packed/clsB64.h"
#include "print/packed/clsFTP.h"
#include "print/packed/clsServicioZip.h"

namespace fs = std::filesystem;

namespace packed_test {

AnfitrionPrueba::AnfitrionPrueba()
    : catalogo(db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly)) {
    // A global switch, turned on so that the logs read by log() get written. The destructor turns
    // it off again, so it does not stay on for other tests.
    B_FUN_IMAGEN::booLogActivoGlobal = true;
    // The folders are in upper case while the records say 'm190' and 'v1', so finding a background
    // depends on matching the two.
    fs::create_directories(dir.path() / "LIB" / "M190" / "V1");
    fs::create_directories(dir.path() / "logs");
    for (const char* nombre : {"PAG1.SVG", "PAG2.SVG"})
        std::ofstream(imagen(nombre)) << "<svg xmlns='http://www.w3.org/2000/svg' width='210mm' height='297mm'>"
                                      << "<rect x='10' y='10' width='100' height='40' fill='none' stroke='black'/>"
                                      << "<text x='20' y='30'>" << nombre << "</text></svg>";
    gestor.objInterfaz = std::make_shared<clsServicioZip>();
    // A bare pointer: catalogo is declared before gestor in the class, so the database outlives
    // the manager that uses it.
    gestor.objDTB = catalogo.get();
    gestor.objFTP = std::make_shared<clsFTP>();
    gestor.strBiblioteca = biblioteca();
    gestor.strCarpetaLog = (dir.path() / "logs").string();
}

AnfitrionPrueba::~AnfitrionPrueba() { B_FUN_IMAGEN::booLogActivoGlobal = false; }

std::string AnfitrionPrueba::imagen(const std::string& nombre) const {
    return (dir.path() / "LIB" / "M190" / "V1" / nombre).string();
}

// Gives one header line and three lines per page, so two pages make 7 lines. NUM_CAMPOS says 2 and
// has to change together with the CAM lines added below.
std::vector<std::string> AnfitrionPrueba::registros(int paginas) {
    std::vector<std::string> lineas = {
        "DOC: CODIGO_APLICACION='m190' VERSION_APLICACION='v1' VERSION_LIBRERIA='6.0.0' TIPO_EJEMPLAR='' "
        "REFERENCIA='R-1' FECHA='2007/01/15' HORA='10:00:00'"};
    for (int p = 1; p <= paginas; ++p) {
        // Odd pages name the background with a full Windows path and even pages by file name
        // alone, so a document of two pages covers both forms.
        const std::string imagen = p % 2 ? "C:\\FORMS\\PAG1.SVG" : "PAG2.SVG";
        lineas.push_back("PAG: COD_PAGINA='P" + std::to_string(p) + "' PREIMPRESO_WMF='" + imagen +
                         "' NUM_CAMPOS='2' NUM_HOJA='" + std::to_string(p) + "' DESCRIPCION='Hoja " +
                         std::to_string(p) + "' ORIENTACION='V'");
        lineas.push_back("CAM: PX='1000' PY='1500' VALOR='Peña " + std::to_string(p) + "' TIPO='TXT'");
        lineas.push_back("CAM: PX='1000' PY='2500' VALOR='1.234,56' TIPO='NUM'");
    }
    return lineas;
}

std::string AnfitrionPrueba::empaquetar(const std::string& bytes, const std::string& nombre) {
    const std::string claro = dir.file(nombre + ".claro"), codificado = dir.file(nombre + ".b64");
    // The temporary stream closes with the statement, so the coder finds the complete file.
    std::ofstream(claro, std::ios::binary) << bytes;
    clsB64 coder;
    coder.booCodificarFichero(claro, codificado, true);
    B_FUN_IMAGEN::Log log;
    ServicioCompresion::Parametros parametros;
    parametros.add(codificado, "FICHERO");
    parametros.add(dir.file(nombre), "FIC_ZIP");
    clsServicioZip().booEjecutarServicio(log, parametros, "COMPRIMIR", "ZIP");
    // Only the packed file is left, at the path returned.
    fs::remove(claro);
    fs::remove(codificado);
    return dir.file(nombre);
}

std::string AnfitrionPrueba::desempaquetar(const std::string& ruta) {
    B_FUN_IMAGEN::Log log;
    const std::string zip = dir.file("fuera.b64"), claro = dir.file("fuera.claro");
    // Unpacked by the manager under test, whereas empaquetar calls the zip service directly.
    gestor.booDescomprimir(ruta, zip, log);
    clsB64 coder;
    coder.booDecodificarFichero(zip, claro);
    return os::readFile(claro);
}

// REG numbers run through the whole file and ORDEN starts again at 1 in each document. The records
// go in without escaping, so they must not hold markup characters.
std::string AnfitrionPrueba::qvx(const std::vector<std::vector<std::string>>& documentos, const std::string& nombre) {
    std::string texto = "<?xml version='1.0'?>\r\n<R0>\r\n<VAR NAME='X'>1</VAR>\r\n</R0>\r\n<IMPRESOS>\r\n";
    int orden = 0;
    for (const auto& registros : documentos) {
        texto += "<REG NAME='" + std::to_string(++orden) + "'>\r\n";
        for (std::size_t i = 0; i < registros.size(); ++i)
            texto += "<SUBREG ORDEN='" + std::to_string(i + 1) + "'>" + registros[i] + "</SUBREG>\r\n";
        texto += "</REG>\r\n";
    }
    texto += "</IMPRESOS>\r\n";
    // Converted before coding, so the ñ of "Peña" is one byte in the packed file instead of two.
    const std::string ansi = vb::encodeOrRaise(texto, vb::CodePage::Windows1252);
    return empaquetar(ansi, nombre);
}

// A log is coded but not zipped, so decoding is enough. The name comes without extension:
// "QVD-LOAD" reads QVD-LOAD.LOG in the log folder.
std::string AnfitrionPrueba::log(const std::string& nombre) {
    const std::string claro = dir.file(nombre + ".txt");
    clsB64 coder;
    coder.booDecodificarFichero((dir.path() / "logs" / (nombre + ".LOG")).string(), claro);
    return vb::decode(os::readFile(claro), vb::CodePage::Windows1252);
}

}  // namespace packed_test
