// Backup archives: a restore over a work folder (the archive's header and member lines, the
// members cut out and expanded, the content report on the database a one-member archive
// holds, accepted, then the restored database put in place: its rows moved into the user's
// database by the version transfer, or, in one input in two by the sum of its bytes, the file
// copied over the user's database). An input that is a database file is packed into an
// archive first, as a backup packs the user's database.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "outside/wrappers/clsCompresorPkware.h"
#include "tools/backup/ArchivoCopiaSeguridad.h"
#include "tools/backup/F_INFORME_CS.h"
#include "tools/backup/clsGestorCopiaSeguridad.h"

namespace fs = std::filesystem;

namespace {

const std::string Clave = "COP_190_2006";

// Hands over the archive to restore, and reads and accepts the report as a user would.
struct Ventanas : copia::VentanasCopia {
    std::string archivo;
    std::optional<std::string> elegirArchivoGuardar(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> elegirArchivoRestaurar(const std::string&, const std::string&) override { return archivo; }
    bool booAceptarInforme(const copia::DatosInforme& datos) override {
        copia::F_INFORME_CS informe;
        informe.strBDE = datos.strBDE;
        informe.strBDL = datos.strBDL;
        informe.strConfiguracion = datos.strConfiguracion;
        informe.strRutaCs = datos.strRutaCs;
        informe.strIdioma(datos.strIdioma);
        informe.colConsultas = datos.consultas;
        informe.Cargar();
        for (std::size_t i = 0; i < 3; ++i) informe.LtCS_ColumnClick(static_cast<int>(i));
        return true;
    }
};

// An archive of one member, the database, as a backup writes it.
std::string empaquetar(const std::string& base) {
    const std::string comprimido = (fuzz_support::folder() / "miembro.pkw").string();
    const std::string cuerpo = (fuzz_support::folder() / "cuerpo").string();
    const std::string archivo = (fuzz_support::folder() / "copia.QVD").string();
    std::error_code ignorado;
    fs::remove(cuerpo, ignorado);
    copia::ArchivoCopiaSeguridad copia;
    if (!wrappers::clsCompresorPkware().bPKWCompress(base, comprimido) ||
        !copia.booRellenarCabeceras("", "RERARI06.MDB", fs::file_size(comprimido), fs::file_size(base)) ||
        !copia.booAgregarFicheroBinario(cuerpo, comprimido) || !copia.booCrearArchivoCopia(cuerpo, archivo, Clave))
        return {};
    return archivo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), fuzz_support::qtApplication(), true);
    (void)preparado;
    const bool base = fuzz_support::bytes(data, size).starts_with("SQLite format 3");
    std::string archivo = fuzz_support::fileWith(base ? "copia.MDB" : "copia.QVD", data, size);
    if (base && (archivo = empaquetar(archivo)).empty()) return 0;

    const fs::path trabajo = fuzz_support::emptyFolder("trabajo");
    fuzz_support::copyFile(std::string(TELVO_DATA_DIR) + "/RERARI06.MDB", trabajo / "RERARI06.MDB");
    auto ventanas = std::make_shared<Ventanas>();
    ventanas->archivo = archivo;
    copia::clsGestorCopiaSeguridad gestor(ventanas);
    gestor.strClave = Clave;
    gestor.strCarpetaTrabajo = trabajo.string();
    gestor.strCarpetaSeleccionArchivos = trabajo.string();
    gestor.strBDLectura = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";
    gestor.strFIni = (trabajo / "TELVO_2006.INI").string();
    gestor.colConsultas = {"RESUMEN_DECLARANTES", "RESUMEN_PRESENTADOR"};
    for (const char* tabla : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "M10T", "MARCAS_IMPORTACION"})
        gestor.objConversorBD.booAgregarTabla(tabla, true);
    gestor.objConversorBD.booAgregarTabla("T_DESTINOS", false);
    gestor.objConversorBD.booAgregarTabla("T_VERSION", false);
    bool cancelado = false;
    gestor.booRestaurar(cancelado, fuzz_support::byteSum(fuzz_support::bytes(data, size)) % 2 == 0);
    return 0;
}
