/*
 * Tests the list of errors found in the user's data: adding entries checked against a catalogue,
 * choosing the first error or warning to show, and composing its text. SetUp writes a small
 * catalogue, loads it into a manager and asks that manager for a list. Every added entry is
 * checked for code, object and field, and the selections later look up the orders and types
 * through the same manager, so list and catalogue must stay together. The last test covers the
 * separate list of identification keys, which normalises names in the same way.
 */
#include "data/catalogs/clsListaErrores.h"

#include <gtest/gtest.h>

#include "data/catalogs/CatalogosFixture.h"
#include "data/catalogs/clsIdentificacion.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

const std::string SinGrave = "No existe ningún error Grave en la lista de errores";

// Codes by type and error order: serious 101 (5), 103 (2), 105 stored as " grave " (3);
// warnings 102 (1), 106 (7); message 104 (0).
class ListaErrores : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string ruta = dir.file("cat.db");
        {
            // The inner block closes this connection before the manager opens the same file.
            auto base = db::Database::create(ruta);
            fixture::crearTablaErrores(*base, {{101, "Falta el dato", "Datua falta da", "GRAVE", 5},
                                               {102, "Dato dudoso", "Datu zalantzazkoa", "AVISO", 1},
                                               {103, "Dato erróneo", "Datu okerra", "GRAVE", 2},
                                               {104, "Nota", "Oharra", "MENSAJE", 0},
                                               {105, "Dato incompleto", "Datu osatugabea", " grave ", 3},
                                               {106, "Revise", "Berrikusi", "AVISO", 7}});
            fixture::crearTablaMaestro(*base, {{"RETENEDOR", "Retenedor", "Atxikitzailea", 1},
                                               {"PERCEPTOR", "Perceptor", "Hartzailea", 2}});
            fixture::crearTablaObjetos(*base, {{"RETENEDOR", "NIF", "NIF del retenedor", "Atxikitzailearen IFZ", 1},
                                               {"RETENEDOR", "NOMBRE", "Nombre", "Izena", 2},
                                               {"PERCEPTOR", "NIF", "NIF del perceptor", "Hartzailearen IFZ", 1},
                                               {"PERCEPTOR", "IMPORTE", "Importe", "Zenbatekoa", 2}});
        }
        gestor->strTablaErrores = "LISTA_ERRORES";
        gestor->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        gestor->strTablaObjetos = "OBJETOS";
        gestor->strBDL = ruta;
        // A fatal failure in SetUp keeps the test body from running, so tests can use lista
        // without checking it for null.
        ASSERT_TRUE(gestor->booInicializar());
        lista = gestor->objCrearListaErrores();
        ASSERT_NE(lista, nullptr);
    }

    struct Entrada {
        std::int32_t codigo;
        std::string objeto, campo;
    };
    // Entries go in with object index 0 and in the given order, which makes the index in the
    // vector the position that posicion returns.
    void llenar(const std::vector<Entrada>& entradas) {
        for (const auto& e : entradas) ASSERT_TRUE(lista->booAgregarError(e.codigo, e.objeto, 0, e.campo));
    }
    // Position (from 0) of the chosen entry in the list, -1 for none.
    int posicion(const std::shared_ptr<clsRegError>& elegido) const {
        // The collection counts from 1 and the result from 0. Pointers are compared, not contents,
        // so two entries with equal code, object and field are still told apart.
        for (long i = 1; i <= lista->colErrores.count(); ++i)
            if (lista->colErrores.item(i) == elegido) return static_cast<int>(i - 1);
        return -1;
    }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs dialogs;
    std::shared_ptr<clsGestorErrores> gestor = std::make_shared<clsGestorErrores>();
    std::shared_ptr<clsListaErrores> lista;
};

TEST_F(ListaErrores, FirstErrorAndFirstWarningByObjectFieldAndErrorOrder) {
    // The object of lowest order is chosen first, then its field of lowest order, and only then is
    // the type looked at. So 102 in NIF beside 101 in NOMBRE gives no serious error: NIF comes
    // first and holds only a warning. Once the chosen field does hold a serious error, its entry
    // of lowest order wins whatever its type: of 101 (order 5) and 102 (order 1) in NIF, the
    // warning at position 1 is returned.
    struct Caso {
        const char* nombre;
        std::vector<Entrada> entradas;
        int primerError;  // -1: none, after the no-serious-error box
        // Here -1 comes without a box; only objPrimerError reports that it found nothing.
        int primerAviso;
    } casos[] = {
        {"empty list", {}, -1, -1},
        {"first field holds only a warning, a later field a serious error",
         {{102, "RETENEDOR", "NIF"}, {101, "RETENEDOR", "NOMBRE"}}, -1, 0},
        {"warning of order 1 beside a serious error of order 5 in one field",
         {{101, "RETENEDOR", "NIF"}, {102, "RETENEDOR", "NIF"}}, 1, 1},
        {"a real field comes before $GENERAL", {{103, "RETENEDOR", "$GENERAL"}, {101, "RETENEDOR", "NOMBRE"}}, 1, -1},
        {"the lowest-order object wins wherever it stands",
         {{103, "PERCEPTOR", "NIF"}, {101, "RETENEDOR", "NOMBRE"}, {101, "RETENEDOR", "NIF"}}, 2, -1},
        {"equal orders: the entry added first", {{103, "RETENEDOR", "NIF"}, {103, "RETENEDOR", "NIF"}}, 0, -1},
        {"lowest error order among serious errors", {{101, "PERCEPTOR", "IMPORTE"}, {105, "PERCEPTOR", "IMPORTE"}}, 1, -1},
        // Guards a mend: a type is compared trimmed and without regard to case, so " grave " is serious.
        {"a type stored in lower case with blanks counts", {{105, "RETENEDOR", "NIF"}}, 0, -1},
        {"messages are selected by neither", {{104, "RETENEDOR", "NIF"}}, -1, -1},
        {"a message of lower order is chosen when the field holds a serious error",
         {{101, "RETENEDOR", "NIF"}, {104, "RETENEDOR", "NIF"}}, 1, -1},
        {"warnings under $AVISO", {{106, "PERCEPTOR", "$AVISO"}, {102, "PERCEPTOR", "$AVISO"}}, -1, 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        testing_support::ScopedScriptedDialogs propios;
        // A new list for each case makes the positions start from 0 again.
        lista = gestor->objCrearListaErrores();
        llenar(caso.entradas);
        if (caso.primerError < 0) propios->expectMessage(SinGrave).titled("KQ06_GESERR");
        EXPECT_EQ(posicion(lista->objPrimerError()), caso.primerError);
        EXPECT_EQ(posicion(lista->objPrimerAviso()), caso.primerAviso);
        for (const auto& box : propios->messages()) {
            EXPECT_EQ(box.icon, ui::Icon::None);
            EXPECT_EQ(box.buttons, ui::Buttons::OK);
        }
        EXPECT_EQ(lista->colErrores.count(), static_cast<long>(caso.entradas.size()));  // nothing changed
    }
}

TEST_F(ListaErrores, TakingFirstErrorsAndRemovingThemWalksTheListInCatalogueOrder) {
    // The order in which the error tree and the first-error box meet a list's entries.
    llenar({{101, "PERCEPTOR", "NIF"}, {103, "RETENEDOR", "$GENERAL"}, {103, "RETENEDOR", "NOMBRE"},
            {101, "RETENEDOR", "NIF"}, {103, "RETENEDOR", "NIF"}});
    std::vector<std::string> orden;
    // Each round removes one entry, so the loop ends. It relies on every entry being serious: a
    // field holding only warnings would give null, and the check below would stop the test before
    // posicion could return -1.
    while (lista->colErrores.count() > 0) {
        auto primero = lista->objPrimerError();
        ASSERT_NE(primero, nullptr);
        orden.push_back(primero->strObjeto + "." + primero->objCampo.strNombre + "." + std::to_string(primero->lngCodigo));
        // remove counts from 1, posicion from 0.
        lista->colErrores.remove(posicion(primero) + 1);
    }
    // RETENEDOR (order 1) is emptied before PERCEPTOR (order 2). Within NIF, 103 has order 2 and
    // goes before 101 with order 5; $GENERAL comes after the object's real fields.
    EXPECT_EQ(orden, (std::vector<std::string>{"RETENEDOR.NIF.103", "RETENEDOR.NIF.101", "RETENEDOR.NOMBRE.103",
                                               "RETENEDOR.$GENERAL.103", "PERCEPTOR.NIF.101"}));
}

TEST_F(ListaErrores, AddingWritesTheTextsBackTrimmedAndUpperCase) {
    // These are variables because booAgregarError writes the normalised texts back into its
    // arguments. The blank valorAdicional ends up empty.
    std::string objeto = " retenedor ", campo = " nif ", adicional = "nombre", valor = " b1234 ",
                valorAdicional = "  ", complemento = " revise el dato ";
    // The numbers are the index of the object (3), of the field (4) and of the extra field (5);
    // they differ so that a mix-up would show.
    ASSERT_TRUE(lista->booAgregarError(101, objeto, 3, campo, adicional, 4, 5, valor, valorAdicional, complemento));
    EXPECT_EQ(objeto, "RETENEDOR");
    EXPECT_EQ(campo, "NIF");
    EXPECT_EQ(valor, "B1234");
    EXPECT_EQ(valorAdicional, "");
    EXPECT_EQ(complemento, "REVISE EL DATO");
    const clsRegError& registro = *lista->colErrores.item(1);
    EXPECT_EQ(registro.lngObjetoNdx, 3);
    EXPECT_EQ(registro.objCampo.lngNdx, 4);
    EXPECT_EQ(registro.objCampoAdicional.strNombre, "NOMBRE");
    EXPECT_EQ(registro.objCampoAdicional.lngNdx, 5);
    EXPECT_EQ(registro.strTextoComplementario, "REVISE EL DATO");

    // Optional arguments left out: the extra field part stays empty.
    ASSERT_TRUE(lista->booAgregarError(101, "RETENEDOR", 0, "$general"));
    const clsRegError& general = *lista->colErrores.item(2);
    EXPECT_EQ(general.objCampo.strNombre, "$GENERAL");
    EXPECT_EQ(general.objCampoAdicional.strNombre, "");
    EXPECT_EQ(general.objCampoAdicional.lngNdx, 0);
    EXPECT_EQ(general.objCampoAdicional.strValor, "");
}

TEST_F(ListaErrores, RefusesWhatTheCatalogueLacks) {
    struct Caso {
        std::int32_t codigo;
        // An empty adicional means no extra field and is not checked, whereas a blank campo is
        // refused, leaving two blanks in its message. $GENERAL is accepted as the main field but
        // not as the extra one.
        std::string objeto, campo, adicional, mensaje;
    } casos[] = {
        {999, "RETENEDOR", "NIF", "", "No existe el error con código 999 en la tabla de errores LISTA_ERRORES"},
        {101, "DECLARA", "NIF", "", "No existe el objeto DECLARA en la tabla de objetos OBJETOS"},
        {101, "RETENEDOR", "IMPORTE", "", "No existe el campo IMPORTE en el objeto RETENEDOR"},
        {101, "RETENEDOR", "  ", "", "No existe el campo  en el objeto RETENEDOR"},
        {101, "RETENEDOR", "NIF", "$GENERAL", "No existe el campo $GENERAL en el objeto RETENEDOR"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        testing_support::ScopedScriptedDialogs propios;
        propios->expectMessage(caso.mensaje);
        EXPECT_FALSE(lista->booAgregarError(caso.codigo, caso.objeto, 0, caso.campo, caso.adicional));
        // The checking stops at the first thing missing, so a refusal shows one box.
        ASSERT_EQ(propios->messages().size(), 1u);
        EXPECT_EQ(propios->messages()[0].prompt, caso.mensaje);
    }
    // None of the five refusals left a partial entry behind.
    EXPECT_EQ(lista->colErrores.count(), 0);
}

TEST_F(ListaErrores, MessageTextsInBothLanguages) {
    // The field decides the label, not the type of the error: warning 102 reads "Aviso:" under
    // $AVISO but "Error:" under NOMBRE. Real fields add a first line with their description,
    // parted by a carriage return. Only a capital "E" gives Basque here; "e" gives Castilian. A
    // complement follows after a full stop in upper case, so "x" ends the text as ". X", and a
    // blank one adds nothing.
    struct Caso {
        std::int32_t codigo;
        std::string campo, complemento, idioma, texto, campoDevuelto;
    } casos[] = {
        {103, "NIF", "B1234", "C", "Campo: NIF del retenedor\rError: Dato erróneo. B1234", "NIF"},
        {103, "NIF", "", "E", "Eremua: Atxikitzailearen IFZ\rAkatsa: Datu okerra", "NIF"},
        {103, "NIF", "", "e", "Campo: NIF del retenedor\rError: Dato erróneo", "NIF"},
        {101, "$GENERAL", "  ", "C", "Error: Falta el dato", "antes"},
        {101, "$GENERAL", "", "E", "Akatsa: Datua falta da", "antes"},
        {102, "$AVISO", "x", "C", "Aviso: Dato dudoso. X", "antes"},
        {102, "$AVISO", "", "E", "Oharra: Datu zalantzazkoa", "antes"},
        {102, "NOMBRE", "", "C", "Campo: Nombre\rError: Dato dudoso", "NOMBRE"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        auto nueva = gestor->objCrearListaErrores();
        ASSERT_TRUE(nueva->booAgregarError(caso.codigo, "RETENEDOR", 0, caso.campo, "", 0, 0, "", "", caso.complemento));
        // A marker value: strMsgBox overwrites it with the field name for real fields and leaves
        // it alone for $GENERAL and $AVISO.
        std::string campo = "antes";
        EXPECT_EQ(nueva->colErrores.item(1)->strMsgBox(*gestor, caso.idioma, campo), caso.texto);
        EXPECT_EQ(campo, caso.campoDevuelto);
    }
}

TEST_F(ListaErrores, ANewListChecksAgainstAnEmptyCatalogueOfItsOwn) {
    // Built directly instead of by a manager, the list makes its own, with nothing loaded, so even
    // code 101 is unknown to it.
    clsListaErrores suelta;
    ASSERT_NE(suelta.objGestorErrores, nullptr);
    EXPECT_NE(suelta.objGestorErrores, gestor);
    dialogs->expectMessage("No existe el error con código 101");
    EXPECT_FALSE(suelta.booAgregarError(101, "RETENEDOR", 0, "NIF"));
}

TEST_F(ListaErrores, SelectionsAgainstACatalogueThatLacksTheEntriesGiveNothing) {
    llenar({{101, "RETENEDOR", "NIF"}});
    // Swapping the manager after the entry was added leaves the entry without definitions. Both
    // selections must then return null rather than use a missing definition, and must keep the
    // entry in the list.
    lista->objGestorErrores = std::make_shared<clsGestorErrores>();
    dialogs->expect({}).anyTimes();
    EXPECT_EQ(lista->objPrimerError(), nullptr);
    EXPECT_EQ(lista->objPrimerAviso(), nullptr);
    EXPECT_EQ(lista->colErrores.count(), 1);
}

TEST(Identificacion, KeysAreTrimmedUpperCaseAndUnique) {
    testing_support::ScopedScriptedDialogs dialogs;
    clsIdentificacion claves;
    std::string nombre = " nif ", valor = " b1 ";
    ASSERT_TRUE(claves.booAgregarClave(nombre, valor));
    EXPECT_EQ(nombre, "NIF");
    EXPECT_EQ(valor, "B1");
    // "Nif  " becomes NIF after trimming and upper-casing, so it counts as a repeat. The refusal
    // leaves the first value in place, as the look-up below shows with B1.
    std::string otro = "Nif  ", valorOtro = "x";
    dialogs->expectMessage("La clave NIF ya existe en la lista de claves").titled("Agregar Clave");
    EXPECT_FALSE(claves.booAgregarClave(otro, valorOtro));
    std::string buscado = "nif";
    EXPECT_EQ(claves.strValorClave(buscado), "B1");
    // A missing key gives an empty text and a box with the normalised name, so the box is what
    // tells it from a key stored with an empty value.
    std::string ausente = " ejercicio";
    dialogs->expectMessage("La clave EJERCICIO no existe en la lista de claves").titled("Valor Clave");
    EXPECT_EQ(claves.strValorClave(ausente), "");
}

}  // namespace
