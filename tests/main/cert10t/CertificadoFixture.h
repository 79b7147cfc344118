#pragma once
// A declarant with recipients whose payment rows are written straight into PERCEPTOR, and
// the certificate object on the built catalogues.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "formats/clsProcesadorFicheros.h"
#include "main/cert10t/ClsM10T.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/main/EntornoModelo.h"

namespace cert10t_test {

// One payment row: key, sub-key, accrual year and its non-zero amounts by property.
struct Fila {
    std::string clave;
    std::int32_t subclave = 0;
    std::int32_t devengo = 0;
    std::map<std::string, std::string> importes;
};

class Certificado : public ::testing::Test {
protected:
    Certificado();

    // Writes the rows for the recipient (NIF, COD_REP), numbered on from the last row.
    void filas(const std::string& nif, const std::string& codRep, const std::vector<Fila>& filas);
    // The declarant and recipient instances as the edit screens load them.
    ValoresObjeto retenedor();
    ValoresObjeto perceptor(const std::string& nif, const std::string& codRep);
    // The DEC_10T properties whose value is not zero or empty, EJERCICIO left out: "PROP=value".
    std::map<std::string, std::string> noNulos(const ValoresObjeto& m10t);

    static inline const std::string NifRet = "12345678Z";

    testing_support::ScopedScriptedDialogs dialogos;
    modelo_test::EntornoModelo e;
    clsInterfazAlmacDAO36 catalogo10T;
    formats::clsProcesadorFicheros registros10T;
    std::unique_ptr<ClsM10T> m10t;
    std::int32_t codPer = 0;
};

}  // namespace cert10t_test
