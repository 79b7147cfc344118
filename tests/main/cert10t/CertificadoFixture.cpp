/*
 * Seeds three persons and one declarant, then gives the tests helpers that insert payment rows and
 * load model instances from them. The record formats are read from the catalogue before m10t is
 * built on them. Rows go in through filas first, because perceptor asks m10t for the recipient's
 * row number and expects to find one before it loads the instance.
 */
#include "CertificadoFixture.h"

#include <filesystem>

#include "main/model/clsPerceptor.h"
#include "main/model/clsRetenedor.h"
#include "platform/db/Database.h"

namespace cert10t_test {

Certificado::Certificado() {
    EXPECT_TRUE(catalogo10T.booConectar((std::filesystem::path(TELVO_DATA_DIR) / "TELKAR06.MDB").string(), false, true));
    EXPECT_TRUE(registros10T.booFormatos_Cargar(*catalogo10T.Dtb(), "MI_FORMATO_ENTRADA"));
    m10t = std::make_unique<ClsM10T>(*e.s, registros10T);
    e.base().execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'EMPRESA DECLARANTE SA'), "
                     "('87654321X', 'GARCIA LOPEZ ANE'), ('11111111H', 'O''NEILL MIKEL')");
    e.base().execute("INSERT INTO RETENEDOR (NIF) VALUES ('12345678Z')");
}

void Certificado::filas(const std::string& nif, const std::string& codRep, const std::vector<Fila>& nuevas) {
    for (const Fila& fila : nuevas) {
        std::string columnas = "COD_PER, NIF_RET, NIF, COD_REP, NOMBRE_REP, CLAVE_PER, SUBCLAVE, EJ_DEVENGO";
        // codPer is raised before use, so a test's first row is 1 and numbering runs on across
        // calls. COD_REP "0" leaves NOMBRE_REP null, while "1" stores 'REPRESENTADO 1'. Amounts
        // are pasted unquoted, so they must be valid SQL numbers.
        std::string valores = std::to_string(++codPer) + ", '" + NifRet + "', '" + nif + "', '" + codRep + "', " +
                              (codRep == "0" ? "NULL" : "'REPRESENTADO " + codRep + "'") + ", '" + fila.clave + "', " +
                              std::to_string(fila.subclave) + ", " + std::to_string(fila.devengo);
        for (const auto& [columna, importe] : fila.importes) {
            columnas += ", " + columna;
            valores += ", " + importe;
        }
        e.base().execute("INSERT INTO PERCEPTOR (" + columnas + ") VALUES (" + valores + ")");
    }
}

ValoresObjeto Certificado::retenedor() {
    ValoresObjeto r;
    EXPECT_TRUE(clsRetenedor(*e.s).booBAS_MEM(r, NifRet));
    return r;
}

ValoresObjeto Certificado::perceptor(const std::string& nif, const std::string& codRep) {
    std::int32_t fila = 0;
    EXPECT_TRUE(m10t->booCodPer(NifRet, nif, codRep, fila));
    ValoresObjeto r = retenedor(), p;
    EXPECT_TRUE(clsPerceptor(*e.s).booBAS_MEM(p, r, nif, codRep, fila));
    return p;
}

std::map<std::string, std::string> Certificado::noNulos(const ValoresObjeto& certificado) {
    std::map<std::string, std::string> valores;
    ListaNombres propiedades;
    e.objetos.ObtenerListaPropiedades("DEC_10T", propiedades);
    for (const std::string& propiedad : propiedades) {
        if (propiedad == "EJERCICIO") continue;
        const std::string texto = certificado.item(propiedad).toString();
        // A zero amount reads as the text "0", so it is dropped like an empty value.
        if (!texto.empty() && texto != "0") valores[propiedad] = texto;
    }
    return valores;
}

}  // namespace cert10t_test
