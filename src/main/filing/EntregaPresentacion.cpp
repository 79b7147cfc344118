/*
 * Handles the files shared with a print module: creates them, reads how the module's run ended and
 * keeps copies under their final names. FicherosEntrega owns the temporary files from Crear until
 * its destructor. Doubt counts against the run: an error file that cannot be opened, matched to a
 * format or read to its end makes ResultadoModulo answer Grave. Building the internet file name,
 * reading the error file and marking the declarant run inside traps, so a raise there becomes a
 * fallback value.
 */
#include "main/filing/EntregaPresentacion.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/UTL_FIC.h"
#include "filing/manager/clsGesPresentacion.h"
#include "formats/clsProcesadorFicheros.h"
#include "main/model/FuncionesEntidad.h"
#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "platform/vb/CodePage.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "validation/fields/clsFicheroTemporal.h"

namespace entrega {

namespace fs = std::filesystem;

// The count must not be negative: the cast would turn -1 into a huge size and the vector would
// throw.
FicherosEntrega::FicherosEntrega(int p_intNumero) : rutas_(static_cast<std::size_t>(p_intNumero)) {}

// Run it once per object: a second call would overwrite the names, and the destructor would no
// longer know the first files.
void FicherosEntrega::Crear() {
    fields::clsFicheroTemporal temporal;
    for (std::string& ruta : rutas_) {
        ruta = temporal.strCrear(std::string(), std::string("QVD"), std::int16_t{0});
        if (ruta.empty()) {
            // strCrear tells no other reason: the folder is named with the access error.
            fs::path carpeta = temporal.strPath().empty() ? os::systemTemporaryFolder()
                                                          : fs::path(os::nativePath(temporal.strPath()));
            // A path that ends in a separator has no file name part; its parent is the same folder
            // without the separator.
            if (!carpeta.has_filename()) carpeta = carpeta.parent_path();
            vb::raise(vb::err::PathFileAccess, vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + carpeta.string());
        }
    }
    // Reached only when every file was made. After a raise the flag stays false, but the names
    // already set still let the destructor remove those files.
    creados_ = true;
}

FicherosEntrega::~FicherosEntrega() {
    for (const std::string& ruta : rutas_) {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing; a file that Conservar has
        // already deleted is simply not found.
        if (!ruta.empty()) fs::remove(ruta, ec);
    }
}

void FicherosEntrega::Conservar(const std::string& p_strCarpeta, const std::vector<std::string>& p_Nombres) {
    // Files and names pair by position, up to the shorter list: with three files and two names,
    // the third is left for the destructor.
    for (std::size_t i = 0; i < p_Nombres.size() && i < rutas_.size(); ++i)
        if (!rutas_[i].empty()) ConservarFichero(rutas_[i], UTL_FIC::strComponerRuta(p_strCarpeta, p_Nombres[i]));
}

std::optional<std::string> strObtenerNombreFicheroInternet(std::int32_t p_lngEjercicio, const std::string& p_strPeriodo,
                                                           std::int32_t p_lngNumDeclaraciones,
                                                           const std::string& p_strModelo, std::string& p_strNif,
                                                           const std::string& p_strCarpetaPrograma) {
    return ui::trapped<std::optional<std::string>>("Nombre de Fichero Internet", std::nullopt, [&]() -> std::string {
        // Trimmed before any check, so the caller gets the trimmed NIF even when the arguments are
        // refused.
        p_strNif = vb::Trim(p_strNif);
        const std::string periodo = p_strPeriodo;
        if (periodo.empty()) return {};
        std::string digitos;
        // Everything before the last character must be a digit: "12M" gives number 12 and letter
        // "M", while "M" alone gives number 0.
        for (std::size_t i = 0; i + 1 < periodo.size(); ++i) {
            if (periodo[i] < '0' || periodo[i] > '9') return {};
            digitos += periodo[i];
        }
        // At most two digits, so the conversion below always fits in a short.
        if (digitos.size() > 2 || p_lngEjercicio < 0 || vb::Trim(p_strModelo).empty()) return {};
        const short numero = digitos.empty() ? 0 : static_cast<short>(std::stoi(digitos));
        clsGesPresentacion gestor;
        return gestor.strNombreFicheroInternet(static_cast<short>(vb::Variant(p_lngEjercicio).toInteger()),
                                               periodo.substr(periodo.size() - 1), numero, p_lngNumDeclaraciones,
                                               p_strNif, vb::Trim(p_strModelo),
                                               p_strCarpetaPrograma + "\\Internet");
    });
}

Resultado ResultadoModulo(db::Database& p_Catalogo, const std::string& p_strFicheroErrores, int p_intEstado) {
    const bool grave = booHayErrorGrave(p_Catalogo, p_strFicheroErrores);
    return grave || p_intEstado != 0 ? Resultado::Grave : Resultado::Correcto;
}

bool booHayErrorGrave(db::Database& p_Catalogo, const std::string& p_strFicheroErrores) {
    return ui::trapped<bool>(" Hay Error Grave", true, [&] {
        formats::clsProcesadorFicheros procesador;
        if (!procesador.booFormatos_Cargar(p_Catalogo, "MI_FORMATO_LOG")) return true;
        // Opened as binary, so the "\r" of a line end is still there and is dropped by hand below.
        std::ifstream fichero(p_strFicheroErrores, std::ios::binary);
        if (!fichero) return true;
        std::string linea;
        while (std::getline(fichero, linea)) {
            if (!linea.empty() && linea.back() == '\r') linea.pop_back();
            linea = vb::decode(linea, vb::CodePage::Windows1252);
            if (vb::Trim(linea).empty()) continue;
            formats::Valores errores;
            if (procesador.strFormato(linea).empty() || !procesador.booVerificarRegistro(linea, errores)) return true;
            const std::string tipo = vb::UCase(vb::Trim(procesador.strFTO_ExtraerCampo(linea, "TIPO_ERROR", {}, 0, {})));
            if (tipo == "GRV" || tipo == "GRAVE") return true;
        }
        // getline stops at the end of the file and on a read error alike; bad() tells the second,
        // so a file read in part does not pass as free of errors.
        return fichero.bad();
    });
}

bool booActualizarTabla(const ServiciosModelo& s, const FilaConsulta& p_Fila, const std::string& p_strTipo) {
    return ui::trappedBool("Actualizar Tabla", [&] {
        const std::string nif = p_Fila.item("NIF");
        const std::int32_t ejercicio = static_cast<std::int32_t>(vb::Val(p_Fila.item("EJERCICIO")));
        // One clock reading serves both columns, so date and time cannot fall on either side of
        // midnight.
        const vb::Date ahora = vb::Now();
        s.BDEscritura.Dtb()->execute(
            "UPDATE RETENEDOR SET FECHA = [F], HORA = [H], DESTINO = [D] WHERE NIF = [N] AND EJERCICIO = " +
                std::to_string(ejercicio),
            {{"F", ahora.format("DD/MM/YYYY")}, {"H", ahora.format("hh:mm:ss")}, {"D", p_strTipo}, {"N", nif}});
        return true;
    });
}

void ConservarFichero(const std::string& p_strTemporal, const std::string& p_strConservado) {
    // Copied aside and renamed, so a failed copy leaves the previous kept file whole.
    std::error_code ec;
    const fs::path destino = os::nativePath(p_strConservado);
    fs::path aparte = destino;
    // The copy stands beside its target, so the rename stays within one folder.
    aparte += ".nuevo";
    if (fs::copy_file(p_strTemporal, aparte, fs::copy_options::overwrite_existing, ec)) fs::rename(aparte, destino, ec);
    if (ec) fs::remove(aparte, ec);
    // Runs whether or not the copy succeeded.
    UTL_FIC::booBorrarFichero(p_strTemporal);
}

}  // namespace entrega
