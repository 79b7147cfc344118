// The program folder an office installs with the README's lines: by the account that built, with
// the build's install step (stripped, into an empty folder), and by any other account from the
// copy its builder publishes; exactly the programs and the files they read, the programs run from
// there, and an update keeps the data.
#include <gtest/gtest.h>

#include <dirent.h>
#include <elf.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Programas.h"
#include "common/UTL_FINI.h"
#include "e2e/Datos10T.h"
#include "e2e/Datos190.h"
#include "platform/ini/IniFile.h"
#include "platform/os/HeldFile.h"
#include "support/PdfInspection.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path Fuentes = TELVO_SOURCE_DIR;
const fs::path Construidos = TELVO_DATA_DIR;

std::string contenido(const fs::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Command lines of the README as this machine runs them: the build where it was made, the
// published copy in `publicada` in place of /opt/telvo-2006.
std::string enEstaMaquina(std::string lineas, const fs::path& publicada) {
    const auto cambiar = [&lineas](const std::string& de, const std::string& a) {
        for (std::size_t i = lineas.find(de); i != std::string::npos; i = lineas.find(de, i + a.size()))
            lineas.replace(i, de.size(), a);
    };
    cambiar("cmake --install build ", "'" TELVO_CMAKE "' --install '" TELVO_BUILD_DIR "' ");
    cambiar("/opt/telvo-2006", "'" + publicada.string() + "'");
    return lineas;
}

// The blocks of command lines of the README's "Installing a program folder", in order.
std::vector<std::string> lineasDeInstalacion(const fs::path& publicada) {
    std::istringstream readme(contenido(Fuentes / "README.md"));
    std::vector<std::string> bloques;
    bool enLaSeccion = false, enUnBloque = false;
    for (std::string linea; std::getline(readme, linea);) {
        if (linea.starts_with("#")) enLaSeccion = linea == "### Installing a program folder";
        const bool orden = enLaSeccion && linea.starts_with("    ");
        if (orden && !enUnBloque) bloques.emplace_back();
        if (orden) bloques.back() += linea.substr(4) + "\n";
        enUnBloque = orden;
    }
    for (std::string& bloque : bloques) bloque = enEstaMaquina(bloque, publicada);
    return bloques;
}

// Runs the lines with `casa` as the home folder (~); their exit code, and their output for a failure.
e2e::Salida seguir(const std::string& lineas, const fs::path& casa) {
    const fs::path registro = casa / ".instalacion.log";
    auto salida = e2e::ejecutar("/bin/sh", {"-ec", "HOME='" + casa.string() + "'\n{\n" + lineas + "} >'" +
                                                       registro.string() + "'"});
    salida.error += contenido(registro);
    return salida;
}

// A program folder is its account's alone: for a local installation it holds the user's data,
// which no other account of the machine may read.
void esperarPrivada(const fs::path& carpeta) {
    EXPECT_EQ(fs::status(carpeta).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << carpeta;
}

// A program folder installed into an empty folder below the test's own, as the README has the
// account that built install one for itself.
struct Instalada {
    Instalada() { instalar(); }
    void instalar() {
        const auto lineas = lineasDeInstalacion(dir.path() / "publicada");
        ASSERT_EQ(lineas.size(), 3u);
        const auto salida = seguir(lineas[0], dir.path());
        EXPECT_EQ(salida.codigo, 0) << salida.error;
        esperarPrivada(carpeta);
    }
    fs::path operator/(const std::string& nombre) const { return carpeta / nombre; }

    testing_support::TempDir dir;
    fs::path carpeta = dir.path() / "telvo";
};

// The files and the folders below `raiz`, by their paths from it.
void recorrer(const fs::path& raiz, std::set<std::string>& ficheros, std::set<std::string>& carpetas) {
    for (const auto& e : fs::recursive_directory_iterator(raiz)) {
        const std::string relativa = e.path().lexically_relative(raiz).string();
        (e.is_directory() ? carpetas : ficheros).insert(relativa);
    }
}

// The names of the files the folder holds.
std::set<std::string> nombres(const fs::path& carpeta) {
    std::set<std::string> lista;
    for (const auto& e : fs::directory_iterator(carpeta))
        if (e.is_regular_file()) lista.insert(e.path().filename().string());
    return lista;
}

// The names of the sections of a 64-bit ELF file; empty when it is none.
std::vector<std::string> seccionesElf(const fs::path& fichero) {
    const std::string elf = contenido(fichero);
    if (elf.size() < sizeof(Elf64_Ehdr) || elf.compare(0, SELFMAG, ELFMAG) != 0 || elf[EI_CLASS] != ELFCLASS64) return {};
    const auto* cabecera = reinterpret_cast<const Elf64_Ehdr*>(elf.data());
    if (cabecera->e_shoff + cabecera->e_shnum * sizeof(Elf64_Shdr) > elf.size()) return {};
    const auto* secciones = reinterpret_cast<const Elf64_Shdr*>(elf.data() + cabecera->e_shoff);
    const Elf64_Shdr& textos = secciones[cabecera->e_shstrndx];
    std::vector<std::string> lista;
    for (int i = 0; i < cabecera->e_shnum; ++i) lista.emplace_back(elf.c_str() + textos.sh_offset + secciones[i].sh_name);
    return lista;
}

const std::vector<std::string> Programas = {"TELVO_2006", "VRX", "MODIMP/KQM19006", "M10T/KQM10T06"};

// The files of an installed program folder: what the programs read, from where the build takes it.
std::set<std::string> ficherosInstalados() {
    std::set<std::string> esperados(Programas.begin(), Programas.end());
    for (const char* base : {"DIVIVE06.MDB", "TELKAR06.MDB", "RERARI06.MDB", "TELVON06.MDB"}) esperados.insert(base);
    esperados.insert("_RU/RU06.MDB");
    esperados.insert("README.md");
    for (const auto& pagina : nombres(Fuentes / "catalog/html")) esperados.insert("_html/" + pagina);
    for (const auto& fondo : nombres(Fuentes / "catalog/RU06/_WMF")) esperados.insert("_RU/_WMF/" + fondo);
    // The form-10T certificate's background (1001) with its module, the form-190 pages with theirs.
    for (const auto& fondo : nombres(Fuentes / "catalog/forms"))
        esperados.insert((fondo.starts_with("1001") ? "M10T/_WMF/" : "MODIMP/_WMF/") + fondo);
    return esperados;
}
const std::set<std::string> CarpetasInstaladas = {"Internet", "MODIMP", "MODIMP/_WMF", "M10T", "M10T/_WMF", "_RU",
                                                  "_RU/_WMF", "_html"};

TEST(Instalacion, TheFolderHoldsTheStrippedProgramsAndTheFilesTheyReadAndNothingElse) {
    Instalada instalada;
    std::set<std::string> ficheros, carpetas;
    recorrer(instalada.carpeta, ficheros, carpetas);
    EXPECT_EQ(ficheros, ficherosInstalados());
    EXPECT_EQ(carpetas, CarpetasInstaladas);

    for (const auto& f : ficheros) {
        const std::string nombre = fs::path(f).filename().string();
        for (const char* ajeno : {"test_", "bench_", "fuzz_", "puesto_telvo", "modulo_impresion_simulado",
                                  "catalog_build", "restaurar_copia"})
            EXPECT_FALSE(nombre.starts_with(ajeno)) << f;
    }
    for (const auto& programa : Programas) {
        SCOPED_TRACE(programa);
        const auto secciones = seccionesElf(instalada / programa);
        ASSERT_FALSE(secciones.empty()) << "an ELF program";
        for (const auto& seccion : secciones) EXPECT_FALSE(seccion.starts_with(".debug")) << seccion;
        EXPECT_NE(fs::status(instalada / programa).permissions() & fs::perms::owner_exec, fs::perms::none);
    }
    // The databases as the build made them, the other files as the sources hold them.
    for (const auto& base : {"DIVIVE06.MDB", "TELKAR06.MDB", "RERARI06.MDB", "TELVON06.MDB"})
        EXPECT_TRUE(contenido(instalada / base) == contenido(Construidos / base)) << base;
    EXPECT_TRUE(contenido(instalada / "_RU/RU06.MDB") == contenido(Construidos / "RU06.MDB"));
    EXPECT_TRUE(contenido(instalada / "README.md") == contenido(Fuentes / "README.md"));
    for (const auto& f : ficheros) {
        const fs::path ruta(f);
        fs::path fuente;
        if (ruta.parent_path() == "_html") fuente = Fuentes / "catalog/html";
        else if (ruta.parent_path() == "_RU/_WMF") fuente = Fuentes / "catalog/RU06/_WMF";
        else if (ruta.parent_path().filename() == "_WMF") fuente = Fuentes / "catalog/forms";
        if (!fuente.empty()) {
            EXPECT_TRUE(contenido(instalada / f) == contenido(fuente / ruta.filename())) << f;
        }
    }
}

TEST(Instalacion, TheMainProgramStartsFromTheInstalledFolderToItsMainWindow) {
    Instalada instalada;
    const std::string ini = (instalada / "TELVO_2006.INI").string();
    // The installation type is settled; the first-run question is a window of its own.
    ini::writeString(ini, "Instalacion", "PrimeraVez", "N");
    fs::create_directory(instalada.dir.path() / "windows");
    const std::string error = instalada.dir.file("error.txt");
    const int pid = e2e::lanzar("/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"", (instalada / "TELVO_2006").string(), error},
                                {"QT_QPA_PLATFORM=offscreen", "TELVO_WINDIR=" + instalada.dir.file("windows")});
    ASSERT_GT(pid, 0);
    const auto sigue = [&] { return ::waitpid(pid, nullptr, WNOHANG) == 0; };
    // The workstation's marker comes after every catalogue and database loaded; the main window
    // follows, and the program stays there.
    EXPECT_TRUE(e2e::esperarHasta([&] { return os::isHeld(instalada / "_Usuarios/Usuario_0001.TXT"); }))
        << contenido(error);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(sigue()) << contenido(error);
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    // VRX, started from the program's folder, archived the user database there.
    EXPECT_TRUE(fs::is_regular_file(instalada / "TELVO_2006.VRX"));
    EXPECT_EQ(contenido(error).find("Narvesko Foru Aldundia"), std::string::npos) << "no box: " << contenido(error);
}

// Printed documents of a print module's run go to `impresos` as PDF files, its temporary files
// below `tmp`.
void salidasEn(const fs::path& impresos, const fs::path& tmp) {
    fs::create_directories(impresos);
    fs::create_directories(tmp);
    setenv("TELVO_PRINT_DIR", impresos.c_str(), 1);
    setenv("TMPDIR", tmp.c_str(), 1);
}

// Every page of the document is printed on a form background.
void enFormulario(const fs::path& pdf) {
    std::set<int> conFondo;
    for (const auto& imagen : testing_support::pdfImages(pdf.string()))
        if (imagen.background) conFondo.insert(imagen.page);
    EXPECT_TRUE(conFondo.count(1)) << pdf;
}

TEST(Instalacion, TheForm190ModulePrintsAndWritesTheDisketteFileFromTheInstalledFolder) {
    Instalada instalada;
    const fs::path dir = instalada.dir.path() / "190";
    fs::create_directories(dir / "disco");
    const e2e::Datos190 datos((Construidos / "DIVIVE06.MDB").string());
    e2e::Declarante190 declarante;
    e2e::Datos190::escribir((dir / "QVDDAT.TXT").string(), datos.fichero({declarante}, nullptr));
    const std::string ini = e2e::parametros190(dir);
    salidasEn(dir / "impresos", dir / "tmp");

    const auto salida = e2e::ejecutar((instalada / "MODIMP/KQM19006").string(), {ini});
    EXPECT_EQ(salida.codigo, 0) << salida.error << contenido(dir / "QVDERR.TXT");
    const std::string disquete = contenido(dir / "disco/RT2006");
    EXPECT_EQ(disquete.substr(0, 1), "1") << "the declarant's record first";
    EXPECT_NE(disquete.find("\r\n2"), std::string::npos) << "then the recipient's";
    const fs::path pdf = dir / "impresos" / ("Modelo 190 " + declarante.nif + " - Ejemplar para la Administración.pdf");
    ASSERT_TRUE(fs::exists(pdf)) << ::testing::PrintToString(nombres(dir / "impresos"));
    enFormulario(pdf);
}

TEST(Instalacion, TheForm10TModulePrintsACertificateFromTheInstalledFolder) {
    Instalada instalada;
    const fs::path dir = instalada.dir.path() / "10T";
    fs::create_directories(dir);
    const e2e::Datos10T datos((Construidos / "TELKAR06.MDB").string());
    e2e::Datos190::escribir((dir / "DATOS.TXT").string(), datos.fichero({e2e::Certificado10T{}}));
    const std::string ini = (dir / "PARAM.INI").string();
    for (const auto& [clave, valor] : std::vector<std::pair<std::string, std::string>>{
             {"FICHERODATOS", (dir / "DATOS.TXT").string()},
             {"FICHEROERRORES", (dir / "ERRORES.TXT").string()},
             {"IDIOMA", "C"},
             {"COPIASADMINISTRACION", "1"}})
        UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
    salidasEn(dir / "impresos", dir / "tmp");

    const auto salida = e2e::ejecutar((instalada / "M10T/KQM10T06").string(), {ini});
    EXPECT_EQ(salida.codigo, 0) << salida.error << contenido(dir / "ERRORES.TXT");
    const fs::path pdf = dir / "impresos" / "Modelo 10T A13585625 87654321X.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << ::testing::PrintToString(nombres(dir / "impresos"));
    enFormulario(pdf);
}

TEST(Instalacion, InstallingAgainRenewsTheProgramsAndCatalogueAndKeepsTheDataOfTheFolder) {
    Instalada instalada;
    const std::vector<std::string> datos = {"RERARI06.MDB", "TELVON06.MDB", "_RU/RU06.MDB"};
    for (const auto& base : datos) std::ofstream(instalada / base, std::ios::binary) << "data of the account: " << base;
    std::ofstream(instalada / "DIVIVE06.MDB", std::ios::binary) << "an older catalogue";
    fs::remove(instalada / "MODIMP/KQM19006");

    instalada.instalar();
    for (const auto& base : datos) EXPECT_TRUE(contenido(instalada / base) == "data of the account: " + base) << base;
    EXPECT_TRUE(contenido(instalada / "DIVIVE06.MDB") == contenido(Construidos / "DIVIVE06.MDB"));
    EXPECT_TRUE(fs::is_regular_file(instalada / "MODIMP/KQM19006"));
}

// The account of the program folder (by default a second one beside the builder, root) has the
// folder's files and folders all its own.
void esperarDeLaCuenta(const fs::path& carpeta, uid_t cuenta = testing_support::CuentaA) {
    for (const auto& e : fs::recursive_directory_iterator(carpeta)) {
        struct stat datos {};
        ASSERT_EQ(::lstat(e.path().c_str(), &datos), 0) << e.path();
        EXPECT_EQ(datos.st_uid, cuenta) << e.path();
    }
}

// Runs the lines as the second account, in whose eyes the builder's source and build folders are
// folders of root that it can neither read nor write (the build lies in root's home).
e2e::Salida comoOtraCuenta(const std::string& lineas, const fs::path& casa) {
    const auto sinLeer = [](const fs::path& carpeta, const std::function<std::string()>& trabajo) {
        return testing_support::conSistemaDeFicheros(carpeta, 64, [&] {
            if (::chmod(carpeta.c_str(), 0700) != 0) return std::string();
            return trabajo();
        });
    };
    const auto comoCuenta = [&] {
        return testing_support::comoCuenta(testing_support::CuentaA, [&] {
            if (::access(TELVO_BUILD_DIR, R_OK) == 0 || ::access(TELVO_SOURCE_DIR, R_OK) == 0) return std::string();
            const auto salida = seguir(lineas, casa);
            return std::to_string(salida.codigo) + "\n" + salida.error;
        });
    };
    const fs::path construccion = TELVO_BUILD_DIR;
    const bool dentro = !construccion.lexically_relative(TELVO_SOURCE_DIR).string().starts_with("..");
    const std::string dicho = sinLeer(TELVO_SOURCE_DIR, [&] { return dentro ? comoCuenta() : sinLeer(construccion, comoCuenta); });
    e2e::Salida salida;
    if (const std::size_t fin = dicho.find('\n'); fin != std::string::npos) {
        salida.codigo = std::stoi(dicho.substr(0, fin));
        salida.error = dicho.substr(fin + 1);
    }
    return salida;
}

TEST(Instalacion, AnotherAccountInstallsAndRenewsItsFolderFromTheCopyTheBuilderPublishes) {
    testing_support::TempDir dir;
    ::chmod(dir.path().c_str(), 0711);
    const fs::path casa = dir.path() / "casa", carpeta = casa / "telvo", publicada = dir.path() / "publicada";
    fs::create_directory(casa);
    ASSERT_EQ(::chown(casa.c_str(), testing_support::CuentaA, testing_support::GrupoPuestos), 0);
    ::chmod(casa.c_str(), 0700);
    const auto lineas = lineasDeInstalacion(publicada);
    ASSERT_EQ(lineas.size(), 3u);
    // The builder's umask a hardened machine gives root.
    const auto publicar = [&] {
        const auto salida = seguir("umask 077\n" + lineas[1], dir.path());
        ASSERT_EQ(salida.codigo, 0) << salida.error;
    };
    const auto instalar = [&] {
        const auto salida = comoOtraCuenta(lineas[2], casa);
        ASSERT_EQ(salida.codigo, 0) << salida.error;
        std::set<std::string> ficheros, carpetas;
        recorrer(carpeta, ficheros, carpetas);
        EXPECT_EQ(ficheros, ficherosInstalados());
        EXPECT_EQ(carpetas, CarpetasInstaladas);
        esperarDeLaCuenta(carpeta);
        esperarPrivada(carpeta);
        for (const auto& programa : Programas)
            EXPECT_NE(fs::status(carpeta / programa).permissions() & fs::perms::owner_exec, fs::perms::none) << programa;
    };
    ASSERT_NO_FATAL_FAILURE(publicar());
    ASSERT_NO_FATAL_FAILURE(instalar());
    for (const auto& f : ficherosInstalados())
        EXPECT_TRUE(contenido(carpeta / f) == contenido(publicada / f)) << f;

    // The account's data, then a newer build published and installed over them.
    const std::vector<std::string> datos = {"RERARI06.MDB", "TELVON06.MDB", "_RU/RU06.MDB"};
    for (const auto& base : datos) std::ofstream(carpeta / base, std::ios::binary) << "data of the account: " << base;
    std::ofstream(carpeta / "MODIMP/KQM19006", std::ios::binary) << "an older program";
    std::ofstream(carpeta / "DIVIVE06.MDB", std::ios::binary) << "an older catalogue";
    ASSERT_NO_FATAL_FAILURE(publicar());
    ASSERT_NO_FATAL_FAILURE(instalar());
    for (const auto& base : datos) EXPECT_TRUE(contenido(carpeta / base) == "data of the account: " + base) << base;
    for (const char* renovado : {"MODIMP/KQM19006", "DIVIVE06.MDB"})
        EXPECT_TRUE(contenido(carpeta / renovado) == contenido(publicada / renovado)) << renovado;
}

// The lines of the README before it made program folders their account's alone: under the usual
// umask they left the folder and its databases readable by every account.
const std::string LineaAnteriorDelConstructor = "cmake --install build --prefix ~/telvo --strip\n";
const std::string LineasAnterioresDeLaCuenta =
    "mkdir -p ~/telvo\n"
    "tar -C /opt/telvo-2006 -cf - --exclude=./RERARI06.MDB --exclude=./TELVON06.MDB --exclude=./_RU/RU06.MDB . | "
    "tar -C ~/telvo -xf -\n"
    "tar -C /opt/telvo-2006 -cf - RERARI06.MDB TELVON06.MDB _RU/RU06.MDB | tar -C ~/telvo -xf - --skip-old-files\n";

// What the programs write into a program folder of a local installation: the user data, the
// record locks, the letters and the archive of copies of the user data.
const std::vector<std::string> DatosDeLaCuenta = {"RERARI06.MDB", "TELVON06.MDB", "_RU/RU06.MDB", "TELVO_2006.VRX"};

// What another account of the machine, of the office's group, can open of the folder: the
// folder itself and each of the data.
std::string abiertoPorOtraCuenta(const fs::path& carpeta) {
    return testing_support::comoCuenta(testing_support::CuentaB, [&] {
        std::string abierto = "opened:";
        if (DIR* d = ::opendir(carpeta.c_str())) {
            ::closedir(d);
            abierto += " the folder";
        }
        for (const auto& dato : DatosDeLaCuenta)
            if (const int fd = ::open((carpeta / dato).c_str(), O_RDONLY); fd >= 0) {
                ::close(fd);
                abierto += " " + dato;
            }
        return abierto;
    });
}

TEST(Instalacion, RenewingAFolderTheEarlierLinesLeftOpenClosesItAndItsDataToEveryOtherAccount) {
    struct Caso {
        const char* quien;
        uid_t cuenta;
        std::string anteriores;
        int bloque;  // of the README's lines that renew the folder
    };
    for (const Caso& caso : {Caso{"the builder", 0, LineaAnteriorDelConstructor, 0},
                             Caso{"another account", testing_support::CuentaA, LineasAnterioresDeLaCuenta, 2}}) {
        SCOPED_TRACE(caso.quien);
        // A traversable home, as servers and older releases make them.
        testing_support::TempDir dir;
        ::chmod(dir.path().c_str(), 0711);
        const fs::path casa = dir.path() / "casa", carpeta = casa / "telvo", publicada = dir.path() / "publicada";
        fs::create_directory(casa);
        ASSERT_EQ(::chown(casa.c_str(), caso.cuenta, testing_support::GrupoPuestos), 0);
        ::chmod(casa.c_str(), 0711);
        const auto ejecutar = [&](const std::string& lineas) {
            const auto salida = caso.cuenta == 0 ? seguir(lineas, casa) : comoOtraCuenta(lineas, casa);
            ASSERT_EQ(salida.codigo, 0) << salida.error;
        };
        const auto lineas = lineasDeInstalacion(publicada);
        ASSERT_EQ(lineas.size(), 3u);
        const auto publicacion = seguir(lineas[1], dir.path());
        ASSERT_EQ(publicacion.codigo, 0) << publicacion.error;

        // Installed by the earlier lines and used for a season.
        ASSERT_NO_FATAL_FAILURE(ejecutar("umask 022\n" + enEstaMaquina(caso.anteriores, publicada)));
        for (const auto& dato : DatosDeLaCuenta) {
            const fs::path fichero = carpeta / dato;
            std::ofstream(fichero, std::ios::binary) << "data of the account: " << dato;
            ASSERT_EQ(::chown(fichero.c_str(), caso.cuenta, testing_support::GrupoPuestos), 0);
            ::chmod(fichero.c_str(), 0644);
        }
        ASSERT_EQ(abiertoPorOtraCuenta(carpeta), "opened: the folder RERARI06.MDB TELVON06.MDB _RU/RU06.MDB TELVO_2006.VRX");

        ASSERT_NO_FATAL_FAILURE(ejecutar(lineas[caso.bloque]));
        EXPECT_EQ(abiertoPorOtraCuenta(carpeta), "opened:");
        esperarPrivada(carpeta);
        for (const auto& dato : DatosDeLaCuenta) {
            EXPECT_TRUE(contenido(carpeta / dato) == "data of the account: " + dato) << dato;
            esperarPrivada(carpeta / dato);
        }
        EXPECT_TRUE(contenido(carpeta / "DIVIVE06.MDB") == contenido(publicada / "DIVIVE06.MDB"));
        esperarDeLaCuenta(carpeta, caso.cuenta);
        for (const auto& programa : Programas)
            EXPECT_NE(fs::status(carpeta / programa).permissions() & fs::perms::owner_exec, fs::perms::none) << programa;
    }
}

}  // namespace
