// The form-10T data file: three records per certificate by counter, then one box record
// per filled box of the declarant and of the certificate, read back by the same formats.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CertificadoFixture.h"
#include "formats/Valores.h"
#include "platform/vb/Strings.h"

namespace {

using cert10t_test::Certificado;

class FicheroDatos : public Certificado {
protected:
    // The certificate of the recipient for 2006 with the filing values of a print run.
    DatosObjetos certificado(const std::string& nif, std::int32_t fila) {
        DatosObjetos datos;
        EXPECT_TRUE(m10t->booCalcularDeclaraciones10T(NifRet, nif, "0", fila, 2006, datos));
        ValoresObjeto otros = e.nuevo("OTROS");
        e.poner("OTROS", otros, "MODELO", "10T");
        e.poner("OTROS", otros, "IDIOMA", "C");
        e.poner("OTROS", otros, "FIRMA_LOC", "BILBAO");
        e.poner("OTROS", otros, "FIRMA_DIA", "15");
        e.poner("OTROS", otros, "FIRMA_MES", "ENERO");
        e.poner("OTROS", otros, "FIRMA_ANO", "2007");
        datos.add(std::move(otros), "OTROS");
        return datos;
    }
    std::string leer(const std::string& ruta) {
        std::ifstream in(ruta, std::ios::binary);
        std::stringstream texto;
        texto << in.rdbuf();
        return texto.str();
    }
};

TEST_F(FicheroDatos, TwoCertificatesFollowEachOtherRecordForRecord) {
    filas("87654321X", "0",
          {{"A", 0, 0, {{"IMP_PERC_INT", "1234.56"}, {"RETEN_PRACT", "-0.01"}}}, {"A", 0, 2004, {}}});
    filas("11111111H", "0", {{"K", 0, 0, {{"IMP_PERC_INT", "0.01"}}}});
    const std::string ruta = e.dir.file("QVDDAT.TXT");
    ASSERT_TRUE(m10t->booCrearFicheroDatosM10T(certificado("87654321X", 1), ruta));
    ASSERT_TRUE(m10t->booCrearFicheroDatosM10T(certificado("11111111H", 3), ruta));

    const std::string r01 = "R0110T2006C\r\n";
    const std::string r05 = "R05BILBAO                        15ENERO     2007\r\n";
    EXPECT_EQ(leer(ruta),
              r01 +
              "R0487654321XGARCIA LOPEZ ANE                        12345678ZEMPRESA DECLARANTE SA                                \r\n" +
              r05 +
              "P00IM001+000000000123456\r\n"
              "P00IM003+000000000123456\r\n"
              "P00IM004-000000000000001\r\n"
              "P00FE0280000002004\r\n" +
              r01 +
              "R0411111111HO'NEILL MIKEL                           12345678ZEMPRESA DECLARANTE SA                                \r\n" +
              r05 +
              "P00IM042+000000000000001\r\n");

    // The records read back by the same formats.
    std::ifstream in(ruta, std::ios::binary);
    std::string linea;
    std::getline(in, linea);
    std::getline(in, linea);
    linea.pop_back();
    EXPECT_EQ(vb::Trim(registros10T.strFTO_ExtraerCampo(linea, "NOMBRE", "", 0, "")), "GARCIA LOPEZ ANE");
    EXPECT_EQ(registros10T.strFTO_ExtraerCampo(linea, "RET_NIF", "", 0, ""), NifRet);
}

TEST_F(FicheroDatos, ACertificateThatCannotBeBuiltWholeIsNotAppended) {
    filas("87654321X", "0", {{"A", 0, 0, {{"IMP_PERC_INT", "10"}}}});
    const std::string ruta = e.dir.file("QVDDAT.TXT");
    DatosObjetos datos = certificado("87654321X", 1);
    // A name with a character the file's code page cannot hold refuses its record.
    e.poner("PERCEPTOR", datos.item("PERCEPTOR"), "NOMBRE", "ŁUKASZ");
    dialogos->expectMessage("").anyTimes();
    EXPECT_FALSE(m10t->booCrearFicheroDatosM10T(datos, ruta));
    EXPECT_EQ(leer(ruta), "");
    // Without the filing values the records cannot be built either.
    datos = certificado("87654321X", 1);
    datos.remove("OTROS");
    EXPECT_FALSE(m10t->booCrearFicheroDatosM10T(datos, ruta));
    EXPECT_EQ(leer(ruta), "");
}

// A run keeps the data file open: each certificate is in the file as soon as it is written,
// a change of file or a failed append leaves the next one written as a call alone would.
TEST_F(FicheroDatos, ARunAppendsWhatTheCallsAloneAppendEachCertificateAtOnce) {
    filas("87654321X", "0", {{"A", 0, 0, {{"IMP_PERC_INT", "1234.56"}}}});
    filas("11111111H", "0", {{"K", 0, 0, {{"IMP_PERC_INT", "0.01"}}}});
    const std::string solos = e.dir.file("SOLOS.TXT");
    ASSERT_TRUE(m10t->booCrearFicheroDatosM10T(certificado("87654321X", 1), solos));
    const std::string primero = leer(solos);
    ASSERT_TRUE(m10t->booCrearFicheroDatosM10T(certificado("11111111H", 2), solos));
    const std::string segundo = leer(solos).substr(primero.size());

    const std::string ruta = e.dir.file("QVDDAT.TXT"), otra = e.dir.file("OTRO.TXT");
    {
        ClsM10T::Lote lote(*m10t);
        ASSERT_TRUE(m10t->booCrearFicheroDatosM10T(certificado("87654321X", 1), ruta));
        EXPECT_EQ(leer(ruta), primero);
        ASSERT_TRUE(m10t->booCrearFicheroDatosM10T(certificado("11111111H", 2), otra));
        EXPECT_EQ(leer(otra), segundo);
        // A folder cannot take the records; the run's next append still can.
        dialogos->expectMessage("").anyTimes();
        EXPECT_FALSE(m10t->booCrearFicheroDatosM10T(certificado("87654321X", 1), e.dir.path().string()));
        ASSERT_TRUE(m10t->booCrearFicheroDatosM10T(certificado("11111111H", 2), ruta));
        EXPECT_EQ(leer(ruta), primero + segundo);
    }
    EXPECT_EQ(leer(otra), segundo);
}

// A run takes the file texts of the filing values again only for the same instance, and
// never where they came with a message: the file and the messages are those of the calls alone.
TEST_F(FicheroDatos, ARunRebuildsTheTextsOfOtherFilingValuesAndRepeatsTheirMessages) {
    filas("87654321X", "0", {{"A", 0, 0, {{"IMP_PERC_INT", "10"}}}});
    const DatosObjetos bilbao = certificado("87654321X", 1);
    DatosObjetos tolosa = bilbao;
    e.poner("OTROS", tolosa.item("OTROS"), "FIRMA_LOC", "TOLOSA");
    DatosObjetos sinDia = bilbao;
    sinDia.item("OTROS").remove("FIRMA_DIA");  // its file text is missed, with a message
    dialogos->expectMessage("").anyTimes();
    const auto escribir = [&](const std::string& ruta) {
        for (const DatosObjetos* datos : std::vector<const DatosObjetos*>{&bilbao, &tolosa, &bilbao, &sinDia, &sinDia})
            m10t->booCrearFicheroDatosM10T(*datos, ruta);
        return leer(ruta);
    };
    const std::string solos = escribir(e.dir.file("SOLOS.TXT"));
    const std::size_t mensajes = dialogos->messages().size();
    ASSERT_GT(mensajes, 0u);
    std::string enLote;
    {
        ClsM10T::Lote lote(*m10t);
        enLote = escribir(e.dir.file("LOTE.TXT"));
    }
    EXPECT_EQ(enLote, solos);
    EXPECT_NE(solos.find("TOLOSA"), std::string::npos);
    EXPECT_EQ(dialogos->messages().size(), 2 * mensajes);
}

// The records of a certificate are those it gives alone, whatever certificate came before it
// with other file texts.
TEST_F(FicheroDatos, TheRecordsOfACertificateDoNotDependOnTheOneBefore) {
    filas("87654321X", "0", {{"A", 0, 0, {{"IMP_PERC_INT", "10"}}}});
    const DatosObjetos completo = certificado("87654321X", 1);
    DatosObjetos sinDia = completo;
    sinDia.item("OTROS").remove("FIRMA_DIA");
    dialogos->expectMessage("").anyTimes();
    const std::string antes = e.dir.file("ANTES.TXT"), solo = e.dir.file("SOLO.TXT");
    m10t->booCrearFicheroDatosM10T(completo, antes);
    const std::size_t primero = leer(antes).size();
    m10t->booCrearFicheroDatosM10T(sinDia, antes);
    ClsM10T otro(*e.s, registros10T);
    otro.booCrearFicheroDatosM10T(sinDia, solo);
    ASSERT_NE(leer(solo).find("R05BILBAO"), std::string::npos);
    EXPECT_EQ(leer(antes).substr(primero), leer(solo));
    EXPECT_EQ(leer(solo).find("15ENERO"), std::string::npos);
}

}  // namespace
