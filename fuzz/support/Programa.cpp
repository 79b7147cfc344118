/*
 * Sets up the main program for a target and answers its windows. carpetaPrograma lays out a
 * folder, programa() starts the one ProgramaPrincipal on such a folder and keeps it until the
 * process ends, and nuevaBaseUsuario swaps the database under that instance. responderVentanas
 * works apart from them through a timer and needs the Qt application to exist already.
 */
#include "Programa.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "FuzzSupport.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/ini/IniFile.h"

namespace fs = std::filesystem;

namespace fuzz_support {

fs::path carpetaPrograma(const std::string& nombre, int estadoVRX) {
    const fs::path carpeta = emptyFolder(nombre);
    for (const char* f : {"DIVIVE06.MDB", "TELKAR06.MDB", "RERARI06.MDB", "TELVON06.MDB"})
        copyFile(fs::path(TELVO_DATA_DIR) / f, carpeta / f);
    const fs::path vrx = carpeta / "VRX";
    // With `estadoVRX` 3 the script writes one line to standard error and exits with 3; with 0 it
    // exits silently.
    std::ofstream(vrx) << "#!/bin/sh\n"
                       << (estadoVRX == 0 ? "" : "echo 'VRX: sustituto de VRX' >&2\n") << "exit " << estadoVRX << "\n";
    // Without the execute permission the script could not be started.
    fs::permissions(vrx, fs::perms::owner_all);
    return carpeta;
}

void responderVentanas(std::function<bool(QWidget&)> responder) {
    // Owned by the application, so it polls until that goes; a second call adds another timer and
    // does not replace the first.
    auto* sondeo = new QTimer(qApp);
    QObject::connect(sondeo, &QTimer::timeout, [responder = std::move(responder)] {
        static bool respondiendo = false;  // an answer may run an event loop of its own
        if (respondiendo) return;
        QWidget* ventana = QApplication::activeModalWidget();
        // With no modal window, the last visible dialog in the list is taken.
        if (!ventana)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && qobject_cast<QDialog*>(w)) ventana = w;
        if (!ventana || !ventana->isVisible()) return;
        respondiendo = true;
        // The responder may have closed the window itself, so it is compared with the active modal
        // one before being touched again.
        if (!responder(*ventana) && ventana == QApplication::activeModalWidget()) ventana->close();
        respondiendo = false;
    });
    sondeo->start(5);
}

ProgramaPrincipal& programa() {
    static ProgramaPrincipal* const arrancado = [] {
        // The environment must be set before Qt starts, and the INI entries written before Main()
        // runs.
        isolate();
        quietDialogs();
        qtApplication();
        const fs::path carpeta = carpetaPrograma("programa");
        const std::string ini = (carpeta / "TELVO_2006.INI").string();
        ini::writeString(ini, "Instalacion", "PrimeraVez", "N");
        ini::writeString(ini, "Instalacion", "TipoInstalacion", "LOCAL");
        auto* p = new ProgramaPrincipal(carpeta.string());
        p->booMostrarEscudo = false;
        if (!p->Main()) std::abort();
        return p;
    }();
    return *arrancado;
}

void nuevaBaseUsuario(const std::string& base) {
    ProgramaPrincipal& p = programa();
    const std::string datos = p.strRutaTrabajo("RERARI06.MDB");
    // The connection is closed first because the copy overwrites the very file it has open.
    p.goBDEscritura->CerrarBD();
    copyFile(base, datos);
    if (!p.goBDEscritura->booConectar(datos, false, false)) std::abort();
}

}  // namespace fuzz_support
