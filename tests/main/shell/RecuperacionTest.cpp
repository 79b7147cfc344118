// Previous-year data recovery from a small database of the previous design.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "CarpetaPrograma.h"
#include "common/UTL_FINI.h"
#include "main/shell/F_BUSCAR_BD.h"
#include "main/shell/F_RD190.h"
#include "main/shell/ProgramaPrincipal.h"
#include "main/shell/clsObtenerBdAnterior.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

namespace fs = std::filesystem;

// The previous year's user database: fewer columns than this year's, one presenter, one
// declarant with a filing recorded, one recipient with amounts.
std::string basePrevia(const testing_support::TempDir& dir, bool columnaDeMas = false) {
    const std::string ruta = dir.file("TELVOW05.MDB");
    auto b = db::Database::create(ruta);
    b->execute("CREATE TABLE PERSONAS (NIF TEXT(9) PRIMARY KEY, NOMBRE TEXT(125), PRO_COD TEXT(2))");
    b->execute("CREATE TABLE PRESENTADOR (COD_PRESENTADOR TEXT(11) PRIMARY KEY, NIF TEXT(9), NOM_CONTACTO TEXT(40))");
    b->execute("CREATE TABLE RETENEDOR (NIF TEXT(9) PRIMARY KEY, TIPO_CONTACTO TEXT(1), NOM_CONTACTO TEXT(40), "
               "TEL_CONTACTO TEXT(9), EJERCICIO LONG, FECHA TEXT(10), DESTINO TEXT(1), TIPO TEXT(1), TOTAL CURRENCY)");
    // The extra column goes into both the table and the row inserted below, because an INSERT
    // without a column list must give a value for every column.
    b->execute(std::string("CREATE TABLE PERCEPTOR (COD_PER LONG PRIMARY KEY, NIF_RET TEXT(9), NIF TEXT(9), "
                           "COD_REP TEXT(3), NOMBRE_REP TEXT(40), PRO_COD_REP TEXT(2), PRO_DES_REP TEXT(50), "
                           "MARCAGASTOS TEXT(1), IMP_PERC_INT CURRENCY") +
               (columnaDeMas ? ", COLUMNA_DE_2005 TEXT(5))" : ")"));
    b->execute("INSERT INTO PERSONAS VALUES ('11111111H', 'PRESENTA', '48')");
    b->execute("INSERT INTO PERSONAS VALUES ('B48000000', 'EMPRESA', '48')");
    b->execute("INSERT INTO PERSONAS VALUES ('22222222J', 'TRABAJADOR', '48')");
    b->execute("INSERT INTO PRESENTADOR VALUES ('P1', '11111111H', 'ANA')");
    // A finished filing (2005, a date, 'I', 'C', 500), so the copy has something to reset, while
    // the contact name and telephone must survive.
    b->execute("INSERT INTO RETENEDOR VALUES ('B48000000', 'T', 'JON', '944000000', 2005, '20/01/2006', 'I', 'C', 500)");
    b->execute(std::string("INSERT INTO PERCEPTOR VALUES (1, 'B48000000', '22222222J', '1', 'TRABAJADOR', '48', "
                           "'BIZKAIA', 'S', 1234.5") +
               (columnaDeMas ? ", 'X')" : ")"));
    // Closed before the path is returned, since callers go on to copy, rename, alter or reopen the
    // file.
    b->close();
    return ruta;
}

// Each instance works on its own copy of the current-year database, so a test can insert rows
// without touching the source file. The member dir is built before the constructor body copies
// into it.
struct Destino {
    Destino() { fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", dir.path() / "RERARI06.MDB"); }
    std::string ruta() const { return dir.file("RERARI06.MDB"); }
    // Opens the file afresh and read-only on each call, so it reads what was really stored, and
    // returns the first field of the first row. The marker keeps "no rows" apart from an empty
    // field.
    std::string valor(const std::string& sql) const {
        auto b = db::Database::open(ruta(), db::OpenMode::ReadOnly);
        auto r = b->openRecordset(sql);
        return r->eof() ? "<ninguna fila>" : r->field(0).text();
    }
    testing_support::TempDir dir;
};

TEST(Recuperacion, AnExactCopyKeepsTheRecipientsAndTurnsDeclarantsIntoUnfiledOnesOf2006) {
    testing_support::TempDir previo;
    Destino d;
    ASSERT_TRUE(booCopiarDatosAnterior(basePrevia(previo), d.ruta(), true));
    EXPECT_EQ(d.valor("SELECT COUNT(*) FROM PERSONAS"), "3");
    EXPECT_EQ(d.valor("SELECT NOM_CONTACTO FROM PRESENTADOR"), "ANA");
    // Contact data come over unchanged, while the year moves from 2005 to 2006 and the 'I' and 'C'
    // of the old filing give way to '-' and 'N'.
    for (const auto& [columna, valor] : std::vector<std::pair<std::string, std::string>>{
             {"NOM_CONTACTO", "JON"}, {"TEL_CONTACTO", "944000000"}, {"EJERCICIO", "2006"}, {"DESTINO", "-"},
             {"TIPO", "N"}})
        EXPECT_EQ(d.valor("SELECT " + columna + " FROM RETENEDOR"), valor) << columna;
    EXPECT_EQ(d.valor("SELECT COUNT(*) FROM RETENEDOR WHERE FECHA IS NULL"), "1");
    EXPECT_EQ(d.valor("SELECT TOTAL FROM RETENEDOR"), "0");
    EXPECT_EQ(d.valor("SELECT MARCAGASTOS FROM PERCEPTOR"), "S");
    EXPECT_EQ(d.valor("SELECT IMP_PERC_INT FROM PERCEPTOR"), "1234,5");
}

TEST(Recuperacion, TheIdentificationOnlyCopyDropsTheRecipientsAmounts) {
    testing_support::TempDir previo;
    Destino d;
    // With false as the last argument the recipient's row is still copied with its NOMBRE_REP, but
    // 'S' becomes 'N' and 1234.5 becomes 0.
    ASSERT_TRUE(booCopiarDatosAnterior(basePrevia(previo), d.ruta(), false));
    EXPECT_EQ(d.valor("SELECT NOMBRE_REP FROM PERCEPTOR"), "TRABAJADOR");
    EXPECT_EQ(d.valor("SELECT MARCAGASTOS FROM PERCEPTOR"), "N");
    EXPECT_EQ(d.valor("SELECT IMP_PERC_INT FROM PERCEPTOR"), "0");
}

TEST(Recuperacion, AStatementThatFailsChangesNothingIsShownAndTheOtherStatementsRun) {
    // One way for a copy statement to fail, with the row counts expected afterwards. An empty
    // preparar means the two databases are used as built.
    struct Caso {
        const char* que;
        bool columnaDeMas;
        std::function<void(const std::string& previa, const Destino&)> preparar;
        const char* motivo;  // in the engine's text
        // Table and row count pairs. RETENEDOR must stay third, because the last check of the loop
        // reads its count as queda[2].
        std::vector<std::pair<std::string, std::string>> queda;
    };
    const std::vector<Caso> casos{
        {"a previous column the current table lacks", true, {}, "COLUMNA_DE_2005",
         {{"PERSONAS", "3"}, {"PRESENTADOR", "1"}, {"RETENEDOR", "1"}, {"PERCEPTOR", "0"}}},
        {"a previous table that is missing", false,
         [](const std::string& previa, const Destino&) {
             db::Database::open(previa, db::OpenMode::Shared)->execute("DROP TABLE PRESENTADOR");
         },
         "PRESENTADOR", {{"PERSONAS", "3"}, {"PRESENTADOR", "0"}, {"RETENEDOR", "1"}, {"PERCEPTOR", "1"}}},
        {"a recipient that collides with one of this year", false,
         [](const std::string&, const Destino& d) {
             // COD_PER 1 is also the key of the previous recipient, so that insert collides and
             // PERCEPTOR stays at one row. The others add up: 3 + 1 in PERSONAS, 1 + 1 in
             // RETENEDOR.
             auto b = db::Database::open(d.ruta(), db::OpenMode::Shared);
             b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('33333333P', 'DE ESTE AÑO')");
             b->execute("INSERT INTO RETENEDOR (NIF) VALUES ('33333333P')");
             b->execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF) VALUES (1, '33333333P', '33333333P')");
         },
         "", {{"PERSONAS", "4"}, {"PRESENTADOR", "1"}, {"RETENEDOR", "2"}, {"PERCEPTOR", "1"}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        testing_support::ScopedScriptedDialogs cuadros;
        testing_support::TempDir previo;
        Destino d;
        const std::string previa = basePrevia(previo, caso.columnaDeMas);
        // Runs after both databases are built and before the copy. The check is needed since
        // calling an empty std::function throws.
        if (caso.preparar) caso.preparar(previa, d);
        cuadros->expectMessage(caso.motivo).titled("Recuperar Año Anterior");
        // The result is true even though a statement failed: the failure is reported by the
        // message box, not by the return value.
        EXPECT_TRUE(booCopiarDatosAnterior(previa, d.ruta(), true));
        for (const auto& [tabla, filas] : caso.queda)
            EXPECT_EQ(d.valor("SELECT COUNT(*) FROM " + tabla), filas) << tabla;
        // The declarants became unfiled ones of 2006 whatever else failed.
        EXPECT_EQ(d.valor("SELECT COUNT(*) FROM RETENEDOR WHERE EJERCICIO = 2006"), caso.queda[2].second);
    }
}

TEST(Recuperacion, ThePreviousInstallationIsFoundThroughTheMachineWideIni) {
    shell_test::CarpetaPrograma carpeta;  // sets the machine-wide settings folder
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::TempDir previo;
    const std::string base = basePrevia(previo);
    const std::string windows = carpeta.ruta("windows");
    // The entry names an executable that this test does not create; its folder is what leads to
    // the database.
    ini::writeString(windows + "/QVD.INI", "PROGRAMAS DE AYUDA", "KQ05", previo.file("TELVO_2005.EXE"));
    // Uses a new object on each call, so the second search cannot reuse what the first one found.
    // The path comes back through the argument.
    const auto buscar = [] {
        clsObtenerBdAnterior b;
        b.strBaseDatosEscritura = "TELVOW05.MDB";
        b.StrFicheroINI = "TELVO_2005.INI";
        b.colCodigos.add("KQ05");
        std::string ruta;
        b.booObtenerBdEjAnterior(ruta);
        return ruta;
    };
    EXPECT_EQ(buscar(), base);
    // A network installation keeps its data in its shared folder.
    testing_support::TempDir compartida;
    fs::copy_file(base, compartida.file("TELVOW05.MDB"));
    // The value must count as a network installation despite its surrounding blanks. The local
    // database is still in place, so CarpetaRed has to take precedence over it.
    ini::writeString(previo.file("TELVO_2005.INI"), "Instalacion", "TipoInstalacion", " red ");
    ini::writeString(previo.file("TELVO_2005.INI"), "Instalacion", "CarpetaRed", compartida.path().string());
    EXPECT_EQ(buscar(), compartida.file("TELVOW05.MDB"));
}

TEST(Recuperacion, TheBrowseDialogAcceptsOnlyAnExistingFileOfTheExpectedName) {
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::TempDir previo;
    const std::string base = basePrevia(previo);
    const std::string otra = previo.file("OTRA.MDB");
    fs::copy_file(base, otra);
    F_BUSCAR_BD dialogo;
    dialogo.strAplicacion = "Modelo 190";
    // On entry this carries the expected file name; after acceptance it holds the path that was
    // chosen.
    dialogo.strBDE = "C:\\QVD\\MOD_190\\2005\\TELVOW05.MDB";
    auto* txt = qobject_cast<QLineEdit*>(qtui::findControl(dialogo, "Txt", 0));
    auto* aceptar = qobject_cast<QPushButton*>(qtui::findControl(dialogo, "Cmd", 1));
    // exec() below blocks until the dialog closes, so the steps are queued first and run once its
    // event loop starts.
    QTimer::singleShot(0, &dialogo, [&] {
        const std::string titulo = "Modelo 190 - Recuperación de datos de la versión anterior.";
        cuadros->expectMessage("No existe el fichero.").titled(titulo);
        aceptar->click();
        cuadros->expectMessage("Nombre de Fichero incorrecto. 'TELVOW05.MDB'").titled(titulo);
        txt->setText(QString::fromStdString(otra));
        aceptar->click();
        // The expected name in lower case, in another folder, as typed.
        fs::rename(base, previo.file("telvow05.mdb"));
        txt->setText(QString::fromStdString(previo.file("telvow05.mdb")));
        // No message is scripted for this click: the path is accepted and exec() returns.
        aceptar->click();
    });
    dialogo.exec();
    EXPECT_TRUE(dialogo.booAceptado);
    EXPECT_EQ(dialogo.strBDE, previo.file("telvow05.mdb"));
}

}  // namespace

namespace {

// Acts on the recovery form once the chain shows it.
void alVerLaRecuperacion(const std::function<void(F_RD190&)>& actuar) {
    // A heap timer, because this function returns before the form exists; the lambda copies actuar
    // for the same reason.
    auto* temporizador = new QTimer;
    QObject::connect(temporizador, &QTimer::timeout, [temporizador, actuar] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* forma = dynamic_cast<F_RD190*>(w); forma && forma->isVisible()) {
                // Stopped before acting, so that events processed during actuar cannot start it a
                // second time. deleteLater is needed because the timer is still emitting its own
                // signal here.
                temporizador->stop();
                temporizador->deleteLater();
                actuar(*forma);
                return;
            }
    });
    temporizador->start(20);
}

// Clicks choice `indice` of the recovery form once the chain shows it.
void elegirEnRecuperacion(int indice, QString* pregunta = nullptr) {
    alVerLaRecuperacion([indice, pregunta](F_RD190& forma) {
        // The text is read before the click, since the click may close the form. The caller's
        // QString must still exist when the timer fires.
        if (pregunta) *pregunta = qobject_cast<QLabel*>(qtui::findControl(forma, "Lbl", 0))->text();
        qobject_cast<QPushButton*>(qtui::findControl(forma, "Cmd", indice))->click();
    });
}

// The first run of the program where the previous year's program is installed; the
// installation question is answered with its first choice.
class RecuperacionEnElArranque : public ::testing::Test {
protected:
    // Registers the previous program but creates no previous database: each test puts its own in
    // previo before calling Main. The answer to the installation question must be armed before
    // Main opens that dialog.
    RecuperacionEnElArranque() {
        testing_support::qtApplication();
        ini::writeString(carpeta.ruta("windows/QVD.INI"), "PROGRAMAS DE AYUDA", "KQ05", previo.file("TELVO_2005.EXE"));
        tipo.emplace(testing_support::NextModalWindow::acceptDialog(
            [](QDialog& d) { d.findChildren<QPushButton*>().front()->click(); }));
    }

    shell_test::CarpetaPrograma carpeta;
    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::TempDir previo;
    // Optional so that it is created in the constructor body, after the Qt application, and not
    // together with the other members.
    std::optional<testing_support::NextModalWindow> tipo;
};

TEST_F(RecuperacionEnElArranque, TheFirstRunOffersThePreviousYearsDataAndCopiesThem) {
    basePrevia(previo);
    carpeta.escribirIni("Opciones", "Idioma", "E");
    QString pregunta;
    // Armed before Main, which does not return until the dialogs of the first run are answered.
    elegirEnRecuperacion(0, &pregunta);
    ProgramaPrincipal programa(carpeta.carpeta());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    // The Basque wording shows that the language setting written above reaches the form.
    EXPECT_EQ(pregunta.toStdString(), "Aurreko ekitaldiko datuak berreskuratu nahi dituzu?");
    auto rst = programa.goBDEscritura->Dtb()->openRecordset("SELECT NOM_CONTACTO FROM RETENEDOR");
    ASSERT_FALSE(rst->eof());
    EXPECT_EQ(rst->field(0).text(), "JON");
    EXPECT_EQ(carpeta.leerIni("Instalacion", "PrimeraVez"), "N");
}

TEST_F(RecuperacionEnElArranque, AFailedStatementIsShownAndTheStartGoesOnToTheMainWindow) {
    basePrevia(previo, true);
    elegirEnRecuperacion(0);
    cuadros->expectMessage("COLUMNA_DE_2005").titled("Recuperar Año Anterior");
    ProgramaPrincipal programa(carpeta.carpeta());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    EXPECT_NE(programa.ventana(), nullptr);
    auto rst = programa.goBDEscritura->Dtb()->openRecordset("SELECT NOM_CONTACTO FROM RETENEDOR");
    ASSERT_FALSE(rst->eof());
    EXPECT_EQ(rst->field(0).text(), "JON");
    EXPECT_EQ(carpeta.leerIni("Instalacion", "PrimeraVez"), "N");
}

TEST_F(RecuperacionEnElArranque, APreviousDatabaseThatCannotBeOpenedEndsTheProgramAndTheOfferComesAgain) {
    std::ofstream(previo.file("TELVOW05.MDB")) << std::string(8192, 'x');  // found, but no database
    elegirEnRecuperacion(0);
    // Retry opens it again; Cancel gives up.
    cuadros->expectMessage("TELVOW05.MDB", ui::Answer::Retry).titled("Base de Datos");
    // The file does not change between attempts, so Retry leads to the same box again, and Cancel
    // is what ends the attempts.
    cuadros->expectMessage("TELVOW05.MDB", ui::Answer::Cancel).titled("Base de Datos");
    cuadros->expectMessage("No se han podido copiar los datos del ejercicio anterior.")
        .titled("Modelo 190 - Ejercicio 2006");
    ProgramaPrincipal programa(carpeta.carpeta());
    programa.booMostrarEscudo = false;
    EXPECT_FALSE(programa.Main());
    EXPECT_EQ(programa.ventana(), nullptr);
    // The first run is not marked as done with 'N', so the next start can make the offer again.
    EXPECT_EQ(carpeta.leerIni("Instalacion", "PrimeraVez"), "");
}

TEST_F(RecuperacionEnElArranque, AFirstRunThatCannotBeRecordedStillOpensTheMainWindow) {
    basePrevia(previo);
    // While the offer is shown, the program's settings become a file it cannot rewrite.
    alVerLaRecuperacion([this](F_RD190& forma) {
        fs::rename(carpeta.ini(), carpeta.ruta("TELVO_2006.INI.guardado"));
        // A directory now has the settings file's name, so writing a file at that path fails. The
        // rename must come first, because the name has to be free.
        fs::create_directory(carpeta.ini());
        qobject_cast<QPushButton*>(qtui::findControl(forma, "Cmd", 2))->click();
    });
    cuadros->expectMessage(carpeta.ini());  // the failed write, shown by the writer
    ProgramaPrincipal programa(carpeta.carpeta());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    EXPECT_NE(programa.ventana(), nullptr);
}

}  // namespace
