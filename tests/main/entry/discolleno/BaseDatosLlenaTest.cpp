// The user database on a full disk: every write of its folder fails with ENOSPC. Each box that
// tells the engine's full disk names the database's folder, what was stored stays whole, and
// the same save goes through once there is room again.
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <memory>

#include "EntornoPantallas.h"
#include "main/entry/F_PERCEPTOR.h"
#include "main/filing/clsImportador.h"
#include "main/model/clsDeclaracion.h"
#include "support/discolleno/CarpetaLlena.h"
#include "tools/backup/ClsConversionBD.h"

using namespace entrada_test;

namespace {

namespace fs = std::filesystem;
using testing_support::CarpetaLlena;

std::string integridad(const std::string& ruta) {
    return db::Database::open(ruta, db::OpenMode::ReadOnly)->openRecordset("PRAGMA integrity_check")->field(0).text();
}

// Each save helper does one complete save with a form, importer or converter of its own, so it can
// run twice with the same data: first on the full disk, then with room. The constructor loads the
// declarant and the declaration while writing still works.
class BaseDatosLlena : public EntornoPantallas {
protected:
    BaseDatosLlena() {
        m.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B64717838', 'ASESORIA FISCAL SL')");
        m.base().execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO) VALUES "
                         "('PRESENTADOR', 'B64717838', 'ANA LOPEZ')");
        declarante = crearDeclarante("12345678Z", "EMPRESA UNO");
        clsDeclaracion(*m.s).booBAS_MEM(declaracion, declarante);
    }

    void guardarDeclarante() {
        F_RETENEDOR f(*p);
        f.show();
        f.activateWindow();
        testing_support::processEvents(20);
        rellenarDeclarante(f, "87654321X");
        // The click runs the save within this call, and a box it raises is met by the scripted
        // dialogs, so the test needs no user to go on.
        f.cmd[0]->click();
        testing_support::processEvents();
    }
    void guardarPerceptor() {
        F_PERCEPTOR f(*p);
        ValoresObjeto v;
        clsPerceptor(*m.s).booNUEVO(v);
        f.booAlta = true;
        // Copies go into the form, so declarante and declaracion stay whole for the second run.
        f.Datos.add(ValoresObjeto(declarante), "RETENEDOR");
        f.Datos.add(ValoresObjeto(declaracion), "DEC_190");
        f.Datos.add(std::move(v), "PERCEPTOR");
        f.show();
        f.activateWindow();
        testing_support::processEvents(20);
        escribir(f, 0, "22222222J");
        escribir(f, 1, "PEREZ GARCIA, JUAN");
        escribir(f, 4, "VIZ");
        escribir(f, 5, "A");
        escribir(f, 8, "1000");
        escribir(f, 9, "150");
        escribir(f, 15, "60");
        f.cmd[0]->click();
        testing_support::processEvents();
    }
    // A declarant record of an import, stored by the import callback.
    void importarDeclarante() {
        clsImportador importador(ServiciosPresentacion{*m.s, *m.catalogo.Dtb()});
        auto valores = std::make_shared<MAC>();
        for (const auto& [clave, valor] : {std::pair{"K_103", "A48265169"}, {"K_105", "BEBIDAS DEL SUR SA"},
                                           {"K_108", "JON ETXEBARRIA"}, {"K_817", "48"}, {"K_818", "48014"}})
            valores->add(valor, clave);
        DatosRegistro datos;
        datos.add(valores, "RETENEDOR");
        bool siguiente = false;
        vb::Collection<std::string> errores;
        importador.booImportar(datos, "RETENEDOR", siguiente, false, true, errores);
    }
    // The restore's transfer of an earlier version's rows into the current database `destino`.
    void transferir(const std::string& origen, const std::string& destino) {
        copia::ClsConversionBD conversor;
        for (const char* t : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "M10T", "MARCAS_IMPORTACION"})
            conversor.booAgregarTabla(t, true);
        conversor.booAgregarTabla("T_DESTINOS", false);
        conversor.booAgregarTabla("T_VERSION", false);
        conversor.booTranspasarDatos(origen, destino);
    }

    ValoresObjeto declarante, declaracion;
};

TEST_F(BaseDatosLlena, EachBoxOfTheFullDiskNamesTheDatabasesFolderAndTheSameSaveGoesOnceThereIsRoom) {
    // The restore's databases in a folder of their own: the destination is replaced by a working
    // copy made beside it, which the full disk leaves room for.
    testing_support::TempDir restauracion;
    const std::string origen = restauracion.file("origen.MDB"), destino = restauracion.file("RERARI06.MDB");
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", origen);
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", destino);
    {
        auto o = db::Database::open(origen);
        // Both files start as copies of the same database. Version 0 and the person 11111111H are
        // put in the origin only, so counting that NIF in the destination tells whether the
        // transfer arrived.
        o->execute("UPDATE T_VERSION SET NUMERO = 0");
        o->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ANTERIOR')");
    }
    // Opens the file anew at each call: the transfer replaces the destination, and a connection
    // kept from before could still show the old file.
    auto personas = [](const std::string& ruta) {
        return db::Database::open(ruta, db::OpenMode::ReadOnly)
            ->openRecordset("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '11111111H'")
            ->field(0)
            .text();
    };

    struct Caso {
        const char* nombre;
        std::string base;  // the database written
        const char* titulo;
        // With 0 the folder takes nothing more. The transfer gets the destination's size, measured
        // when the table of cases is built: the working copy uses it up and further growth fails.
        long long libres;  // the bytes its folder still takes
        std::function<void()> guardar;
        std::function<std::string()> guardado;  // what the save leaves in the database
    };
    // The lambdas refer to the fixture and to origen and destino, so they must run while this test
    // body does.
    const Caso casos[] = {
        {"the declarant's screen", m.rutaDatos, "Error de grabación en Base de Datos ", 0,
         [&] { guardarDeclarante(); }, [&] { return sql("SELECT COUNT(*) FROM RETENEDOR WHERE NIF = '87654321X'"); }},
        {"the recipient's screen", m.rutaDatos, "Error de grabación en Base de Datos ", 0,
         [&] { guardarPerceptor(); }, [&] { return sql("SELECT COUNT(*) FROM PERCEPTOR WHERE NIF = '22222222J'"); }},
        {"the import", m.rutaDatos, "Error de grabación en Base de Datos ", 0, [&] { importarDeclarante(); },
         [&] { return sql("SELECT COUNT(*) FROM RETENEDOR WHERE NIF = 'A48265169'"); }},
        {"the restore's transfer", destino, "Copia Registro de Tablas",
         static_cast<long long>(fs::file_size(destino)), [&] { transferir(origen, destino); },
         [&] { return personas(destino); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // canonical resolves links and relative parts and needs the file to exist; the box is
        // expected to show this resolved path.
        const fs::path carpeta = fs::canonical(caso.base).parent_path();
        // Without this 0 at the start, the final 1 could come from something stored earlier.
        ASSERT_EQ(caso.guardado(), "0");
        dialogos->expectMessage("Disco lleno: " + carpeta.string()).titled(caso.titulo);
        {
            // The inner braces end the shortage: the folder has room again once llena goes out of
            // scope, before the checks and the second save.
            CarpetaLlena llena(carpeta, caso.libres);
            caso.guardar();
        }
        // Nothing unused means that the expected box did appear.
        EXPECT_TRUE(dialogos->unused().empty());
        EXPECT_EQ(integridad(caso.base), "ok");
        EXPECT_EQ(caso.guardado(), "0");
        // No box is scripted for this run. A count of 1, not 2, also shows that the failed attempt
        // left no row behind.
        caso.guardar();
        EXPECT_EQ(caso.guardado(), "1");
    }
}

}  // namespace
