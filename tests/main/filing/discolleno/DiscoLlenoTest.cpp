// The form-190 filing and the form-10T run with their temporary folder on a full disk: the
// writes of the files below it fail with ENOSPC (and, when asked, so does making a new file
// there). Every box the run shows names the full disk and the folder; no run ends without one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <optional>
#include <string>

#include "main/cert10t/ClsM10T.h"
#include "main/filing/EntornoFiling.h"
#include "platform/os/TempFiles.h"
#include "support/discolleno/CarpetaLlena.h"

namespace {

using namespace filing_test;

class DiscoLleno : public ::testing::Test {
protected:
    DiscoLleno() {
        EXPECT_TRUE(catalogo10T.booConectar((fs::path(TELVO_DATA_DIR) / "TELKAR06.MDB").string(), false, true));
        EXPECT_TRUE(registros10T.booFormatos_Cargar(*catalogo10T.Dtb(), "MI_FORMATO_ENTRADA"));
        w.declarante("A13585625", "INDUSTRIAS DEL NORTE SA", {{"54362315K", "GARCIA PEREZ LUIS", "1000", "150"}});
        w.declarante("A48265169", "BEBIDAS DEL SUR SA", {{"30000032M", "ZUBIRI LASA ANE", "2000", "300"}});
        // The same recipient's arrears of 2004: a recipient of two certificates.
        w.base().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, "
                         "EJ_DEVENGO, IMP_PERC_INT, RETEN_PRACT, GAS_SEG_SOC) "
                         "VALUES (3, 'A13585625', '54362315K', '0', '48', 'A', 2004, 300, 30, 20)");
        const fs::path tmp = w.e.dir.path() / "tmp";
        fs::create_directories(tmp);
        tmpAnterior = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        setenv("TMPDIR", tmp.c_str(), 1);
        carpeta = os::temporaryFilesFolder().string();
    }
    ~DiscoLleno() override {
        if (tmpAnterior.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", tmpAnterior.c_str(), 1);
    }

    bool presentar190(const std::vector<std::string>& nifs) {
        auto filas = w.filas(nifs);
        bool refresco = false;
        return w.presentar(filas, "P", refresco);
    }
    // The batch over the recipient of two certificates ("C"), or one certificate ("I").
    bool presentar10T(const std::string& tipo, const DatosObjetos& certificado = {}) {
        ServiciosPresentacion s = w.servicios();
        s.Procesador10T = &registros10T;
        ClsPresentacion presentacion(std::move(s));
        const ClsPresentacion::FilasRecipientes filas = EntornoFiling::filas10T(tipo == "C");
        bool refresco = false;
        return presentacion.booRealizarPresentacionM10T(filas, certificado, tipo, refresco);
    }
    DatosObjetos certificado() {
        ClsM10T m10t(*w.e.s, registros10T);
        std::int32_t codPer = 0;
        DatosObjetos datos;
        EXPECT_TRUE(m10t.booCodPer("A13585625", "54362315K", "0", codPer));
        EXPECT_TRUE(m10t.booCalcularDeclaraciones10T("A13585625", "54362315K", "0", codPer, 2006, datos));
        return datos;
    }

    EntornoFiling w;
    clsInterfazAlmacDAO36 catalogo10T;
    formats::clsProcesadorFicheros registros10T;
    std::string tmpAnterior, carpeta;
};

TEST_F(DiscoLleno, EveryBoxOfTheRunNamesTheFullDiskAndItsFolder) {
    struct Caso {
        const char* nombre;
        bool sinEntradas;  // not even a new empty file can be made
        const char* primerTitulo;
        std::function<bool()> presentar;
    };
    const DatosObjetos unCertificado = certificado();
    const Caso casos[] = {
        {"190 of one declarant", false, "Guardar Registros", [&] { return presentar190({"A13585625"}); }},
        {"190 of two declarants", false, "Guardar Registros",
         [&] { return presentar190({"A13585625", "A48265169"}); }},
        {"10T batch", false, "Guardar Registros M10T", [&] { return presentar10T("C"); }},
        {"10T of one certificate", false, "Guardar Registros M10T", [&] { return presentar10T("I", unCertificado); }},
        {"190 without room for its hand-over files", true, "Realizar Presentacion",
         [&] { return presentar190({"A13585625"}); }},
        {"10T without room for its hand-over files", true, "Realizar Presentacion M10T",
         [&] { return presentar10T("C"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        testing_support::ScopedScriptedDialogs dialogos;
        dialogos->expectMessage("Disco lleno: " + carpeta).anyTimes();
        // Without its hand-over files a run ends before it asks for its options.
        std::optional<testing_support::NextModalWindow> opciones;
        if (!c.sinEntradas) opciones.emplace(EntornoFiling::opciones());
        bool ok = true;
        {
            using testing_support::CarpetaLlena;
            const CarpetaLlena llena(carpeta, c.sinEntradas ? CarpetaLlena::Entradas::Rechazadas
                                                            : CarpetaLlena::Entradas::Admitidas);
            ok = c.presentar();
        }
        EXPECT_FALSE(ok);
        const auto cajas = dialogos->messages();
        if (cajas.empty()) {
            ADD_FAILURE() << "a run that ended without a box";
            continue;
        }
        EXPECT_EQ(cajas.front().prompt, "Disco lleno: " + carpeta);
        EXPECT_EQ(cajas.front().title, c.primerTitulo);
    }
}

}  // namespace
