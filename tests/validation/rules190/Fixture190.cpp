/*
 * Builds the in-memory form-190 data that the rule tests run on and hands out valid instances to
 * alter. The constructor turns one table of definitions into both the object definitions and the
 * matching objects of the error manager, then loads the error and month tables from the catalogue
 * and makes up the other code lists. It initialises the validation manager last, because that call
 * takes the finished definitions and lists. A test then creates an instance, overwrites some of
 * its values, runs a rule set and compares the reported codes and fields in order.
 */
#include "Fixture190.h"

#include <filesystem>

#include "TsvReader.h"
#include "platform/vb/Strings.h"

namespace fixture190 {

namespace {

// One field definition, reduced to what the rules need; the constructor expands it into a full
// catalogue row. The length is text because it is stored as such in the NUM and LON_EXT columns.
struct Propiedad {
    std::string campo;
    std::string tipo = "STR";
    std::string tipoDato = "TEXTO";
    std::string num = "40";
    bool obligatorio = false;
    bool admiteNegativo = false;
};

Propiedad texto(std::string campo, bool obligatorio = false) { return {std::move(campo), "STR", "TEXTO", "40", obligatorio}; }
Propiedad entero(std::string campo) { return {std::move(campo), "LNG", "ENTERO", "9"}; }
// Amounts admit negatives unless told otherwise, which suits the recipient and the declaration;
// the certificate passes false for nearly all of its fields.
Propiedad importe(std::string campo, std::string tipoDato = "IMPORTE", bool admiteNegativo = true) {
    return {std::move(campo), "CUR", std::move(tipoDato), "13", false, admiteNegativo};
}

// Vectors of pairs, not maps, because the constructor numbers objects and fields by their position
// here. Moving an entry changes its order in the error manager.
std::vector<std::pair<std::string, std::vector<Propiedad>>> definiciones() {
    std::vector<Propiedad> presentador = {texto("COD_PRESENTADOR"), texto("NIF", true), texto("NOMBRE", true),
                                          texto("SIGLAS"), texto("VIA"), entero("NUMERO"), texto("PROVINCIA"),
                                          texto("PROVINCIA_COD"), texto("CP"), texto("TIPO_CONTACTO"),
                                          texto("NOM_CONTACTO"), texto("TEL_CONTACTO")};
    std::vector<Propiedad> retenedor = {texto("NIF", true),     texto("NOMBRE", true),   texto("SIGLAS"),
                                        texto("VIA"),           entero("NUMERO"),        texto("LETRA"),
                                        texto("ESCALERA"),      texto("PISO"),           texto("MANO"),
                                        texto("PROVINCIA"),     texto("MUNICIPIO"),      texto("PROVINCIA_COD"),
                                        texto("CP"),            texto("TIPO_CONTACTO"),  texto("NOM_CONTACTO"),
                                        texto("TEL_CONTACTO"),  texto("NIFREPRESENT10T"), texto("NOMBREREPRESENT10T")};
    std::vector<Propiedad> declaracion;
    // These names must match column 1 of the month table, since the month list that goes with this
    // object is read from the catalogue and not from here.
    for (const char* mes : {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO", "SEPTIEMBRE",
                            "OCTUBRE", "NOVIEMBRE", "DICIEMBRE", "TOTAL"})
        declaracion.push_back(importe(mes));
    declaracion.push_back(texto("TIPO_RESUMEN"));
    std::vector<Propiedad> perceptor = {texto("NIF", true), texto("COD_REP"), entero("COD_PER"), texto("NOMBRE"),
                                        texto("NOMBRE_REP"), texto("PROVINCIA"), texto("PROVINCIA_COD"),
                                        texto("DISCAPACIDAD"), texto("CLAVE_PER", true), entero("SUBCLAVE"),
                                        entero("CEUTAMELILLA"), entero("EJ_DEVENGO")};
    for (const char* campo : {"IMP_PERC_INT", "VAL_PERC_ESP", "ING_CUEN_EFEC", "ING_CUEN_REP", "CANT_NO_INTEG",
                              "RETEN_PRACT", "GAS_SEG_SOC", "PENS_COMP_CONY"})
        perceptor.push_back(importe(campo));
    for (Propiedad p : {entero("TOTAL_DESCEND"), texto("MARCAGASTOS"), texto("SIGNO_PERC_INT"),
                        texto("SIGNO_PERC_ESP")})
        perceptor.push_back(p);
    // The certificate: amounts that refuse negatives, but for one plain amount (M10T_RI_1)
    // and one that admits them (M10T_ARET_1).
    std::vector<Propiedad> m10t;
    // A negative is refused when the type is IMPORTE+ and negatives are not admitted. The two
    // exceptions below change one of these conditions each, so the tests can tell them apart.
    auto positivo = [&](const std::string& campo) { m10t.push_back(importe(campo, "IMPORTE+", false)); };
    for (int n = 1; n <= 3; ++n)
        for (const char* p : {"M10T_RI_", "M10T_CNI_", "M10T_RAI_", "M10T_RET_"}) {
            const std::string campo = p + std::to_string(n);
            // Negatives are marked as not admitted here too, but the plain IMPORTE type keeps the
            // field out of the check: -5 is expected to pass.
            if (campo == "M10T_RI_1") m10t.push_back(importe(campo, "IMPORTE", false));
            else positivo(campo);
        }
    for (int n = 1; n <= 4; ++n)
        for (const char* p : {"M10T_IACR_", "M10T_IACNR_", "M10T_VAL_"}) positivo(p + std::to_string(n));
    for (int n = 1; n <= 2; ++n) {
        m10t.push_back(entero("M10T_AAD_" + std::to_string(n)));
        positivo("M10T_AIMP_" + std::to_string(n));
        // The opposite exception: the type is IMPORTE+ but negatives are admitted, so -5 passes
        // here as well.
        if (n == 1) m10t.push_back(importe("M10T_ARET_1", "IMPORTE+", true));
        else positivo("M10T_ARET_2");
    }
    for (const char* p : {"M10T_PROF_", "M10T_AGRIC_", "M10T_OTRAS_", "M10T_PR_DIN_", "M10T_PR_ESP_"})
        for (const char* s : {"IMP", "RET"}) positivo(std::string(p) + s);
    // The totals replace the usual length of 13 so that their ceilings differ: 15 gives 13 whole
    // digits and 11 gives 9, next to two decimals.
    Propiedad totalPer = importe("IMP_TOT_PER_IMPORTE");
    totalPer.num = "15";
    Propiedad totalRet = importe("IMP_TOT_RET_ING_CUENTA");
    totalRet.num = "11";
    return {{"PRESENTADOR", presentador}, {"RETENEDOR", retenedor}, {"DEC_190", declaracion},
            {"PERCEPTOR", perceptor},     {"DEC_10T", m10t},        {"OTROS", {totalPer, totalRet}}};
}

EntradaLista entrada(std::string codigo, std::string cas, std::string eus = {}) {
    // The Basque text falls back to the Castilian one. This has to happen before cas is moved from
    // in the return.
    if (eus.empty()) eus = cas;
    return {std::move(codigo), std::move(cas), std::move(eus)};
}

// The key is K_ plus the code, the same form provincias uses; a test that removes an entry relies
// on it.
ListaCodigos listaDe(const std::vector<EntradaLista>& entradas) {
    ListaCodigos lista;
    for (const auto& e : entradas) lista.add(e, "K_" + e.CODIGO);
    return lista;
}

// Codes 1 to 52 and 98, written without a leading zero, so the first key is K_1 and not K_01. The
// provinces with names of their own can be told apart in both languages; the rest get numbered
// names.
ListaCodigos provincias() {
    ListaCodigos lista;
    auto agregar = [&](int codigo, std::string cas, std::string eus) {
        lista.add(entrada(std::to_string(codigo), std::move(cas), std::move(eus)), "K_" + std::to_string(codigo));
    };
    for (int codigo = 1; codigo <= 52; ++codigo) {
        if (codigo == 1) agregar(1, "ALAVA", "ARABA");
        else if (codigo == 20) agregar(20, "GUIPUZCOA", "GIPUZKOA");
        else if (codigo == 48) agregar(48, "VIZCAYA", "BIZKAIA");
        else if (codigo == 28) agregar(28, "MADRID", "MADRIL");
        else if (codigo == 51) agregar(51, "CEUTA", "CEUTA");
        else if (codigo == 52) agregar(52, "MELILLA", "MELILLA");
        else agregar(codigo, "PROVINCIA " + std::to_string(codigo), "PROBINTZIA " + std::to_string(codigo));
    }
    agregar(98, "EXTRANJERO", "ATZERRIA");
    return lista;
}

// The codes are two-digit texts such as 01, whereas a recipient holds its SUBCLAVE as a number
// such as 1.
ListaCodigos numerada(std::initializer_list<const char*> codigos) {
    std::vector<EntradaLista> entradas;
    for (const char* c : codigos) entradas.push_back(entrada(c, std::string("SUBCLAVE ") + c));
    return listaDe(entradas);
}

std::filesystem::path catalogo(const char* tabla) {
    return std::filesystem::path(TELVO_SOURCE_DIR) / "catalog" / "DIVIVE06" / tabla;
}

}  // namespace

// The order and any repeated entries are kept, so a comparison with the result also checks the
// sequence in which the rules reported.
Entradas entradas(const clsListaErrores& lista) {
    Entradas resultado;
    for (const auto& registro : lista.colErrores)
        resultado.emplace_back(registro->lngCodigo, registro->objCampo.strNombre);
    return resultado;
}

// The parse result is unwrapped without a fallback, so the text must be a valid amount with a
// point as decimal separator.
vb::Currency cur(const char* texto) { return vb::Currency::parse(texto).value(); }
std::string s(const char* texto) { return texto; }

// Writes through the given setter, the same way a Cambio does. Fields not named here, such as
// EJ_DEVENGO, SUBCLAVE and VAL_PERC_ESP, keep the defaults of the new instance.
void PonerPerceptorCorrecto(const Poner& poner) {
    poner("NIF", s("54362315K"));
    poner("COD_REP", s("0"));
    poner("NOMBRE", s("GARCIA PEREZ LUIS"));
    poner("PROVINCIA_COD", s("48"));
    poner("CLAVE_PER", s("A"));
    poner("DISCAPACIDAD", s("0"));
    poner("IMP_PERC_INT", cur("1000"));
    poner("RETEN_PRACT", cur("150"));
    poner("GAS_SEG_SOC", cur("100"));
}

Cambio claveSinRetencion(const char* clave, std::int32_t subclave, Cambio mas) {
    // Captured by value because the change is stored in a case table and run later. Only the
    // pointer in clave is copied, so the text must outlive the change, as a literal does.
    return [=](const Poner& poner) {
        poner("CLAVE_PER", s(clave));
        poner("SUBCLAVE", subclave);
        poner("GAS_SEG_SOC", vb::Currency());
        poner("RETEN_PRACT", vb::Currency());
        // Runs last so that a case can put back what was just cleared, for instance a withholding
        // of 10 on key L. The payment of 1000 from the base recipient is not touched.
        mas(poner);
    };
}

Mundo190::Mundo190() {
    int ordenObjeto = 0;
    // Each definition is registered twice under the same name: in objetos, from which instances
    // are created, and in errores, which lists the fields an entry can point to. Building both
    // from one table keeps them in step.
    for (const auto& [nombre, propiedades] : definiciones()) {
        clsDefinicionObjeto definicion;
        definicion.strNombre = nombre;
        clsDefObjeto objetoErrores;
        objetoErrores.strNombre = nombre;
        // Objects are numbered from 1, and the fields below start again at 1 within every object.
        objetoErrores.lngOrden = ++ordenObjeto;
        int orden = 0;
        for (const Propiedad& p : propiedades) {
            FilaConsulta fila;
            fila.add(p.campo, "CAMPO");
            fila.add(p.tipo, "TIPO");
            fila.add(p.tipoDato, "TIPO_DATO");
            fila.add(p.num, "NUM");
            fila.add(p.num, "LON_EXT");
            fila.add(p.obligatorio ? "S" : "N", "OBLIGATORIO");
            fila.add(p.admiteNegativo ? "S" : "N", "ADMITE_NEG");
            fila.add("", "VAL_DEF");
            fila.add("", "DECIMALES");
            fila.add(p.campo, "DES_CAS");
            fila.add(p.campo, "DES_EUS");
            definicion.booCargarPropiedad(std::move(fila));
            // Reads the name from p, since fila was moved away on the line before. The name also
            // serves as both descriptions.
            objetoErrores.colCampos.add(clsDefCampo{p.campo, p.campo, p.campo, ++orden}, p.campo);
        }
        objetos.Objetos.add(std::move(definicion), nombre);
        errores->colObjetos.add(std::move(objetoErrores), nombre);
    }

    // The errors come from the catalogue itself, so a rule is tested against the entries that
    // really exist. Code and order must be numeric, as std::stoi throws on other text; missing
    // descriptions or types become empty.
    const catalog::TsvTable tabla = catalog::readTsv(catalogo("LISTA_ERRORES.tsv"));
    for (const auto& fila : tabla.rows) {
        clsDefError error;
        error.lngCodigo = std::stoi(fila.cells.at(0).value());
        error.strDesCas = fila.cells.at(1).value_or("");
        error.strDesEus = fila.cells.at(2).value_or("");
        error.strTipo = fila.cells.at(3).value_or("");
        error.lngOrden = std::stoi(fila.cells.at(4).value());
        errores->colErrores.add(error, std::to_string(error.lngCodigo));
    }

    std::vector<EntradaLista> meses;
    for (const auto& fila : catalog::readTsv(catalogo("LISTA_MESES.tsv")).rows)
        meses.push_back(entrada(fila.cells.at(0).value(), fila.cells.at(1).value(), fila.cells.at(2).value()));
    listas.add(listaDe(meses), "MESES");
    listas.add(provincias(), "PROVINCIAS");
    listas.add(listaDe({entrada("CL", "CALLE", "KALEA"), entrada("AV", "AVENIDA", "ETORBIDEA"),
                        entrada("PZ", "PLAZA", "PLAZA"), entrada("XX", "")}),
               "SIGLAS");
    std::vector<EntradaLista> claves;
    for (const char* c : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"})
        claves.push_back(entrada(c, std::string("CLAVE ") + c));
    listas.add(listaDe(claves), "CLAVEPERCEPCION");
    // A sub-key list is named SUBCLAVE_ plus the key. Keys A, C, D, E, J, K and M get none here.
    listas.add(numerada({"01", "02"}), "SUBCLAVE_B");
    listas.add(numerada({"01", "02"}), "SUBCLAVE_F");
    listas.add(numerada({"01", "02", "03"}), "SUBCLAVE_G");
    listas.add(numerada({"01", "02", "03"}), "SUBCLAVE_H");
    listas.add(numerada({"01", "02"}), "SUBCLAVE_I");
    listas.add(numerada({"01", "04", "06", "07", "12", "13", "15"}), "SUBCLAVE_L");
    listas.add(listaDe({entrada("0", "SIN DISCAPACIDAD"), entrada("1", "33% A 65%"), entrada("2", "MAS DE 65%")}),
               "DISCAPACIDAD");

    // The six names must be those used in definiciones. EXPECT is used because ASSERT returns,
    // which a constructor does not allow. As val is the last member declared, it is destroyed
    // before the collections it was initialised on.
    EXPECT_TRUE(val.booInicializar(objetos, listas, "PRESENTADOR", "RETENEDOR", "DEC_190", "PERCEPTOR", "DEC_10T",
                                   "OTROS", "Titulo"));
}

// A name missing from definiciones fails the test here, but the instance is returned all the same
// and the case goes on.
ValoresObjeto Mundo190::crear(const std::string& objeto) const {
    ValoresObjeto instancia;
    EXPECT_TRUE(objetos.booCrearObjeto(objeto, instancia));
    return instancia;
}

void Mundo190::poner(ValoresObjeto& instancia, const std::string& propiedad, vb::Variant valor) const {
    // The old value is removed first so that the key is free for the new one. The value must carry
    // the type of the definition: std::string for STR, std::int32_t for LNG, vb::Currency for CUR.
    instancia.remove(propiedad);
    instancia.add(std::move(valor), propiedad);
}

ValoresObjeto Mundo190::presentadorCorrecto() const {
    ValoresObjeto p = crear("PRESENTADOR");
    poner(p, "NIF", std::string("B64717838"));
    poner(p, "NOMBRE", std::string("ASESORIA FISCAL SL"));
    poner(p, "SIGLAS", std::string("CL"));
    poner(p, "VIA", std::string("MAYOR"));
    poner(p, "NUMERO", std::int32_t{3});
    // Mixed case on purpose of contrast with the list, which holds VIZCAYA under code 48; the
    // province code and the postcode agree with it.
    poner(p, "PROVINCIA", std::string("Vizcaya"));
    poner(p, "PROVINCIA_COD", std::string("48"));
    poner(p, "CP", std::string("48001"));
    poner(p, "TIPO_CONTACTO", std::string("O"));
    poner(p, "NOM_CONTACTO", std::string("ANA LOPEZ"));
    poner(p, "TEL_CONTACTO", std::string("944000000"));
    return p;
}

// Unlike the presenter, this one leaves PROVINCIA_COD at its default and gives just the province
// name, with a postcode that starts with 48.
ValoresObjeto Mundo190::retenedorCorrecto() const {
    ValoresObjeto r = crear("RETENEDOR");
    poner(r, "NIF", std::string("A13585625"));
    poner(r, "NOMBRE", std::string("INDUSTRIAS DEL NORTE SA"));
    poner(r, "SIGLAS", std::string("AV"));
    poner(r, "VIA", std::string("LEHENDAKARI AGIRRE"));
    poner(r, "NUMERO", std::int32_t{10});
    poner(r, "PROVINCIA", std::string("VIZCAYA"));
    poner(r, "MUNICIPIO", std::string("BILBAO"));
    poner(r, "CP", std::string("48014"));
    poner(r, "TIPO_CONTACTO", std::string("O"));
    poner(r, "NOM_CONTACTO", std::string("JON ETXEBARRIA"));
    poner(r, "TEL_CONTACTO", std::string("944111111"));
    return r;
}

ValoresObjeto Mundo190::perceptorCorrecto() const { return perceptorCon([](const Poner&) {}); }

ValoresObjeto Mundo190::perceptorCon(const Cambio& cambio) const {
    ValoresObjeto p = crear("PERCEPTOR");
    // The setter refers to the local p, so a change may use it during the call but must not keep
    // it.
    const Poner ponerEn = [&](const char* campo, vb::Variant valor) { poner(p, campo, std::move(valor)); };
    PonerPerceptorCorrecto(ponerEn);
    // Applied after the base values, so whatever the change sets wins over them.
    cambio(ponerEn);
    return p;
}

}  // namespace fixture190
