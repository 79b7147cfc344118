// The recipient query, as the menu opens it on the data of a declarant: the rows found and
// their totals in the status line.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "Recorrido.h"
#include "main/query/F_CONSULTA_PER.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/Screenshot.h"

namespace {

TEST(Consulta, TheRecipientsOfTheFirstDeclarantWithTheirTotals) {
    e2e::Recorrido r("consulta");
    r.escribirIni("Instalacion", "PrimeraVez", "N");
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa(r.programa());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    auto& datos = *programa.goBDEscritura->Dtb();
    datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48000001', 'TALLERES URIBE SA')");
    datos.execute("INSERT INTO RETENEDOR (NIF) VALUES ('A48000001')");
    struct Fila {
        const char* nif;
        const char* nombre;
        const char* clave;
        const char* percepcion;
        const char* retencion;
    };
    // Incremented before each use, so the three rows get COD_PER 1, 2 and 3 in the order of the
    // list.
    int codigo = 0;
    for (const Fila& f : {Fila{"11111111H", "ETXEBERRIA JON", "A", "30000.50", "4500.25"},
                          Fila{"22222222J", "GARCIA ANA", "A", "12000", "1800"},
                          Fila{"33333333P", "LOPEZ MIREN", "G", "999.99", "0"}}) {
        datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ([n], [m])", {{"n", f.nif}, {"m", f.nombre}});
        datos.execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, CLAVE_PER, IMP_PERC_INT, RETEN_PRACT) "
                      "VALUES ([c], 'A48000001', [n], [k], [i], [t])",
                      {{"c", vb::Variant(static_cast<std::int32_t>(++codigo))},
                       {"n", f.nif},
                       {"k", f.clave},
                       {"i", vb::Variant(*vb::Currency::parse(f.percepcion))},
                       {"t", vb::Variant(*vb::Currency::parse(f.retencion))}});
    }

    // Both are filled by the handler while the query window is open and compared after it has
    // closed. The -1 tells a handler that did not run from a search that found no rows.
    std::string estado;
    int filas = -1;
    // Set up before the menu call, because the window is answered while Ejecutar runs. Returning
    // false leaves a window of another type unhandled.
    e2e::Piloto piloto([&](QWidget& w) {
        auto* consulta = dynamic_cast<F_CONSULTA_PER*>(&w);
        if (!consulta) return false;
        consulta->Cmd[0]->click();  // search with no condition
        // Read straight after the click, with no event processing between, so the search must have
        // finished when click() returns.
        estado = consulta->lblEstado->text().toStdString();
        filas = consulta->Lis->topLevelItemCount();
        EXPECT_TRUE(testing_support::saveScreenshot(*consulta, r.salida("consulta.png")));
        consulta->Cmd[2]->click();
        return true;
    });
    programa.ventana()->Ejecutar("mnuConsultas");
    EXPECT_EQ(piloto.vistas(), 1);
    EXPECT_EQ(filas, 3);
    // The sums are 30000.50 + 12000 + 999.99 = 43000.49 and 4500.25 + 1800 + 0 = 6300.25, shown
    // with a point for thousands and a comma for decimals. The row without retention still counts,
    // and the two trailing spaces are part of the text compared.
    EXPECT_EQ(estado, "Perceptores encontrados:3    Total Percepción: 43.000,49    Total Retención: 6.300,25  ");
    EXPECT_TRUE(programa.ventana()->isEnabled());
}

}  // namespace
