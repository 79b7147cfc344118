// Backups with the temporary folder or the archive's folder on a nearly full disk: once the room
// left there is written, every write below that folder fails with ENOSPC (EIO for a disk that
// fails). Each step that meets the full disk says so with the folder, a failing disk stays an
// I/O error, the save fails, and neither the database nor the archive it was to replace is
// touched.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "outside/wrappers/clsCompresorPkware.h"
#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFiles.h"
#include "support/FileChecks.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/discolleno/CarpetaLlena.h"
#include "tools/backup/VentanasPrueba.h"
#include "tools/backup/clsGestorCopiaSeguridad.h"

namespace {

namespace fs = std::filesystem;

enum class Llena { Temporal, Destino };

struct Caso {
    const char* nombre;
    Llena carpeta;
    // The room left, from the size of the database's compressed form.
    long long (*sitio)(long long comprimido);
    const char* titulo;
    // The fixed text the cause follows, if any.
    const char* texto;
    int error = ENOSPC;
};

const Caso Casos[] = {
    {"temporal sin sitio", Llena::Temporal, [](long long) { return 0LL; }, "QVD",
     "No se ha podido comprimir el fichero\r\n"},
    {"temporal con sitio para el comprimido", Llena::Temporal, [](long long c) { return c + c / 2; },
     "Agregar fichero binario", ""},
    {"temporal con sitio para el cuerpo", Llena::Temporal, [](long long c) { return 2 * c + c / 2; },
     "Recomponer ficheros", ""},
    {"temporal con sitio para el miembro cortado", Llena::Temporal, [](long long c) { return 3 * c + 1000; },
     "booComprobarArchivo", ""},
    // A disk that fails is no full disk.
    {"temporal que falla", Llena::Temporal, [](long long c) { return c + c / 2; }, "Agregar fichero binario", "",
     EIO},
    {"destino sin sitio", Llena::Destino, [](long long) { return 0LL; }, "Crear fichero", ""},
    {"destino con sitio para la cabecera", Llena::Destino, [](long long c) { return 185 + c / 2; },
     "Concatenar Ficheros", ""},
};

std::string integridad(const fs::path& base) {
    auto b = db::Database::open(base.string(), db::OpenMode::ReadOnly);
    return b->openRecordset("PRAGMA integrity_check")->field(0).text();
}

class CopiaDiscoLleno : public ::testing::Test {
protected:
    CopiaDiscoLleno() {
        setenv("TMPDIR", temporal.path().c_str(), 1);
        fs::create_directories(trabajo);
        fs::create_directories(copias);
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", base);
        poner("ANTERIOR");
    }
    ~CopiaDiscoLleno() override {
        antes.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", antes.c_str(), 1);
    }

    void poner(const std::string& nombre) {
        auto b = db::Database::open(base.string(), db::OpenMode::Shared);
        b->execute("DELETE * FROM PERSONAS");
        b->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', " + db::quoteText(nombre) + ")");
    }
    std::unique_ptr<copia::clsGestorCopiaSeguridad> gestor() {
        auto g = std::make_unique<copia::clsGestorCopiaSeguridad>(ventanas);
        g->strClave = "PDA_190_2006";
        g->strModelo = "190";
        g->intEjercicio = 2006;
        g->strCarpetaTrabajo = trabajo.string();
        g->booAgregarFichero("", "RERARI06.MDB");
        return g;
    }

    testing_support::TempDir dir, temporal;
    std::string antes = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    testing_support::ScopedScriptedDialogs cuadros;
    fs::path trabajo = dir.path() / "Trabajo";
    fs::path base = trabajo / "RERARI06.MDB";
    fs::path copias = dir.path() / "Copias";
    fs::path archivo = copias / "copia.QVD";
    std::shared_ptr<copia_test::VentanasPrueba> ventanas = std::make_shared<copia_test::VentanasPrueba>();
};

TEST_F(CopiaDiscoLleno, EachStepThatMeetsTheFullDiskNamesItsFolderAndTheSaveFailsLeavingTheDataAndThePreviousArchive) {
    ventanas->guardar = archivo.string();
    {
        std::string fichero;
        bool cancelado = true;
        ASSERT_TRUE(gestor()->booSalvar(fichero, cancelado));
    }
    const std::string anterior = os::readFile(archivo);
    poner("NUEVO");
    const std::string datos = os::readFile(base);
    const long long comprimido = static_cast<long long>(
        wrappers::clsCompresorPkware()
            .PKWCompress(std::span(reinterpret_cast<const std::uint8_t*>(datos.data()), datos.size()))
            .size());
    const std::string carpetaTemporal = os::temporaryFilesFolder().string();
    // Every box is told back below; the overwrite question is answered Yes, its default.
    cuadros->expectMessage("").anyTimes();
    const std::string pregunta = "Administración Tributaria: El Fichero ya existe ¿Desea sobreescribirlo?";

    for (const Caso& caso : Casos) {
        SCOPED_TRACE(caso.nombre);
        const std::string llena = caso.carpeta == Llena::Temporal ? carpetaTemporal : copias.string();
        const std::size_t vistos = cuadros->messages().size();
        auto g = gestor();
        std::string fichero;
        bool cancelado = true;
        bool hecho = true;
        {
            const testing_support::CarpetaLlena lleno(llena, caso.sitio(comprimido), caso.error);
            hecho = g->booSalvar(fichero, cancelado);
        }

        EXPECT_FALSE(hecho);
        EXPECT_FALSE(cancelado);
        std::vector<std::string> cajas;
        for (std::size_t i = vistos; i < cuadros->messages().size(); ++i)
            cajas.push_back(cuadros->messages()[i].title + ": " + cuadros->messages()[i].prompt);
        const std::string causa =
            (caso.error == ENOSPC ? "Disco lleno: " : "Error de E/S en el dispositivo: ") + llena;
        EXPECT_EQ(cajas, (std::vector<std::string>{pregunta, std::string(caso.titulo) + ": " + caso.texto + causa}));
        // What the caller's message names.
        EXPECT_EQ(fichero, archivo.string());
        EXPECT_EQ(g->strCausaFallo, causa);
        EXPECT_TRUE(os::readFile(archivo) == anterior) << "the previous archive is replaced";
        EXPECT_EQ(testing_support::namesIn(copias), std::set<std::string>{"copia.QVD"});
        EXPECT_TRUE(os::readFile(base) == datos) << "the database is changed";
        EXPECT_EQ(integridad(base), "ok");
    }
    // With room again, the same save goes through.
    std::string fichero;
    bool cancelado = true;
    EXPECT_TRUE(gestor()->booSalvar(fichero, cancelado));
    EXPECT_TRUE(os::readFile(archivo) != anterior);
}

}  // namespace
