/*
 * Drives the search screen's engine from the user's boxes to the printed list. Boxes become an SQL
 * text with bound parameters, the rows found fill a tree list and a status line, and that list is
 * then sorted, printed or cleared. The fields, their types, widths and totals come from catalogue
 * tables, so several fixtures alter the catalogue before the engine is set up. An engine has to be
 * initialised against the form and list before it searches, and printing and sorting work on what
 * the last search left in the list.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <regex>
#include <sstream>

#include "EntornoConsulta.h"
#include "common/B_Utilidades_Comun.h"
#include "platform/print/Printer.h"
#include "screens/runtime/ctlTextBox.h"
#include "support/PdfInspection.h"

namespace {

using namespace consulta_test;

// The exact select list, in catalogue order, that each generated query must start with. NIF_RET
// comes last; it is selected but gets no list column, which is why 18 fields give 17 columns.
const std::string Columnas =
    "SELECT [NIF], [NOMBRE], [PRO_COD], [CLAVE_PER], [SUBCLAVE], [EJ_DEVENGO], [DISCAPACIDAD], [REPRESENTADO], "
    "[CEUTA_MELILLA], [IMP_PERC_INT], [RETEN_PRACT], [VAL_PERC_ESP], [ING_CUEN_EFEC], [ING_CUEN_REP], [CANT_NO_INTEG], "
    "[PENS_COMP_CONY], [GAS_SEG_SOC], [NIF_RET] FROM [CONSULTA_PER_CAS]";

// List columns of the catalogue's output fields.
constexpr int ColNif = 0, ColNombre = 1, ColSubclave = 4, ColPercepcion = 9, ColRetencion = 10;

// The rows are chosen so that a mistake shows: names with %, _ and a quote, a negative amount too
// wide to print, a zero amount, and a row of another declarant that must stay out while box 0 is
// filled.
class Consultas : public ::testing::Test {
protected:
    // cambiarCatalogo reaches the environment's constructor, so a derived fixture's SQL has run
    // before booInicializar below reads the catalogue. Changing the catalogue in a test body would
    // come too late for m.
    explicit Consultas(const std::function<void(db::Database&)>& cambiarCatalogo = {}) : e(cambiarCatalogo) {
        e.agregar({.nif = "11111111H", .nombre = "GARCIA PEREZ JUAN", .percepcion = "1000.50", .retencion = "150"});
        e.agregar({.nif = "22222222J", .nombre = "O'NEILL MARY", .provincia = "01", .clave = "B", .subclave = 1,
                   .representante = true, .percepcion = "500", .retencion = "75.25"});
        e.agregar({.nif = "33333333P", .nombre = "100% SOLAR SL", .clave = "G", .subclave = 2,
                   .percepcion = "-1234567890.12"});
        // A_B and AXB differ just where the underscore stands. If it acted as a wildcard, a search
        // for A_B would find both rows.
        e.agregar({.nif = "44444444A", .nombre = "A_B TALLER", .clave = "L", .subclave = 3, .ceutaMelilla = true});
        e.agregar({.nif = "55555555K", .nombre = "AXB TALLER", .clave = "A", .percepcion = "20"});
        e.agregar({.nif = "66666666Q", .nombre = "ZETA OTRO", .percepcion = "999", .declarante = OtroDeclarante});
        m = e.motor();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a constructor.
        EXPECT_TRUE(m->booInicializar(e.form.get(), e.lista));
    }

    // Searches with the boxes as they stand and gives the NIFs sorted, so that tests can compare
    // them whatever order the rows came in. The list on the form keeps its own order and stays
    // filled for the steps that follow.
    std::vector<std::string> buscar() {
        EXPECT_TRUE(m->booCargarListView(e.form.get(), e.lista, -1, false));
        auto nifs = columna(*e.lista, ColNif);
        std::sort(nifs.begin(), nifs.end());
        return nifs;
    }

    EntornoConsulta e;
    // Declared after e, so the engine is destroyed before the form and the database it worked
    // with.
    std::unique_ptr<clsConsultas> m;
};

struct CasoCriterio {
    int caja;
    std::string texto, condicion, valor;
};

TEST_F(Consultas, EachFilledBoxBecomesOneBoundConditionOfItsFieldsTypeAndOperator) {
    // Name texts are wrapped in asterisks, and % and _ are put in brackets to stand for
    // themselves; the quote needs no doubling because the value is bound. In amounts the point
    // groups thousands, so "1.000,50" is 1000,5, and a SUBCLAVE of "12,5" becomes the whole number
    // 12.
    const CasoCriterio casos[] = {
        {2, "GARCIA", "[NOMBRE] LIKE [pTxt2]", "*GARCIA*"},
        {2, "100%", "[NOMBRE] LIKE [pTxt2]", "*100[%]*"},
        {2, "A_B", "[NOMBRE] LIKE [pTxt2]", "*A[_]B*"},
        {2, "O'NEILL", "[NOMBRE] LIKE [pTxt2]", "*O'NEILL*"},
        {8, "1.000,50", "[IMP_PERC_INT] >= [pTxt8]", "1000,5"},
        {8, "1000,5", "[IMP_PERC_INT] >= [pTxt8]", "1000,5"},
        {8, "1000", "[IMP_PERC_INT] >= [pTxt8]", "10"},  // no decimal mark: the last two digits are cents
        {9, "0", "[IMP_PERC_INT] <= [pTxt9]", "0"},      // zero is a value, not an empty text
        {5, "12,5", "[SUBCLAVE] = [pTxt5]", "12"},
        {3, "Si", "[REPRESENTADO] = [pTxt3]", "Si"},
    };
    for (const auto& c : casos) {
        // Starts at 1 to keep box 0, the declarant's NIF. That is why the first condition and the
        // first of the two parameters are the same in each case.
        for (int i = 1; i < 25; ++i) e.caja(i).Text("");
        e.caja(c.caja).Text(c.texto);
        std::string sql;
        std::vector<db::Parameter> p;
        ASSERT_TRUE(m->booGenerarConsulta(e.form.get(), sql, p)) << c.texto;
        // The whole text is compared, so a value written into the SQL instead of being bound would
        // show.
        EXPECT_EQ(sql, Columnas + " WHERE [NIF_RET] = [pTxt0] AND " + c.condicion) << c.texto;
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0].value.toString(), Declarante);
        EXPECT_EQ(p[1].value.toString(), c.valor) << c.texto;
    }
}

TEST_F(Consultas, WithoutAFilledBoxTheQueryHasNoWhereAndTheOrderKeepsShownFieldsWithADirection) {
    // Box 0 is the one filled box at this point; with it empty no condition is left and the WHERE
    // has to disappear too.
    e.caja(0).Text("");
    // Two of the five entries survive. NIF_RET is no shown field, "0" stands for an unused place,
    // and UP is no direction; each is dropped without spoiling the rest of the ORDER BY.
    for (const auto& [campo, tipo] : {std::pair{"NOMBRE", "ASC"}, {"PRO_COD", "DESC"}, {"NIF_RET", "ASC"},
                                      {"0", "0"}, {"NIF", "UP"}}) {
        FilaConsulta entrada;
        entrada.add(campo, "CAMPO");
        entrada.add(tipo, "TIPO_ORDEN");
        m->colOrden().add(entrada);
    }
    std::string sql;
    std::vector<db::Parameter> p;
    ASSERT_TRUE(m->booGenerarConsulta(e.form.get(), sql, p));
    EXPECT_EQ(sql, Columnas + " ORDER BY NOMBRE ASC, PRO_COD DESC");
    EXPECT_TRUE(p.empty());
    // Every row of both declarants, in that order: names as a Spanish list sorts them.
    EXPECT_TRUE(m->booCargarListView(e.form.get(), e.lista, -1, false));
    EXPECT_EQ(columna(*e.lista, ColNombre), (std::vector<std::string>{"100% SOLAR SL", "A_B TALLER", "AXB TALLER",
                                                                      "GARCIA PEREZ JUAN", "O'NEILL MARY", "ZETA OTRO"}));
}

TEST_F(Consultas, CriteriaFindTheRowsTheUserMeant) {
    struct Caso {
        std::vector<std::pair<int, std::string>> cajas;
        std::vector<std::string> nifs;
    };
    // Box 8 is the lower and box 9 the upper limit of the same amount. "1000" means 10,00 and so
    // finds 1000,50, 500 and 20; "10,00" to "600,00" leaves 500 and 20. An upper limit of "0"
    // finds the negative and the zero amount. Typed * and ? work as wildcards, as in G*EZ and
    // GARC?A.
    const Caso casos[] = {
        {{}, {"11111111H", "22222222J", "33333333P", "44444444A", "55555555K"}},
        {{{2, "O'NEILL"}}, {"22222222J"}},
        {{{2, "100%"}}, {"33333333P"}},
        {{{2, "A_B"}}, {"44444444A"}},
        {{{2, "G*EZ"}}, {"11111111H"}},
        {{{2, "GARC?A"}}, {"11111111H"}},
        {{{9, "0"}}, {"33333333P", "44444444A"}},
        {{{8, "1000"}}, {"11111111H", "22222222J", "55555555K"}},
        {{{8, "1.000,50"}}, {"11111111H"}},
        {{{8, "10,00"}, {9, "600,00"}}, {"22222222J", "55555555K"}},
        {{{3, "Si"}}, {"22222222J"}},
        {{{3, "No"}, {6, "Si"}}, {"44444444A"}},
        {{{4, "B"}, {5, "1"}}, {"22222222J"}},
        {{{1, "01"}}, {"22222222J"}},
    };
    for (const auto& c : casos) {
        for (int i = 1; i < 25; ++i) e.caja(i).Text("");
        // Describes the filled boxes, to tell which case failed.
        std::string donde;
        for (const auto& [i, t] : c.cajas) {
            e.caja(i).Text(t);
            donde += std::to_string(i) + "=" + t + " ";
        }
        EXPECT_EQ(buscar(), c.nifs) << donde;
        // The engine's count must follow each search, as the same engine serves all the cases.
        EXPECT_EQ(m->lngNumRegistros(), static_cast<std::int32_t>(c.nifs.size())) << donde;
        EXPECT_TRUE(e.imprimir->isEnabled()) << donde;
    }
}

TEST_F(Consultas, TheStatusLineCountsTheRowsAndTotalsTheSummedFields) {
    e.caja(2).Text("A");  // GARCIA, O'NEILL, SOLAR... every name with an A
    // Read as 10,00, this drops the negative and the zero row, which the name alone would have
    // kept.
    e.caja(8).Text("1000");
    EXPECT_EQ(buscar(), (std::vector<std::string>{"11111111H", "22222222J", "55555555K"}));
    // The totals are those of the rows found: 1000,50 + 500 + 20 = 1.520,50 and 150 + 75,25 =
    // 225,25.
    EXPECT_EQ(e.estado->text().toStdString(),
              "Perceptores encontrados:3    Total Percepción: 1.520,50    Total Retención: 225,25  ");
    // The comma stands third from the end, so a cell shows two decimals.
    EXPECT_EQ(columna(*e.lista, ColPercepcion)[0].find(','), columna(*e.lista, ColPercepcion)[0].size() - 3);

    e.caja(2).Text("NADIE");
    e.cuadros->expectMessage("No se ha encontrado ningún perceptor").titled("Consulta");
    // Finding nothing is no failure: the call returns true, empties the list, tells the user and
    // disables printing, so that an empty list cannot be sent to the printer.
    EXPECT_TRUE(m->booCargarListView(e.form.get(), e.lista, -1, false));
    EXPECT_EQ(e.lista->topLevelItemCount(), 0);
    EXPECT_FALSE(e.imprimir->isEnabled());
    EXPECT_EQ(m->lngNumRegistros(), 0);
    EXPECT_EQ(e.estado->text().toStdString(), "No se ha encontrado ningún perceptor con esos datos.");

    // A second engine takes over the same form and list; its language argument changes the wording
    // of the status line, not the number format.
    auto vasco = e.motor("E");
    ASSERT_TRUE(vasco->booInicializar(e.form.get(), e.lista));
    e.caja(2).Text("O'NEILL");
    e.caja(8).Text("");
    EXPECT_TRUE(vasco->booCargarListView(e.form.get(), e.lista, -1, false));
    EXPECT_EQ(e.estado->text().toStdString(),
              "Aurkitutako hartzaileak:1    Ordainketa guztira: 500,00    Atxikipena guztira: 75,25  ");
}

TEST_F(Consultas, ColumnClicksSortAmountsAndNumbersByValueTextsAsShownAndReverseEachTime) {
    buscar();
    // OrdenarList counts columns from 1 while the Col constants count from 0, hence the + 1.
    // Compared as texts, "1.000,50" would come before "20,00"; the expected order is by value,
    // with the negative amount first.
    m->OrdenarList(e.form.get(), e.lista, ColPercepcion + 1);
    EXPECT_EQ(columna(*e.lista, ColPercepcion),
              (std::vector<std::string>{"-1.234.567.890,12", "0,00", "20,00", "500,00", "1.000,50"}));
    m->OrdenarList(e.form.get(), e.lista, ColPercepcion + 1);
    EXPECT_EQ(columna(*e.lista, ColPercepcion),
              (std::vector<std::string>{"1.000,50", "500,00", "20,00", "0,00", "-1.234.567.890,12"}));
    // Another column continues with the opposite direction: ascending now.
    m->OrdenarList(e.form.get(), e.lista, ColNombre + 1);
    EXPECT_EQ(columna(*e.lista, ColNombre), (std::vector<std::string>{"100% SOLAR SL", "A_B TALLER", "AXB TALLER",
                                                                      "GARCIA PEREZ JUAN", "O'NEILL MARY"}));
    // The fourth click overall, so descending: the direction is kept for the list as a whole and
    // not per column.
    m->OrdenarList(e.form.get(), e.lista, ColSubclave + 1);
    EXPECT_EQ(columna(*e.lista, ColSubclave), (std::vector<std::string>{"3", "2", "1", "0", "0"}));
    // A column no shown field has sorts nothing and says so.
    const auto antes = columna(*e.lista, ColNif);
    e.cuadros->expectMessage("").titled("Ordenar Lista");
    // The list has 17 columns, so 40 matches none. The order of the rows must survive the error.
    m->OrdenarList(e.form.get(), e.lista, 40);
    EXPECT_EQ(columna(*e.lista, ColNif), antes);
}

class ConsultasCur4 : public Consultas {
protected:
    // The type is altered through the base constructor, because the engine reads the column types
    // when it is initialised.
    ConsultasCur4()
        : Consultas([](db::Database& c) {
              c.execute("UPDATE CONSULTA_CAMPOS_SALIDA SET TIPO_DATO = 'CUR4' WHERE NOMBRE_BD = 'RETEN_PRACT'");
          }) {}
};

TEST_F(ConsultasCur4, AColumnOfFourDecimalsShowsThemAndLeavesTheListAsItWasOnAClick) {
    buscar();
    const auto retenciones = columna(*e.lista, ColRetencion);
    // 75.25 is shown with four decimals as "75,2500".
    EXPECT_NE(std::find(retenciones.begin(), retenciones.end(), "75,2500"), retenciones.end());
    const auto antes = columna(*e.lista, ColNif);
    // A click on a column of this type keeps the row order, unlike one on a column with two
    // decimals.
    m->OrdenarList(e.form.get(), e.lista, ColRetencion + 1);
    EXPECT_EQ(columna(*e.lista, ColNif), antes);
    // Its total in the status line has two decimals.
    EXPECT_NE(e.estado->text().toStdString().find("Total Retención: 225,25  "), std::string::npos);
}

class ConsultasFecha : public Consultas {
protected:
    // Turns EJ_DEVENGO into a date column for the engine. The stored values are no dates, so the
    // test writes its own cells.
    ConsultasFecha()
        : Consultas([](db::Database& c) {
              c.execute("UPDATE CONSULTA_CAMPOS_SALIDA SET TIPO_DATO = 'FEC' WHERE NOMBRE_BD = 'EJ_DEVENGO'");
          }) {}
};

TEST_F(ConsultasFecha, DateCellsSortByDateAndReadAsBefore) {
    buscar();
    const char* fechas[] = {"05/03/2006", "28/02/2006", "", "31/12/2005", "01/03/2006"};
    // Index 5 is EJ_DEVENGO, which is column 6 for OrdenarList.
    for (int i = 0; i < 5; ++i) e.lista->topLevelItem(i)->setText(5, fechas[i]);
    m->OrdenarList(e.form.get(), e.lista, 6);
    // As texts, 01/03/2006 would come before 31/12/2005. By date the older year leads, a blank
    // cell comes before all dates, and the cells must still show day, month and year after the
    // sort.
    EXPECT_EQ(columna(*e.lista, 5),
              (std::vector<std::string>{"", "31/12/2005", "28/02/2006", "01/03/2006", "05/03/2006"}));
}

TEST_F(Consultas, SetUpReadsTheRememberedOrderAndFailsOnACountThatIsNoNumber) {
    // The count says two fields but just one is written. The missing second one is read as "0" for
    // both field and direction, the same unused entry the query leaves out of its ORDER BY.
    B_Utilidades_Comun::EscribirINIRuta(e.ini(), "Consultas_F_CONSULTA_PER", "NumeroCampos", "2");
    B_Utilidades_Comun::EscribirINIRuta(e.ini(), "Consultas_F_CONSULTA_PER", "Campo_1", "NOMBRE");
    B_Utilidades_Comun::EscribirINIRuta(e.ini(), "Consultas_F_CONSULTA_PER", "Orden_1", "DESC");
    auto otro = e.motor();
    ASSERT_TRUE(otro->booInicializar(e.form.get(), e.lista));
    ASSERT_EQ(otro->colOrden().count(), 2);
    EXPECT_EQ(otro->colOrden().item(1).item("CAMPO"), "NOMBRE");
    EXPECT_EQ(otro->colOrden().item(2).item("CAMPO"), "0");
    EXPECT_EQ(otro->colOrden().item(2).item("TIPO_ORDEN"), "0");
    EXPECT_TRUE(otro->booCargarListView(e.form.get(), e.lista, -1, false));
    // Shows that the remembered order reaches the query: names run downwards, and ZETA OTRO is
    // absent because it belongs to the other declarant.
    EXPECT_EQ(columna(*e.lista, ColNombre).front(), "O'NEILL MARY");

    // A count that is no number makes the set-up fail with a box, and colOrden must stay empty
    // instead of holding a half-read order.
    B_Utilidades_Comun::EscribirINIRuta(e.ini(), "Consultas_F_CONSULTA_PER", "NumeroCampos", "dos");
    e.cuadros->expectMessage("").titled("Inicializar");
    auto roto = e.motor();
    EXPECT_FALSE(roto->booInicializar(e.form.get(), e.lista));
    EXPECT_EQ(roto->colOrden().count(), 0);
}

TEST_F(Consultas, SetUpChecksEverySearchFieldHasItsBoxAndHidesTheSpecialOnes) {
    // Boxes 0 and 3 are special criteria: the search uses them, but the user does not see them.
    EXPECT_FALSE(e.caja(0).isVisibleTo(e.form.get()));
    EXPECT_FALSE(e.caja(3).isVisibleTo(e.form.get()));
    EXPECT_TRUE(e.caja(2).isVisibleTo(e.form.get()));
    EXPECT_EQ(e.lista->columnCount(), 17);  // the declarant's NIF is no column
    EXPECT_EQ(e.lista->headerItem()->text(ColPercepcion).toStdString(), "Percepción dineraria");

    delete e.cajas[7];
    // The environment still lists its boxes, so the pointer is cleared to keep it from reaching a
    // destroyed widget.
    e.cajas[7] = nullptr;
    e.cuadros->expectMessage("No existe el TextBox de índice 7").titled("Comprobar Campos");
    // The boxes are checked during set-up, so a new engine is needed to notice the one now
    // missing.
    auto otro = e.motor();
    EXPECT_FALSE(otro->booInicializar(e.form.get(), e.lista));
}

// Prints the list to a PDF file and gives its text as laid out.
std::string imprimir(clsConsultas& m, EntornoConsulta& e, int filasPorPagina) {
    const std::string pdf = e.modelo.dir.file("listado.pdf");
    // The printer is shared by the whole program. The path is set before printing and cleared
    // afterwards, so that later output does not go into this file.
    print::printer().setPdfFile(pdf);
    // Rows per page and titles are read while printing, so they must be set before
    // booImprimirListView.
    m.intFilasPorPagina = filasPorPagina;
    m.strTituloImpreso = "Listado de perceptores";
    m.strTituloNumRegs = "Número de perceptores:";
    m.strTituloModelo = "Modelo 190";
    // EXPECT lets the function go on after a failure, so the printer's path is still reset.
    EXPECT_TRUE(m.booImprimirListView(e.form.get(), e.lista));
    print::printer().setPdfFile({});
    return testing_support::pdfText(pdf);
}

bool contiene(const std::string& texto, const std::string& patron) {
    // Finds the pattern at whatever place in the text. The callers write " +" for one or more
    // spaces, as the gap in the extracted text depends on the layout.
    return std::regex_search(texto, std::regex(patron));
}

std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> l;
    std::istringstream in(texto);
    for (std::string s; std::getline(in, s);) l.push_back(s);
    return l;
}

TEST_F(Consultas, FortyOneRowsPrintOnTwoNumberedPagesWithAlignedTotalsAndAWideAmountMarked) {
    // 36 added rows and the fixture's 5 make 41, one more than fits on a page of 40.
    for (int i = 0; i < 36; ++i)
        e.agregar({.nif = "7" + std::to_string(1000000 + i) + "X", .nombre = "RELLENO " + std::to_string(i),
                   .percepcion = "1"});
    EXPECT_EQ(buscar().size(), 41u);
    const std::string texto = imprimir(*m, e, 40);
    // The extracted text has a form feed after each page, so two of them mean two pages.
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 2);
    EXPECT_TRUE(contiene(texto, "Página +1/2"));
    EXPECT_TRUE(contiene(texto, "Página +2/2"));
    EXPECT_NE(texto.find("Modelo 190"), std::string::npos);
    EXPECT_NE(texto.find("Número de perceptores: 41"), std::string::npos);
    // The amount too wide for its 16 characters is a row of stars, never a cut number.
    EXPECT_NE(texto.find(std::string(16, '*')), std::string::npos);
    EXPECT_EQ(texto.find("234.567.890,12"), std::string::npos);
    std::size_t colonPercepcion = 0, colonRetencion = 0, finPercepcion = 0, finRetencion = 0;
    for (const std::string& l : lineas(texto)) {
        if (l.find("Total Percepción") != std::string::npos) colonPercepcion = l.find(':'), finPercepcion = l.size();
        if (l.find("Total Retención") != std::string::npos) colonRetencion = l.find(':'), finRetencion = l.size();
    }
    // A position of 0 means the line was not found. Without this check, two missing lines would
    // count as aligned.
    ASSERT_GT(colonPercepcion, 0u);
    // Both descriptions hold one accented letter, so bytes count alike.
    EXPECT_EQ(colonPercepcion, colonRetencion);
    EXPECT_EQ(finPercepcion, finRetencion);
}

class ConsultasMuchosTotales : public Consultas {
protected:
    ConsultasMuchosTotales()
        : Consultas([](db::Database& c) {
              // Gives many more fields a total than the catalogue does, so that the block of
              // totals is too tall to fit under a full page of rows.
              c.execute("UPDATE CONSULTA_CAMPOS_SALIDA SET TOTALIZAR = 'S' WHERE TIPO_DATO IN ('IMP', 'NUM')");
          }) {}
};

TEST_F(ConsultasMuchosTotales, TotalsThatDoNotFitAfterTheLastRowsStartAPageThatEveryHeaderCounts) {
    // 35 and the fixture's 5 make exactly 40 rows. They fill one page, and a page count taken from
    // the rows alone would be 1.
    for (int i = 0; i < 35; ++i) e.agregar({.nif = "7" + std::to_string(1000000 + i) + "X", .nombre = "R" + std::to_string(i)});
    EXPECT_EQ(buscar().size(), 40u);
    const std::string texto = imprimir(*m, e, 40);
    // The first page must already say 2, so the extra page for the totals has to be known before
    // the first header is printed.
    EXPECT_TRUE(contiene(texto, "Página +1/2"));
    EXPECT_TRUE(contiene(texto, "Página +2/2"));
    // What follows the first form feed is the second page: it repeats the header and holds the
    // totals but no recipient.
    const std::string segunda = texto.substr(texto.find('\f') + 1);
    EXPECT_NE(segunda.find("Fecha"), std::string::npos);
    EXPECT_NE(segunda.find("Total Seg.social"), std::string::npos);
    EXPECT_EQ(segunda.find("GARCIA"), std::string::npos);
}

class ConsultasAnchas : public Consultas {
protected:
    ConsultasAnchas()
        : Consultas([](db::Database& c) {
              // Widening each amount column to 20 characters pushes the printed line past the
              // page.
              c.execute("UPDATE CONSULTA_CAMPOS_SALIDA SET ANCHURA_IMP = 20 WHERE TIPO_DATO = 'IMP'");
          }) {}
};

TEST_F(ConsultasAnchas, ALineWiderThanThePageIsRefusedBeforeAnythingPrints) {
    buscar();
    // The excess is known before printing is attempted, so a caller can ask beforehand.
    EXPECT_TRUE(m->booExcesoAnchura());
    e.cuadros->expectMessage("Se ha sobrepasado el máximo de anchura de impresión. Debe redefinir").titled("Consulta");
    EXPECT_FALSE(m->booImprimirListView(e.form.get(), e.lista));
    // The box offers Cancel beside OK, as it asks the user to redefine the printout; in this test
    // the print call returns false.
    EXPECT_EQ(e.cuadros->last()->buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(e.cuadros->last()->icon, ui::Icon::Exclamation);
}

TEST_F(Consultas, ClearingKeepsTheSpecialBoxesAndLeavesAnEmptyStaleList) {
    e.caja(2).Text("O'NEILL");
    e.caja(3).Text("Si");
    buscar();
    e.estado->setText("algo");
    // Empties what the user can see and type into. Boxes 0 and 3 keep their values, because the
    // hidden criteria were not entered by the user and a later search still needs the declarant.
    m->VaciarCampos(e.form.get(), e.lista);
    EXPECT_EQ(e.caja(2).Text(), "");
    EXPECT_EQ(e.caja(3).Text(), "Si");
    EXPECT_EQ(e.caja(0).Text(), Declarante);
    EXPECT_EQ(e.estado->text(), "");
    EXPECT_EQ(e.lista->topLevelItemCount(), 0);
    // The coloured background tells an emptied list that awaits a new search from a search that
    // found nothing.
    EXPECT_EQ(e.lista->palette().color(QPalette::Base), QColor(255, 255, 192));

    ValoresObjeto criterio;
    // An entry from earlier use. booNUEVO has to drop it and fill the object with the fields of
    // CONSULTA_PER, not merely add them to what is there.
    criterio.add(vb::Variant("viejo"), "VIEJO");
    EXPECT_TRUE(m->booNUEVO("CONSULTA_PER", criterio));
    EXPECT_FALSE(criterio.contains("VIEJO"));
    EXPECT_TRUE(criterio.contains("SUBCLAVE"));
}

}  // namespace
