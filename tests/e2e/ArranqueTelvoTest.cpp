// The main program started as a process on a fresh program folder, without a display: its
// boxes go to standard error and take their default answer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <list>
#include <map>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Programas.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/os/HeldFile.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "support/DamagedDatabase.h"
#include "support/EscritorRetenido.h"
#include "support/ProcesoLimitado.h"
#include "support/SinOpenat2.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct CarpetaDelPrograma {
    CarpetaDelPrograma() {
        e2e::copiarPrograma(dir.path().string());
        fs::create_directory(dir.file("windows"));
        // The installation type is settled; the first-run question is a window of its own.
        ini::writeString(ini(), "Instalacion", "PrimeraVez", "N");
    }
    std::string ini() const { return dir.file("TELVO_2006.INI"); }
    std::string programa() const { return dir.file("TELVO_2006"); }
    std::vector<std::string> entorno() const {
        return {"QT_QPA_PLATFORM=offscreen", "TELVO_WINDIR=" + dir.file("windows")};
    }
    testing_support::TempDir dir;
};

// A running main program, ended as a user's kill would end it; its standard error goes to the
// file named, or nowhere.
class ProgramaEnMarcha {
public:
    explicit ProgramaEnMarcha(const CarpetaDelPrograma& c, const std::string& error = "/dev/null",
                              const std::vector<std::string>& entorno = {})
        : pid_(e2e::lanzar("/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"", c.programa(), error}, conEntorno(c, entorno))) {}
    // The program started by the words `orden` that end with it (a starter before it).
    ProgramaEnMarcha(const CarpetaDelPrograma& c, const std::string& error, const std::vector<std::string>& entorno,
                     std::vector<std::string> orden)
        : pid_(e2e::lanzar("/bin/sh", conOrden(error, std::move(orden)), conEntorno(c, entorno))) {}
    ~ProgramaEnMarcha() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    bool sigue() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    static std::vector<std::string> conOrden(const std::string& error, std::vector<std::string> orden) {
        orden.insert(orden.begin(), {"-c", "e=$0; exec \"$@\" 2>\"$e\"", error});
        return orden;
    }
    static std::vector<std::string> conEntorno(const CarpetaDelPrograma& c, const std::vector<std::string>& mas) {
        std::vector<std::string> entorno = c.entorno();
        entorno.insert(entorno.end(), mas.begin(), mas.end());
        return entorno;
    }
    int pid_ = -1;
};

TEST(ArranqueTelvo, TwoProgramsOnOneFolderRunAsTwoWorkstations) {
    CarpetaDelPrograma c;
    ProgramaEnMarcha primero(c);
    ASSERT_TRUE(e2e::esperarHasta([&] { return os::isHeld(c.dir.file("_Usuarios/Usuario_0001.TXT")); }));
    ProgramaEnMarcha segundo(c);
    ASSERT_TRUE(e2e::esperarHasta([&] { return os::isHeld(c.dir.file("_Usuarios/Usuario_0002.TXT")); }));
    EXPECT_TRUE(fs::is_regular_file(c.dir.file("TELVO_2006.VRX")));
    // Both reach their main window and stay there.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(primero.sigue());
    EXPECT_TRUE(segundo.sigue());
}

// Message `numero` of group PAN in the language, from the program's catalogue.
std::string mensaje(const CarpetaDelPrograma& c, int numero, const std::string& idioma = "C") {
    auto catalogo = db::Database::open(c.dir.file("DIVIVE06.MDB"), db::OpenMode::ReadOnly);
    auto fila = catalogo->openRecordset(std::string("SELECT ") + (idioma == "E" ? "TXT_EUS" : "TXT_CAS") +
                                        " FROM MENSAJES WHERE OBJETO = 'PAN' AND CODIGO = " + std::to_string(numero));
    return fila->eof() ? "<no message " + std::to_string(numero) + ">" : fila->field(0).text();
}

// The reason VRX writes first to its standard error on the program's INI, without the end of its line.
std::string lineaDeVrx(const CarpetaDelPrograma& c) {
    const std::string error = e2e::ejecutar(c.dir.file("VRX"), {c.ini()}).error;
    return error.substr(0, error.find('\n'));
}

// What the program has written to the file so far.
std::string dicho(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

const std::string Cierre =
    "No se pudo iniciar correctamente la carga de la aplicación 'Retenciones e ingresos a cuenta-2006'.";

TEST(ArranqueTelvo, AFailingArchiveCopyIsToldAndTheStartGoesOnToTheMainWindow) {
    CarpetaDelPrograma c;
    fs::create_directory(c.dir.file("TELVO_2006.VRX"));  // the archive cannot be written
    const std::string error = c.dir.file("error.txt");
    ProgramaEnMarcha programa(c, error);
    ASSERT_TRUE(e2e::esperarHasta([&] { return os::isHeld(c.dir.file("_Usuarios/Usuario_0001.TXT")); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(programa.sigue()) << dicho(error);
    const std::string linea = lineaDeVrx(c);
    ASSERT_EQ(linea.rfind("VRX: no se puede", 0), 0u) << linea;
    const std::string texto = dicho(error);
    EXPECT_NE(texto.find("Narvesko Foru Aldundia: " + mensaje(c, 122) + "\r\n" + linea + " [Aceptar]"),
              std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("código"), std::string::npos) << texto;
    EXPECT_EQ(texto.find(Cierre), std::string::npos) << texto;
}

TEST(ArranqueTelvo, AFullArchiveFolderIsToldInTheProgramsWordsAndTheStartGoesOn) {
    CarpetaDelPrograma c;
    // The disk has no room for the new archive, which is written aside beside the old one.
    const std::vector<std::string> lleno{std::string("LD_PRELOAD=") + TELVO_LECTURAS_FALLIDAS,
                                         "TELVO_DISCO_LLENO=" + c.dir.file(".TELVO_2006.VRX.")};
    const std::string error = c.dir.file("error.txt");
    ProgramaEnMarcha programa(c, error, lleno);
    ASSERT_TRUE(e2e::esperarHasta([&] { return os::isHeld(c.dir.file("_Usuarios/Usuario_0001.TXT")); }))
        << dicho(error);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(programa.sigue()) << dicho(error);
    const auto vrx = e2e::ejecutar(c.dir.file("VRX"), {c.ini()}, lleno);
    const std::string linea = vrx.error.substr(0, vrx.error.find('\n'));
    EXPECT_EQ(linea, "VRX: no queda espacio en la carpeta " + c.dir.path().string() + " para escribir el archivo " +
                         c.dir.file("TELVO_2006.VRX") + " (Disco lleno: " + c.dir.path().string() + ")")
        << vrx.error;
    const std::string texto = dicho(error);
    EXPECT_NE(texto.find("Narvesko Foru Aldundia: " + mensaje(c, 124) + "\r\n" + linea + " [Aceptar]"),
              std::string::npos)
        << texto;
    for (const char* ingles : {"Write error", "No space", "device"})
        EXPECT_EQ(texto.find(ingles), std::string::npos) << ingles << " in " << texto;
}

// When a test ends, a run that waits to open one of the FIFOs is let go first (a FIFO open for
// reading and writing both is a writer there), and none of them, nor the links to them, is
// found any more, so that the run can end.
struct SoltarFifos {
    std::vector<std::string> fifos;
    std::vector<std::string> enlaces = {};
    ~SoltarFifos() {
        std::vector<int> abiertas;
        for (const auto& fifo : fifos) abiertas.push_back(::open(fifo.c_str(), O_RDWR | O_NONBLOCK));
        for (const auto& nombre : fifos) ::unlink(nombre.c_str());
        for (const auto& nombre : enlaces) ::unlink(nombre.c_str());
        for (const int fd : abiertas)
            if (fd >= 0) ::close(fd);
    }
};

TEST(ArranqueTelvo, AFifoNamedLikeALeftoverOfTheArchiveBlocksNeitherTheArchiveCopyNorTheStart) {
    CarpetaDelPrograma c;
    // One in the work folder, and a link there to one elsewhere.
    ASSERT_EQ(::mkfifo(c.dir.file(".TELVO_2006.VRX.101.tmp").c_str(), 0666), 0);
    ASSERT_EQ(::mkfifo(c.dir.file("tuberia").c_str(), 0666), 0);
    fs::create_symlink(c.dir.file("tuberia"), c.dir.file(".TELVO_2006.VRX.102.tmp"));
    ini::writeString(c.ini(), "VRX", "ArchivoVRX", c.dir.file("TELVO_2006.VRX"));
    ini::writeString(c.ini(), "VRX_AGREGAR", "Archivo", c.dir.file("RERARI06.MDB"));
    const int vrx = e2e::lanzar(c.dir.file("VRX"), {c.ini()});
    int estado = -1;
    const bool acabo = e2e::esperarHasta([&] { return ::waitpid(vrx, &estado, WNOHANG) == vrx; });
    if (!acabo) {
        ::kill(vrx, SIGKILL);
        ::waitpid(vrx, nullptr, 0);
    }
    EXPECT_TRUE(acabo) << "VRX waits on the FIFO";
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;

    const std::string error = c.dir.file("error.txt");
    ProgramaEnMarcha programa(c, error);
    const SoltarFifos soltar{{c.dir.file(".TELVO_2006.VRX.101.tmp"), c.dir.file("tuberia")},
                             {c.dir.file(".TELVO_2006.VRX.102.tmp")}};
    ASSERT_TRUE(e2e::esperarHasta([&] { return os::isHeld(c.dir.file("_Usuarios/Usuario_0001.TXT")); }))
        << dicho(error);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(programa.sigue()) << dicho(error);
    EXPECT_EQ(dicho(error).find("Narvesko Foru Aldundia: "), std::string::npos) << dicho(error);
}

class ArranqueTelvoEnIdioma : public ::testing::TestWithParam<std::string> {};

TEST_P(ArranqueTelvoEnIdioma, ADamagedDatabaseIsToldWithTheArchiveThatHoldsTheEarlierCopies) {
    const std::string idioma = GetParam();
    // Whether the start reaches the main window (from which a backup is restored): a database
    // that cannot be opened ends it.
    const std::map<std::string, bool> abre{
        {"cut to half", false}, {"cut mid-page", false}, {"a zeroed page", true}, {"a garbage header", false}};
    for (const auto& daño : testing_support::databaseDamages()) {
        SCOPED_TRACE(daño.name);
        CarpetaDelPrograma c;
        ini::writeString(c.ini(), "Opciones", "Idioma", idioma);
        const std::string datos = c.dir.file("RERARI06.MDB"), archivo = c.dir.file("TELVO_2006.VRX");
        ini::writeString(c.ini(), "VRX", "ArchivoVRX", archivo);
        ini::writeString(c.ini(), "VRX_AGREGAR", "Archivo", datos);
        ASSERT_EQ(e2e::ejecutar(c.dir.file("VRX"), {c.ini()}).codigo, 0);  // an earlier copy
        daño.apply(datos);
        const std::string error = c.dir.file("error.txt");
        ProgramaEnMarcha programa(c, error);
        const auto m = [&](int numero) { return mensaje(c, numero, idioma); };
        // Restoring from the menu only where the main window comes; otherwise the copy is put back by hand.
        const std::string aviso =
            "Narvesko Foru Aldundia: " +
            (abre.at(daño.name)
                 ? m(121) + "\r\n" + datos + "\r\n" + m(126) + "\r\n" + archivo
                 : m(127) + "\r\n" + datos + "\r\n" + m(126) + "\r\n" + archivo + "\r\n" + m(128)) +
            "\r\n";
        EXPECT_TRUE(e2e::esperarHasta([&] { return dicho(error).find(aviso + "VRX: ") != std::string::npos; })) << dicho(error);
        if (abre.at(daño.name)) {
            EXPECT_TRUE(e2e::esperarHasta([&] { return os::isHeld(c.dir.file("_Usuarios/Usuario_0001.TXT")); }));
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            EXPECT_TRUE(programa.sigue());
        } else {
            EXPECT_TRUE(e2e::esperarHasta([&] { return !programa.sigue(); }));
            const std::string texto = dicho(error);
            EXPECT_NE(texto.find(Cierre), std::string::npos) << texto;
            // A box ends with its buttons: " [Aceptar]".
            const auto botones = texto.find(" [", texto.find(Cierre));
            EXPECT_EQ(texto.find(" [", botones + 1), std::string::npos) << "no box after the closing one: " << texto;
        }
        const std::string texto = dicho(error);
        // VRX's first line only: its second is the engine's own report.
        EXPECT_NE(texto.find(aviso + lineaDeVrx(c) + " [Aceptar]"), std::string::npos) << texto;
        for (const char* ingles : {"database", "malformed", "disk I/O", "unable to open", "not an error"})
            EXPECT_EQ(texto.find(ingles), std::string::npos) << ingles << " in " << texto;
    }
}

INSTANTIATE_TEST_SUITE_P(CastellanoYEuskera, ArranqueTelvoEnIdioma, ::testing::Values("C", "E"));

TEST(ArranqueTelvo, ADatabaseAnotherWorkstationKeepsLockedIsToldAndTheStartGoesOn) {
    CarpetaDelPrograma c;
    testing_support::EscritorRetenido escritor(c.dir.file("RERARI06.MDB"), 40);
    ASSERT_TRUE(escritor.retiene());
    const std::string error = c.dir.file("error.txt");
    ProgramaEnMarcha programa(c, error);
    const std::string aviso = "Narvesko Foru Aldundia: " + mensaje(c, 123) + "\r\nVRX: la base de datos " +
                              c.dir.file("RERARI06.MDB");
    ASSERT_TRUE(e2e::esperarHasta([&] { return dicho(error).find(aviso) != std::string::npos; })) << dicho(error);
    escritor.soltar();  // the other workstation ends its commit
    ASSERT_TRUE(e2e::esperarHasta([&] { return os::isHeld(c.dir.file("_Usuarios/Usuario_0001.TXT")); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(programa.sigue());
    EXPECT_EQ(dicho(error).find(Cierre), std::string::npos) << dicho(error);
}

TEST(ArranqueTelvo, ExclusiveAccessHeldElsewhereKeepsTheProgramFromStarting) {
    CarpetaDelPrograma c;
    auto otro = db::Database::open(c.dir.file("TELVON06.MDB"), db::OpenMode::Exclusive);
    const auto salida = e2e::ejecutar(c.programa(), {}, c.entorno());
    EXPECT_EQ(salida.codigo, 1);
    EXPECT_NE(salida.error.find("El programa está bloqueado por otro usuario."), std::string::npos) << salida.error;
}

// Whether the start got through to the main window: it holds its marker and still runs once the start is over.
::testing::AssertionResult llegaALaVentana(const CarpetaDelPrograma& c, const ProgramaEnMarcha& programa,
                                           const std::string& error) {
    if (!e2e::esperarHasta([&] { return !programa.sigue() || os::isHeld(c.dir.file("_Usuarios/Usuario_0001.TXT")); }))
        return ::testing::AssertionFailure() << "no marker:\n" << dicho(error);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (!programa.sigue()) return ::testing::AssertionFailure() << "the start ended:\n" << dicho(error);
    return ::testing::AssertionSuccess();
}

const std::string Bloqueado = "El programa está bloqueado por otro usuario.";

TEST(ArranqueTelvo, AFifoAtANameTheStartOrTheArchiveCopyOpensStallsNeither) {
    struct Caso {
        const char* fifo;
        bool llegaALaVentana;
        std::function<std::vector<std::string>(const CarpetaDelPrograma&)> dichos;  // in this order
    };
    // Told as what it is, at its own name.
    const auto abrir = [](const CarpetaDelPrograma& c, const std::string& fifo) {
        return "Error de acceso a la ruta o al archivo: " + c.dir.file(fifo);
    };
    const Caso casos[] = {
        {"RERARI06.MDB-journal", false,
         [&](const CarpetaDelPrograma& c) {
             return std::vector<std::string>{"Base de Datos: " + abrir(c, "RERARI06.MDB-journal"), Cierre};
         }},
        {"TELVON06.MDB-journal", false,
         [&](const CarpetaDelPrograma& c) {
             return std::vector<std::string>{"Narvesko Foru Aldundia: " + abrir(c, "TELVON06.MDB-journal"), Cierre};
         }},
        {"TELVO_2006.VRX", true,
         [](const CarpetaDelPrograma& c) {
             return std::vector<std::string>{"Narvesko Foru Aldundia: " + mensaje(c, 120) + "\r\n" +
                                             c.dir.file("TELVO_2006.VRX")};
         }},
        // Not taken for the database's write-ahead log either (every change would fail on it).
        {"RERARI06.MDB-wal", false,
         [&](const CarpetaDelPrograma& c) {
             return std::vector<std::string>{"Base de Datos: " + abrir(c, "RERARI06.MDB-wal"), Cierre};
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fifo);
        CarpetaDelPrograma c;
        const std::string fifo = c.dir.file(caso.fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
        const std::string error = c.dir.file("error.txt");
        ProgramaEnMarcha programa(c, error);
        const SoltarFifos soltar{{fifo}};
        if (caso.llegaALaVentana) {
            EXPECT_TRUE(llegaALaVentana(c, programa, error));
        } else {
            EXPECT_TRUE(e2e::esperarHasta([&] { return !programa.sigue(); })) << "the start waits: " << dicho(error);
        }
        const std::string texto = dicho(error);
        std::size_t desde = 0;
        for (const auto& frase : caso.dichos(c)) {
            const auto donde = texto.find(frase, desde);
            EXPECT_NE(donde, std::string::npos) << frase << " after " << desde << " in " << texto;
            if (donde != std::string::npos) desde = donde + frase.size();
        }
        EXPECT_EQ(texto.find(Bloqueado), std::string::npos) << texto;
        if (caso.llegaALaVentana) EXPECT_EQ(texto.find(Cierre), std::string::npos) << texto;
    }
}

std::string bytesDe(const std::string& fichero) { return dicho(fichero); }

// Mends: what a group member plants at a name beside the user database (its lock file, its
// journal, its log) is told at that name, with the runtime's text: never as the database that
// another user holds exclusively, nor as the database alone.
TEST(ArranqueTelvo, WhatStandsAtANameBesideTheUserDatabaseIsToldAtThatName) {
    struct Caso {
        const char* nombre;
        const char* plantado;
        std::function<void(const std::string&)> plantar;
    };
    const auto fifo = [](const std::string& ruta) { ASSERT_EQ(::mkfifo(ruta.c_str(), 0666), 0); };
    const Caso casos[] = {
        {"a link at the lock file", "RERARI06.MDB.lck", [](const std::string& ruta) {
             fs::create_symlink("/etc/passwd", ruta);
         }},
        {"a folder at the lock file", "RERARI06.MDB.lck", [](const std::string& ruta) { fs::create_directory(ruta); }},
        {"a FIFO at the lock file", "RERARI06.MDB.lck", fifo},
        {"a FIFO at the journal", "RERARI06.MDB-journal", fifo},
        {"a FIFO at the write-ahead log", "RERARI06.MDB-wal", fifo},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CarpetaDelPrograma c;
        const std::string plantado = c.dir.file(caso.plantado);
        caso.plantar(plantado);
        const std::string error = c.dir.file("error.txt");
        {
            ProgramaEnMarcha programa(c, error);
            const SoltarFifos soltar{{plantado}};
            EXPECT_TRUE(e2e::esperarHasta([&] { return !programa.sigue(); })) << dicho(error);
        }
        const std::string texto = dicho(error);
        // Each box ends with its buttons; the closing one names no file.
        std::vector<std::string> cajas;
        for (std::size_t desde = 0, fin; (fin = texto.find("]\n", desde)) != std::string::npos; desde = fin + 2)
            if (const std::string caja = texto.substr(desde, fin + 1 - desde); caja.find(Cierre) == std::string::npos)
                cajas.push_back(caja);
        EXPECT_FALSE(cajas.empty()) << texto;
        for (const auto& caja : cajas) {
            EXPECT_NE(caja.find("Error de acceso a la ruta o al archivo: " + plantado), std::string::npos) << caja;
            EXPECT_EQ(caja.find("otro usuario"), std::string::npos) << caja;
        }
        EXPECT_NE(texto.find(Cierre), std::string::npos) << texto;
    }
}

// A group member's link at a database of the work folder, to a database of the user's elsewhere.
TEST(ArranqueTelvo, ALinkAtADatabaseOfTheWorkFolderIsNeitherArchivedNorOpened) {
    for (const char* base : {"RERARI06.MDB", "TELVON06.MDB"}) {
        SCOPED_TRACE(base);
        CarpetaDelPrograma c;
        testing_support::compartirEntreCuentas(c.dir.path());  // the office's group may write there
        testing_support::TempDir privada;
        const std::string suya = privada.file("correo.sqlite");
        fs::copy_file(c.dir.file(base), suya);
        fs::remove(c.dir.file(base));
        fs::create_symlink(suya, c.dir.file(base));
        const std::string antes = bytesDe(suya);

        ini::writeString(c.ini(), "VRX", "ArchivoVRX", c.dir.file("TELVO_2006.VRX"));
        ini::writeString(c.ini(), "VRX_AGREGAR", "Archivo", c.dir.file("RERARI06.MDB"));
        const auto vrx = e2e::ejecutar(c.dir.file("VRX"), {c.ini()});
        if (std::string(base) == "RERARI06.MDB") {
            EXPECT_NE(vrx.codigo, 0) << vrx.error;
            EXPECT_NE(vrx.error.find("No se sigue el vínculo '" + c.dir.file(base) + "'"), std::string::npos)
                << vrx.error;
            EXPECT_FALSE(fs::exists(c.dir.file("TELVO_2006.VRX")));
        }

        const std::string error = c.dir.file("error.txt");
        ProgramaEnMarcha programa(c, error);
        EXPECT_TRUE(e2e::esperarHasta([&] { return !programa.sigue(); })) << dicho(error);
        const std::string texto = dicho(error);
        // Told as the link it is, never as another user's use.
        EXPECT_NE(texto.find("No se sigue el vínculo '" + c.dir.file(base) + "'"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("otro usuario"), std::string::npos) << texto;
        EXPECT_NE(texto.find(Cierre), std::string::npos) << texto;
        EXPECT_EQ(texto.find(Bloqueado), std::string::npos) << texto;
        EXPECT_EQ(bytesDe(suya), antes);
        EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(privada.path()), {}), std::vector<fs::path>{suya});
        EXPECT_TRUE(fs::is_symlink(c.dir.file(base)));
    }
}

// Mends: a catalogue kept once and linked into the program folder is the account's own link
// there and starts the program; the same link in a folder the office's group may write, or in a
// folder of another account's, is refused as a link not followed, naming it and why.
TEST(ArranqueTelvo, ACatalogueLinkedIntoTheProgramFolderIsFollowedOnlyWhereNobodyElseCanPutIt) {
    enum class Carpeta { Propia, DelGrupo, DeOtraCuenta };
    for (const char* catalogo : {"DIVIVE06.MDB", "TELKAR06.MDB"}) {
        for (const Carpeta carpeta : {Carpeta::Propia, Carpeta::DelGrupo, Carpeta::DeOtraCuenta}) {
            SCOPED_TRACE(std::string(catalogo) + " in folder kind " + std::to_string(static_cast<int>(carpeta)));
            CarpetaDelPrograma c;
            testing_support::TempDir guardada;
            const std::string copia = guardada.file(catalogo);
            fs::rename(c.dir.file(catalogo), copia);
            fs::create_symlink(copia, c.dir.file(catalogo));
            fs::permissions(c.dir.path(), fs::perms(0755));
            std::string porque = "la carpeta '" + c.dir.path().string() + "' ";
            if (carpeta == Carpeta::DelGrupo) {
                testing_support::compartirEntreCuentas(c.dir.path());
                porque += "la pueden escribir otras cuentas";
            } else if (carpeta == Carpeta::DeOtraCuenta) {
                ASSERT_EQ(::chown(c.dir.path().c_str(), testing_support::CuentaAjena, testing_support::GrupoAjeno), 0);
                porque += "es de otra cuenta";
            }
            const std::string error = c.dir.file("error.txt");
            ProgramaEnMarcha programa(c, error);
            if (carpeta != Carpeta::Propia) {
                EXPECT_TRUE(e2e::esperarHasta([&] { return !programa.sigue(); })) << dicho(error);
                EXPECT_NE(dicho(error).find("No se sigue el vínculo '" + c.dir.file(catalogo) + "': " + porque),
                          std::string::npos)
                    << dicho(error);
                EXPECT_EQ(dicho(error).find("otro usuario"), std::string::npos) << dicho(error);
                EXPECT_NE(dicho(error).find(Cierre), std::string::npos) << dicho(error);
            } else {
                EXPECT_TRUE(llegaALaVentana(c, programa, error));
            }
        }
    }
}

// A sandbox that refuses openat2 to the program and all it starts (ENOSYS, EPERM or EINVAL):
// the start opens its databases and lock files all the same and reaches the main window, with a
// catalogue linked into the program folder, and a second program takes the next workstation.
TEST(ArranqueTelvo, TheStartReachesTheMainWindowWhereASandboxRefusesOpenat2) {
    for (const auto& rechazo : testing_support::rechazosOpenat2()) {
        SCOPED_TRACE(rechazo.nombre());
        CarpetaDelPrograma c;
        fs::permissions(c.dir.path(), fs::perms(0755));
        testing_support::TempDir guardada;
        fs::rename(c.dir.file("DIVIVE06.MDB"), guardada.file("DIVIVE06.MDB"));
        fs::create_symlink(guardada.file("DIVIVE06.MDB"), c.dir.file("DIVIVE06.MDB"));
        const std::string error = c.dir.file("error.txt");
        const auto orden = testing_support::sinOpenat2(rechazo, {c.programa()});
        ProgramaEnMarcha programa(c, error, orden.entorno, orden.argv);
        EXPECT_TRUE(llegaALaVentana(c, programa, error));
        ProgramaEnMarcha segundo(c, "/dev/null", orden.entorno, orden.argv);
        EXPECT_TRUE(e2e::esperarHasta([&] { return os::isHeld(c.dir.file("_Usuarios/Usuario_0002.TXT")); }));
        EXPECT_TRUE(fs::is_regular_file(c.dir.file("TELVO_2006.VRX")));
        EXPECT_EQ(dicho(error).find("No se puede abrir"), std::string::npos) << dicho(error);
    }
}

// Under user private groups (umask 002) the account's program folder is 0775 and of the
// account's own group: the account's own still, so a catalogue it linked there is followed and
// the start reaches the main window. The accounts are those of local account files laid over the
// machine's for the run.
TEST(ArranqueTelvo, AProgramFolderOfTheAccountsPrivateGroupTakesTheCatalogueItLinkedThere) {
    if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
    using testing_support::CuentaA;
    constexpr gid_t Privado = 47106;
    CarpetaDelPrograma c;
    testing_support::TempDir guardada, cuentas;
    fs::rename(c.dir.file("DIVIVE06.MDB"), guardada.file("DIVIVE06.MDB"));
    fs::create_symlink(guardada.file("DIVIVE06.MDB"), c.dir.file("DIVIVE06.MDB"));
    for (const char* d : {"home", "run"}) fs::create_directory(c.dir.file(d));
    for (const auto& f : fs::recursive_directory_iterator(c.dir.path())) ::lchown(f.path().c_str(), CuentaA, Privado);
    ::chown(c.dir.path().c_str(), CuentaA, Privado);
    ::chmod(c.dir.path().c_str(), 0775);
    ::chmod(c.dir.file("run").c_str(), 0700);
    ::chown(guardada.file("DIVIVE06.MDB").c_str(), CuentaA, Privado);
    ::chmod(guardada.path().c_str(), 0755);
    std::ofstream(cuentas.file("passwd")) << "root:x:0:0::/root:/bin/sh\ncuentaa:x:47101:47106::/:/bin/sh\n";
    std::ofstream(cuentas.file("group")) << "root:x:0:\npuestos:x:47100:cuentaa\ncuentaa:x:47106:\n";
    const std::string error = c.dir.file("error.txt");
    std::vector<std::string> entorno = c.entorno();
    entorno.push_back("HOME=" + c.dir.file("home"));
    entorno.push_back("XDG_RUNTIME_DIR=" + c.dir.file("run"));
    const std::string visto = testing_support::conCarpetaMontada(cuentas.file("passwd"), "/etc/passwd", false, [&] {
        return testing_support::conCarpetaMontada(cuentas.file("group"), "/etc/group", false, [&] {
            const pid_t pid = testing_support::lanzarComoCuenta(
                testing_support::Cuenta{CuentaA, {Privado, testing_support::GrupoPuestos}, 002}, {c.programa()}, entorno,
                error);
            const auto sigue = [&] { return ::waitpid(pid, nullptr, WNOHANG) == 0; };
            bool llega = e2e::esperarHasta([&] { return !sigue() || os::isHeld(c.dir.file("_Usuarios/Usuario_0001.TXT")); });
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            llega = llega && sigue();
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return std::string(llega ? "main window" : "ended");
        });
    });
    EXPECT_EQ(visto, "main window") << dicho(error);
}

}  // namespace
