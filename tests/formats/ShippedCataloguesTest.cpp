// The record formats of the built catalogue databases load and build through the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>

#include "formats/clsProcesadorFicheros.h"
#include "platform/db/Database.h"
#include "platform/vb/Strings.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using namespace formats;

struct Tabla {
    std::string base;
    std::string tabla;
};

void PrintTo(const Tabla& t, std::ostream* os) { *os << t.base << ":" << t.tabla; }

// The formats of the table, loaded without a message; skipped where the table is not built.
class ShippedCatalogues : public ::testing::TestWithParam<Tabla> {
protected:
    void SetUp() override {
        const std::string ruta = std::string(TELVO_DATA_DIR) + "/" + GetParam().base;
        if (!std::filesystem::exists(ruta)) GTEST_SKIP() << ruta << " is not built";
        auto base = db::Database::open(ruta, db::OpenMode::ReadOnly);
        if (!base->hasTable(GetParam().tabla)) GTEST_SKIP() << GetParam().tabla << " is not in " << ruta;
        ASSERT_TRUE(m.booFormatos_Cargar(*base, GetParam().tabla));
    }
    testing_support::ScopedScriptedDialogs dialogs;
    clsProcesadorFicheros m;
};

TEST_P(ShippedCatalogues, LoadWithoutMessagesAndBuildTheirDefaultRecords) {
    ASSERT_GT(m.colFormatos().count(), 0);
    for (const auto& formato : m.colFormatos()) {
        EXPECT_GT(formato->lnglongitud(), 0) << formato->strNombre();
        if (formato->booTieneTabla()) continue;  // defaults need the group's rows
        std::string registro = m.strMAVAC_FTO(formato->strNombre());
        EXPECT_EQ(static_cast<long>(registro.size()), formato->lnglongitud()) << formato->strNombre();
        EXPECT_EQ(m.strFormato(registro), formato->strNombre()) << "identification of " << formato->strNombre();
    }
}

std::string contenido(const Valores& valores) {
    std::string texto;
    for (long i = 1; i <= valores.count(); ++i) texto += valores.keyAt(i) + "=" + textoValor(valores[i]) + "|";
    return texto;
}

// Values that hold the read of one record, read again from another record of the format, hold
// what a read of that record gives, wherever and however the two differ.
TEST_P(ShippedCatalogues, AReadFromThePreviousRecordGivesWhatAFreshReadGives) {
    std::mt19937 azar(2006);
    const std::string letras = "0123456789 ABCXYZ";
    for (const auto& formato : m.colFormatos()) {
        if (formato->booTieneTabla()) continue;
        const std::string nombre = formato->strNombre();
        std::string anterior = m.strMAVAC_FTO(nombre);
        Valores valores;
        std::string leido = nombre;
        ASSERT_TRUE(m.booFTO_MAC_Registro(TextoRegistro(anterior), valores, leido));
        for (int paso = 0; paso < 120; ++paso) {
            std::string registro = m.strMAVAC_FTO(nombre);
            if (paso % 3 != 0) registro = anterior;  // a few bytes from the record before
            const std::size_t largo = vb::isAscii(registro) ? registro.size() : 0;
            // Bytes at the edges of the compared blocks, then anywhere.
            for (const std::size_t en : {std::size_t{31}, std::size_t{32}, std::size_t{63}, std::size_t{64}})
                if (paso == 1 && en < largo) registro[en] = 'Q';
            for (int k = static_cast<int>(azar() % 4); k > 0 && largo > 0; --k)
                registro[azar() % largo] = letras[azar() % letras.size()];
            if (largo > 0 && paso % 17 == 5) registro.replace(azar() % largo, 1, "Ñ");
            if (paso % 23 == 7) registro += "MAS";
            if (paso % 29 == 11) registro.pop_back();
            Valores esperado;
            leido = nombre;
            const bool lee = m.booFTO_MAC_Registro(TextoRegistro(registro), esperado, leido);
            const std::string previo = vb::isAscii(anterior) ? anterior : std::string();
            ASSERT_EQ(m.booFTO_MAC_ReleerRegistro(TextoRegistro(registro), valores, nombre, previo), lee)
                << nombre << " step " << paso;
            EXPECT_EQ(contenido(valores), contenido(esperado)) << nombre << " step " << paso;
            if (!lee) {  // nothing to read from: the values are those of the record before again
                registro = anterior;
                leido = nombre;
                ASSERT_TRUE(m.booFTO_MAC_Registro(TextoRegistro(registro), valores, leido));
            }
            anterior = registro;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Form190AndForm10T, ShippedCatalogues,
                         ::testing::Values(Tabla{"DIVIVE06.MDB", "MI_FORMATO_ENTRADA"},
                                           Tabla{"DIVIVE06.MDB", "MI_FORMATO_LOG"},
                                           Tabla{"DIVIVE06.MDB", "MI_FORMATO_PDF"},
                                           Tabla{"TELKAR06.MDB", "MI_FORMATO_ENTRADA"},
                                           Tabla{"TELKAR06.MDB", "MI_FORMATO_PDF"}));

}  // namespace
