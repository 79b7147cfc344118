// The previous year's user database, as the first run of the main program recovers it: found
// through the machine-wide QVD.INI or, when that names no installation, chosen by the user in
// the database browse dialog; then the recovery offer answered with the exact copy or the copy
// of the recipients' identification, whose statements read the database and carry its rows
// into a fresh user database. Which way it is found and which copy is chosen follow the input's
// bytes. The previous year's file is only read: a change to it, or to the design of the user
// database, is a finding.
#include <QLineEdit>
#include <QPushButton>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "Programa.h"
#include "main/shell/F_BUSCAR_BD.h"
#include "main/shell/F_RD190.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/qtui/FormControls.h"

namespace fs = std::filesystem;

namespace {

// What the user does in this input's windows.
struct Usuario {
    std::string elegida;  // the path typed in the browse dialog
    int copia = 0;        // the recovery offer's button: 0 exact copy, 1 identification only
};
Usuario usuario;

bool responder(QWidget& ventana) {
    if (auto* oferta = dynamic_cast<F_RD190*>(&ventana)) {
        static_cast<QPushButton*>(qtui::findControl(*oferta, "Cmd", usuario.copia))->click();
        return true;
    }
    if (auto* buscar = dynamic_cast<F_BUSCAR_BD*>(&ventana)) {
        static_cast<QLineEdit*>(qtui::findControl(*buscar, "Txt", 0))->setText(QString::fromStdString(usuario.elegida));
        static_cast<QPushButton*>(qtui::findControl(*buscar, "Cmd", 1))->click();
        return true;
    }
    return false;
}

// The design of a database: the text of every table, index, view and trigger.
std::string diseño(const std::string& ruta) {
    auto base = db::Database::open(ruta, db::OpenMode::ReadOnly);
    auto filas = base->openRecordset("SELECT type || ' ' || name || ' ' || COALESCE(sql, '') FROM sqlite_master "
                                     "ORDER BY type, name");
    std::string texto;
    for (; !filas->eof(); filas->moveNext()) texto += filas->field(0).text() + "\n";
    return texto;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgramaPrincipal& programa = fuzz_support::programa();
    static const std::string diseñoInicial = [] {
        fuzz_support::responderVentanas(responder);
        return diseño(std::string(TELVO_DATA_DIR) + "/RERARI06.MDB");
    }();
    const unsigned suma = fuzz_support::byteSum(fuzz_support::bytes(data, size));
    fuzz_support::nuevaBaseUsuario(std::string(TELVO_DATA_DIR) + "/RERARI06.MDB");

    // Found through QVD.INI in the previous installation's folder, or chosen elsewhere under
    // its name in another case.
    const bool hallada = suma % 2 == 0;
    const fs::path carpeta = fuzz_support::emptyFolder(hallada ? "anterior" : "elegida");
    const fs::path anterior = carpeta / (hallada ? "TELVOW05.MDB" : "telvow05.mdb");
    fuzz_support::fileWith((fs::relative(anterior, fuzz_support::folder())).string(), data, size);
    const std::string qvd = (fuzz_support::emptyFolder("windows") / "QVD.INI").string();
    ini::writeString(qvd, "PROGRAMAS DE AYUDA", hallada ? "KQ05" : "KT05", (carpeta / "TELVO_2005.EXE").string());
    usuario = {anterior.string(), static_cast<int>(suma / 2 % 2)};

    programa.RecuperarDatosEjercicioAnterior("C");

    if (os::readFile(anterior.string()) != fuzz_support::bytes(data, size)) std::abort();  // only read
    if (diseño(programa.strRutaTrabajo("RERARI06.MDB")) != diseñoInicial) std::abort();
    return 0;
}
