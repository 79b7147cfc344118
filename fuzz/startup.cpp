// The start of the main program over what earlier runs, other workstations or other programs
// left in its folders: the user database (opened shared, its import-mark table checked or
// made, its design checked against the SQL connections of the catalogue), the program INI
// TELVO_2006.INI (language, installation type and work folder, network settings, installation
// files) and the machine-wide QVD.INI, read as the start reads them. It runs offscreen as the
// start tests run it, its message boxes taking their default answer: a first run's installation
// question is answered with a local installation, the previous year's offer with no recovery
// and the database browse dialog is cancelled (the recovery has a target of its own). VRX is
// stood in for by a program that ends at once with the status the sum of the input's bytes
// chooses, so that the start tells each status (VRX has a target of its own too).
//
// An input is the database, then the program INI, a NUL byte and QVD.INI. The database is as
// long as its header says (page size times page count); an input that does not begin as a
// database file holds none, and the template stands in. The INI's work folder of a network
// installation is made a folder of the run holding the same databases, and the users folder of
// its network settings the program folder's. The start writes no table of the user database
// but that of the import marks: any other change to what the databases hold is a finding.
#include <QApplication>
#include <QPushButton>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Programa.h"
#include "common/UTL_FINI.h"
#include "main/shell/F_BUSCAR_BD.h"
#include "main/shell/F_RD190.h"
#include "main/shell/F_RED.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/qtui/FormControls.h"
#include "platform/vb/Strings.h"

namespace fs = std::filesystem;

namespace {

struct Partes {
    std::string_view base, ini, qvd;
};

Partes partir(std::string_view entrada) {
    Partes p;
    if (entrada.size() >= 100 && entrada.starts_with(std::string_view("SQLite format 3\0", 16))) {
        const auto byte = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(entrada[i])); };
        std::size_t pagina = byte(16) << 8 | byte(17);
        if (pagina == 1) pagina = 65536;
        const std::size_t paginas = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
        std::size_t largo = pagina * paginas;
        if (largo == 0 || largo > entrada.size()) largo = entrada.size();
        p.base = entrada.substr(0, largo);
        entrada.remove_prefix(largo);
    }
    const std::size_t nul = entrada.find('\0');
    p.ini = entrada.substr(0, nul);
    if (nul != std::string_view::npos) p.qvd = entrada.substr(nul + 1);
    return p;
}

void escribir(const fs::path& ruta, std::string_view texto) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc).write(texto.data(), static_cast<std::streamsize>(texto.size()));
}

// The folders the program INI names made the run's own; false when the INI would not read so.
bool encerrar(const std::string& ini, const fs::path& red, const fs::path& usuarios) {
    struct Entrada {
        const char* seccion;
        const char* clave;
        std::string valor;
    };
    std::vector<Entrada> forzadas{{"Instalacion", "CarpetaRed", red.string()}};
    if (!UTL_FINI::strLeerValorINI(ini, "Configuracion Red", "Carpeta Usuarios", "").empty())
        forzadas.push_back({"Configuracion Red", "Carpeta Usuarios", usuarios.string()});
    for (const Entrada& e : forzadas)
        if (!ini::writeString(ini, e.seccion, e.clave, e.valor)) return false;
    for (const Entrada& e : forzadas)
        if (UTL_FINI::strLeerValorINI(ini, e.seccion, e.clave, "") != e.valor) return false;
    return true;
}

// What the tables of a database hold, but the import marks; none when it cannot be read whole.
std::optional<std::string> contenido(const fs::path& ruta) {
    try {
        auto base = db::Database::open(ruta.string(), db::OpenMode::ReadOnly);
        std::string texto;
        for (const std::string& tabla : base->tableNames()) {
            if (vb::EqualText(tabla, "MARCAS_IMPORTACION")) continue;
            texto += tabla + '\x1e';
            auto filas = base->openRecordset("SELECT * FROM " + db::bracketName(tabla));
            for (; !filas->eof(); filas->moveNext())
                for (int i = 0; i < filas->fieldCount(); ++i) texto += filas->field(i).text() + '\x1f';
        }
        base->close();
        return texto;
    } catch (...) {
        return std::nullopt;
    }
}

// A user's answers to the windows of a first run.
bool responder(QWidget& ventana) {
    QWidget* boton = nullptr;
    if (dynamic_cast<F_RED*>(&ventana))
        boton = qtui::findControl(ventana, "Cmd");  // "Continuar" with the local installation chosen
    else if (dynamic_cast<F_RD190*>(&ventana) || dynamic_cast<F_BUSCAR_BD*>(&ventana))
        boton = qtui::findControl(ventana, "Cmd", 2);  // no recovery; cancel
    if (!boton) return false;
    static_cast<QPushButton*>(boton)->click();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), fuzz_support::qtApplication(),
                                   fuzz_support::responderVentanas(responder), true);
    (void)preparado;
    const std::string_view entrada = fuzz_support::bytes(data, size);
    const Partes partes = partir(entrada);
    const fs::path programa = fuzz_support::carpetaPrograma("programa", static_cast<int>(fuzz_support::byteSum(entrada) % 7));
    const fs::path red = fuzz_support::emptyFolder("red");
    escribir(fuzz_support::emptyFolder("windows") / "QVD.INI", partes.qvd);
    if (!partes.base.empty()) escribir(programa / "RERARI06.MDB", partes.base);
    for (const char* f : {"RERARI06.MDB", "TELVON06.MDB"}) fuzz_support::copyFile(programa / f, red / f);
    const std::string ini = (programa / "TELVO_2006.INI").string();
    escribir(ini, partes.ini);
    if (!encerrar(ini, red, programa / "_Usuarios")) return 0;
    const std::optional<std::string> antes = contenido(programa / "RERARI06.MDB");
    {
        ProgramaPrincipal arranque(programa.string());
        arranque.booMostrarEscudo = false;
        arranque.Main();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const fs::path& base : {programa / "RERARI06.MDB", red / "RERARI06.MDB"}) {
        const std::optional<std::string> despues = contenido(base);
        if (antes && despues && *antes != *despues) std::abort();
    }
    return 0;
}
