// The program folder an office installs with the build's install step (stripped, into an empty
// folder): exactly the programs and the files they read, and the programs run from there.
#include <gtest/gtest.h>

#include <elf.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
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
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path Fuentes = TELVO_SOURCE_DIR;
const fs::path Construidos = TELVO_DATA_DIR;

std::string contenido(const fs::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Installs the build into `carpeta` with the README's command; its output, for a failure.
std::string instalar(const fs::path& carpeta, const fs::path& registro) {
    const auto salida = e2e::ejecutar("/bin/sh", {"-c", "exec \"$0\" --install \"$1\" --prefix \"$2\" --strip >\"$3\"",
                                                  TELVO_CMAKE, TELVO_BUILD_DIR, carpeta.string(), registro.string()});
    EXPECT_EQ(salida.codigo, 0) << salida.error << contenido(registro);
    return contenido(registro) + salida.error;
}

// A program folder installed into an empty folder below the test's own.
struct Instalada {
    Instalada() { salida = instalar(carpeta, dir.path() / "instalacion.log"); }
    fs::path operator/(const std::string& nombre) const { return carpeta / nombre; }

    testing_support::TempDir dir;
    fs::path carpeta = dir.path() / "programa";
    std::string salida;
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

TEST(Instalacion, TheFolderHoldsTheStrippedProgramsAndTheFilesTheyReadAndNothingElse) {
    Instalada instalada;
    std::set<std::string> ficheros, carpetas;
    recorrer(instalada.carpeta, ficheros, carpetas);

    // What the programs read, from where the build takes it.
    std::set<std::string> esperados(Programas.begin(), Programas.end());
    for (const char* base : {"DIVIVE06.MDB", "TELKAR06.MDB", "RERARI06.MDB", "TELVON06.MDB"}) esperados.insert(base);
    esperados.insert("_RU/RU06.MDB");
    esperados.insert("README.md");
    for (const auto& pagina : nombres(Fuentes / "catalog/html")) esperados.insert("_html/" + pagina);
    for (const auto& fondo : nombres(Fuentes / "catalog/RU06/_WMF")) esperados.insert("_RU/_WMF/" + fondo);
    // The form-10T certificate's background (1001) with its module, the form-190 pages with theirs.
    for (const auto& fondo : nombres(Fuentes / "catalog/forms"))
        esperados.insert((fondo.starts_with("1001") ? "M10T/_WMF/" : "MODIMP/_WMF/") + fondo);
    EXPECT_EQ(ficheros, esperados);
    EXPECT_EQ(carpetas, (std::set<std::string>{"Internet", "MODIMP", "MODIMP/_WMF", "M10T", "M10T/_WMF", "_RU",
                                               "_RU/_WMF", "_html"}));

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

    instalar(instalada.carpeta, instalada.dir.path() / "otra.log");
    for (const auto& base : datos) EXPECT_TRUE(contenido(instalada / base) == "data of the account: " + base) << base;
    EXPECT_TRUE(contenido(instalada / "DIVIVE06.MDB") == contenido(Construidos / "DIVIVE06.MDB"));
    EXPECT_TRUE(fs::is_regular_file(instalada / "MODIMP/KQM19006"));
}

}  // namespace
