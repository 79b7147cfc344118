// The documents database's catalogues agree with each other: every bound control, every
// printed box and every connection names a property the letters' objects have.
#include <gtest/gtest.h>

#include "DocumentosFixture.h"
#include "data/db/clsInterfazAlmacDAO36.h"
#include "documents/model/PRINCIPAL.h"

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

}  // namespace
