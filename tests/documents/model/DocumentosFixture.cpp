#include "DocumentosFixture.h"

#include <filesystem>

#include "data/db/clsInterfazAlmacDAO36.h"
#include "data/objects/clsgestorObjetos.h"
#include "documents/model/PRINCIPAL.h"
#include "support/qt/QtTestApplication.h"

void DocumentosFixture::SetUp() {
    testing_support::qtApplication();
    std::filesystem::create_directories(carpeta.path() / "_RU" / "_WMF");
    std::filesystem::copy_file(std::string(TELVO_DATA_DIR) + "/RU06.MDB", carpeta.path() / "_RU" / "RU06.MDB");
    for (const auto& svg : std::filesystem::directory_iterator(std::string(TELVO_SOURCE_DIR) + "/catalog/RU06/_WMF"))
        std::filesystem::copy_file(svg.path(), carpeta.path() / "_RU" / "_WMF" / svg.path().filename());
    documentos::CarpetaComponente(carpeta.path());
    ASSERT_TRUE(documentos::booInicializar("REQ", "C"));
}

void DocumentosFixture::TearDown() { documentos::LiberarGestores(); }

ValoresObjeto DocumentosFixture::instancia(documentos::clsCarta& carta,
                                           const std::vector<std::pair<std::string, vb::Variant>>& valores) {
    ValoresObjeto i;
    carta.booNuevo(i);
    for (const auto& [propiedad, v] : valores)
        EXPECT_TRUE(documentos::objetos().AsignarValor(carta.definicion().strObjeto, propiedad, v, i)) << propiedad;
    return i;
}

DatosObjetos DocumentosFixture::datos(documentos::clsCarta& carta,
                                      const std::vector<std::pair<std::string, vb::Variant>>& valores) {
    DatosObjetos d;
    d.add(instancia(carta, valores), carta.definicion().strObjeto);
    return d;
}

std::string DocumentosFixture::valor(const std::string& objeto, const std::string& propiedad, const DatosObjetos& d) {
    vb::Variant v = d.item(objeto).item(propiedad);
    return v.toString();
}

long DocumentosFixture::filas(const std::string& sql) {
    ResultadoConsulta r;
    EXPECT_TRUE(documentos::baseDatos().booRecuperarDatosSQL(sql, r, false));
    return r.empty() ? 0 : static_cast<long>(vb::Val(r.item(1).item(1)));
}
