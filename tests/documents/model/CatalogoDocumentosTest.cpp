// The documents database's catalogues agree with each other: every bound control, every
// printed box and every connection names a property the letters' objects have, and the
// letters' page backgrounds hold the boxes their printed values go into.
#include <gtest/gtest.h>

#include <filesystem>

#include "DocumentosFixture.h"
#include "common/UTL_BAS.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "documents/model/PRINCIPAL.h"
#include "platform/db/Database.h"
#include "support/qt/CajasFondo.h"

using namespace documentos;

namespace {

class CatalogoDocumentos : public DocumentosFixture {
protected:
    ResultadoConsulta consulta(const std::string& sql) {
        ResultadoConsulta r;
        EXPECT_TRUE(baseDatos().booRecuperarDatosSQL(sql, r, false)) << sql;
        return r;
    }
};

TEST_F(CatalogoDocumentos, EveryBindingAndEveryPrintedBoxHasItsProperty) {
    for (const auto& fila : consulta("SELECT I.PANTALLA, I.OBJETO, I.PROPIEDAD FROM INTERFACES_PAN AS I LEFT JOIN "
                                     "OBJETOS AS O ON O.OBJETO = I.OBJETO AND O.CAMPO = I.PROPIEDAD "
                                     "WHERE O.CAMPO IS NULL"))
        ADD_FAILURE() << fila.item(1) << ": " << fila.item(2) << "." << fila.item(3);
    const char* objetoDe = "CASE C.ID_DOCUMENTO WHEN 'REQ' THEN 'CONTESTACION' WHEN 'REC' THEN 'RECTIFICACION' "
                           "ELSE 'RECURSO' END";
    for (const auto& fila :
         consulta(std::string("SELECT C.ID_PAGINA, C.CONTADORPARTIDA FROM MI_DEFIMP_CAMPOS AS C WHERE "
                              "C.CONTADORPARTIDA < 900 AND NOT EXISTS (SELECT 1 FROM OBJETOS AS O WHERE O.OBJETO = ") +
                  objetoDe + " AND O.CONTADOR = C.CONTADORPARTIDA)"))
        ADD_FAILURE() << "page " << fila.item(1) << " box " << fila.item(2);
    // Each letter's list object has its number as seventh property: the list finds rows by it.
    for (const char* lista : {"LST_REQ", "LST_RECT", "LST_RECU"})
        EXPECT_EQ(consulta(std::string("SELECT CAMPO FROM OBJETOS WHERE OBJETO = '") + lista + "' AND ORDEN = 70")
                      .item(1)
                      .item(1),
                  "SECUENCIA");
    // The person connections come last in each letter's load, keyed by the NIF.
    for (const char* conexion : {"PERSONA_CONTRIBUYENTE_REQ", "PERSONA_REPRESENTANTE_REQ", "PERSONA_CONTRIBUYENTE_REC",
                                 "PERSONA_REPRESENTANTE_REC", "PERSONA_RECURRENTE_RECURSO",
                                 "PERSONA_REPRESENTANTE_RECURSO"})
        EXPECT_EQ(consulta(std::string("SELECT CAMPO FROM INTERFACES_BAS WHERE CLAVE = 'S' AND CONEXION = '") +
                           conexion + "'")
                      .item(1)
                      .item(1),
                  "NIF");
}

FilasConsulta filasDe(db::Database& base, const std::string& sql) {
    auto resultado = UTL_BAS::colConsultaDAO(base, sql, 0);
    EXPECT_TRUE(resultado.has_value()) << sql;
    return resultado.value_or(FilasConsulta());
}

// On every letter page, in both languages, the boxes of its background stand at least a
// millimetre apart, and each value printed there lies inside its box: a list's first and last
// lines on its page, and on the annex page that continues it, included.
TEST(FondosCartas, TheBoxesStandApartAndEveryValueLiesInsideItsBox) {
    namespace fs = std::filesystem;
    constexpr long UnMilimetro = 57;  // twips
    const fs::path fondos = fs::path(TELVO_DATA_DIR) / "_RU" / "_WMF";
    auto base = db::Database::open(std::string(TELVO_DATA_DIR) + "/RU06.MDB", db::OpenMode::ReadOnly);
    const auto paginas = filasDe(*base, "SELECT * FROM MI_DEFIMP_PAGINAS");
    ASSERT_EQ(paginas.count(), 12);
    const auto fondo = [&](const std::string& pagina, const char* columna) {
        for (const FilaConsulta& p : paginas)
            if (p["ID_PAGINA"] == pagina) return fondos / p[columna];
        ADD_FAILURE() << "no page " << pagina;
        return fs::path();
    };
    for (const FilaConsulta& pagina : paginas)
        for (const char* columna : {"FIC_CAS", "FIC_EUS"}) {
            const fs::path svg = fondo(pagina["ID_PAGINA"], columna);
            SCOPED_TRACE(svg.filename().string());
            const auto cajas = testing_support::cajasDeFondo(svg);
            ASSERT_FALSE(cajas.empty());
            testing_support::esperarCajasSeparadas(cajas, svg.filename().string(), UnMilimetro);
            const std::string deLaPagina = " WHERE ID_PAGINA = '" + pagina["ID_PAGINA"] + "'";
            for (FilaConsulta campo : filasDe(*base, "SELECT * FROM MI_DEFIMP_CAMPOS" + deLaPagina)) {
                const std::string donde = "box " + campo["CONTADORPARTIDA"];
                const auto caja = cajas.find(std::stol(campo["CONTADORPARTIDA"]));
                ASSERT_NE(caja, cajas.end()) << donde;
                testing_support::esperarCampoEnSuCaja(campo, caja->second, donde);
                if (campo["LST_TIPO"] != "DETALLE") continue;
                for (const FilaConsulta& lista :
                     filasDe(*base, "SELECT * FROM MI_DEFIMP_LISTAS" + deLaPagina + " AND ID_LISTA = '" + campo["LST_ID"] + "'")) {
                    const long primera = std::stol(campo["PY"]);
                    campo["PY"] = std::to_string(primera + (std::stol(lista["NUM_LINEAS"]) - 1) * std::stol(lista["SALTO"]));
                    testing_support::esperarCampoEnSuCaja(campo, caja->second, donde + ", last line");
                    const fs::path anexo = fondo(lista["ID_PAGINA_ADICIONAL"], columna);
                    const auto cajasAnexo = testing_support::cajasDeFondo(anexo);
                    const auto suya = cajasAnexo.find(caja->first);
                    ASSERT_NE(suya, cajasAnexo.end()) << anexo << " " << donde;
                    campo["PX"] = lista["ADI_PX"];
                    for (const long linea : {0L, std::stol(lista["ADI_NUM_LINEAS"]) - 1}) {
                        campo["PY"] = std::to_string(std::stol(lista["ADI_PY"]) + linea * std::stol(lista["SALTO"]));
                        testing_support::esperarCampoEnSuCaja(campo, suya->second,
                                                              anexo.filename().string() + " " + donde + " line " +
                                                                  std::to_string(linea + 1));
                    }
                }
            }
        }
}

}  // namespace
