/*
 * Builds a real catalogue file for each test and loads the managers from it, so the tests go
 * through the same tables and loading code as the screens. A derived fixture or a test calls
 * cargar with rows for formats, interfaces and captions, and may override masTablas to add tables
 * of its own. The structs mirror the table columns as text, and the insert statements rely on that
 * order. The object manager is loaded through the handle that wrote the file, the screen manager
 * through almacen once that handle is gone.
 */
#pragma once
// A catalogue database in a temporary folder with the screen tables of the form-190
// catalogue, a small object catalogue and the rows a test gives; the screen manager and the
// object manager loaded from it.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/ObjetosFixture.h"
#include "data/objects/clsgestorObjetos.h"
#include "platform/db/Database.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

namespace pantallas_test {

// Everything is text, and a field left out of an initialiser stays empty. The INSERT in cargar
// names no columns, so its values must follow the column order of the table.
struct Formato {
    std::string nombre, generico, miles, signo, longitud, decimales, cerosIzq, cerosDer, mayusculas, mostrarCero,
        puntoComa, cualquier, alfabeticos, digitos, espacios, otros, prohibidos;
};
// indice goes into the SQL without quotes, so it must hold a number; -1 marks a control that is
// not part of an array.
struct Interfaz {
    std::string pantalla, objeto, propiedad, control, indice, tipo, formato, alineacion;
};
struct Definicion {
    std::string pantalla, control, indice, desCas, desEus, tipo;
};

inline std::string q(const std::string& s) { return db::quoteText(s); }
// For numeric columns: an empty text becomes NULL and anything else is pasted in as it is, so it
// has to be a valid SQL number.
inline std::string n(const std::string& s) { return s.empty() ? "NULL" : s; }

class Pantallas : public ::testing::Test {
protected:
    // Runs before SetUp and the test body, so a test can create widgets straight away.
    Pantallas() { testing_support::qtApplication(); }

    // The screen tables as the catalogue builds them.
    void crearTablas(db::Database& base) {
        std::ifstream f(std::string(TELVO_SOURCE_DIR) + "/catalog/shared/screens.sql");
        std::stringstream ss;
        ss << f.rdbuf();
        std::string ddl, linea;
        std::istringstream lineas(ss.str());
        // Comment lines are dropped before the script is cut at semicolons, so a semicolon inside
        // one does no harm. Only lines with the dashes in the first column are recognised.
        while (std::getline(lineas, linea))
            if (linea.rfind("--", 0) != 0) ddl += linea + "\n";
        std::size_t desde = 0, fin;
        // Takes one statement at a time, without its semicolon: in "A;B;" fin is 1 and A runs,
        // then desde is 2, fin is 3 and B runs. Text after the last semicolon is not executed, and
        // a semicolon inside a literal would split its statement.
        while ((fin = ddl.find(';', desde)) != std::string::npos) {
            base.execute(ddl.substr(desde, fin - desde));
            desde = fin + 1;
        }
    }

    // esperado is the result the screen manager's load should give, so a test can also load a
    // catalogue that must be rejected. The ASSERT checks only leave this method; when it is called
    // from SetUp, GoogleTest then skips the test body.
    void cargar(const std::vector<Formato>& formatos, const std::vector<Interfaz>& interfaces,
                const std::vector<Definicion>& definiciones, bool esperado = true) {
        const std::string ruta = dir.file("cat.db");
        {
            // The handle lives only in this block, so it is released before almacen opens the same
            // file.
            auto base = db::Database::create(ruta);
            fixture::crearTablaObjetos(*base, objetos());
            crearTablas(*base);
            for (const Formato& f : formatos)
                base->execute("INSERT INTO INTERFACES_PAN_FORMATOS VALUES (" + q(f.nombre) + "," + q(f.generico) + "," +
                              q(f.miles) + "," + q(f.signo) + "," + n(f.longitud) + "," + n(f.decimales) + "," +
                              q(f.cerosIzq) + "," + q(f.cerosDer) + "," + q(f.mayusculas) + "," + q(f.mostrarCero) +
                              "," + q(f.puntoComa) + "," + q(f.cualquier) + "," + q(f.alfabeticos) + "," +
                              q(f.digitos) + "," + q(f.espacios) + "," + q(f.otros) + "," + q(f.prohibidos) + ")");
            for (const Interfaz& i : interfaces)
                base->execute("INSERT INTO INTERFACES_PAN VALUES (" + q(i.pantalla) + "," + q(i.objeto) + "," +
                              q(i.propiedad) + "," + q(i.control) + "," + i.indice + "," + q(i.tipo) + "," +
                              q(i.formato) + "," + q(i.alineacion) + ")");
            for (const Definicion& d : definiciones)
                base->execute("INSERT INTO DEFINICIONES_PAN VALUES (" + q(d.pantalla) + "," + q(d.control) + "," +
                              d.indice + "," + q(d.desCas) + "," + q(d.desEus) + "," + q(d.tipo) + ")");
            // Comes after the common tables and before either manager loads, so the tables a test
            // adds are in place when the catalogue is read.
            masTablas(*base);
            ASSERT_TRUE(objetosGestor.booCargarGestorObjetos(*base, "OBJETOS"));
        }
        ASSERT_TRUE(almacen.booConectar(ruta, false, true));
        EXPECT_EQ(gestor.booCargarGestorPantallas(almacen), esperado);
    }

    // Further catalogue tables of a test.
    virtual void masTablas(db::Database&) {}

    // Object PRUEBA: one property of every memory type and screen kind.
    static std::vector<fixture::Propiedad> objetos() {
        using fixture::Propiedad;
        // orden starts again at 1 for each object. ITEM reuses names of PRUEBA with other sizes,
        // NOMBRE having 30 characters against 20, so a property is identified by its object as
        // well as its name. Designated initialisers must keep the order in which the struct
        // declares its fields.
        return {
            {.objeto = "PRUEBA", .orden = 1, .campo = "NIF", .num = "9", .desCas = "NIF", .desEus = "IFZ"},
            {.objeto = "PRUEBA", .orden = 2, .campo = "NOMBRE", .num = "20", .desCas = "Nombre", .desEus = "Izena"},
            {.objeto = "PRUEBA", .orden = 3, .campo = "FECHA", .tipoDato = "FECHA", .num = "10"},
            {.objeto = "PRUEBA", .orden = 4, .campo = "HORA", .num = "8"},
            {.objeto = "PRUEBA", .orden = 5, .campo = "IMPORTE", .tipo = "CUR", .tipoDato = "IMPORTE", .num = "12",
             .decimales = "2", .desCas = "Importe", .desEus = "Zenbatekoa"},
            {.objeto = "PRUEBA", .orden = 6, .campo = "NUMERO", .tipo = "LNG", .tipoDato = "ENTERO", .num = "7"},
            {.objeto = "PRUEBA", .orden = 7, .campo = "CLAVE", .num = "2"},
            {.objeto = "PRUEBA", .orden = 8, .campo = "MARCA", .tipo = "BOO", .tipoDato = "LOGICO", .num = "1"},
            {.objeto = "PRUEBA", .orden = 9, .campo = "OPCION_A", .tipo = "BOO", .tipoDato = "LOGICO", .num = "1"},
            {.objeto = "PRUEBA", .orden = 10, .campo = "OPCION_B", .tipo = "BOO", .tipoDato = "LOGICO", .num = "1"},
            {.objeto = "PRUEBA", .orden = 11, .campo = "PROVINCIA", .tipo = "LNG", .tipoDato = "ENTERO", .num = "2"},
            {.objeto = "PRUEBA", .orden = 12, .campo = "SINO", .num = "1"},
            {.objeto = "PRUEBA", .orden = 13, .campo = "ETIQUETA", .num = "30"},
            {.objeto = "ITEM", .orden = 1, .campo = "NIF", .num = "9", .desCas = "NIF", .desEus = "IFZ"},
            {.objeto = "ITEM", .orden = 2, .campo = "NOMBRE", .num = "30", .desCas = "Nombre", .desEus = "Izena"},
            {.objeto = "ITEM", .orden = 3, .campo = "IMPORTE", .tipo = "CUR", .tipoDato = "IMPORTE", .num = "10",
             .decimales = "2", .desCas = "Importe", .desEus = "Zenbatekoa"},
        };
    }

    // The formats of the catalogue's screens.
    static std::vector<Formato> formatosBase() {
        // Only what a format sets is written: the flags left out are stored as empty texts, and
        // longitud and decimales as NULL. IMPORTE and IMPORTE_SIGNO share the generic name and
        // differ in allowing a sign and showing zero.
        return {
            {.nombre = "FECHA", .generico = "FECHA"},
            {.nombre = "HORA", .generico = "HORA"},
            {.nombre = "IMPORTE", .generico = "IMPORTE", .miles = "S", .signo = "N", .puntoComa = "S"},
            {.nombre = "IMPORTE_SIGNO", .generico = "IMPORTE", .miles = "S", .signo = "S", .mostrarCero = "S",
             .puntoComa = "S"},
            {.nombre = "NUMERO", .generico = "NUMERO", .miles = "S", .signo = "S"},
            {.nombre = "CODIGO2", .generico = "CODIGO", .longitud = "2", .cerosIzq = "S"},
            {.nombre = "TEXTO_MAY", .generico = "TEXTO", .mayusculas = "S", .cualquier = "S"},
        };
    }

    // Declared first and so destroyed last: the folder outlives almacen and the managers, and also
    // the members of derived fixtures.
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    clsInterfazAlmacDAO36 almacen;
    clsgestorObjetos objetosGestor;
    clsGestorPantallas gestor;
};

}  // namespace pantallas_test
