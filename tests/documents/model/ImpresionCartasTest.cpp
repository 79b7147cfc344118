// The letters' text layout, their print road to PDF and the print options dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "DocumentosFixture.h"
#include "common/B_Utilidades_Comun.h"
#include "common/UTL_BAS.h"
#include "documents/model/F_IMPRESORA.h"
#include "documents/model/ImpresionCartas.h"
#include "documents/model/PRINCIPAL.h"
#include "documents/model/clsRectificacion.h"
#include "documents/model/clsRecurso.h"
#include "documents/model/clsRequerimiento.h"
#include "platform/db/Database.h"
#include "platform/print/Printer.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "support/PdfInspection.h"
#include "support/qt/CajasFondo.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/Screenshot.h"

using namespace documentos;
namespace fs = std::filesystem;

namespace {

// Lines break after the last blank within the width, and that blank stays on the line: at 10,
// GAMMA DELTA gives "GAMMA " and then DELTA. A text exactly as long as the width is still split,
// as aaa bbb at 7 shows, and a word without blanks is cut at the width. CR LF starts a new line,
// even an empty last one, while a lone LF turns into a blank. Accents are lost but Ñ stays, angle
// brackets become round ones, and quotes and asterisks become blanks.
TEST(TextoCarta, WrapsAtTheLastBlankInCapitalsOfTheHostSet) {
    struct Caso {
        const char* texto;
        int ancho;
        std::vector<std::string> lineas;
    } casos[] = {
        {"ALFA BETA GAMMA DELTA", 10, {"ALFA BETA ", "GAMMA ", "DELTA"}},
        {"aaa bbb", 7, {"AAA ", "BBB"}},
        {"abcdefghij", 4, {"ABCD", "EFGH", "IJ"}},
        {"uno\r\n\r\ndos", 10, {"UNO", "", "DOS"}},
        {"fin\r\n", 10, {"FIN", ""}},
        {"canción 'año' <x>*", 30, {"CANCION  AÑO  (X) "}},
        {"a\nb", 10, {"A B"}},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> lineas;
        TextoAColeccion(lineas, c.texto, c.ancho);
        EXPECT_EQ(lineas, c.lineas) << c.texto;
    }
    // The sheet count rounds up: 25 lines on sheets of 25 need 1 and 26 need 2. Zero or negative
    // line counts need none.
    for (const auto& [lineas, hoja, hojas] :
         {std::tuple{0, 25, 0}, {1, 25, 1}, {25, 25, 1}, {26, 25, 2}, {-3, 25, 0}}) {
        EXPECT_EQ(CalcularNumHojas(static_cast<std::int16_t>(lineas), static_cast<std::int16_t>(hoja)), hojas)
            << lineas;
    }
}

class ImpresionCartas : public ImpresionFixture {};

TEST_F(ImpresionCartas, ALetterPrintsInTwoCopiesWithItsAllegationsRunningIntoAnnexSheets) {
    // The options dialog proposes the current date, so the clock is held still to make the date in
    // the dialog and in the printed text predictable.
    vb::FixedClock reloj(vb::Date::fromYMD(2006, 12, 20));
    clsRequerimiento carta;
    carta.lngSecuencia = 1;
    std::string alegacion;
    // Each line carries an accent and quotes, so the printed text also shows that the accent is
    // dropped and no quote gets through.
    for (int i = 1; i <= 100; ++i) alegacion += "Renglón " + std::to_string(i) + " de la alegación 'segunda'.\r\n";
    auto d = datos(carta, {{"CONT_ORGANO", "Hacienda Foral"}, {"CONT_CONC_IMP", "Modelo 190"},
                           {"CONT_EJERCICIO", std::int32_t{2006}}, {"CONT_PERIODO", "0"}, {"CONT_NUM_REQ", "77"},
                           {"CONT_CON_NIF", "12345678Z"}, {"CONT_CON_NOM", "ROBLEDO MENDI, ANE"},
                           {"CONT_CON_VIA", "KALE NAGUSIA"}, {"CONT_CON_CPO", "48001"}, {"CONT_CON_MUN", "BILBO"},
                           {"CONT_CON_PRO", "BIZKAIA"}, {"CONT_CON_ALEG", alegacion}});
    for (const char* conexion : {"CABECERA_REQUERIMIENTO", "CONTESTACION_REQUERIMIENTO", "REQ_ALEGACION"})
        ASSERT_TRUE(carta.booMEM_BAS(d, "C", conexion, std::string(conexion) == "CABECERA_REQUERIMIENTO", false));
    ASSERT_TRUE(carta.booMEM_BAS(d, "C", "PERSONA_CONTRIBUYENTE_REQ", true, true));

    // ImprimirDocumento waits inside the modal dialog, so the handler that fills it in and accepts
    // it has to be in place before the call.
    auto opciones = testing_support::NextModalWindow::acceptDialog([](QDialog& dialogo) {
        auto& f = static_cast<F_IMPRESORA&>(dialogo);
        EXPECT_EQ(f.txtFecha()->text(), "20/12/2006");
        EXPECT_FALSE(f.txtAdministracion()->isVisible());
        // Typed with blanks around it and in small letters, the town must come out as BILBO both
        // in the PDF and in the saved options.
        f.txtLocalidad()->setText("  bilbo ");
        f.txtInteresado()->setText("2");
        f.cmdAceptar()->click();
    });
    // Each copy's file is named after the letter and the taxpayer; the user is told of both at once.
    const auto copia = [&](int n) {
        return (carpeta.path() / "pdf" / ("Contestación a Requerimiento 12345678Z - copia " + std::to_string(n) + ".pdf"))
            .string();
    };
    dialogos->expectMessage("Los documentos se han guardado en estos ficheros:\r\n" + copia(1) + "\r\n" + copia(2));
    ImprimirDocumento(carta, "C", "Contestación a Requerimiento");
    const auto salidas = pdfs();
    ASSERT_EQ(salidas, (std::vector<std::string>{copia(1), copia(2)}));
    // Two normal pages and two annex sheets (100 lines: 18 on the page, 54 and 28 after it).
    EXPECT_EQ(testing_support::pdfPageCount(salidas[0]), 4);
    const std::string texto = testing_support::pdfText(salidas[0]);
    EXPECT_NE(texto.find("RENGLON 1 DE LA ALEGACION"), std::string::npos);
    EXPECT_EQ(texto.find("'"), std::string::npos);
    EXPECT_NE(texto.find("RENGLON 100 DE LA ALEGACION"), std::string::npos);
    EXPECT_NE(texto.find("BILBO 20/12/2006"), std::string::npos);
    EXPECT_NE(texto.find("ROBLEDO MENDI, ANE"), std::string::npos);
    EXPECT_EQ(testing_support::pdfText(salidas[1]), texto);
    // The town is saved for the next printing in the settings file of the test's own windows
    // folder. The question mark passed last cannot be mistaken for the expected town.
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI("($WINDIR)", "QVD.INI", "OPCIONES IMPRESION", "Localidad", "?"),
              "BILBO");
}

// A value of exactly `n` characters that starts with its field's code (the person's letter and
// the field), then digits; an e-mail address for the e-mail.
std::string valorLargo(const std::string& codigo, long n) {
    const std::string dominio = "@ejemplo.eus";
    const bool correo = codigo.ends_with("EMAIL");
    std::string v = correo ? vb::LCase(codigo) : codigo;
    for (int i = 0; vb::Len(v) < n - (correo ? vb::Len(dominio) : 0); ++i) v += std::to_string(i % 10);
    return vb::Left(v + (correo ? dominio : ""), n);
}

// The parameters are the document code and the language code, both handed to booInicializar as
// they are.
class ImpresionCartaLlena : public ImpresionFixture,
                            public ::testing::WithParamInterface<std::tuple<std::string, std::string>> {};

// Each letter printed with every field of both persons filled, in either language: each value is
// as long as its property (the name and the street, longer than a row of boxes, as long as their
// field, a line of 60 at least), is found whole in the PDF's text, inside its box of the page's
// background, and the values stand apart.
TEST_P(ImpresionCartaLlena, EveryPersonValuePrintsWholeInsideItsBox) {
    const auto [documento, idioma] = GetParam();
    std::unique_ptr<clsCarta> carta;
    // A document code added to the suite's values needs its own line here, since carta would
    // otherwise stay null and be dereferenced just below.
    if (documento == "REQ") carta = std::make_unique<clsRequerimiento>();
    if (documento == "REC") carta = std::make_unique<clsRectificacion>();
    if (documento == "REP") carta = std::make_unique<clsRecurso>();
    const DefinicionCarta& def = carta->definicion();
    // The fixture has already started the managers for REQ in Spanish, so they are released and
    // started again for the document and language under test.
    LiberarGestores();
    ASSERT_TRUE(booInicializar(documento, idioma));
    carta->lngSecuencia = 1;

    constexpr long UnRenglon = 60;
    // The persons' properties, each with the field, page and background that print it.
    auto catalogo = db::Database::open(std::string(TELVO_DATA_DIR) + "/RU06.MDB", db::OpenMode::ReadOnly);
    // Starts from the properties that the letter's connections bind to the PERSONAS table and
    // follows each one's counter to the field and page that print it. Properties without a printed
    // field drop out of the join. LONGITUD is the property's own length and NUM the printed
    // field's.
    const auto campos = UTL_BAS::colConsultaDAO(
        *catalogo,
        "SELECT O.CAMPO, O.NUM AS LONGITUD, C.NUM, C.CONTADORPARTIDA, P.ORDEN, P.FIC_CAS, P.FIC_EUS "
        "FROM INTERFACES_BAS AS B JOIN OBJETOS AS O ON O.OBJETO = B.OBJETO AND O.CAMPO = B.PROPIEDAD "
        "JOIN MI_DEFIMP_CAMPOS AS C ON C.ID_DOCUMENTO = '" + documento +
            "' AND C.CONTADORPARTIDA = O.CONTADOR JOIN MI_DEFIMP_PAGINAS AS P ON P.ID_DOCUMENTO = C.ID_DOCUMENTO AND "
            "P.ID_PAGINA = C.ID_PAGINA WHERE B.TABLA = 'PERSONAS' AND B.OBJETO = '" + def.strObjeto + "'",
        0);
    ASSERT_TRUE(campos.has_value());
    // With no rows the loops below would check nothing and the test would pass.
    ASSERT_GT(campos->count(), 0);
    // Gives what follows the prefix, or an empty text when the name does not start with it:
    // CONT_CON_NIF with the prefix CONT_CON_ gives NIF.
    const auto codigo = [](const std::string& campo, const std::string& prefijo) {
        return campo.starts_with(prefijo) ? campo.substr(prefijo.size()) : std::string();
    };
    std::vector<std::pair<std::string, vb::Variant>> valores = {
        {def.strPrefijo + "ORGANO", "Hacienda Foral"}, {def.strPrefijo + "CONC_IMP", "Modelo 190"},
        {def.strPrefijo + "EJERCICIO", std::int32_t{2006}}, {def.strPrefijo + "PERIODO", "0"},
        {def.strDocumentacion, "Copia del DNI"}};
    if (def.strObjeto == "CONTESTACION") valores.emplace_back("CONT_NUM_REQ", "77");
    if (def.booRecurso) {
        valores.emplace_back("RECU_NUM_LIQ", "L-1");
        valores.emplace_back("RECU_SANCION", "S");
    }
    std::map<std::string, std::string> impresos;
    for (const FilaConsulta& c : *campos) {
        const std::string campo = c["CAMPO"];
        // A property without the representative's prefix is taken as the taxpayer's.
        const bool representante = !codigo(campo, def.strPrefijoRepresentante).empty();
        const std::string suyo =
            codigo(campo, representante ? def.strPrefijoRepresentante : def.strPrefijoContribuyente);
        // The whole property, or as much of a longer one as its field holds, a line at least.
        const long longitud = std::stol(c["LONGITUD"]), campoImpreso = std::stol(c["NUM"]);
        // A property of 100 with a field of 40 gets 60 characters, with a field of 80 it gets 80,
        // and a property of 9 gets its 9 whatever the field.
        const long n = std::min(longitud, std::max(campoImpreso, UnRenglon));
        // The leading R or C keeps the two persons' values different, so a value found on the page
        // cannot be the other person's.
        std::string v = valorLargo((representante ? "R" : "C") + suyo, n);
        // The NIF, the postal code and the telephone get values of their usual form in place of
        // the generated ones. The two NIFs differ because they are the key of the persons' rows.
        if (suyo == "NIF") v = representante ? "00000000T" : "12345678Z";
        if (suyo == "CPO") v = representante ? "20001" : "48001";
        if (suyo == "TEL") v = std::string(representante ? "943" : "944") + std::string(n - 3, '1');
        // The fixed values above ignore n, so this stops the test if one no longer has the length
        // its property calls for.
        ASSERT_EQ(vb::Len(v), n) << campo;
        valores.emplace_back(campo, v);
        impresos[campo] = v;
    }
    auto d = datos(*carta, valores);
    // The connections are stored in the definition's order. The first is stored as new, like the
    // persons' ones, which also carry the person flag; the others add to the letter already
    // stored.
    for (std::size_t i = 0; i < def.colConexiones.size(); ++i) {
        const std::string& conexion = def.colConexiones[i];
        const bool persona = conexion.starts_with("PERSONA_");
        ASSERT_TRUE(carta->booMEM_BAS(d, "C", conexion, i == 0 || persona, persona)) << conexion;
    }

    auto opciones = testing_support::NextModalWindow::acceptDialog([](QDialog& dialogo) {
        auto& f = static_cast<F_IMPRESORA&>(dialogo);
        f.txtLocalidad()->setText("Bilbo");
        f.txtInteresado()->setText("1");
        f.cmdAceptar()->click();
    });
    dialogos->expectMessage(".pdf");
    ImprimirDocumento(*carta, idioma, def.strTituloCAS);
    const auto salidas = pdfs();
    ASSERT_EQ(salidas.size(), 1u);
    const auto palabras = testing_support::pdfWords(salidas[0]);

    // A millimetre is 1440 / 25.4 = 56.7 twips, rounded up.
    constexpr long UnMilimetro = 57;  // twips
    const std::filesystem::path fondos = carpeta.path() / "_RU" / "_WMF";
    std::map<int, std::map<long, testing_support::Caja>> escritos;  // by page
    for (const FilaConsulta& c : *campos) {
        const std::string& v = impresos.at(c["CAMPO"]);
        SCOPED_TRACE(c["CAMPO"] + " = " + v);
        const int pagina = std::stoi(c["ORDEN"]);
        // The values contain no blanks, so a value printed whole is one word of the PDF. The
        // comparison is exact, so a value cut short or split is not found. The page's ORDEN serves
        // as the PDF page number.
        const auto palabra = std::find_if(palabras.begin(), palabras.end(), [&](const testing_support::PdfWord& w) {
            return w.page == pagina && w.text == v;
        });
        if (palabra == palabras.end()) {
            ADD_FAILURE() << "not printed whole on page " << pagina;
            // Skips just this value, so the remaining ones are still looked up and measured.
            continue;
        }
        // Each language has its own background, and the boxes in it are found by the field's
        // CONTADORPARTIDA.
        const auto cajas = testing_support::cajasDeFondo(fondos / c[idioma == "E" ? "FIC_EUS" : "FIC_CAS"]);
        const auto caja = cajas.find(std::stol(c["CONTADORPARTIDA"]));
        ASSERT_NE(caja, cajas.end());
        // Points to twips.
        const testing_support::Caja escrito{std::lround(palabra->xMin * 20), std::lround(palabra->yMin * 20),
                                            std::lround((palabra->xMax - palabra->xMin) * 20),
                                            std::lround((palabra->yMax - palabra->yMin) * 20)};
        // A point is 20 twips: a word from 72 to 100.5 points starts at 1440 and is 570 wide, so
        // its right edge is 2010. Touching the box's edge is allowed on all four sides.
        EXPECT_GE(escrito.x, caja->second.x);
        EXPECT_GE(escrito.y, caja->second.y);
        EXPECT_LE(escrito.x + escrito.w, caja->second.x + caja->second.w);
        EXPECT_LE(escrito.y + escrito.h, caja->second.y + caja->second.h);
        // Grouped by page, so that values standing at the same place on different pages are not
        // measured against each other.
        escritos[pagina][caja->first] = escrito;
    }
    for (const auto& [pagina, suyos] : escritos)
        testing_support::esperarCajasSeparadas(suyos, "values printed on page " + std::to_string(pagina), UnMilimetro);
}

// Three documents by two languages make six tests, named by joining both codes, such as REQC. The
// names keep to letters because GoogleTest accepts no hyphens or blanks in them.
INSTANTIATE_TEST_SUITE_P(TresCartas, ImpresionCartaLlena,
                         ::testing::Combine(::testing::Values("REQ", "REC", "REP"), ::testing::Values("C", "E")),
                         [](const auto& info) {
                             return std::get<0>(info.param) + std::get<1>(info.param);
                         });

TEST_F(ImpresionCartas, NoCopiesComposeNothing) {
    clsRequerimiento carta;
    carta.lngSecuencia = 1;
    // A letter that is complete and ready to print, so the absence of PDF files can be put down to
    // the count of 0.
    guardarContestacion(carta);
    // The hidden administration count (1) lets a count of 0 through the dialog's check.
    auto opciones = testing_support::NextModalWindow::acceptDialog([](QDialog& dialogo) {
        auto& f = static_cast<F_IMPRESORA&>(dialogo);
        f.txtLocalidad()->setText("Gasteiz");
        f.txtInteresado()->setText("0");
        f.cmdAceptar()->click();
    });
    ImprimirDocumento(carta, "C", "Contestación a Requerimiento");
    EXPECT_TRUE(pdfs().empty());
}

TEST_F(ImpresionCartas, TheOptionsDialogTypesDatesWithSlashesAndChecksItsValues) {
    vb::FixedClock reloj(vb::Date::fromYMD(2006, 12, 20));
    // The digits are typed in the language's own order, day first for C and year first for E, and
    // the slashes are expected to appear by themselves.
    for (const auto& [idioma, digitos, fecha] :
         {std::tuple{"C", "20122006", "20/12/2006"}, {"E", "20061220", "2006/12/20"}}) {
        F_IMPRESORA f;
        f.strIdioma = idioma;
        f.show();
        f.txtFecha()->setFocus();
        // One Backspace must clear the whole proposed date, or the digits typed next would be
        // added to it.
        QTest::keyClick(f.txtFecha(), Qt::Key_Backspace);
        EXPECT_EQ(f.txtFecha()->text(), "");
        // The letters a and b must be dropped without taking up a place in the date.
        QTest::keyClicks(f.txtFecha(), QString("ab") + digitos);
        EXPECT_EQ(f.txtFecha()->text(), fecha);
        testing_support::saveScreenshot(f, (carpeta.path() / "F_IMPRESORA.png").string());
        f.close();
    }
    F_IMPRESORA f;
    f.booAdministracion = false;
    f.show();
    f.txtLocalidad()->setText("Gasteiz");
    // Well formed but not a day of the calendar, so the check has to go beyond the pattern.
    // Accepting must show the message and leave booAceptarPulsado false.
    f.txtFecha()->setText("31/02/2006");
    dialogos->expectMessage("Fecha incorrecta").titled("Opciones de Impresión");
    f.cmdAceptar()->click();
    EXPECT_FALSE(f.booAceptarPulsado);
    // The hidden administration count still takes part in the copies check.
    f.txtFecha()->setText("28/02/2006");
    f.txtInteresado()->setText("0");
    f.cmdAceptar()->click();
    EXPECT_TRUE(f.booAceptarPulsado);
    EXPECT_EQ(f.strValorParametro("INT"), "0");
    // The key is found whatever its case, and the town comes back in capitals. An unknown key
    // shows a message and gives an empty text.
    EXPECT_EQ(f.strValorParametro("loc"), "GASTEIZ");
    dialogos->expectMessage("No existe la clave: XXX").titled("Get Parametros");
    EXPECT_EQ(f.strValorParametro("XXX"), "");
}

// Driven from the keyboard as a user does: Enter in the date moves on as Tab does, and Esc,
// wherever the focus is, closes the options without printing, in either language.
TEST_F(ImpresionCartas, EnterMovesOnAndEscClosesTheOptionsWithoutPrinting) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_IMPRESORA f;
        f.strIdioma = idioma;
        // The handler runs while exec below is waiting, and the checks on the closed dialog come
        // after exec returns.
        auto teclas = testing_support::NextModalWindow::act([](QWidget& w) {
            auto& d = static_cast<F_IMPRESORA&>(w);
            // Qt reports a focus widget only while one of the application's windows is active, so
            // the dialog is activated before the focus is set and read.
            d.activateWindow();
            d.txtFecha()->setFocus();
            QTest::keyClick(d.txtFecha(), Qt::Key_Return);
            QWidget* siguiente = QApplication::focusWidget();
            EXPECT_NE(siguiente, d.txtFecha());
            EXPECT_TRUE(d.isVisible()) << "Enter in a field does not accept the options";
            // Esc goes to the widget that Enter moved to, to show that it works from there; with
            // no focus widget it goes to the dialog itself.
            QTest::keyClick(siguiente ? siguiente : &w, Qt::Key_Escape);
            if (d.isVisible()) {
                ADD_FAILURE() << "Esc left the options open";
                // A dialog still open would keep exec from returning, so it is closed here and the
                // test ends with a failure instead of hanging.
                d.reject();
            }
        });
        f.exec();
        EXPECT_FALSE(f.booAceptarPulsado);
        EXPECT_FALSE(f.isVisible());
    }
}

}  // namespace
