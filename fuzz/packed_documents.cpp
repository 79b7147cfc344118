// Packed document files: what a packed file holds is sealed (a container, which begins
// "DEF"), coded and zipped as an outside system packs it, then loaded into documents whose
// pages are drawn as the viewer draws them. The XML form (it begins with "<") and any other
// bytes are packed without a seal; an input that is a zip archive already is loaded as it
// stands. The forms library holds the definition files of document M190 V1.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "outside/wrappers/clsQvdMD5.h"
#include "platform/db/Database.h"
#include "print/packed/clsB64.h"
#include "print/packed/clsDocQVD.h"
#include "print/packed/clsFTP.h"
#include "print/packed/clsGesDocQVD.h"
#include "print/packed/clsServicioZip.h"

namespace fs = std::filesystem;

namespace {

struct Anfitrion {
    std::unique_ptr<db::Database> catalogo =
        db::Database::open(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", db::OpenMode::ReadOnly);
    clsGesDocQVD gestor;

    Anfitrion() {
        B_FUN_IMAGEN::booLogActivoGlobal = true;
        gestor.objInterfaz = std::make_shared<clsServicioZip>();
        gestor.objDTB = catalogo.get();
        gestor.objFTP = std::make_shared<clsFTP>();  // no server of its own
        gestor.strBiblioteca = (fuzz_support::folder() / "LIB").string();
        gestor.strCarpetaLog = fuzz_support::emptyFolder("logs").string();
    }
};

// The library as it stands before each load: the definition files of M190 V1 only.
void prepararBiblioteca(const std::string& biblioteca) {
    fuzz_support::emptyFolder("LIB");
    const fs::path version = fs::path(biblioteca) / "M190" / "V1";
    fs::create_directories(version);
    for (const char* nombre : {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"})
        fuzz_support::copyFile(fs::path(TELVO_FUZZ_DEFINITIONS) / "M190" / nombre, version / nombre);
}

// The packed file holding `bytes`, named for its form.
std::string empaquetar(std::string_view bytes) {
    const std::string claro = fuzz_support::fileWith("claro", reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                     bytes.size());
    if (bytes.starts_with("DEF")) {
        wrappers::clsQvdMD5 sello;
        sello.booUtilizarTemporal = false;
        sello.booCodificarFichero(claro);
    }
    const std::string codificado = (fuzz_support::folder() / "codificado").string();
    const std::string archivo =
        (fuzz_support::folder() / (bytes.starts_with("<") ? "documento.qvx" : "documento.qvd")).string();
    clsB64().booCodificarFichero(claro, codificado, true);
    B_FUN_IMAGEN::Log log;
    ServicioCompresion::Parametros parametros;
    parametros.add(codificado, "FICHERO");
    parametros.add(archivo, "FIC_ZIP");
    std::error_code ignorado;
    fs::remove(archivo, ignorado);
    clsServicioZip().booEjecutarServicio(log, parametros, "COMPRIMIR", "ZIP");
    return archivo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), fuzz_support::guiApplication(), true);
    (void)preparado;
    static Anfitrion anfitrion;
    prepararBiblioteca(anfitrion.gestor.strBiblioteca);
    const std::string_view bytes = fuzz_support::bytes(data, size);
    const std::string archivo =
        bytes.starts_with("PK") ? fuzz_support::fileWith("documento.qvd", data, size) : empaquetar(bytes);

    clsGesDocQVD::Documentos documentos;
    anfitrion.gestor.booCargar(archivo, documentos);
    for (const auto& documento : documentos) {
        for (const B_FUN_IMAGEN::Pagina& pagina : documento->colPaginas) {
            print::PageImage imagen;
            B_FUN_IMAGEN::booCargarImpresoEnPictureBox(imagen, documento->colPropiedades, "", &pagina,
                                                       anfitrion.gestor.strBiblioteca, "", false,
                                                       print_engine::HashSign::AsApostrophe);
        }
    }
    return 0;
}
