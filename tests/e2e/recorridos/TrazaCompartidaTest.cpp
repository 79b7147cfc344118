// Every name the programs open, make, rename, remove or change the mode of inside a work folder
// that an office's group shares (2770), traced through each program's ordinary road: the start
// with VRX, a backup, a restore of the same version and one of a previous version, an import,
// and both print modules writing into a documents folder and a drive folder inside it. Each is
// reached as the rule of folders other accounts can write allows, and none waits on a FIFO.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "../Datos10T.h"
#include "../Datos190.h"
#include "../Programas.h"
#include "Recorrido.h"
#include "common/UTL_FINI.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "support/ProcesoLimitado.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/traza/TrazaNombres.h"
#include "tools/backup/F_ELEGIR.h"
#include "tools/backup/F_GUARDAR.h"
#include "tools/backup/F_INFORME_CS.h"
#include "tools/backup/VentanasPrueba.h"
#include "tools/backup/clsGestorCopiaSeguridad.h"

namespace {

namespace fs = std::filesystem;

// The name and index must belong to a push button of the window, as the result is dereferenced at
// once.
QPushButton& boton(QWidget& ventana, const char* nombre, int indice) {
    return *qobject_cast<QPushButton*>(qtui::findControl(ventana, nombre, indice));
}

// Chooses the archive of that name in the restore's chooser, then accepts its content report.
e2e::Piloto restaurarDe(const std::string& nombre) {
    // The name is captured by value because the callback outlives this function. The Piloto is
    // built directly in the caller's variable, which keeps the address held by its timer valid.
    return e2e::Piloto([nombre](QWidget& w) {
        if (auto* elegir = dynamic_cast<copia::F_ELEGIR*>(&w)) {
            auto& lista = *qobject_cast<QListView*>(qtui::findControl(*elegir, "Archivo"));
            // The list may fill only after the window is shown, so at least one row is awaited
            // before searching.
            EXPECT_TRUE(e2e::esperarA([&] { return lista.model()->rowCount(lista.rootIndex()) > 0; }));
            for (int fila = 0; fila < lista.model()->rowCount(lista.rootIndex()); ++fila) {
                const QModelIndex indice = lista.model()->index(fila, 0, lista.rootIndex());
                if (indice.data().toString().toStdString() != nombre) continue;
                lista.setCurrentIndex(indice);
                // setCurrentIndex does not emit clicked, so the signal is sent by hand as a mouse
                // click would.
                emit lista.clicked(indice);
            }
            boton(*elegir, "cmd", 0).click();
            return true;
        }
        if (auto* informe = dynamic_cast<copia::F_INFORME_CS*>(&w)) {
            boton(*informe, "Cmd", 0).click();
            return true;
        }
        return false;
    });
}

// Prepares a work folder owned by the stations' group, with the two databases in it and a program
// folder already configured to use it, so the start asks no installation question. The test can
// then begin its trace with the preparation behind it.
class TrazaCompartida : public ::testing::Test {
protected:
    void SetUp() override {
        // Giving files to another group this way needs root. After a skip the body does not run,
        // but TearDown still does.
        if (::geteuid() != 0) GTEST_SKIP() << "the folder is given to the office's group by the administrator";
        testing_support::compartirEntreCuentas(trabajo);
        // Each copy is given to the stations' group with mode 0660: read and write for owner and
        // group, nothing for other accounts.
        for (const char* base : {"RERARI06.MDB", "TELVON06.MDB"}) {
            fs::copy_file(r.programa(base), trabajo / base);
            ::chown((trabajo / base).c_str(), 0, testing_support::GrupoPuestos);
            ::chmod((trabajo / base).c_str(), 0660);
        }
        // Both folders lie inside the work folder, so what the print modules write there falls
        // under the trace too.
        for (const fs::path& f : {documentos, disquete}) fs::create_directory(f);
        r.escribirIni("Instalacion", "PrimeraVez", "N");
        r.escribirIni("Instalacion", "TipoInstalacion", "RED");
        r.escribirIni("Instalacion", "CarpetaRed", trabajo.string());
        setenv("TELVO_PRINT_DIR", documentos.c_str(), 1);
    }
    void TearDown() override {
        // The test ends the trace itself on its ordinary way out; this covers one that left early
        // through a failed assertion.
        testing_support::terminarTraza();
        unsetenv("TELVO_PRINT_DIR");
    }

    // A backup of the work folder's database as a previous version of the program left it (its
    // version number one below), made beside it before the roads, untraced.
    void copiaAnterior() {
        // The version is lowered in a separate copy, so the work folder's own database keeps its
        // number. A NUMERO of 7 would become 6 in the archive alone.
        const fs::path anterior = r.dir.path() / "Anterior";
        fs::create_directory(anterior);
        fs::copy_file(trabajo / "RERARI06.MDB", anterior / "RERARI06.MDB");
        db::Database::open((anterior / "RERARI06.MDB").string(), db::OpenMode::Shared)
            ->execute("UPDATE T_VERSION SET NUMERO = NUMERO - 1");
        auto ventanas = std::make_shared<copia_test::VentanasPrueba>();
        // The archive goes into the shared folder itself, under the name the second restore picks
        // in the chooser.
        ventanas->guardar = (trabajo / "Anterior.QVD").string();
        copia::clsGestorCopiaSeguridad gestor(ventanas);
        gestor.strClave = "COP_190_2006";  // the main program's key
        gestor.strCarpetaTrabajo = anterior.string();
        gestor.booAgregarFichero("", "RERARI06.MDB");
        std::string fichero;
        bool cancelado = true;
        ASSERT_TRUE(gestor.booSalvar(fichero, cancelado));
    }

    // The hand-over files of both print modules' runs, in a folder of the user's as the main
    // program writes them: the diskette road of form 190 into the drive folder, and form 10T.
    std::pair<std::string, std::string> modulos() {
        // This folder lies beside the work folder, not inside it, so the hand-over files stay out
        // of the traced tree and only the modules' output into it counts.
        const fs::path entrega = r.dir.path() / "Entrega";
        fs::create_directories(entrega / "10T");
        const std::string catalogo = r.programa("DIVIVE06.MDB");
        e2e::Datos190::escribir((entrega / "QVDDAT.TXT").string(),
                                e2e::Datos190(catalogo).fichero({e2e::Declarante190{}}, nullptr));
        // The parameter file is made first and its UNIDAD entry is then pointed at the drive
        // folder, where RT2006 is expected at the end.
        const std::string p190 = e2e::parametros190(entrega);
        UTL_FINI::GuardarValorINI(p190, "Parametros", "UNIDAD", disquete.string());
        e2e::Datos190::escribir((entrega / "10T" / "DATOS.TXT").string(),
                                e2e::Datos10T(r.programa("TELKAR06.MDB")).fichero({e2e::Certificado10T{}}));
        const std::string p10t = (entrega / "10T" / "PARAM.INI").string();
        for (const auto& [clave, valor] : std::map<std::string, std::string>{
                 {"FICHERODATOS", (entrega / "10T" / "DATOS.TXT").string()},
                 {"FICHEROERRORES", (entrega / "10T" / "ERRORES.TXT").string()},
                 {"IDIOMA", "C"},
                 {"COPIASADMINISTRACION", "1"}})
            UTL_FINI::GuardarValorINI(p10t, "Parametros", clave, valor);
        // Form 190 first, then 10T; the test unpacks the pair in this order.
        return {p190, p10t};
    }

    // Members are initialised in order of declaration: the paths and the trace file name below are
    // derived from r, so it must stay first.
    e2e::Recorrido r{"traza_compartida"};
    fs::path trabajo = r.dir.path() / "Oficina";
    fs::path documentos = trabajo / "Documentos", disquete = trabajo / "Disquete";
    std::string registro = r.salida("traza.txt");
};

TEST_F(TrazaCompartida, EveryNameOfTheSharedFolderIsReachedAsTheRuleAllowsOnEachProgramsRoad) {
    testing_support::ScopedScriptedDialogs cuadros;
    // Boxes are not scripted one by one; the restore messages that matter are counted afterwards
    // from the recorded list.
    cuadros->expectMessage("").anyTimes();
    // The older archive, the modules' input and the import file are made before the trace starts,
    // so the test's own file handling is not judged by the rule.
    copiaAnterior();
    const auto [parametros190, parametros10T] = modulos();
    const std::string importar = (trabajo / "Importar.txt").string();
    e2e::Datos190::escribir(importar,
                            e2e::Datos190(r.programa("DIVIVE06.MDB")).fichero({e2e::Declarante190{}}, nullptr));

    // Started before the program object exists, so that the names it opens from its construction
    // on are recorded.
    testing_support::empezarTraza(registro, trabajo);
    ProgramaPrincipal programa(r.programa());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    Mdi& ventana = *programa.ventana();
    {
        // Accepts the backup window as it stands, without typing a destination; the archive is
        // looked for below under the name the program proposes.
        e2e::Piloto piloto([&](QWidget& w) {
            auto* guardar = dynamic_cast<copia::F_GUARDAR*>(&w);
            if (!guardar) return false;
            boton(*guardar, "cmd", 0).click();
            return true;
        });
        ventana.Ejecutar("MnuHacerCopia");
        EXPECT_EQ(piloto.vistas(), 1);
    }
    EXPECT_TRUE(fs::exists(trabajo / "Copia Seguridad 190 2006.QVD"));
    // The first archive was just made by this program and the second carries the lower version
    // number, so both kinds of restore are traced.
    for (const char* archivo : {"Copia Seguridad 190 2006.QVD", "Anterior.QVD"}) {
        // A new pilot for each archive starts its count at 0: the chooser and the content report
        // make 2.
        const e2e::Piloto piloto = restaurarDe(archivo);
        ventana.Ejecutar("MnuRecuperarCopia");
        EXPECT_EQ(piloto.vistas(), 2) << archivo;
    }
    std::size_t restauradas = 0;
    // Each comparison adds 0 or 1, so the sum is the number of restores the program reported as
    // done.
    for (const auto& caja : cuadros->messages())
        restauradas += caja.prompt == "La copia de seguridad se ha recuperado.";
    EXPECT_EQ(restauradas, 2u);
    // Inserted after the restores, since both archives were made before these rows existed and
    // putting one back would lose them.
    programa.goBDEscritura->Dtb()->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000527', 'ASESORES SL')");
    programa.goBDEscritura->Dtb()->execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', 'B95000527')");
    {
        // The whole import is driven in one visit. Button 1 is pressed for each step forward and
        // button 2 last, and the pilot counts the screen once.
        e2e::Piloto piloto([&](QWidget& w) {
            if (w.objectName() != "F_IMPORTAR") return false;
            qobject_cast<QLineEdit*>(qtui::findControl(w, "txt", 0))->setText(QString::fromStdString(importar));
            boton(w, "cmd", 1).click();  // the analysis
            boton(w, "cmd", 1).click();
            auto* anadir = qobject_cast<QAbstractButton*>(qtui::findControl(w, "opt", 0));
            // The option is chosen only while the screen enables it; otherwise the choice already
            // there stands.
            if (anadir->isEnabled()) anadir->setChecked(true);
            boton(w, "cmd", 1).click();  // the import
            boton(w, "cmd", 2).click();
            return true;
        });
        ventana.Ejecutar("MnuImportacion");
        EXPECT_EQ(piloto.vistas(), 1);
    }
    EXPECT_EQ(programa.goBDEscritura->Dtb()
                  ->openRecordset("SELECT COUNT(*) FROM RETENEDOR WHERE NIF = 'A13585625'")
                  ->field(0)
                  .text(),
              "1")
        << "the import stored its declarant";
    // Passed to the two print modules, which run as processes of their own. Their temporary files
    // go to the hand-over folder, outside the traced one, and their documents inside it.
    const std::vector<std::string> entorno = {"TMPDIR=" + r.dir.file("Entrega"),
                                              "TELVO_PRINT_DIR=" + documentos.string()};
    EXPECT_EQ(e2e::ejecutar(TELVO_KQM19006, {parametros190}, entorno).codigo, 0);
    EXPECT_EQ(e2e::ejecutar(TELVO_KQM10T06, {parametros10T}, entorno).codigo, 0);
    // Ended before the checks below, so that their own look at the folder is not recorded and the
    // log is read once complete.
    testing_support::terminarTraza();

    EXPECT_TRUE(fs::exists(disquete / "RT2006"));
    EXPECT_FALSE(fs::is_empty(documentos));
    const auto llamadas = testing_support::leerTraza(registro);
    // Sets fold repeats together: a call that breaks the rule in the same way a hundred times with
    // the same text shows as one line.
    std::set<std::string> programas, faltas;
    for (const auto& l : llamadas) {
        programas.insert(l.programa);
        // An empty answer from faltaDe means the call keeps the rule.
        if (const std::string falta = testing_support::faltaDe(l); !falta.empty())
            faltas.insert(falta + ": " + testing_support::texto(l));
    }
    // Without this check an empty list of faults would prove nothing, as a program that was never
    // traced has none either.
    EXPECT_TRUE(programas.contains("VRX") && programas.contains("KQM19006") && programas.contains("KQM10T06"))
        << ::testing::PrintToString(programas);
    // Names of the work folder, below its real path, reached as told.
    const auto trazada = [&](const std::string& como, const std::string& nombre) {
        // The trace is compared by real path, so links in the folder's own path are resolved
        // first. The name is added after that, so it need not exist any more, as with a temporary
        // one.
        return std::any_of(llamadas.begin(), llamadas.end(), [&](const auto& l) {
            return l.como == como && l.ruta == (fs::canonical(trabajo) / nombre).string();
        });
    };
    EXPECT_TRUE(trazada("sin-enlaces", "_TmpCs")) << "the engine's opens of the restored database";
    EXPECT_TRUE(trazada("carpeta", "Importar.txt")) << "the file imported";
    const auto lista = [](const std::set<std::string>& lineas) {
        std::string texto;
        for (const auto& l : lineas) texto += l + "\n";
        return texto;
    };
    // The main verdict; on failure each distinct fault is printed on a line of its own with the
    // call that caused it.
    EXPECT_TRUE(faltas.empty()) << faltas.size() << " calls break the rule:\n" << lista(faltas);
}

}  // namespace
