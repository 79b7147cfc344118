// Runs one backup or one restore as the main program would, without windows:
//   restaurar_copia salvar <work folder> <archive>
//   restaurar_copia restaurar <work folder> <archive> <0: file copy | 1: version transfer>
// Exits 0 when the operation succeeded.
#include <iostream>
#include <memory>
#include <string>

#include "platform/ui/BatchDialogs.h"
#include "tools/backup/clsGestorCopiaSeguridad.h"

namespace {

// Stands in for the windows of the copy manager: both file choices get the same path and the
// report is accepted, so neither order waits for a user.
struct Elegido : copia::VentanasCopia {
    std::string archivo;
    std::optional<std::string> elegirArchivoGuardar(const std::string&, const std::string&, const std::string&) override {
        return archivo;
    }
    std::optional<std::string> elegirArchivoRestaurar(const std::string&, const std::string&) override { return archivo; }
    bool booAceptarInforme(const copia::DatosInforme&) override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string orden = argc > 1 ? argv[1] : "";
    // Checked before argv[2] to argv[4] are read: both orders need a folder and an archive, and
    // restaurar also the mode. Wrong usage exits with 2, apart from the 1 of a failed operation.
    if (argc < 4 || (orden != "salvar" && orden != "restaurar") || (orden == "restaurar" && argc < 5)) {
        std::cerr << "uso: restaurar_copia salvar|restaurar <carpeta> <copia> [0|1]\n";
        return 2;
    }
    ui::installDialogs(std::make_shared<ui::BatchDialogs>());
    auto ventanas = std::make_shared<Elegido>();
    // The manager shares this object, so the path must be set before either operation asks for it.
    ventanas->archivo = argv[3];
    copia::clsGestorCopiaSeguridad gestor(ventanas);
    gestor.strClave = "PDA_190_2006";
    gestor.strModelo = "190";
    gestor.intEjercicio = 2006;
    gestor.strCarpetaTrabajo = argv[2];
    gestor.booAgregarFichero("", "RERARI06.MDB");
    bool cancelado = false;
    if (orden == "salvar") {
        std::string archivo;
        // A cancelled operation counts as failed even if the call returned true.
        return gestor.booSalvar(archivo, cancelado) && !cancelado ? 0 : 1;
    }
    // Queries and tables are registered for the restore alone, and before it starts.
    gestor.colConsultas = {"RESUMEN_DECLARANTES", "RESUMEN_PRESENTADOR"};
    for (const char* t : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "M10T", "MARCAS_IMPORTACION"})
        gestor.objConversorBD.booAgregarTabla(t, true);
    gestor.objConversorBD.booAgregarTabla("T_DESTINOS", false);
    gestor.objConversorBD.booAgregarTabla("T_VERSION", false);
    // Only the exact text "1" asks for the version transfer; anything else means the file copy.
    return gestor.booRestaurar(cancelado, std::string(argv[4]) == "1") && !cancelado ? 0 : 1;
}
