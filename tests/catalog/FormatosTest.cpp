// Objects and record formats of the form-190 catalogue agree with each other and with what the
// program reads: every counter of a record maps to a property of the objects merged into it, no
// counter repeats within those objects, every format covers its length exactly, and every value
// fits the field it is written into.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Catalogo.h"

using namespace catalogo_test;

namespace {

// Ties each record type to its expected length and to the objects that supply its values, and the
// tests walk this table to compare MI_FORMATO_ENTRADA with OBJETOS. The link between the two is
// the counter: contadores gives the numbers the objects supply, and the CONTADOR of a format field
// asks for one of them. A new record type needs a row here, or the count of types in the table no
// longer agrees.
struct Registro {
    std::string tipo;
    long longitud;
    std::vector<std::string> objetos;  // merged, in this order, into the record's box-numbered collection
};

// Hand-over records and the objects the main program builds each one from.
const std::vector<Registro> kRegistros = {
    {"0", 250, {"PRESENTADOR", "OTROS"}},
    {"6", 400, {"PRESENTADOR", "OTROS"}},
    {"1", 250, {"RETENEDOR", "DEC_190", "OTROS"}},
    {"8", 798, {"RETENEDOR", "DEC_190", "OTROS"}},
    {"2", 250, {"RETENEDOR", "PERCEPTOR", "OTROS", "REG_PERCEPTOR"}},
};

// The fourteen field types of the record format engine.
const std::set<std::string> kTiposCampo = {"TXT",  "NUM",  "NUM+-", "CENT", "CENT+-", "CENT3", "CENT3+-",
                                           "DEC3", "DEC3+-", "NE+", "NE+-", "NNE+", "NNE+-", "INE+"};

class Formatos : public ::testing::Test {
protected:
    Formatos() : catalogo(abrir("DIVIVE06.MDB")), objetos(propiedades(*catalogo)) {}

    // The order by ORDEN matters to callers: front() is the first field of the record and back()
    // the last. The table name goes into the SQL as given, while the type is quoted.
    std::vector<Fila> campos(const std::string& tabla, const std::string& tipo) {
        return filas(*catalogo, "SELECT * FROM " + tabla + " WHERE TIPO_REG = " + db::quoteText(tipo) + " ORDER BY ORDEN");
    }

    // Declared before objetos, whose initialiser reads through it.
    std::unique_ptr<db::Database> catalogo;
    Propiedades objetos;
};

TEST_F(Formatos, EachFormatCoversItsStatedLengthWithFieldsOfKnownTypes) {
    for (const auto& registro : kRegistros) {
        long total = 0;
        // Names are collected in upper case, so two fields that differ only in case count as
        // repeated.
        std::set<std::string> nombres;
        const auto filasFormato = campos("MI_FORMATO_ENTRADA", registro.tipo);
        ASSERT_FALSE(filasFormato.empty()) << registro.tipo;
        for (auto campo : filasFormato) {
            EXPECT_TRUE(kTiposCampo.count(mayusculas(campo["TIPO_DATO"]))) << registro.tipo << " " << campo["NOMBRE"];
            // Stops before std::stol, which throws on text that is no number.
            ASSERT_TRUE(esEntero(campo["LONGITUD"])) << registro.tipo << " " << campo["NOMBRE"];
            EXPECT_GT(std::stol(campo["LONGITUD"]), 0) << registro.tipo << " " << campo["NOMBRE"];
            EXPECT_TRUE(esEntero(campo["CONTADOR"])) << registro.tipo << " " << campo["NOMBRE"];
            EXPECT_TRUE(nombres.insert(mayusculas(campo["NOMBRE"])).second) << registro.tipo << ": field " << campo["NOMBRE"] << " twice";
            total += std::stol(campo["LONGITUD"]);
        }
        // The lengths must add up exactly: for record 0 the fields total 250, and one character
        // more or less fails.
        EXPECT_EQ(total, registro.longitud) << "record " << registro.tipo;
        // Identified by its first field, the record type.
        EXPECT_EQ(filasFormato.front().at("NOMBRE"), "TIPO_REG");
        EXPECT_EQ(mayusculas(filasFormato.front().at("DEFINE_REG")), "S");
        // The default value of the first field is the type itself, so a record of type 6 begins
        // with a 6.
        EXPECT_EQ(filasFormato.front().at("VAL_DEF"), registro.tipo);
    }
    const auto tipos = filas(*catalogo, "SELECT DISTINCT TIPO_REG FROM MI_FORMATO_ENTRADA");
    // Each known type has been found with at least one field, so an equal count means that the
    // table holds no other type.
    EXPECT_EQ(tipos.size(), kRegistros.size()) << "only the hand-over records are formats of this table";
}

TEST_F(Formatos, FieldsTheProgramsAddressByNameExist) {
    const std::map<std::string, std::vector<std::string>> nombres = {
        {"0", {"TIPO_REG", "NIF_PRE", "SOPORTE", "SELLO"}},
        {"6", {"TIPO_REG", "NIF_PRE", "REFERENCIA"}},
        {"1", {"TIPO_REG", "NIF_RET", "ORIGEN_FIC", "SOPORTE", "SELLO"}},
        {"8", {"TIPO_REG", "NIF_RET", "REF_8"}},
        {"2", {"TIPO_REG", "NIF_PER", "NIF_REP"}},
    };
    for (const auto& [tipo, lista] : nombres) {
        std::map<std::string, Fila> porNombre;
        // Indexes the fields by name in upper case, so the names listed above must be written that
        // way.
        for (auto& campo : campos("MI_FORMATO_ENTRADA", tipo)) porNombre[mayusculas(campo["NOMBRE"])] = campo;
        for (const auto& nombre : lista) EXPECT_TRUE(porNombre.count(nombre)) << tipo << " " << nombre;
        // Only records 0 and 1 list a seal, so its length and position are checked where the field
        // is present. Asking count first also keeps the subscript from adding an empty field.
        if (porNombre.count("SELLO")) {
            EXPECT_EQ(porNombre["SELLO"]["LONGITUD"], "13");
            // The seal closes the record.
            EXPECT_EQ(mayusculas(campos("MI_FORMATO_ENTRADA", tipo).back().at("NOMBRE")), "SELLO");
        }
        if (porNombre.count("ORIGEN_FIC")) { EXPECT_EQ(porNombre["ORIGEN_FIC"]["LONGITUD"], "1"); }
    }
}

// Checks one direction strictly and the other not at all: a format field with a counter must find
// its property, but a property may have a counter that no field of the record uses.
TEST_F(Formatos, EveryCounterOfARecordMapsToAPropertyOfItsObjectsAndNoneRepeats) {
    for (const auto& registro : kRegistros) {
        std::map<long, std::string> suministrados;
        for (const auto& c : contadores(objetos, registro.objetos)) {
            // emplace keeps the first entry when the number is taken, so the message can name both
            // suppliers of a repeated counter.
            auto [it, nuevo] = suministrados.emplace(c.numero, c.objeto + "." + c.propiedad);
            EXPECT_TRUE(nuevo) << "record " << registro.tipo << ": counter " << c.numero << " given by " << it->second
                               << " and by " << c.objeto << "." << c.propiedad;
        }
        std::set<long> enFormato;
        for (auto campo : campos("MI_FORMATO_ENTRADA", registro.tipo)) {
            const long contador = std::stol(campo["CONTADOR"]);
            // Counter 0 means that no property feeds the field, so any number of fields may have
            // it.
            if (contador == 0) continue;
            EXPECT_TRUE(enFormato.insert(contador).second) << registro.tipo << ": counter " << contador << " twice";
            EXPECT_TRUE(suministrados.count(contador))
                << "record " << registro.tipo << ", field " << campo["NOMBRE"] << ": no property has counter " << contador;
        }
    }
    // The 10T certificate records share one collection too.
    std::set<long> vistos;
    // Checked for repeats only; no format table is compared with this group.
    for (const auto& c : contadores(objetos, {"DEC_10T", "RETENEDOR", "PERCEPTOR", "OTROS"}))
        EXPECT_TRUE(vistos.insert(c.numero).second) << "10T: counter " << c.numero << " repeats (" << c.propiedad << ")";
}

// Works from the other end: a copy requested in a property's tag has to be wanted by a record into
// which its object is merged.
TEST_F(Formatos, CopiesNamedInTagsLandInARecordOfTheSameObject) {
    for (const auto& [objeto, campos_] : objetos) {
        for (const auto& [campo, fila] : campos_) {
            for (const auto& item : partes(fila.at("TAG"), ',')) {
                // Picks out items made of a C and a number, such as C203, and passes over a lone C
                // or a word such as IMP.
                if (item.size() < 2 || item[0] != 'C' || !esEntero(item.substr(1))) continue;
                bool enAlguno = false;
                for (const auto& registro : kRegistros) {
                    // A matching counter in a record that does not merge this object is no use,
                    // since the copy would never get there.
                    if (std::find(registro.objetos.begin(), registro.objetos.end(), objeto) == registro.objetos.end())
                        continue;
                    // Counters are compared as text here, so the digits after the C must be
                    // written just as in the format.
                    for (auto f : campos("MI_FORMATO_ENTRADA", registro.tipo))
                        if (f["CONTADOR"] == item.substr(1)) enAlguno = true;
                }
                EXPECT_TRUE(enAlguno) << objeto << "." << campo << ": " << item << " feeds no record";
            }
        }
    }
}

TEST_F(Formatos, CountersTheImportReadsAreTheDeclarantNifAndTheExpensesMarkStaysOutOfTheRecord) {
    // Gives empty text when no field has the name, so a missing field fails the comparison rather
    // than stopping the test.
    auto contadorDe = [&](const std::string& tipo, const std::string& nombre) {
        for (auto campo : campos("MI_FORMATO_ENTRADA", tipo))
            if (campo["NOMBRE"] == nombre) return campo["CONTADOR"];
        return std::string();
    };
    EXPECT_EQ(contadorDe("1", "NIF_RET"), "103");
    // The declarant's NIF has counter 103 of its own, so record 2 needs 203 from another source
    // among its objects, for instance a C203 copy.
    EXPECT_EQ(contadorDe("2", "NIF_RET"), "203");
    EXPECT_EQ(objetos["RETENEDOR"]["NIF"]["CONTADOR"], "103");
    EXPECT_EQ(objetos["PERCEPTOR"]["MARCAGASTOS"]["CONTADOR"], "225");
    // The mark has a counter like any other property, so nothing but its absence from the format
    // keeps it out of record 2.
    for (auto campo : campos("MI_FORMATO_ENTRADA", "2")) EXPECT_NE(campo["CONTADOR"], "225") << campo["NOMBRE"];
}

// Joins each format field to its property through the counter and compares size, type and sign.
TEST_F(Formatos, EveryValueFitsTheFieldItIsWrittenInto) {
    for (const auto& registro : kRegistros) {
        std::map<long, Fila> porContador;
        for (const auto& c : contadores(objetos, registro.objetos))
            porContador[c.numero] = objetos[c.objeto][c.propiedad];
        for (auto campo : campos("MI_FORMATO_ENTRADA", registro.tipo)) {
            const long contador = std::stol(campo["CONTADOR"]);
            // Passes over fields without a property, counter 0 included; a counter that should
            // have one is reported by the test of the counters.
            if (!porContador.count(contador)) continue;
            auto& propiedad = porContador[contador];
            const std::string donde = "record " + registro.tipo + ", field " + campo["NOMBRE"];
            const std::string tipo = mayusculas(campo["TIPO_DATO"]);
            const long longitud = std::stol(campo["LONGITUD"]);
            const long num = std::stol(propiedad["NUM"]);
            const bool conSigno = tipo == "NUM+-";
            // The sign takes one character of a signed field: with length 13 it has room for a
            // number of 12, while an unsigned field of 13 has room for 13.
            EXPECT_LE(num, conSigno ? longitud - 1 : longitud) << donde;
            if (propiedad["TIPO"] == "CUR") {
                // Amounts reach the file as whole cents: the filing removes the point of tagged amounts,
                // which it does for the declarant and recipient records only.
                EXPECT_NE(registro.tipo, "0") << donde;
                EXPECT_NE(registro.tipo, "6") << donde;
                EXPECT_EQ(mayusculas(propiedad["TAG"]), "IMP") << donde;
                EXPECT_TRUE(tipo == "NUM" || conSigno) << donde;
                EXPECT_EQ(propiedad["DECIMALES"], "2") << donde;
            }
            if (propiedad["TIPO"] == "LNG") { EXPECT_TRUE(tipo == "NUM" || conSigno) << donde; }
            // Recipient amounts are exempt because their sign travels in a separate field, which
            // the next test checks.
            if (mayusculas(propiedad["ADMITE_NEG"]) == "S" && propiedad["OBJETO"] != "PERCEPTOR") {
                EXPECT_TRUE(conSigno) << donde << ": a negative amount needs a signed field";
            }
        }
    }
}

TEST_F(Formatos, RecipientAmountsGoUnsignedBesideTheirSignFields) {
    // Filing stores the two payment amounts without sign and marks a negative one with "N".
    for (const auto& [importe, signo] : {std::pair{"IMP_PERC_INT", "SIGNO_PERC_INT"}, {"VAL_PERC_ESP", "SIGNO_PERC_ESP"}}) {
        // Both start as false and change only when a field with the property's counter is found,
        // so a missing field fails just like one of the wrong type or length.
        bool hayImporte = false, haySigno = false;
        for (auto campo : campos("MI_FORMATO_ENTRADA", "2")) {
            if (campo["CONTADOR"] == objetos["PERCEPTOR"][importe]["CONTADOR"]) hayImporte = campo["TIPO_DATO"] == "NUM";
            if (campo["CONTADOR"] == objetos["PERCEPTOR"][signo]["CONTADOR"]) haySigno = campo["LONGITUD"] == "1";
        }
        EXPECT_TRUE(hayImporte) << importe;
        EXPECT_TRUE(haySigno) << signo;
    }
}

// The named fields are the first, third, fifth, seventh and ninth. The size is asserted first
// because the positions are used directly afterwards.
TEST_F(Formatos, TheErrorFileLineHasNineFieldsThatHoldCodesAndTypes) {
    const auto linea = campos("MI_FORMATO_LOG", "ERROR");
    ASSERT_EQ(linea.size(), 9u);
    EXPECT_EQ(linea[0].at("NOMBRE"), "CORRELATIVO");
    EXPECT_EQ(linea[2].at("NOMBRE"), "REFERENCIA");
    EXPECT_EQ(linea[4].at("NOMBRE"), "CODIGO");
    EXPECT_EQ(linea[6].at("NOMBRE"), "TIPO_ERROR");
    EXPECT_EQ(linea[8].at("NOMBRE"), "DESCRIPCION_ERROR");
    EXPECT_GE(std::stol(linea[0].at("LONGITUD")), 5) << "declaration numbers up to 32767";
    EXPECT_GE(std::stol(linea[2].at("LONGITUD")), 13) << "references of 13 characters";
    EXPECT_GE(std::stol(linea[4].at("LONGITUD")), 4) << "codes 1000 to 1005";
    EXPECT_GE(std::stol(linea[6].at("LONGITUD")), 5) << "\"-----\" and \"GRAVE\"";
    EXPECT_EQ(mayusculas(linea[8].at("TIPO_DATO")), "TXT");
    for (const auto& campo : linea) {
        EXPECT_TRUE(kTiposCampo.count(mayusculas(campo.at("TIPO_DATO")))) << campo.at("NOMBRE");
        EXPECT_NE(mayusculas(campo.at("DEFINE_REG")), "S") << "every line of the file is an ERROR line";
    }
    // The ERROR type was found above, so a single distinct type means there is no other.
    EXPECT_EQ(filas(*catalogo, "SELECT DISTINCT TIPO_REG FROM MI_FORMATO_LOG").size(), 1u);
}

}  // namespace
