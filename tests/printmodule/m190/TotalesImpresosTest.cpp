// Totals of trillions on the printed form-190 pages: the declaration's totals, the presenter's
// sums over declarations and the internet cover sheet's total withheld, each printed whole with
// its sign inside its box of the page's background, as the data file fed to the run adds them up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "EjecucionEnProceso.h"
#include "e2e/Datos190.h"
#include "support/PdfInspection.h"
#include "support/qt/CajasFondo.h"

namespace {

namespace fs = std::filesystem;

const std::int64_t Techo = 9999999999999;  // the largest payment of a recipient's record, in cents

// An amount in cents as a reader writes it: its sign, its euros (grouped by thousands when asked)
// and its cents after a comma.
std::string importe(std::int64_t centimos, bool miles) {
    const std::int64_t valor = std::llabs(centimos);
    std::string euros = std::to_string(valor / 100);
    if (miles)
        for (int i = static_cast<int>(euros.size()) - 3; i > 0; i -= 3) euros.insert(static_cast<std::size_t>(i), ".");
    const std::string cts = std::to_string(valor % 100);
    return (centimos < 0 ? "-" : "") + euros + "," + (cts.size() < 2 ? "0" : "") + cts;
}

// `cuantos` recipients of one payment, and withholding, each.
std::vector<e2e::Perceptor190> perceptores(int cuantos, std::int64_t pago, std::int64_t retencion) {
    e2e::Perceptor190 p;
    p.importe = pago < 0 ? -pago : pago;
    p.retencion = retencion;
    if (pago < 0) p.otros = {{211, "N"}, {218, "2005"}};  // a refund of an earlier year's payment
    return std::vector<e2e::Perceptor190>(static_cast<std::size_t>(cuantos), p);
}

e2e::Declarante190 declarante(long numero, std::vector<e2e::Perceptor190> lista) {
    e2e::Declarante190 d;
    d.nif = e2e::nifSociedad(numero);
    d.referencia = "REF" + std::to_string(1000000000 + numero);
    d.perceptores = std::move(lista);
    d.otros8 = {{820, "0"}, {832, "0"}};  // the monthly withholdings hold less than these totals
    return d;
}

// The declared totals in cents, from the recipients fed in: payments with their signs, withholdings.
std::int64_t percepciones(const e2e::Declarante190& d) {
    std::int64_t total = 0;
    for (const auto& p : d.perceptores) total += p.otros.count(211) ? -p.importe : p.importe;
    return total;
}

std::int64_t retenciones(const e2e::Declarante190& d) {
    std::int64_t total = 0;
    for (const auto& p : d.perceptores) total += p.retencion;
    return total;
}

class TotalesImpresos : public EjecucionEnProceso {
protected:
    // A run on these declarations, the recipients' copy printed; the only printed document.
    std::string ejecutar(const std::vector<e2e::Declarante190>& declarantes, const std::string& internet = "") {
        const e2e::Presentador190 presentador;
        e2e::Datos190::escribir(dir.file("QVDDAT.TXT"), e2e::Datos190(catalogo).fichero(declarantes, &presentador));
        const std::vector<std::string> codigos = EjecucionEnProceso::ejecutar("1", "0", {{"FICHEROINTERNET", internet}});
        EXPECT_EQ(codigos.empty() ? std::string() : codigos.back(), "102") << "the run ends well:\n" << errores();
        std::vector<fs::path> pdfs;
        for (const auto& e : fs::directory_iterator(dir.path() / "impresos")) pdfs.push_back(e.path());
        EXPECT_EQ(pdfs.size(), 1u);
        return pdfs.empty() ? std::string() : pdfs.front().string();
    }

    // The words of a page's box below its caption, joined by blanks; each must lie inside the box.
    static std::string enCaja(const std::vector<testing_support::PdfWord>& palabras, int pagina,
                              const std::string& fondo, long contador) {
        const auto cajas = testing_support::cajasDeFondo(fs::path(TELVO_DATA_DIR) / "MODIMP" / "_WMF" / fondo);
        const auto c = cajas.find(contador);
        EXPECT_NE(c, cajas.end()) << fondo << " " << contador;
        if (c == cajas.end()) return {};
        const testing_support::Caja& caja = c->second;
        std::string texto;
        for (const auto& w : palabras) {
            const double medio = (w.yMin + w.yMax) * 10;
            if (w.page != pagina || medio < caja.y + 150 || medio > caja.y + caja.h || w.xMax * 20 <= caja.x ||
                w.xMin * 20 >= caja.x + caja.w)
                continue;
            EXPECT_GE(w.xMin * 20, caja.x) << w.text << " leaves box " << contador << " of " << fondo;
            EXPECT_LE(w.xMax * 20, caja.x + caja.w) << w.text << " leaves box " << contador << " of " << fondo;
            texto += (texto.empty() ? "" : " ") + w.text;
        }
        return texto;
    }

    // The page that names this NIF.
    static int paginaDe(const std::vector<testing_support::PdfWord>& palabras, const std::string& nif) {
        std::set<int> paginas;
        for (const auto& w : palabras)
            if (w.text == nif) paginas.insert(w.page);
        EXPECT_EQ(paginas.size(), 1u) << nif;
        return paginas.empty() ? 0 : *paginas.begin();
    }

};

// A collective filing: a declaration of 9.199.999.999.999,08 in payments, one of
// -199.916.010.180,01, one of nearly a trillion withheld; the presenter's sums of both pass a
// trillion. A second filing's sum of payments is below minus a hundred billion.
TEST_F(TotalesImpresos, DeclarationTotalsAndPresenterSumsArePrintedWholeWithTheirSigns) {
    auto grande = perceptores(92, Techo, 0);
    for (int i = 0; i < 10; ++i) grande[static_cast<std::size_t>(i)].retencion = Techo - 1;
    auto negativa = perceptores(2, -Techo, 0);
    negativa.push_back(perceptores(1, 8398981997, 1000000).front());
    const std::vector<e2e::Declarante190> colectiva = {declarante(100, grande), declarante(101, negativa),
                                                       declarante(102, perceptores(10, Techo, Techo - 1))};
    ASSERT_EQ(percepciones(colectiva[0]), 919999999999908);
    ASSERT_EQ(percepciones(colectiva[1]), -19991601018001);

    dialogos->expectMessage("El fichero de presentación se ha grabado en:");
    const std::string pdf = ejecutar(colectiva);
    const auto palabras = testing_support::pdfWords(pdf);
    std::int64_t sumaPercepciones = 0, sumaRetenciones = 0;
    for (const auto& d : colectiva) {
        SCOPED_TRACE(d.nif);
        const int pagina = paginaDe(palabras, d.nif);
        EXPECT_EQ(enCaja(palabras, pagina, "19001C.SVG", 114), importe(percepciones(d), true));
        EXPECT_EQ(enCaja(palabras, pagina, "19001C.SVG", 115), importe(retenciones(d), true));
        sumaPercepciones += percepciones(d);
        sumaRetenciones += retenciones(d);
    }
    ASSERT_GT(sumaPercepciones, 100000000000000);
    ASSERT_GT(sumaRetenciones, 100000000000000);
    const int presentador = paginaDe(palabras, e2e::Presentador190{}.nif);
    EXPECT_EQ(enCaja(palabras, presentador, "19011C.SVG", 963), importe(sumaPercepciones, true));
    EXPECT_EQ(enCaja(palabras, presentador, "19011C.SVG", 964), importe(sumaRetenciones, true));

    fs::remove_all(dir.path() / "impresos");
    fs::create_directories(dir.path() / "impresos");
    const std::vector<e2e::Declarante190> negativas = {colectiva[1], declarante(103, {e2e::Perceptor190{}})};
    const std::int64_t suma = percepciones(negativas[0]) + percepciones(negativas[1]);
    ASSERT_LT(suma, -10000000000000);
    dialogos->expectMessage("El fichero de presentación se ha grabado en:");
    const auto otras = testing_support::pdfWords(ejecutar(negativas));
    EXPECT_EQ(enCaja(otras, paginaDe(otras, e2e::Presentador190{}.nif), "19011C.SVG", 963), importe(suma, true));
}

// A declaration of eleven refunds of earlier years' payments, beyond minus a trillion in all: its
// total is read back to the cent, so it agrees with its recipients and is printed whole.
TEST_F(TotalesImpresos, ATotalBeyondMinusATrillionAgreesWithItsRecipientsToTheCent) {
    auto devoluciones = perceptores(11, -Techo, 0);
    const e2e::Declarante190 d = declarante(300, devoluciones);
    ASSERT_EQ(percepciones(d), -109999999999989);
    dialogos->expectMessage("El fichero de presentación se ha grabado en:");
    const auto palabras = testing_support::pdfWords(ejecutar({d, declarante(301, {e2e::Perceptor190{}})}));
    EXPECT_EQ(enCaja(palabras, paginaDe(palabras, d.nif), "19001C.SVG", 114), "-1.099.999.999.999,89");
}

// The internet cover sheet of eleven declarations of nearly a trillion withheld each: their sum,
// without separators and with its currency.
TEST_F(TotalesImpresos, TheInternetCoverSheetPrintsTheWholeSumWithheld) {
    std::vector<e2e::Declarante190> declarantes;
    std::int64_t suma = 0;
    for (long i = 0; i < 11; ++i) {
        declarantes.push_back(declarante(200 + i, perceptores(10, Techo, Techo - 1)));
        suma += retenciones(declarantes.back());
    }
    ASSERT_EQ(importe(suma, false), "10999999999997,80");
    dialogos->expectMessage("El documento se ha guardado en el fichero");
    const std::string pdf = ejecutar(declarantes, dir.file("DECLARACION.190"));
    EXPECT_EQ(enCaja(testing_support::pdfWords(pdf), 1, "19006C.SVG", 1019), importe(suma, false) + " EUR");
}

}  // namespace
