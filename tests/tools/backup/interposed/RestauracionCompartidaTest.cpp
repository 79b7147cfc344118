// Restores by two accounts of an office in one work folder that their group shares, one after
// the other, and after one of them was killed while it placed its copy of the data it
// replaces. The placing rename is interposed: a restore can be made to die right there.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/db/Database.h"
#include "platform/os/AsideFile.h"
#include "support/FileChecks.h"
#include "support/ProcesoLimitado.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "tools/backup/VentanasPrueba.h"
#include "tools/backup/clsGestorCopiaSeguridad.h"

namespace {

namespace fs = std::filesystem;

// A rename into this folder kills the process before it is made (empty: none does).
fs::path muereAlColocarEn;

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto call = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    std::error_code e;
    if (!muereAlColocarEn.empty() && fs::canonical(fs::path(to).parent_path(), e) == muereAlColocarEn)
        ::kill(::getpid(), SIGKILL);
    return call(from, to);
}

namespace {

using testing_support::CuentaA;
using testing_support::CuentaB;
using testing_support::namesIn;

std::string nombre(const fs::path& base) {
    auto b = db::Database::open(base.string(), db::OpenMode::ReadOnly);
    return b->openRecordset("SELECT NOMBRE FROM PERSONAS")->field(0).text();
}

void poner(const fs::path& base, const std::string& nombre) {
    auto b = db::Database::open(base.string(), db::OpenMode::Shared);
    b->execute("DELETE * FROM PERSONAS");
    b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', " + db::quoteText(nombre) + ")");
}

// A work folder prepared as an office shares it: of the accounts' group, 2770, with the user
// database open to the group; a backup of that database; a temporary folder every account
// may use.
class RestauracionCompartida : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
        testing_support::compartirEntreCuentas(trabajo);
        ::chmod(temporales.path().c_str(), 01777);
        if (const char* antes = std::getenv("TMPDIR")) tmpdirAntes = antes;
        setenv("TMPDIR", temporales.path().c_str(), 1);
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", base);
        poner(base, "COPIADO");
        ::chown(base.c_str(), 0, testing_support::GrupoPuestos);
        ::chmod(base.c_str(), 0660);
        auto g = gestor();
        ventanas->guardar = archivo.string();
        std::string fichero;
        bool cancelado = true;
        ASSERT_TRUE(g->booSalvar(fichero, cancelado));
        ::chmod(archivo.c_str(), 0644);
        poner(base, "ACTUAL");
    }
    void TearDown() override { tmpdirAntes.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", tmpdirAntes.c_str(), 1); }

    std::unique_ptr<copia::clsGestorCopiaSeguridad> gestor() {
        auto g = std::make_unique<copia::clsGestorCopiaSeguridad>(ventanas);
        g->strClave = "PDA_190_2006";
        g->strCarpetaTrabajo = trabajo.string();
        g->booAgregarFichero("", "RERARI06.MDB");
        return g;
    }
    // The restore as `cuenta`, in a child: "hecho", or what went wrong, then each box shown.
    std::string restaurarComo(uid_t cuenta, const fs::path& muereEn = {}) {
        return testing_support::comoCuenta(cuenta, [&] {
            muereAlColocarEn = muereEn;
            cuadros->expectMessage("").anyTimes();  // every box is told back below
            ventanas->restaurar = archivo.string();
            auto g = gestor();
            g->colConsultas = {"RESUMEN_DECLARANTES"};
            bool cancelado = true;
            std::string visto = g->booRestaurar(cancelado, false) ? (cancelado ? "cancelado" : "hecho") : "fallo";
            for (const auto& caja : cuadros->messages()) visto += "\n" + caja.title + ": " + caja.prompt;
            return visto;
        });
    }

    testing_support::TempDir dir, temporales;
    std::string tmpdirAntes;
    testing_support::ScopedScriptedDialogs cuadros;
    fs::path trabajo = dir.path() / "Trabajo";
    fs::path base = trabajo / "RERARI06.MDB";
    fs::path bak = trabajo / "_bak";
    fs::path archivo = dir.path() / "copia.QVD";
    std::shared_ptr<copia_test::VentanasPrueba> ventanas = std::make_shared<copia_test::VentanasPrueba>();
};

// Guards a mend: what one account's restore makes in the work folder is the group's, so the
// other account's restore that follows works.
TEST_F(RestauracionCompartida, TwoAccountsOfTheGroupRestoreOneAfterTheOther) {
    EXPECT_EQ(restaurarComo(CuentaA), "hecho");
    EXPECT_EQ(nombre(base), "COPIADO");
    poner(base, "DE A");
    EXPECT_EQ(restaurarComo(CuentaB), "hecho");
    EXPECT_EQ(nombre(base), "COPIADO");
    EXPECT_EQ(namesIn(trabajo), (std::set<std::string>{"RERARI06.MDB", "_bak"}));
    EXPECT_EQ(namesIn(bak), (std::set<std::string>{"RERARI061.BAK", "RERARI062.BAK"}));
    EXPECT_EQ(testing_support::modeOf(bak) & 02070, 02070u) << "the group's folder";
    EXPECT_EQ(testing_support::modeOf(bak / "RERARI061.BAK") & 0660, 0660u);
    EXPECT_EQ(nombre(bak / "RERARI062.BAK"), "DE A");
    EXPECT_EQ(testing_support::modeOf(base), 0660u);
}

// Guards a mend: a restore killed while it placed its copy in "_bak" leaves its folders to the
// group and its whole hidden copy behind; the other account's next restore works and clears
// that copy, never the aside file of a writer that still runs.
TEST_F(RestauracionCompartida, AfterARestoreKilledWhileItPlacedItsCopyTheOtherAccountsRestoreWorksAndClearsIt) {
    EXPECT_EQ(restaurarComo(CuentaA, bak), "");
    std::set<std::string> dejados;
    for (const std::string& n : namesIn(bak))
        if (n.rfind(".RERARI061.BAK.", 0) == 0) dejados.insert(n);
    ASSERT_EQ(dejados.size(), 1u) << "the killed run's whole copy, aside";
    EXPECT_TRUE(fs::exists(trabajo / "_TmpCs" / "RERARI06.MDB"));
    EXPECT_EQ(nombre(base), "ACTUAL");

    const os::AsideFile vivo(bak / "RERARI069.BAK");  // a writer that still runs
    EXPECT_EQ(restaurarComo(CuentaB), "hecho");
    EXPECT_EQ(nombre(base), "COPIADO");
    EXPECT_EQ(namesIn(trabajo), (std::set<std::string>{"RERARI06.MDB", "_bak"}));
    EXPECT_EQ(namesIn(bak), (std::set<std::string>{"RERARI061.BAK", vivo.path().filename().string()}));
    EXPECT_EQ(nombre(bak / "RERARI061.BAK"), "ACTUAL");
}

}  // namespace
