#include "printmodule/support/clsFicherosSalida.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <gtest/gtest.h>

#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "printmodule/support/frmProgreso.h"
#include "support/FileChecks.h"
#include "support/ProcesoLimitado.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "support/TablaPrueba.h"

namespace {

namespace fs = std::filesystem;
using testing_support::NextModalWindow;

// Drives as folders of the test: "A:" and "C:"; the diskette drive answers only with a disk in.
class UnidadesPrueba : public mi::Unidades {
public:
    explicit UnidadesPrueba(fs::path raiz) : raiz_(std::move(raiz)) {
        fs::create_directories(raiz_ / "a");
        fs::create_directories(raiz_ / "c");
    }
    std::vector<std::string> lista() const override { return {(raiz_ / "c").string(), (raiz_ / "a").string()}; }
    std::string carpeta(const std::string& unidad) const override {
        if (unidad == "T:") {  // a drive whose disk is mounted at the given call
            if (--llamadasHastaDisco == 0) fs::create_directories(raiz_ / "t");
            return (raiz_ / "t").string();
        }
        if (unidad == "A:") return (raiz_ / "a").string();
        if (unidad == "C:") return (raiz_ / "c").string();
        return unidad;
    }
    bool responde(const std::string& unidad) const override { return unidad != "A:" || discoDentro; }

    bool discoDentro = false;
    mutable int llamadasHastaDisco = 0;

private:
    fs::path raiz_;
};

class Disquete : public ::testing::Test {
protected:
    void SetUp() override {
        base = db::Database::create(dir.file("cat.db"));
        fixture::crearTabla(*base, "MI_MENSAJES", {"CODIGO", "TIPO", "DES_CAS", "DES_EUS"},
                            {{"300", "MEN", "Generando disquete", "Disketea sortzen"},
                             {"301", "MEN", "Seleccione la unidad", "Aukeratu unitatea"},
                             {"302", "MEN", "Aceptar", "Onartu"},
                             {"303", "MEN", "Cancelar", "Utzi"},
                             {"305", "MEN", "Disco lleno", "Disko betea"},
                             {"306", "MEN", "Disco no preparado", "Diskoa ez dago prest"},
                             {"307", "MEN", "No se encuentra la ruta", "Ez da bidea aurkitu"}});
        ASSERT_TRUE(mensajes.booCargarMensajes(*base, "MI_MENSAJES"));
        ficheros.m_GestorMensajes = &mensajes;
        ficheros.m_GestorProgreso = &progreso;
        ficheros.strFicheroDisco = dir.file("disco.tmp");
        ficheros.strFicheroSalida = "RT2006";
        ficheros.strIdioma = "C";
        ficheros.objUnidades = unidades;
    }
    // `lineas` lines of `largo` characters (numbered, so their order shows), each with CR LF.
    void disco(long lineas, long largo = 250, long ultimoLargo = -1) {
        std::ofstream f(ficheros.strFicheroDisco, std::ios::binary);
        for (long i = 1; i <= lineas; ++i) {
            std::string l = std::to_string(i);
            l.resize(i == lineas && ultimoLargo >= 0 ? ultimoLargo : largo, 'x');
            f << l << "\r\n";
        }
    }
    long lineasDe(const std::string& nombre, const char* unidad = "c") {
        std::ifstream f(dir.path() / unidad / nombre, std::ios::binary);
        long n = 0;
        for (std::string l; std::getline(f, l);) {
            EXPECT_TRUE(l.ends_with("\r"));
            ++n;
        }
        return n;
    }
    std::vector<std::string> escritos(const char* unidad = "c") {
        std::vector<std::string> nombres;
        for (const auto& e : fs::directory_iterator(dir.path() / unidad)) nombres.push_back(e.path().filename().string());
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

    QApplication& app = testing_support::qtApplication();
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    std::unique_ptr<db::Database> base;
    mi::clsGestorMensajes mensajes;
    mi::clsGestorProgreso progreso;
    std::shared_ptr<UnidadesPrueba> unidades = std::make_shared<UnidadesPrueba>(dir.path());
    mi::clsFicherosSalida ficheros;
};

TEST_F(Disquete, VolumesAreSplitAtTheCharacterBoundary) {
    struct {
        long lineas, largo, ultimo;
        std::int16_t discos;
        std::vector<std::string> nombres;
        std::vector<long> lineasPorFichero;
        const char* proceso;  // the progress window's upper line at the end
    } casos[] = {
        {5599, 250, -1, 1, {"RT2006.001"}, {5599}, "1/1"},  // 1,405,598 bytes: numbered by size, one volume
        {5000, 250, -1, 1, {"RT2006"}, {5000}, "1/1"},
        {5600, 248, -1, 1, {"RT2006"}, {5600}, "1/1"},  // exactly 1,400,000 bytes: one file without a number
        {5600, 250, -1, 1, {"RT2006.001"}, {5600}, "1/1"},  // ends at the boundary: no empty second volume
        {6000, 250, -1, 2, {"RT2006.001", "RT2006.002"}, {5600, 400}, "2/2"},
        {11200, 250, -1, 2, {"RT2006.001", "RT2006.002"}, {5600, 5600}, "2/2"},
        {5601, 250, 10, 2, {"RT2006.001", "RT2006.002"}, {5600, 1}, "2/2"},  // a short last volume is kept
        {1, 1400000, -1, 1, {"RT2006.001"}, {1}, "1/1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.lineas) + " lines");
        fs::remove_all(dir.path() / "c");
        fs::create_directories(dir.path() / "c");
        disco(c.lineas, c.largo, c.ultimo);
        std::int16_t discos = 0;
        EXPECT_TRUE(ficheros.booMostrar(discos, " C: "));
        EXPECT_TRUE(ficheros.BooAceptar);
        EXPECT_EQ(discos, c.discos);
        EXPECT_EQ(escritos(), c.nombres);
        std::vector<std::string> rutas;
        for (const auto& nombre : c.nombres) rutas.push_back((dir.path() / "c" / nombre).string());
        EXPECT_EQ(ficheros.colFicherosGrabados, rutas) << "the volumes written, named for the user";
        for (std::size_t i = 0; i < c.nombres.size(); ++i) EXPECT_EQ(lineasDe(c.nombres[i]), c.lineasPorFichero[i]);
        EXPECT_FALSE(fs::exists(ficheros.strFicheroDisco));
        EXPECT_EQ(progreso.curProgreso(), vb::Currency::fromInteger(100));
        // The progress names the volumes written: the last one, and how many there are.
        EXPECT_EQ(progreso.Ventana().lblProceso->text().toStdString(), std::string("Generando disquete ") + c.proceso);
        EXPECT_EQ(progreso.Ventana().lblProcesoGeneral->text().toStdString(), rutas.back());
    }
}

TEST_F(Disquete, TheContentOfTheVolumesIsTheFileItself) {
    disco(6000, 250);
    const std::string original = os::readFile(ficheros.strFicheroDisco);
    std::int16_t discos = 0;
    ASSERT_TRUE(ficheros.booMostrar(discos, "C:"));
    EXPECT_EQ(os::readFile(dir.path() / "c" / "RT2006.001") + os::readFile(dir.path() / "c" / "RT2006.002"), original);
}

// The volume is the user's alone whatever the umask gave and whatever stood at its name.
TEST_F(Disquete, TheVolumeIsTheUsersAloneWhateverModeAFileAtItsNameHad) {
    const mode_t antes = ::umask(022);
    const fs::path volumen = dir.path() / "c" / "RT2006";
    for (const mode_t anterior : {mode_t{0}, mode_t{0644}, mode_t{0666}}) {
        SCOPED_TRACE(anterior);
        fs::remove(volumen);
        if (anterior) {
            std::ofstream(volumen) << "previous";
            ::chmod(volumen.c_str(), anterior);
        }
        disco(100);
        std::int16_t discos = 0;
        EXPECT_TRUE(ficheros.booMostrar(discos, "C:"));
        EXPECT_EQ(testing_support::modeOf(volumen), 0600u);
    }
    ::umask(antes);
}

// A 1,440 KB disk, volumes of lines of 250 characters (3,000 lines make 756,000 bytes).
TEST_F(Disquete, ADiskThatHoldsThePreviousVolumeTakesTheNewOneAndTheNextVolumeMeetsAFullDisk) {
    if (::geteuid() != 0) GTEST_SKIP() << "a small file system is mounted as the administrator";
    const fs::path unidad = dir.path() / "c";
    const auto escribir = [&](const std::string& previo) {
        return testing_support::conSistemaDeFicheros(unidad, 1440, [&] {
            if (!previo.empty()) std::ofstream(unidad / previo, std::ios::binary) << std::string(756000, 'p');
            ficheros.m_GestorProgreso = nullptr;
            dialogs->expectMessage("", ui::Answer::Cancel).anyTimes();
            std::int16_t discos = 0;
            std::string texto = ficheros.booMostrar(discos, "C:") ? "true" : "false";
            for (const auto& caja : dialogs->messages()) texto += "\n" + caja.prompt;
            for (const auto& nombre : escritos()) texto += "\n" + nombre + " " + std::to_string(fs::file_size(unidad / nombre));
            return texto;
        });
    };
    // Last run's disk: the new volume replaces the old one.
    disco(3000);
    EXPECT_EQ(escribir("RT2006"), "true\nRT2006 756000");
    // The first volume's disk still in the drive: the second does not fit, and the first stays.
    disco(5600 + 3000);
    EXPECT_EQ(escribir(""), "false\nDisco lleno: C:\nRT2006.001 1411200");
}

// The earlier volume goes only for a new one that then fits: a 1,440 KB disk holding the
// user's files beside the earlier RT2006, and a new volume of 756,000 bytes.
TEST_F(Disquete, TheEarlierVolumeIsRemovedOnlyWhenTheNewOneThenFits) {
    if (::geteuid() != 0) GTEST_SKIP() << "a small file system is mounted as the administrator";
    const fs::path unidad = dir.path() / "c";
    struct Caso {
        const char* nombre;
        long anterior, delUsuario;  // bytes of the earlier volume and of the user's files
        std::string resultado;      // the run's result, its boxes, and the disk's files with their sizes
    } casos[] = {
        {"no room even without it", 1008, 1000 * 1024, "false\nDisco lleno: C:\nRT2006 1008 igual\nSUYOS 1024000"},
        {"room once it is gone", 400000, 500 * 1024, "true\nRT2006 756000\nSUYOS 512000"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        disco(3000);
        const std::string anterior(static_cast<std::size_t>(caso.anterior), 'p');
        EXPECT_EQ(testing_support::conSistemaDeFicheros(unidad, 1440, [&] {
            std::ofstream(unidad / "SUYOS", std::ios::binary) << std::string(static_cast<std::size_t>(caso.delUsuario), 'u');
            std::ofstream(unidad / "RT2006", std::ios::binary) << anterior;
            ficheros.m_GestorProgreso = nullptr;
            dialogs->expectMessage("", ui::Answer::Cancel).anyTimes();
            std::int16_t discos = 0;
            std::string texto = ficheros.booMostrar(discos, "C:") ? "true" : "false";
            for (const auto& caja : dialogs->messages()) texto += "\n" + caja.prompt;
            for (const auto& nombre : escritos()) {
                texto += "\n" + nombre + " " + std::to_string(fs::file_size(unidad / nombre));
                if (nombre == "RT2006" && os::readFile(unidad / nombre) == anterior) texto += " igual";
            }
            return texto;
        }), caso.resultado);
    }
}

TEST_F(Disquete, AFileWithoutEnoughDataIsAnErrorAndIsKept) {
    disco(2, 100);
    dialogs->expectMessage("no tiene datos que grabar").titled("Generar Ficheros");
    std::int16_t discos = 9;
    EXPECT_FALSE(ficheros.booMostrar(discos, "C:"));
    EXPECT_TRUE(fs::exists(ficheros.strFicheroDisco));
    EXPECT_TRUE(escritos().empty());
}

TEST_F(Disquete, ADisketteDriveAsksForADiskBeforeEachVolume) {
    disco(6000);
    dialogs->expectMessage("Inserte un disco en la unidad A:", ui::Answer::OK).titled("Atención...").repeated(2);
    std::int16_t discos = 0;
    EXPECT_TRUE(ficheros.booMostrar(discos, "a"));
    EXPECT_EQ(escritos("a"), (std::vector<std::string>{"RT2006.001", "RT2006.002"}));

    // "a:" is taken as given: no prompt; a disk in the drive answers without one too.
    unidades->discoDentro = true;
    disco(6000);
    EXPECT_TRUE(ficheros.booMostrar(discos, "A:"));
}

TEST_F(Disquete, CancellingTheSecondDiskKeepsTheFirstVolumeAndDeletesTheFiles) {
    disco(6000);
    dialogs->expectMessage("Inserte un disco", ui::Answer::OK);
    dialogs->expectMessage("Inserte un disco", ui::Answer::Cancel);
    std::int16_t discos = 0;
    EXPECT_FALSE(ficheros.booMostrar(discos, "A:"));
    EXPECT_FALSE(ficheros.BooAceptar);
    EXPECT_EQ(discos, 2);
    EXPECT_EQ(escritos("a"), (std::vector<std::string>{"RT2006.001"}));
    EXPECT_EQ(ficheros.colFicherosGrabados, (std::vector<std::string>{(dir.path() / "a" / "RT2006.001").string()}));
    EXPECT_FALSE(fs::exists(ficheros.strFicheroDisco));
}

TEST_F(Disquete, ADriveThatFailsOffersRetry) {
    disco(100);
    unidades->llamadasHastaDisco = 3;  // shown, copied and failed, copied again
    dialogs->expectMessage("No se encuentra la ruta: T:", ui::Answer::Retry).titled("Generar Ficheros");
    std::int16_t discos = 0;
    EXPECT_TRUE(ficheros.booMostrar(discos, "T:"));
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(escritos("t"), (std::vector<std::string>{"RT2006"}));

    fs::remove_all(dir.path() / "t");
    disco(100);
    unidades->llamadasHastaDisco = 99;
    dialogs->expectMessage("No se encuentra la ruta", ui::Answer::Cancel);
    EXPECT_FALSE(ficheros.booMostrar(discos, "T:"));
    EXPECT_FALSE(ficheros.BooAceptar);
    EXPECT_FALSE(fs::exists(ficheros.strFicheroDisco));
}

TEST_F(Disquete, TheDriveIsChosenInTheDialog) {
    // A file that ends exactly at the volume boundary makes one disk.
    disco(5600);
    {
        auto next = NextModalWindow::act([&](QWidget& w) {
            EXPECT_EQ(w.findChild<QLabel*>("lblTotalDiscos")->text(), "1.44 MB Diskette 1/1");
            w.findChild<QPushButton*>("cmdAceptar")->click();
        });
        std::int16_t discos = 0;
        EXPECT_TRUE(ficheros.booMostrar(discos, ""));
        EXPECT_EQ(discos, 1);
    }
    EXPECT_EQ(escritos(), (std::vector<std::string>{"RT2006.001"}));
    fs::remove(dir.path() / "c" / "RT2006.001");

    disco(6000);
    {
        auto next = NextModalWindow::act([&](QWidget& w) {
            auto* total = w.findChild<QLabel*>("lblTotalDiscos");
            EXPECT_EQ(total->text(), "1.44 MB Diskette 1/2");
            EXPECT_EQ(w.windowTitle(), "Seleccione la unidad");
            auto* lista = w.findChild<QComboBox*>("cboUnidad");
            EXPECT_EQ(lista->currentIndex(), 0);
            if (const char* copia = std::getenv("TELVO_SCREENSHOT_DIR"))
                testing_support::saveScreenshot(w, std::string(copia) + "/frmSeleccionarUnidad.png");
            w.findChild<QPushButton*>("cmdAceptar")->click();
        });
        std::int16_t discos = 0;
        EXPECT_TRUE(ficheros.booMostrar(discos, ""));
        EXPECT_TRUE(ficheros.BooAceptar);
    }
    EXPECT_EQ(escritos(), (std::vector<std::string>{"RT2006.001", "RT2006.002"}));

    disco(6000);
    auto next = NextModalWindow::act([](QWidget& w) { w.findChild<QPushButton*>("cmdCancelar")->click(); });
    std::int16_t discos = 0;
    EXPECT_TRUE(ficheros.booMostrar(discos, ""));
    EXPECT_FALSE(ficheros.BooAceptar);
    EXPECT_EQ(discos, 2);
    EXPECT_TRUE(fs::exists(ficheros.strFicheroDisco));
    EXPECT_FALSE(dialogs->busy());
}

// Accounts of one office writing the diskette file into a drive folder that their group shares
// (2770, setgid), where a third account of the group can put names of its own.
class DisqueteCompartido : public Disquete {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the accounts are switched to as the administrator";
        Disquete::SetUp();
        testing_support::compartirEntreCuentas(unidad);
    }
    // A folder of the account's own, which no other account can search.
    fs::path carpetaDe(uid_t cuenta) {
        const fs::path carpeta = dir.path() / ("cuenta-" + std::to_string(cuenta));
        fs::create_directories(carpeta / "tmp");
        for (const fs::path& p : {carpeta, carpeta / "tmp"}) ::chown(p.c_str(), cuenta, testing_support::GrupoPuestos);
        ::chmod(carpeta.c_str(), 0700);
        return carpeta;
    }
    // The account's diskette file of 100 lines of `largo` characters; its text.
    std::string disquete(uid_t cuenta, long largo) {
        ficheros.strFicheroDisco = (carpetaDe(cuenta) / "disco.tmp").string();
        disco(100, largo);
        ::chown(ficheros.strFicheroDisco.c_str(), cuenta, testing_support::GrupoPuestos);
        return os::readFile(ficheros.strFicheroDisco);
    }
    // Writes that file to the shared drive as the account: "true" when it wrote it without a
    // box, else the result and each box, answered Cancel.
    std::string grabarComo(uid_t cuenta) { return grabarComo(cuenta, unidad); }
    // The same into the drive folder `carpeta`.
    std::string grabarComo(uid_t cuenta, const fs::path& carpeta) {
        return testing_support::comoCuenta(cuenta, [&] {
            setenv("TMPDIR", (carpetaDe(cuenta) / "tmp").c_str(), 1);
            ficheros.m_GestorProgreso = nullptr;
            dialogs->expectMessage("", ui::Answer::Cancel).anyTimes();
            std::int16_t discos = 0;
            std::string texto = ficheros.booMostrar(discos, carpeta.string()) ? "true" : "false";
            for (const auto& caja : dialogs->messages()) texto += "\n" + caja.shownTitle + ": " + caja.prompt;
            return texto;
        });
    }
    static struct stat estado(const fs::path& ruta) {
        struct stat st {};
        EXPECT_EQ(::lstat(ruta.c_str(), &st), 0) << ruta;
        return st;
    }

    const fs::path unidad = dir.path() / "unidad";
};

TEST_F(DisqueteCompartido, ALinkAtTheVolumesNameIsReplacedAndWhatItPointsToKept) {
    const fs::path privado = carpetaDe(testing_support::CuentaA) / "privado.txt";
    std::ofstream(privado) << "datos de la cuenta";
    ::chown(privado.c_str(), testing_support::CuentaA, testing_support::GrupoPuestos);
    ::chmod(privado.c_str(), 0600);
    ASSERT_EQ(testing_support::comoCuenta(testing_support::CuentaIntrusa,
                                          [&] {
                                              return std::string(
                                                  ::symlink(privado.c_str(), (unidad / "RT2006").c_str()) == 0 ? "puesto"
                                                                                                               : "");
                                          }),
              "puesto");

    const std::string presentacion = disquete(testing_support::CuentaA, 250);
    EXPECT_EQ(grabarComo(testing_support::CuentaA), "true");
    EXPECT_TRUE(os::readFile(privado) == "datos de la cuenta") << "written through the link";
    EXPECT_TRUE(S_ISREG(estado(unidad / "RT2006").st_mode));
    EXPECT_TRUE(os::readFile(unidad / "RT2006") == presentacion);
}

// A drive folder chosen below a link that a group member put in the shared folder, aimed at a
// world-writable folder or at a private folder of the account's: refused and told as a link not
// followed, naming it; no volume lands where it leads and nothing is made there.
TEST_F(DisqueteCompartido, ADriveFolderBelowALinkAGroupMemberPutIsNotReachedThroughIt) {
    const fs::path mundo = dir.path() / "mundo", privada = carpetaDe(testing_support::CuentaA) / "privada";
    fs::create_directory(mundo);
    ::chmod(mundo.c_str(), 0777);
    fs::create_directory(privada);
    ::chown(privada.c_str(), testing_support::CuentaA, testing_support::GrupoPuestos);
    for (const auto& [nombre, destino] : {std::pair{"Mundo", mundo}, {"Privada", privada}}) {
        SCOPED_TRACE(nombre);
        ASSERT_EQ(testing_support::comoCuenta(testing_support::CuentaIntrusa,
                                              [&, destino = destino, nombre = nombre] {
                                                  return std::string(::symlink(destino.c_str(), (unidad / nombre).c_str()) == 0
                                                                         ? "puesto"
                                                                         : "");
                                              }),
                  "puesto");
        disquete(testing_support::CuentaA, 250);
        const std::string visto = grabarComo(testing_support::CuentaA, unidad / nombre / "A");
        EXPECT_EQ(visto.substr(0, 5), "false") << visto;
        EXPECT_NE(visto.find(os::linkNotFollowedText(unidad / nombre)), std::string::npos) << visto;
        EXPECT_TRUE(fs::is_empty(destino)) << destino;
    }
}

// Each account's run replaces the other's file, and clears what the other's killed run left.
TEST_F(DisqueteCompartido, BothAccountsWriteTheVolumeIntoTheSharedDriveInTurn) {
    const std::string primera = disquete(testing_support::CuentaA, 250);
    ASSERT_EQ(grabarComo(testing_support::CuentaA), "true");
    EXPECT_TRUE(os::readFile(unidad / "RT2006") == primera);
    EXPECT_EQ(estado(unidad / "RT2006").st_mode & 0060, 0060u) << "open to the group";
    ASSERT_EQ(testing_support::comoCuenta(testing_support::CuentaA,
                                          [&] {
                                              std::ofstream(unidad / ".RT2006.123456.tmp") << primera.substr(0, 1000);
                                              return std::string("dejado");
                                          }),
              "dejado");

    const std::string segunda = disquete(testing_support::CuentaB, 260);
    EXPECT_EQ(grabarComo(testing_support::CuentaB), "true");
    EXPECT_TRUE(os::readFile(unidad / "RT2006") == segunda);
    EXPECT_EQ(estado(unidad / "RT2006").st_uid, testing_support::CuentaB);
    EXPECT_EQ(testing_support::namesIn(unidad), (std::set<std::string>{"RT2006"}));
}

// In a drive folder the office shares the volume is open to the group, and to no one else,
// whatever another account's file at its name allowed.
TEST_F(DisqueteCompartido, InASharedDriveTheVolumeIsOpenToTheGroupAlone) {
    disquete(testing_support::CuentaA, 250);
    ASSERT_EQ(grabarComo(testing_support::CuentaA), "true");
    EXPECT_EQ(estado(unidad / "RT2006").st_mode & 07777, 0660u);
    ASSERT_EQ(testing_support::comoCuenta(testing_support::CuentaIntrusa,
                                          [&] {
                                              const fs::path puesto = unidad / "RT2006.tmp";
                                              std::ofstream(puesto) << "planted";
                                              ::chmod(puesto.c_str(), 0666);
                                              return std::string(
                                                  ::rename(puesto.c_str(), (unidad / "RT2006").c_str()) == 0 ? "puesto"
                                                                                                            : "");
                                          }),
              "puesto");
    disquete(testing_support::CuentaA, 250);
    ASSERT_EQ(grabarComo(testing_support::CuentaA), "true");
    EXPECT_EQ(estado(unidad / "RT2006").st_uid, testing_support::CuentaA);
    EXPECT_EQ(estado(unidad / "RT2006").st_mode & 07777, 0660u);
}

}  // namespace
