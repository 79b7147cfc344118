// The viewer manager: its settings check, the record-type catalogue and the identification
// of records.
#include <gtest/gtest.h>

#include "VisorPrueba.h"
#include "common/UTL_FIC.h"
#include "platform/db/Database.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "tools/viewer/ClsGestorTipos.h"
#include "tools/viewer/UTL_FIC.h"

using namespace visor_prueba;

// Both cases name a database that does not exist, yet the first expects the message about the
// masks: the masks are checked first, and a mask of blanks counts as none. In the second case one
// mask is enough, so the check moves on to the database.
TEST(Visor, SettingsThatCannotWorkFailBeforeTheCatalogueOpens) {
    struct Caso {
        std::string disquete, internet, bdl, mensaje;
    };
    const std::vector<Caso> casos = {
        {" ", "", "/no/existe.mdb", "Debe consignar al menos una de las máscaras."},
        {"", "*.190", "/no/existe.mdb", "Falta (o no existe) la base de datos de lectura.'/no/existe.mdb'"},
    };
    for (const Caso& caso : casos) {
        testing_support::ScopedScriptedDialogs dialogos;
        dialogos->expectMessage(caso.mensaje);
        clsVisor visor;
        visor.strMascaraFicDisquete = caso.disquete;
        visor.strMascaraFicInternet = caso.internet;
        visor.strBDL = caso.bdl;
        EXPECT_FALSE(visor.booInicializar()) << caso.mensaje;
        // Exactly one message: the first setting that fails ends the initialisation.
        ASSERT_EQ(dialogos->messages().size(), 1u);
        EXPECT_EQ(dialogos->messages()[0].prompt, caso.mensaje);
        EXPECT_EQ(dialogos->messages()[0].title, "QVD");
    }
    // The default size of a new viewer; Entorno sets another, so it is checked on a fresh object.
    EXPECT_EQ(clsVisor().lngTamaño, 7);
}

TEST(Visor, TheCatalogueTakesParentsLanguageAndExclusiveMarkAndRefusesARepeatedType) {
    testing_support::TempDir carpeta;
    auto base = db::Database::create(carpeta.file("tipos.mdb"));
    // The table's name is the manager's strNombre, here PRUEBA, followed by _REGISTROS_TRATABLES.
    base->execute(
        "CREATE TABLE PRUEBA_REGISTROS_TRATABLES (TIPO_REG TEXT, PADRE_COLECTIVA TEXT, PADRE_INDIVIDUAL TEXT,"
        " EXCLUSIVO_COLECTIVAS TEXT, CAMPO_CONTENIDO TEXT, DES_CAS TEXT, DES_EUS TEXT, OTRA TEXT)");
    // The rows carry the edge cases: a mark in lower case with blanks around it, a type that is
    // its own parent, and a parent that is NULL.
    base->execute(
        "INSERT INTO PRUEBA_REGISTROS_TRATABLES VALUES ('A', 'RAIZ', 'A', ' s ', 'NOMBRE', 'Cas A', 'Eus A', 'x'),"
        " ('b', 'A', NULL, 'N', 'NIF', 'Cas b', 'Eus b', NULL)");
    // Only C gives the Spanish description. Any other code tried here, even the unknown X, gives
    // the Basque one.
    for (const auto& [idioma, descripcion] :
         std::vector<std::pair<std::string, std::string>>{{"C", "Cas A"}, {"E", "Eus A"}, {"X", "Eus A"}}) {
        testing_support::ScopedScriptedDialogs dialogos;
        ClsGestorTipos tipos;
        tipos.strNombre = "PRUEBA";
        tipos.strIdioma = idioma;
        ASSERT_TRUE(tipos.booCargar(*base));
        EXPECT_EQ(tipos.strObtenerDescripcion("A"), descripcion);
        // The mark ' s ' counts as yes, so it is trimmed and compared without regard to case.
        EXPECT_TRUE(tipos.booExclusivoColectivas("A"));
        EXPECT_FALSE(tipos.booExclusivoColectivas("b"));
        EXPECT_EQ(tipos.strObtenerTipoPadre("A"), "RAIZ");  // collective when created
        // The flag is consulted at each query, so the same loaded catalogue changes from the
        // collective parent to the individual one without loading again.
        tipos.booFicheroColectivo = false;
        // A type that names itself as parent is a root and gives an empty text, the same as the
        // NULL of the next line. Without this the search for a parent would look for the record's
        // own type.
        EXPECT_EQ(tipos.strObtenerTipoPadre("A"), "");  // its own type
        EXPECT_EQ(tipos.strObtenerTipoPadre("b"), "");
        EXPECT_EQ(tipos.strObtenerCampoContenido("b"), "NIF");
    }
    testing_support::ScopedScriptedDialogs dialogos;
    // Three messages in all: one for each of the two types repeated by the second load, and one
    // for the unknown type Z.
    dialogos->expectMessage("").times = 3;
    ClsGestorTipos tipos;
    tipos.strNombre = "PRUEBA";
    ASSERT_TRUE(tipos.booCargar(*base));
    // Loading adds to what is already there, so a second load on the same object repeats every
    // type and fails. It still goes through all the rows, as the two messages show.
    EXPECT_FALSE(tipos.booCargar(*base));  // every type again
    EXPECT_EQ(tipos.strObtenerDescripcion("Z"), "");
    ASSERT_EQ(dialogos->messages().size(), 3u);
    EXPECT_EQ(dialogos->messages()[0].title, "Cargar");
    EXPECT_EQ(dialogos->messages()[1].title, "Cargar");
    EXPECT_EQ(dialogos->messages()[2].title, "Obtener Descripcion");
}

TEST(Visor, OnlyRecordsOfListedTypesThatPassTheirChecksIdentify) {
    testing_support::ScopedScriptedDialogs dialogos;
    Entorno entorno;
    clsVisor& visor = *entorno.visor;
    const std::string perceptor = entorno.registro("2", {{"NIF_PER", "11111111H"}, {"NOMBRE", "ETXEBERRIA JON"}});
    EXPECT_EQ(visor.strObtenerFormato(perceptor), "2");
    // The value keeps the field's full width: 14 letters and 26 blanks make 40.
    EXPECT_EQ(visor.strObtenerValorCampo(perceptor, "NOMBRE"), "ETXEBERRIA JON" + std::string(26, ' '));
    // The engine knows this format and can build the record, but the type is not in the viewer's
    // catalogue.
    EXPECT_EQ(visor.strObtenerFormato(entorno.registro("6", {})), "");  // a format the viewer does not list
    // The type takes the first character, MODELO the next three and EJERCICIO the four after them.
    // The letter X does no harm in a text field, so it is the A in the year that makes the record
    // fail.
    std::string letras = perceptor;
    letras.replace(1, 3, "1X0");  // MODELO is text; EJERCICIO is numeric
    letras.replace(4, 4, "20A6");
    EXPECT_EQ(visor.strObtenerFormato(letras), "");
    // Only the type character changes, to one that is not listed, so a record that is otherwise
    // good is not identified.
    EXPECT_EQ(visor.strObtenerFormato("9" + perceptor.substr(1)), "");
}

TEST(Visor, EveryTextTheWindowsUseExistsInBothLanguages) {
    testing_support::ScopedScriptedDialogs dialogos;
    Entorno entorno;
    clsGesMSG& mensajes = entorno.visor->objGesMsg;
    for (const char* codigo : {"M_FRM_ARCHIVOS", "M_LBLBUSCAR", "M_LBLMOSTRAR", "M_LBLIMPRIMIR", "M_LBLSALIR",
                               "M_ERR_TREE", "M_TIPO_INT", "M_TIPO_DIS", "M_CONFIGURACION", "M_CANCELAR",
                               "M_VACIADO_PANTALLA", "M_ESPERE", "M_FRM_DATOF", "M_FRM_DATOF_LBL"})
        for (const char* idioma : {"C", "E"}) {
            // The language is read at each request, so one message table serves both rounds
            // without being built again.
            mensajes.strIdioma = idioma;
            EXPECT_FALSE(mensajes.strMensaje(codigo).empty()) << codigo << " " << idioma;
        }
    // The types of the form-190 catalogue must exist both as formats of the engine and as
    // described types of the viewer, since a node needs both to be shown.
    for (const char* tipo : {"0", "1", "2"}) {
        EXPECT_TRUE(entorno.visor->GesFicheros.colFormatos().contains(tipo)) << tipo;
        EXPECT_FALSE(entorno.visor->strObtenerDescripcion(tipo).empty()) << tipo;
    }
}

// The viewer's own extension rule: a name without a dot is its own extension, where the
// general library gives none.
TEST(Visor, TheExtensionOfANameWithoutADotIsTheWholeName) {
    struct Caso {
        const char *ruta, *visor, *general;
    };
    // The blanks around the third path are trimmed, and the dot in its folder is ignored. In the
    // last path the final dot decides, so the answer is zip and not 190.
    for (const Caso& c : {Caso{"C:\\DATOS\\X.190", "190", "190"}, Caso{"RT2006", "RT2006", ""},
                          Caso{" C:\\A.B\\FICHERO ", "FICHERO", ""}, Caso{"C:\\DATOS\\A.", "", ""},
                          Caso{"/datos/B.190.zip", "zip", "zip"}}) {
        EXPECT_EQ(visor::UTL_FIC::strExtraerExtension(c.ruta), c.visor) << c.ruta;
        EXPECT_EQ(::UTL_FIC::strExtraerExtension(c.ruta), c.general) << c.ruta;
    }
}
