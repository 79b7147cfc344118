// The import callback as the wizard calls it: the wizard's values reach the check and the
// store as texts, what the check adds comes back into them, the format checker's notes reach
// the error tree, and the records of an import are kept only once it is confirmed.
#include <gtest/gtest.h>

#include "main/filing/AdaptadorImportacion.h"
#include "platform/db/SqliteDatabase.h"
#include "main/filing/EntornoFiling.h"
#include "tools/import/clsVorEduortacion.h"

namespace {

using namespace filing_test;

formats::ValoresPtr valores(const std::vector<std::pair<std::string, vb::Variant>>& campos) {
    auto v = formats::nuevosValores();
    for (const auto& [clave, valor] : campos) v->add(valor, clave);
    return v;
}

class Adaptador : public ::testing::Test {
protected:
    Adaptador() {
        w.base().execute("DELETE FROM PRESENTADOR");
        w.base().execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO) VALUES "
                         "('PRESENTADOR', 'B64717838', 'ANA LOPEZ')");
        auto importador = std::make_shared<clsImportador>(w.servicios());
        adaptador = std::make_unique<AdaptadorImportacion>(importador);
        asistente.preguntaVentana = [this](const std::string& p) {
            preguntas.push_back(p);
            return 6L;
        };
    }
    // A declarant record and one of its recipients, as the wizard parses them.
    formats::ValoresPtr declarante = valores({{"K_103", "A13585625"},
                                              {"K_105", "INDUSTRIAS DEL NORTE SA"},
                                              {"K_108", "JON ETXEBARRIA"},
                                              {"K_107", "944111111"},
                                              {"K_807", "AV"},
                                              {"K_808", "LEHENDAKARI AGIRRE"},
                                              {"K_809", "00010"},
                                              {"K_814", "BILBAO"},
                                              {"K_816", "VIZCAYA"},
                                              {"K_817", "48"},
                                              {"K_818", "48014"}});
    formats::ValoresPtr perceptor = valores({{"K_203", "A13585625"},
                                             {"K_205", "54362315K"},
                                             {"K_207", "GARCIA PEREZ LUIS"},
                                             {"K_208", "48"},
                                             {"K_209", "A"},
                                             {"K_212", "0000000100050"},
                                             {"K_213", "0000000015000"},
                                             {"K_222", "0000000000000"}});
    DatosImportacion datos(bool conPerceptor) {
        DatosImportacion d;
        if (conPerceptor) d.add(perceptor, "PERCEPTOR");
        d.add(declarante, "RETENEDOR");
        return d;
    }
    bool validar(bool conPerceptor, formats::Valores& notas, std::string clave) {
        bool rechazar = false, existe = false;
        std::string padre = conPerceptor ? "K_1" : "";
        auto d = datos(conPerceptor);
        return adaptador->booValidar(d, conPerceptor ? "PERCEPTOR" : "RETENEDOR", asistente, clave, padre, rechazar,
                                     existe, notas);
    }
    bool importar(bool conPerceptor) {
        auto d = datos(conPerceptor);
        DatosImportacion siguiente;
        std::string entidad;
        bool tratado = false, reemplazar = false;
        std::vector<std::string> errores;
        return adaptador->booImportar(d, conPerceptor ? "PERCEPTOR" : "RETENEDOR", siguiente, entidad, tratado,
                                      reemplazar, true, errores);
    }
    std::string arbol() const {
        std::string texto;
        for (const auto& grupo : asistente.objArbolErrores.colErrores)
            for (const ErrorArbol& e : grupo->colErrores) texto += grupo->strClave + ": " + e.item(1) + " " + e.item(2) + "\n";
        return texto;
    }

    testing_support::ScopedScriptedDialogs dialogos;
    EntornoFiling w;
    clsVorEduortacion asistente;
    std::vector<std::string> preguntas;
    std::unique_ptr<AdaptadorImportacion> adaptador;
};

TEST_F(Adaptador, TheCheckSeesTheWizardsValuesAndItsMarkComesBack) {
    formats::Valores sinNotas;
    EXPECT_TRUE(validar(false, sinNotas, "K_1")) << arbol();
    // No Social Security expenses on key A: the question, and the mark in the wizard's values.
    validar(true, sinNotas, "K_2");
    ASSERT_EQ(preguntas.size(), 1u);
    ASSERT_TRUE(perceptor->contains("K_225"));
    EXPECT_EQ(formats::textoValor(perceptor->item("K_225")), "S");
    // A note of the format checker is a line of the record's group.
    formats::Valores notas;
    notas.add(formats::comoVariant(valores({{"ERROR_DESCRIPCION", "Contenido no numérico, se asume '0'."},
                                            {"CAMPO_DESCRIPCION", "Importe"},
                                            {"CAMPO_VALOR", "12A"}})));
    EXPECT_FALSE(validar(false, notas, "K_3"));
    EXPECT_NE(arbol().find("K_3: Contenido no numérico, se asume '0'. Importe"), std::string::npos) << arbol();
}

TEST_F(Adaptador, AnImportIsKeptOnlyOnceConfirmed) {
    const std::string antes = w.e.volcado();
    adaptador->AntesDeImportar(asistente);
    EXPECT_TRUE(importar(false));
    EXPECT_TRUE(importar(true));
    adaptador.reset();  // the wizard went away without confirming
    EXPECT_EQ(w.e.volcado(), antes);

    adaptador = std::make_unique<AdaptadorImportacion>(std::make_shared<clsImportador>(w.servicios()));
    adaptador->AntesDeImportar(asistente);
    EXPECT_TRUE(importar(false));
    EXPECT_TRUE(importar(true));
    EXPECT_TRUE(adaptador->booTerminar(true));
    EXPECT_TRUE(adaptador->booTerminar(true));  // nothing open any more
    EXPECT_EQ(w.e.consulta("SELECT NIF_RET || '|' || NIF FROM PERCEPTOR"), "A13585625|54362315K");
}

// The disk fills up while an import runs: what it stored cannot be kept, the adapter says so
// at the import's end, and the data are as they were.
TEST_F(Adaptador, AnImportThatTheFullDiskUndidIsNotKept) {
    const std::string antes = w.e.volcado();
    adaptador->AntesDeImportar(asistente);
    EXPECT_TRUE(importar(false));
    auto& nativa = dynamic_cast<db::SqliteDatabase&>(w.base());
    nativa.executeNative("PRAGMA max_page_count = 1");  // no page beyond those the file has
    EXPECT_ANY_THROW(nativa.executeNative("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('X', zeroblob(1000000))"));
    dialogos->expectMessage("no se ha guardado ninguno de sus cambios").titled("Importar Datos");
    EXPECT_FALSE(adaptador->booConfirmarImportacion());
    nativa.executeNative("PRAGMA max_page_count = 1000000");
    EXPECT_EQ(w.e.volcado(), antes);
}

}  // namespace
