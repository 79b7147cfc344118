// The form-10T certificate run against the stand-in form-10T print module.
#include <gtest/gtest.h>

#include "main/cert10t/ClsM10T.h"
#include "main/filing/EntornoFiling.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "support/PdfInspection.h"

namespace {

using namespace filing_test;

// Records what the run tells the generation log.
class LogPrueba : public InterfazProceso10T {
public:
    // Keeps a reference, not a copy: the run owns this object through a unique_ptr, while the
    // fixture's vector outlives it and can still be read after the run has ended.
    explicit LogPrueba(std::vector<std::string>& lineas) : lineas_(lineas) {}
    void strIdioma(const std::string&) override {}
    void Mostrar() override {}
    void Agregar10T(const std::string& p_strTexto) override { lineas_.push_back(p_strTexto); }
    // The verdict is appended to the entry added last, so Agregar10T must have been called before:
    // "GARCIA PEREZ LUIS" followed by true becomes "GARCIA PEREZ LUIS VALIDO". On an empty list
    // back() would have no element to refer to.
    void AsignarValidacion(bool p_booValido) override {
        lineas_.back() += p_booValido ? " VALIDO" : " NO VALIDO";
        // The mark is sticky: after one invalid recipient, later valid ones leave it set.
        marca_ = marca_ || !p_booValido;
    }
    void FinValidacion() override {}
    bool booMarcaError() const override { return marca_; }
    bool booActivo() const override { return false; }
    void Cerrar() override { lineas_.push_back("cerrado"); }

private:
    std::vector<std::string>& lineas_;
    bool marca_ = false;
};

class PresentacionM10T : public ::testing::Test {
protected:
    PresentacionM10T() {
        // The catalogue has to be connected before the record formats can be loaded from it. These
        // are EXPECT checks because gtest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(catalogo10T.booConectar((fs::path(TELVO_DATA_DIR) / "TELKAR06.MDB").string(), false, true));
        EXPECT_TRUE(registros10T.booFormatos_Cargar(*catalogo10T.Dtb(), "MI_FORMATO_ENTRADA"));
        w.declarante("A13585625", "INDUSTRIAS DEL NORTE SA", {{"54362315K", "GARCIA PEREZ LUIS", "1000", "150"}});
        // The same recipient's arrears of 2004, with social-security expenses: a second certificate.
        w.base().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, "
                         "EJ_DEVENGO, IMP_PERC_INT, RETEN_PRACT, GAS_SEG_SOC) "
                         "VALUES (2, 'A13585625', '54362315K', '0', '48', 'A', 2004, 300, 30, 20)");
    }
    // The run over the one recipient's row ("C"), no row, or a given certificate ("I").
    bool presentar(const std::string& tipo, bool conFila = true, const DatosObjetos& certificado = {}) {
        ServiciosPresentacion s = w.servicios();
        // Only the 10T record processor and the log factory differ from the ordinary services.
        // Both refer to fixture members, which live longer than the presentation built from them.
        s.Procesador10T = &registros10T;
        s.CrearProceso10T = [this] { return std::make_unique<LogPrueba>(log); };
        ClsPresentacion presentacion(std::move(s));
        const ClsPresentacion::FilasRecipientes filas = EntornoFiling::filas10T(conFila);
        // Starts as true so that the check after the run proves the run itself cleared it, whether
        // it succeeded or failed.
        bool refresco = true;
        const bool ok = presentacion.booRealizarPresentacionM10T(filas, certificado, tipo, refresco);
        EXPECT_FALSE(refresco);
        return ok;
    }
    // The certificates written to the kept data file, by their heading records.
    std::vector<std::string> cabeceras() const {
        const std::string datos = leer(w.conservado("QVDDAT.TXT"));
        std::vector<std::string> lista;
        // Each match is taken up to its line end, and p then moves past the three characters of
        // the marker so that the same record is not found again. A file without the marker gives
        // an empty list.
        for (std::size_t p = 0; (p = datos.find("R01", p)) != std::string::npos; p += 3)
            lista.push_back(datos.substr(p, datos.find("\r\n", p) - p));
        return lista;
    }

    testing_support::ScopedScriptedDialogs dialogos;
    EntornoFiling w;
    clsInterfazAlmacDAO36 catalogo10T;
    formats::clsProcesadorFicheros registros10T;
    std::vector<std::string> log;
};

TEST_F(PresentacionM10T, ARecipientWithTwoYearsGetsOneCertificateForEachYear) {
    // Text planted before the run; finding it unchanged at the end shows that a certificate run
    // leaves the kept marks file alone.
    std::ofstream(w.conservado("QVDMAR.TXT")) << "marcas anteriores";
    // Armed before the run and held in a variable, because the options window opens inside
    // presentar and must be answered there.
    auto siguiente = EntornoFiling::opciones("3");
    ASSERT_TRUE(presentar("C"));
    EXPECT_EQ(log, (std::vector<std::string>{"GARCIA PEREZ LUIS VALIDO", "cerrado"}));
    // The single row yields two heading records, the 2006 certificate before the 2004 arrears,
    // although the log above has just one entry for the recipient.
    EXPECT_EQ(cabeceras(), (std::vector<std::string>{"R0110T2006C", "R0110T2004C"}));
    const std::string parametros = leer(w.conservado("QVDPAR.TXT"));
    EXPECT_NE(parametros.find("COPIASINTERESADO=3"), std::string::npos);
    EXPECT_NE(parametros.find("COPIASADMINISTRACION=3"), std::string::npos);
    EXPECT_EQ(parametros.find("FICHEROINTERNET"), std::string::npos);
    EXPECT_EQ(leer(w.conservado("QVDMAR.TXT")), "marcas anteriores");
    EXPECT_EQ(vb::Left(w.destino("A13585625"), 1), "|");  // a certificate run marks no declarant
}

TEST_F(PresentacionM10T, ASingleCertificateGoesOutUncheckedAndAnEmptyListHandsNothingOver) {
    // The certificate on screen, as the certificate screen hands it over: no log, no checks.
    ClsM10T m10t(*w.e.s, registros10T);
    std::int32_t codPer = 0;
    // Fills codPer, which the calculation below needs to find the same recipient.
    ASSERT_TRUE(m10t.booCodPer("A13585625", "54362315K", "0", codPer));
    DatosObjetos certificado;
    ASSERT_TRUE(m10t.booCalcularDeclaraciones10T("A13585625", "54362315K", "0", codPer, 2004, certificado));
    auto siguiente = EntornoFiling::opciones();
    EXPECT_TRUE(presentar("I", false, certificado));
    // Not even "cerrado" was recorded, so the run never closed a log either.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cabeceras(), (std::vector<std::string>{"R0110T2004C"}));

    // A batch without rows has no declarant: the run fails before anything is written.
    dialogos->expectMessage("").titled("Realizar Presentacion M10T");
    auto otra = EntornoFiling::opciones();
    EXPECT_FALSE(presentar("C", false));
    // The run above left a certificate in this file, so an empty one shows that the failed run
    // does not leave earlier results behind.
    EXPECT_EQ(leer(w.conservado("QVDDAT.TXT")), "");
    EXPECT_EQ(leer(w.conservado("QVDPAR.TXT")), "");
}

TEST_F(PresentacionM10T, AnExitStatusOtherThanZeroFailsTheRun) {
    setenv("SIMULADO_ESTADO", "1", 1);
    dialogos->expectMessage("El módulo de impresión no ha terminado correctamente");
    auto siguiente = EntornoFiling::opciones();
    EXPECT_FALSE(presentar("C"));
}

TEST_F(PresentacionM10T, TheFormTenTPrintModulePrintsEveryCertificateOfTheRun) {
    // The module itself in the program folder; it finds its catalogue beside its own file.
    const fs::path modulo = w.programa / "M10T" / "KQM10T06";
    // The path is cleared first because create_symlink throws when something already exists there.
    fs::remove(modulo);
    fs::create_symlink(TELVO_KQM10T06, modulo);
    const fs::path impresos = w.e.dir.path() / "impresos", temporal = w.e.dir.path() / "tmp";
    fs::create_directories(impresos);
    fs::create_directories(temporal);
    setenv("TELVO_PRINT_DIR", impresos.c_str(), 1);
    // Copied into a string before TMPDIR is changed, since setenv may invalidate the pointer
    // getenv returned. An unset variable and an empty one are treated alike when it is put back.
    const std::string antes = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    setenv("TMPDIR", temporal.c_str(), 1);
    auto siguiente = EntornoFiling::opciones("1");
    // The result is only stored here: the environment is put back before ASSERT_TRUE, which on
    // failure leaves the test at once and would carry the changed TMPDIR into later tests.
    const bool ok = presentar("C");
    unsetenv("TELVO_PRINT_DIR");
    if (antes.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", antes.c_str(), 1);
    ASSERT_TRUE(ok);

    // The opening entry, then each certificate closed as printed.
    std::vector<std::string> codigos;
    std::ifstream errores(w.conservado("QVDERR.TXT"), std::ios::binary);
    for (std::string linea; std::getline(errores, linea);) {
        // Decoded before it is cut, so that the positions below count characters of the text.
        linea = vb::decode(linea, vb::CodePage::Windows1252);
        // Positions start at 1. Five digits, a bar, thirteen characters of reference and a bar
        // fill 1 to 20, so the code stands at 21 to 24 and the type at 26 to 30. A type of dashes
        // is a ruling line and is skipped.
        const std::string tipo = vb::Trim(vb::Mid(linea, 26, 5));
        if (tipo != "-----") codigos.push_back(vb::Trim(vb::Mid(linea, 21, 4)) + " " + tipo);
    }
    EXPECT_EQ(codigos, (std::vector<std::string>{"094 MEN", "098 MEN", "098 MEN"}));
    std::vector<std::string> anos;
    int documentos = 0;
    // Directory order is unspecified, so the years are collected from all documents and searched
    // afterwards, while the recipient's NIF is required in each document separately.
    for (const auto& e : fs::directory_iterator(impresos)) {
        ++documentos;
        bool perceptor = false;
        for (const auto& palabra : testing_support::pdfWords(e.path().string())) {
            perceptor = perceptor || palabra.text == "54362315K";
            if (palabra.text == "2006" || palabra.text == "2004") anos.push_back(palabra.text);
        }
        EXPECT_TRUE(perceptor) << e.path();
    }
    EXPECT_EQ(documentos, 2);
    EXPECT_NE(std::find(anos.begin(), anos.end(), "2004"), anos.end()) << "the arrears certificate";
}

}  // namespace
