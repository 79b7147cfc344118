// One workstation of the main program as a process that a test commands on standard input:
// the program's own start-up chain on the program folder of its argument, as the program
// runs without a display (every box to standard error with its default answer), then one
// command a line, answered by one line on standard output:
//   bloquear <object> <value>   -> "si" | "no"   (the record lock the entry screens take)
//   desbloquear <object> <value> -> "ok"
//   menu <control>               -> "ok"          (the menu entry, as a click runs it)
//   fin                           closes the main window and ends
// "listo" is written once the main window is shown; exit code 1 when the start fails.
#include <QApplication>
#include <iostream>
#include <memory>
#include <sstream>

#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/ui/BatchDialogs.h"
#include "platform/ui/DialogService.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: puesto_telvo <carpeta del programa>\n";
        return 2;
    }
    QApplication app(argc, argv);
    ui::installDialogs(std::make_shared<ui::BatchDialogs>());
    ui::dialogs().setDefaultTitle("TELVO_2006");
    ProgramaPrincipal programa(argv[1]);
    programa.booMostrarEscudo = false;
    if (!programa.Main()) return 1;
    QApplication::processEvents();
    std::cout << "listo" << std::endl;
    std::string linea;
    while (std::getline(std::cin, linea)) {
        std::istringstream campos(linea);
        std::string orden, objeto, valor;
        campos >> orden >> objeto >> valor;
        if (orden == "fin") break;
        if (orden == "bloquear") {
            std::cout << (programa.goGestorRed->booBloquear(objeto, valor) ? "si" : "no") << std::endl;
        } else if (orden == "desbloquear") {
            programa.goGestorRed->Desbloquear(objeto, valor);
            std::cout << "ok" << std::endl;
        } else if (orden == "menu") {
            programa.ventana()->Ejecutar(objeto);
            std::cout << "ok" << std::endl;
        } else {
            std::cout << "?" << std::endl;
        }
        QApplication::processEvents();
    }
    programa.ventana()->close();
    return 0;
}
