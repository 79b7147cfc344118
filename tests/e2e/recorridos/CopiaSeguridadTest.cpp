// Backup, a change, restore, through the menu and the backup's own windows: the change is
// gone and the restored user database is whole.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QListView>
#include <QPushButton>
#include <QTreeWidget>
#include <csignal>
#include <filesystem>

#include "Recorrido.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/os/TempFiles.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/Screenshot.h"
#include "tools/backup/F_ELEGIR.h"
#include "tools/backup/F_GUARDAR.h"
#include "tools/backup/F_INFORME_CS.h"

namespace {

namespace fs = std::filesystem;

// The control must exist under that exact name and index and be a QPushButton, since the result of
// the cast is dereferenced directly. The spelling differs between windows: "cmd" in two of them,
// "Cmd" in the report.
QPushButton& boton(QWidget& ventana, const char* nombre, int indice) {
    return *qobject_cast<QPushButton*>(qtui::findControl(ventana, nombre, indice));
}

// First field of the first row as text, so a count is compared with "1" and not with a number. The
// query must return a row.
std::string valor(db::Database& base, const std::string& sql) { return base.openRecordset(sql)->field(0).text(); }

TEST(CopiaSeguridad, ARestoreTakesBackTheDataOfTheBackupAndLeavesTheDatabaseWhole) {
    e2e::Recorrido r("copia_seguridad");
    r.escribirIni("Instalacion", "PrimeraVez", "N");
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa(r.programa());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    Mdi& ventana = *programa.ventana();
    const std::string titulo = ventana.windowTitle().toStdString();
    // A function and not a stored reference: each call asks goBDEscritura again, so the checks
    // after the restore reach the database it holds by then.
    const auto datos = [&]() -> db::Database& { return *programa.goBDEscritura->Dtb(); };
    datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'ASESORIA ÑANDU SL')");
    datos().execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', 'B95000001')");
    datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48000001', 'TALLERES URIBE SA')");
    datos().execute("INSERT INTO RETENEDOR (NIF) VALUES ('A48000001')");

    // The backup, under the name its window proposes, in the work folder.
    const std::string archivo = r.programa("Copia Seguridad 190 2006.QVD");
    {
        e2e::Piloto piloto([&](QWidget& w) {
            auto* guardar = dynamic_cast<copia::F_GUARDAR*>(&w);
            if (!guardar) return false;
            EXPECT_TRUE(testing_support::saveScreenshot(*guardar, r.salida("guardar.png")));
            boton(*guardar, "cmd", 0).click();
            return true;
        });
        // Queued before the menu call, as the message comes up while Ejecutar runs. The enclosing
        // block ends this pilot before the restore sets up its own.
        cuadros->expectMessage("La copia de seguridad se ha guardado en " + archivo).titled(titulo);
        ventana.Ejecutar("MnuHacerCopia");
        EXPECT_EQ(piloto.vistas(), 1);
    }
    ASSERT_TRUE(fs::is_regular_file(archivo));
    // Keeps the archive among the outputs of the run. copy_file throws if the source is missing,
    // hence the ASSERT before it, and also if the target already exists.
    fs::copy_file(archivo, r.salida("copia.QVD"));

    // The change.
    datos().execute("UPDATE PERSONAS SET NOMBRE = 'TALLERES URIBE BERRIA SA' WHERE NIF = 'A48000001'");
    // Together with the new name above, this gives the restore both an update and added rows to
    // undo. RETENEDOR now holds two declarants.
    datos().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B20000002', 'COMERCIAL BIDASOA SL')");
    datos().execute("INSERT INTO RETENEDOR (NIF) VALUES ('B20000002')");

    // The restore: the archive chosen from the list, its content shown and accepted.
    {
        // One handler serves both windows of the restore, the choice of the archive and the report
        // of its content, which is why two windows are counted at the end.
        e2e::Piloto piloto([&](QWidget& w) {
            if (auto* elegir = dynamic_cast<copia::F_ELEGIR*>(&w)) {
                auto& lista = *qobject_cast<QListView*>(qtui::findControl(*elegir, "Archivo"));
                // The list may still be empty when the window appears, so the rows are waited for.
                // They are counted under rootIndex(), the folder on view, and not under the top of
                // the model.
                EXPECT_TRUE(e2e::esperarA([&] { return lista.model()->rowCount(lista.rootIndex()) > 0; }));
                const QModelIndex primero = lista.model()->index(0, 0, lista.rootIndex());
                lista.setCurrentIndex(primero);
                // setCurrentIndex() does not emit clicked(), so the signal is sent by hand to
                // stand for the user's mouse click.
                emit lista.clicked(primero);
                boton(*elegir, "cmd", 0).click();
                return true;
            }
            if (auto* informe = dynamic_cast<copia::F_INFORME_CS*>(&w)) {
                auto& lista = *qobject_cast<QTreeWidget*>(qtui::findControl(*informe, "LtCS"));
                // The backup was made with one declarant in RETENEDOR; the second was added
                // afterwards and must not be listed. The check does not stop the handler, so the
                // item is read only if there is one.
                EXPECT_EQ(lista.topLevelItemCount(), 1);
                if (lista.topLevelItemCount() > 0)
                    EXPECT_TRUE(lista.topLevelItem(0)->text(0).contains("A48000001") ||
                                lista.topLevelItem(0)->text(1).contains("TALLERES URIBE SA"));
                EXPECT_TRUE(testing_support::saveScreenshot(*informe, r.salida("informe.png")));
                boton(*informe, "Cmd", 0).click();
                return true;
            }
            return false;
        });
        // The two messages are listed in the order of the restore: the warning about losing data,
        // answered Yes, then the notice that the copy is back.
        cuadros->expectMessage("Al restaurar la copia de seguridad perderá todos los datos", ui::Answer::Yes);
        cuadros->expectMessage("La copia de seguridad se ha recuperado.").titled(titulo);
        ventana.Ejecutar("MnuRecuperarCopia");
        EXPECT_EQ(piloto.vistas(), 2);
    }
    EXPECT_TRUE(ventana.isEnabled());
    ASSERT_NE(programa.goBDEscritura->Dtb(), nullptr);
    EXPECT_EQ(valor(datos(), "SELECT NOMBRE FROM PERSONAS WHERE NIF = 'A48000001'"), "TALLERES URIBE SA");
    // It was 2 before the restore, so 1 means that B20000002 is gone and only the declarant of the
    // backup is left.
    EXPECT_EQ(valor(datos(), "SELECT COUNT(*) FROM RETENEDOR"), "1");
    EXPECT_TRUE(datos().hasTable("MARCAS_IMPORTACION"));
    // A second, read-only connection made by file name, so the integrity check does not go through
    // the connection the program holds. SQLite answers a single row "ok" when it finds no damage.
    auto restaurada = db::Database::open(r.programa("RERARI06.MDB"), db::OpenMode::ReadOnly);
    EXPECT_EQ(valor(*restaurada, "PRAGMA integrity_check"), "ok");
    // Exclusive access was given back: another workstation may connect.
    EXPECT_NO_THROW(db::Database::open(r.programa("TELVON06.MDB"), db::OpenMode::Shared));
}

// No file of the process grows past `bytes` while it lives: a write beyond them fails with
// EFBIG, a full disk to the program.
struct TopeFicheros {
    // The limits found on entry, put back by the destructor.
    rlimit antes{};
    explicit TopeFicheros(rlim_t bytes) {
        // By default SIGXFSZ ends the process. It has to be ignored before the limit is lowered,
        // so that an oversized write returns an error the program can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &antes);
        rlimit tope = antes;
        // Only the soft limit is lowered. The hard one stays as it was, which lets an unprivileged
        // process raise the soft limit again later.
        tope.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &tope);
    }
    // The reverse of the constructor: the limit is lifted first, and only then does the signal get
    // its default action back, so no write meets the low limit with the signal active.
    ~TopeFicheros() {
        ::setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, SIG_DFL);
    }
};

TEST(CopiaSeguridad, ABackupThatFindsNoRoomTellsTheFolderAndLeavesNoArchive) {
    e2e::Recorrido r("copia_sin_sitio");
    r.escribirIni("Instalacion", "PrimeraVez", "N");
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa(r.programa());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    Mdi& ventana = *programa.ventana();
    const std::string titulo = ventana.windowTitle().toStdString();
    const std::string archivo = r.programa("Copia Seguridad 190 2006.QVD");
    // The message names the temporary files folder, not the folder of the archive, because that is
    // where the expansion runs out of room.
    const std::string lleno = "Disco lleno: " + os::temporaryFilesFolder().string();
    {
        // Empty until the backup window is up, so that starting the program and opening its
        // database are not limited. Declared before the pilot, it is destroyed after it, and the
        // limit ends with this block.
        std::optional<TopeFicheros> tope;
        e2e::Piloto piloto([&](QWidget& w) {
            auto* guardar = dynamic_cast<copia::F_GUARDAR*>(&w);
            if (!guardar) return false;
            // Room for the compressed database and its archive, none for the database
            // expanded again to check it.
            tope.emplace(48 * 1024);
            boton(*guardar, "cmd", 0).click();
            return true;
        });
        // The same cause is told twice, in this order: first under the title booComprobarArchivo,
        // then by the backup itself, which adds the text after a CR LF to its own message.
        cuadros->expectMessage(lleno).titled("booComprobarArchivo");
        cuadros->expectMessage("No se ha podido guardar la copia de seguridad en " + archivo + "\r\n" + lleno)
            .titled(titulo);
        ventana.Ejecutar("MnuHacerCopia");
        EXPECT_EQ(piloto.vistas(), 1);
    }
    EXPECT_FALSE(fs::exists(archivo));
    ASSERT_NE(programa.goBDEscritura->Dtb(), nullptr);
    // The failed backup must also leave the program's own database open and undamaged.
    EXPECT_EQ(valor(*programa.goBDEscritura->Dtb(), "PRAGMA integrity_check"), "ok");
}

}  // namespace
