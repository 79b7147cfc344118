// Submission files in the filing-file viewer: the file opened in the viewer's window (an
// input that is a zip archive as an internet file, unzipped first, anything else as a
// diskette file), the fields of the first records shown as their node's window shows them,
// and the printed listing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <QTreeWidget>

#include "FuzzSupport.h"
#include "tools/viewer/F_DatoFormat.h"
#include "tools/viewer/F_PANTALLA_VISOR.h"
#include "tools/viewer/clsVisor.h"

namespace {

constexpr int NodosMostrados = 8;

std::unique_ptr<clsVisor> nuevoVisor() {
    auto v = std::make_unique<clsVisor>();
    v->strFicheroConfiguracion = (fuzz_support::folder() / "Visor.ini").string();
    v->lngTamaño = 5;
    v->strBDL = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";
    v->strTablaFormatoEntrada = "MI_FORMATO_ENTRADA";
    v->strMascaraFicDisquete = "*.*";
    v->strMascaraFicInternet = "*.190";
    if (!v->booInicializar()) std::abort();
    return v;
}

// The first nodes of the tree, depth first.
void mostrarNodos(F_PANTALLA_VISOR& ventana, QTreeWidgetItem* nodo, int& quedan) {
    if (quedan <= 0) return;
    --quedan;
    F_DatoFormat campos(&ventana);
    campos.objVisor = &ventana.objVisor;
    campos.strNombre = nodo->text(0).toStdString();
    campos.strRegistro = ventana.strRegistroNodo(*nodo);
    campos.show();
    campos.hide();
    for (int i = 0; i < nodo->childCount(); ++i) mostrarNodos(ventana, nodo->child(i), quedan);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), fuzz_support::qtApplication(), true);
    (void)preparado;
    static const std::unique_ptr<clsVisor> visor = nuevoVisor();
    F_PANTALLA_VISOR ventana(*visor);

    const bool internet = fuzz_support::bytes(data, size).substr(0, 2) == "PK";
    const std::string fichero = fuzz_support::fileWith(internet ? "declaracion.190" : "declaracion.txt", data, size);
    if (!ventana.AbrirFichero(fichero)) return 0;
    QTreeWidget& arbol = *ventana.arbol();
    int quedan = NodosMostrados;
    for (int i = 0; i < arbol.topLevelItemCount(); ++i) mostrarNodos(ventana, arbol.topLevelItem(i), quedan);
    ventana.cmd_Click(2);  // the listing
    fuzz_support::emptyFolder("impresos");
    return 0;
}
