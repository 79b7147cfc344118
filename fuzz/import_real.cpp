// Import files through the main program's own import callback, as its main window sets the
// import wizard up: the analysis of the file, read as "ANSI" or "ASCII" (code page 850) text,
// with the callback's check of every record against the form-190 rules, then the storing of
// what it kept into a fresh user database holding a presenter and one declarant with one
// recipient, added to it or replacing what is there, and the import confirmed. The character
// set, the answer to the callback's question and the replacing follow the input's bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "Programa.h"
#include "main/filing/AdaptadorImportacion.h"
#include "main/filing/clsImportador.h"
#include "main/shell/ProgramaPrincipal.h"
#include "main/shell/ServiciosPrograma.h"
#include "platform/db/Database.h"
#include "tools/import/ProcesoImportacion.h"
#include "tools/import/clsVorEduortacion.h"

namespace fs = std::filesystem;

namespace {

struct SinAvance : AvanceImportacion {
    void avanzar(long, const std::string&, const std::string&) override {}
    bool cancelado() override { return false; }
};

// The user database each input is imported into, made once.
const std::string& baseInicial() {
    static const std::string ruta = [] {
        const std::string r = (fuzz_support::folder() / "inicial.MDB").string();
        fuzz_support::copyFile(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", r);
        auto base = db::Database::open(r, db::OpenMode::Shared);
        base->execute("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_COD, PRO_DES, CP) VALUES "
                      "('B64717838', 'ASESORIA FISCAL SL', 'CL', 'MAYOR', 3, '48', 'VIZCAYA', '48001'), "
                      "('A48000001', 'TALLERES SA', 'AV', 'SABINO ARANA', 1, '48', 'VIZCAYA', '48013'), "
                      "('22222222J', 'TRABAJADOR', '', '', 0, '48', 'VIZCAYA', '48001')");
        base->execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO) "
                      "VALUES ('PRESENTADOR', 'B64717838', 'O', 'ANA LOPEZ', '944000000')");
        base->execute("INSERT INTO RETENEDOR (NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO, EJERCICIO) "
                      "VALUES ('A48000001', 'O', 'JON ETXEBARRIA', '944111111', 2006)");
        base->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, IMP_PERC_INT, "
                      "RETEN_PRACT) VALUES (1, 'A48000001', '22222222J', '0', '48', 'A', 1000, 150)");
        base->close();
        return r;
    }();
    return ruta;
}

// The wizard as the main window sets it up, its rejection log in the process's folder.
clsVorEduortacion& asistente() {
    static const std::unique_ptr<clsVorEduortacion> preparado = [] {
        ProgramaPrincipal& p = fuzz_support::programa();
        const std::string catalogo = p.strRutaPrograma("DIVIVE06.MDB");
        auto a = std::make_unique<clsVorEduortacion>();
        a->StrFicheroINI = p.strRutaPrograma("TELVO_2006.INI");
        a->strCarpetaLog = fuzz_support::folder().string();
        a->strIdioma = "C";
        a->strModelo = "190";
        if (!a->booInicializar(catalogo) ||
            !a->booAgregarListaSQL("SELECT * FROM LST01", p.strRutaTrabajo("RERARI06.MDB"), "LST_RETENEDORES") ||
            !a->booAgregarFormato("KUL2004", catalogo, "MI_FORMATO_ENTRADA", "Formato oficial", false, ""))
            std::abort();
        return a;
    }();
    return *preparado;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgramaPrincipal& programa = fuzz_support::programa();
    const unsigned suma = fuzz_support::byteSum(fuzz_support::bytes(data, size));
    fuzz_support::nuevaBaseUsuario(baseInicial());
    const std::string fichero = fuzz_support::fileWith("importar.txt", data, size);

    auto importador = std::make_shared<clsImportador>(CrearServiciosPresentacion(programa));
    importador->strIdioma = "C";
    auto retorno = std::make_shared<AdaptadorImportacion>(importador);
    clsVorEduortacion& gestor = asistente();
    gestor.objAppImportacion = retorno;
    gestor.preguntaVentana = [suma](const std::string&) { return suma % 3 == 0 ? 6L : 7L; };  // yes or no
    {
        SinAvance avance;
        ProcesoImportacion proceso(gestor);
        proceso.ProcesarFichero(fichero, suma % 2 ? "ASCII" : "ANSI", 1, avance);
        if (proceso.booHayImportables())
            proceso.RealizarImportacion(proceso.booExisteAlguno() && suma % 5 < 2, avance);
    }
    retorno->booTerminar(true);
    gestor.objAppImportacion.reset();
    return 0;
}
