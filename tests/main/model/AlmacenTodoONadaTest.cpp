// A store whose second statement fails leaves the database as it was.
#include <gtest/gtest.h>

#include <functional>

#include "support/main/EntornoModelo.h"
#include "main/model/clsPerceptor.h"
#include "main/model/clsPresentador.h"
#include "main/model/clsRetenedor.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using modelo_test::EntornoModelo;

// One row of the table: the test builds a trigger from "CREATE TRIGGER falla ", disparador and
// kFalla, so disparador must stop at the table name and carry no body.
struct Caso {
    const char* nombre;
    const char* disparador;  // makes the store's second statement fail
    std::function<bool(EntornoModelo&)> grabar;
};

// Only builds the object, with the NIF and name the test also puts in the database. It serves as
// the declarant to change and as the owner of the recipients.
ValoresObjeto retenedorGrabado(EntornoModelo& e) {
    ValoresObjeto r = e.nuevo("RETENEDOR");
    e.poner("RETENEDOR", r, "NIF", "12345678Z");
    e.poner("RETENEDOR", r, "NOMBRE", "DECLARANTE ANTES");
    return r;
}

// With alta false, nif has to be that of the declarant already stored. The name differs from the
// stored one, so a store left half done would show in the dump.
bool grabarRetenedor(EntornoModelo& e, bool alta, const char* nif) {
    ValoresObjeto r = retenedorGrabado(e);
    e.poner("RETENEDOR", r, "NIF", nif);
    e.poner("RETENEDOR", r, "NOMBRE", "DECLARANTE DESPUES");
    DatosObjetos d;
    d.add(r, "RETENEDOR");
    bool importacion = false;
    return clsRetenedor(*e.s).booMEM_BAS(d, alta, "C", importacion);
}

// codPer is 0 for a new recipient and 1, the number of the row inserted by the test, for a changed
// one. The declarant travels in the same collection.
bool grabarPerceptor(EntornoModelo& e, bool alta, const char* nif, std::int32_t codPer) {
    ValoresObjeto p = e.nuevo("PERCEPTOR");
    e.poner("PERCEPTOR", p, "NIF", nif);
    e.poner("PERCEPTOR", p, "NOMBRE", "PERCEPTOR DESPUES");
    e.poner("PERCEPTOR", p, "COD_PER", codPer);
    DatosObjetos d;
    d.add(p, "PERCEPTOR");
    d.add(retenedorGrabado(e), "RETENEDOR");
    bool importacion = false;
    return clsPerceptor(*e.s).booMEM_BAS(d, alta, "C", importacion);
}

bool grabarPresentador(EntornoModelo& e, bool alta, const char* nif) {
    ValoresObjeto p = e.nuevo("PRESENTADOR");
    e.poner("PRESENTADOR", p, "COD_PRESENTADOR", "PRESENTADOR");
    e.poner("PRESENTADOR", p, "NIF", nif);
    e.poner("PRESENTADOR", p, "NOMBRE", "PRESENTADOR DESPUES");
    DatosObjetos d;
    d.add(p, "PRESENTADOR");
    bool importacion = false;
    return clsPresentador(*e.s).booMEM_BAS(d, alta, "C", importacion);
}

// RAISE(ABORT) makes SQLite undo the failing statement alone; earlier statements of the same
// transaction stand until someone rolls them back. The test therefore sees whether the store
// itself undoes its first statement.
const char* const kFalla = " BEGIN SELECT RAISE(ABORT, 'falla'); END";

const Caso kCasos[] = {
    {"new declarant", "BEFORE INSERT ON RETENEDOR", [](EntornoModelo& e) { return grabarRetenedor(e, true, "87654321X"); }},
    {"changed declarant", "BEFORE UPDATE ON RETENEDOR",
     [](EntornoModelo& e) { return grabarRetenedor(e, false, "12345678Z"); }},
    {"new recipient", "BEFORE INSERT ON PERCEPTOR",
     [](EntornoModelo& e) { return grabarPerceptor(e, true, "11111111H", 0); }},
    {"changed recipient", "BEFORE UPDATE ON PERSONAS",
     [](EntornoModelo& e) { return grabarPerceptor(e, false, "22222222J", 1); }},
    {"new presenter", "BEFORE INSERT ON PRESENTADOR",
     [](EntornoModelo& e) { return grabarPresentador(e, true, "33333333P"); }},
    {"changed presenter", "BEFORE UPDATE ON PERSONAS",
     [](EntornoModelo& e) { return grabarPresentador(e, false, "44444444A"); }},
};

// Each case has its own environment, so the same rows and a trigger of the same name can be
// created again.
TEST(AlmacenTodoONada, AFailureInTheSecondStatementLeavesTheDatabaseAsItWas) {
    for (const auto& caso : kCasos) {
        SCOPED_TRACE(caso.nombre);
        testing_support::ScopedScriptedDialogs dialogos;
        EntornoModelo e;
        // A declarant with one recipient, and the presenter.
        e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'DECLARANTE ANTES'), "
                         "('22222222J', 'PERCEPTOR ANTES'), ('44444444A', 'PRESENTADOR ANTES')");
        // The person rows must exist before the rows that refer to them by NIF.
        e.base().execute("INSERT INTO RETENEDOR (NIF) VALUES ('12345678Z')");
        e.base().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF) VALUES (1, '12345678Z', '22222222J')");
        e.base().execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '44444444A')");
        // Taken before the trigger exists and compared while it does, so the dump must cover the
        // rows and not the triggers.
        const std::string antes = e.volcado();
        e.base().execute(std::string("CREATE TRIGGER falla ") + caso.disparador + kFalla);
        // Has to be scripted before the store runs, because the message appears during that call.
        // The title ends in a blank.
        dialogos->expectMessage("").titled("Error de grabación en Base de Datos ");
        EXPECT_FALSE(caso.grabar(e));
        EXPECT_EQ(e.volcado(), antes);
    }
}

}  // namespace
