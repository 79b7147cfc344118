// Import files: the import wizard's analysis of a data file in the official layout (identify,
// correct, check, link each record to its declarant, keep or reject with the reasons logged),
// then the import of what it kept, through a callback that judges each record by its NIF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "formats/Valores.h"
#include "platform/vb/Strings.h"
#include "tools/import/ProcesoImportacion.h"
#include "tools/import/clsVorEduortacion.h"

namespace {

// Takes K_103 for a RETENEDOR and K_205 for any other entity. A missing entity or value gives an
// empty text, which meets none of the letter tests in Juez, so such a record passes as valid, new
// and importable.
std::string nif(DatosImportacion& datos, const std::string& entidad) {
    const formats::ValoresPtr& valores = datos[entidad];
    const vb::Variant* valor = valores ? valores->find(entidad == "RETENEDOR" ? "K_103" : "K_205") : nullptr;
    return valor ? vb::Trim(formats::textoValor(*valor)) : std::string();
}

// Reads every value it is handed; its judgement follows the first and last letters of the NIF.
struct Juez : InterfazImportacion {
    // Items are numbered from 1, and null entries are skipped. The text is discarded: the point is
    // to run the conversion on every value the wizard hands over.
    static void leer(DatosImportacion& datos) {
        for (long i = 1; i <= datos.count(); ++i)
            if (const formats::ValoresPtr& valores = datos.item(i))
                for (const vb::Variant& v : *valores) (void)formats::textoValor(v);
    }
    void CargarFormato(std::string&) override {}
    bool booIdentificarRegistrosEspeciales(std::string&, std::string&, bool, std::string&) override { return true; }
    // The three answers are independent: "X1234567E" is reported as existing and not rejected, yet
    // fails validation because it contains an E.
    bool booValidar(DatosImportacion& d, const std::string& entidad, clsVorEduortacion&, std::string&, std::string&,
                    bool& rechazar, bool& existe, formats::Valores&) override {
        leer(d);
        const std::string propio = nif(d, entidad);
        rechazar = propio.starts_with('R');
        existe = propio.starts_with('X');
        return propio.find('E') == std::string::npos;
    }
    void AntesDeImportar(clsVorEduortacion&) override {}
    // The last letter decides whether the following record counts as handled, even when this one
    // fails: "F1234567S" sets siguienteTratado, logs an error and returns false.
    bool booImportar(DatosImportacion& d, const std::string& entidad, DatosImportacion& siguiente, std::string&,
                     bool& siguienteTratado, bool&, bool, std::vector<std::string>& errores) override {
        leer(d);
        leer(siguiente);
        const std::string propio = nif(d, entidad);
        siguienteTratado = propio.ends_with('S');
        if (!propio.starts_with('F')) return true;
        errores.push_back("No guardado " + propio);
        return false;
    }
    bool booConfirmarImportacion() override { return true; }
};

// Never cancels, so each input runs through the whole process.
struct SinAvance : AvanceImportacion {
    void avanzar(long, const std::string&, const std::string&) override {}
    bool cancelado() override { return false; }
};

clsVorEduortacion& gestor() {
    // Set up once per process, since opening the catalogue for each input would be slow. A failed
    // setup aborts at once instead of letting inputs run against a half-prepared wizard.
    static const std::unique_ptr<clsVorEduortacion> preparado = [] {
        const std::string catalogo = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";
        auto g = std::make_unique<clsVorEduortacion>();
        g->StrFicheroINI = (fuzz_support::folder() / "TELVO_2006.INI").string();
        g->strCarpetaLog = fuzz_support::folder().string();
        g->strModelo = "190";
        if (!g->booInicializar(catalogo) ||
            !g->booAgregarFormato("KUL2004", catalogo, "MI_FORMATO_ENTRADA", "Formato oficial", false, ""))
            std::abort();
        // One Juez serves all inputs; it has no fields, so its answers depend only on the record
        // at hand.
        g->objAppImportacion = std::make_shared<Juez>();
        return g;
    }();
    return *preparado;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The comma expression runs the three setup calls in order, once, before the first input is
    // handled.
    static const bool preparado = (fuzz_support::isolate(), fuzz_support::quietDialogs(), fuzz_support::qtApplication(), true);
    (void)preparado;
    const std::string fichero = fuzz_support::fileWith("datos.txt", data, size);
    SinAvance avance;
    // A new process object for each input, over the shared wizard.
    ProcesoImportacion proceso(gestor());
    proceso.ProcesarFichero(fichero, "ANSI", 1, avance);
    // The import phase runs only if the analysis kept something.
    if (proceso.booHayImportables()) proceso.RealizarImportacion(proceso.booExisteAlguno(), avance);
    return 0;
}
