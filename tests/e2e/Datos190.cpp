/*
 * Generates the records of a model 190 file and the parameter file that points a program at it.
 * Values are held by field counter: each record method lists its defaults, `con` lays the caller's
 * own values over them, and `registro` completes the fields of the layout before the engine writes
 * the line. The totals of a declarant are computed from its recipients, so records 1 and 8 agree
 * with the type 2 records unless a test overrides them. `fichero` sets the order of the lines and
 * `escribir` encodes them.
 */
#include "e2e/Datos190.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "common/UTL_BAS.h"
#include "common/UTL_FINI.h"
#include "platform/db/Database.h"
#include "platform/vb/CodePage.h"

namespace e2e {

namespace {

// Pads with zeros on the left, so 42 in width 7 is "0000042". A longer number is returned whole,
// not cut.
std::string cifras(std::int64_t n, int ancho) {
    std::string t = std::to_string(n);
    if (static_cast<int>(t.size()) < ancho) t.insert(0, static_cast<std::size_t>(ancho) - t.size(), '0');
    return t;
}

}  // namespace

std::string nifSociedad(long n) {
    const std::string cifrasNif = cifras(n, 7);
    int suma = 0;
    for (std::size_t i = 0; i < cifrasNif.size(); ++i) {
        int c = cifrasNif[i] - '0';
        // Digits at even indexes are doubled and the digits of the product added, so 7 gives 14
        // and counts 5. For 1234567 these add 2, 6, 1 and 5, the others 2, 4 and 6: the sum is 26,
        // the check digit 4 and the result A12345674.
        if (i % 2 == 0) c = (c * 2) / 10 + (c * 2) % 10;
        suma += c;
    }
    // The outer remainder turns a 10 into 0 when the sum is a multiple of ten.
    return "A" + cifrasNif + std::to_string((10 - suma % 10) % 10);
}

std::vector<Perceptor190> perceptoresVariados(long n, unsigned semilla) {
    static const char* const apellidos[] = {"GARCIA", "ETXEBERRIA", "LOPEZ", "URIARTE", "FERNANDEZ", "AGIRRE",
                                            "MARTINEZ", "GOIKOETXEA", "SANCHEZ", "ZUBIZARRETA", "PEREZ", "IBARRA"};
    static const char* const nombres[] = {"ANA", "MIREN", "LUIS", "JON", "MARIA JOSE", "IKER", "NEREA", "FRANCISCO"};
    static const char* const provincias[] = {"01", "20", "48", "31", "28"};
    // The generator is seeded from the argument alone, so a test can repeat its list with the same
    // seed. Adding or moving a draw changes the values that follow it.
    std::mt19937 azar(semilla);
    auto entre = [&](std::int64_t desde, std::int64_t hasta) {
        return std::uniform_int_distribution<std::int64_t>(desde, hasta)(azar);
    };
    std::vector<Perceptor190> lista;
    for (long i = 0; i < n; ++i) {
        Perceptor190 p;
        // The number stays between 10000000 and 99989999, so it has eight digits. The step 7919
        // shares no factor with the modulus, so numbers do not repeat within a list of up to
        // 89990000. With seed 1 the first is 10000001, whose remainder by 23 is 15, giving the
        // letter S.
        const long numero = 10000000 + (i * 7919 + static_cast<long>(semilla)) % 89990000;
        p.nif = std::to_string(numero) + "TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23];
        p.nombre = std::string(apellidos[entre(0, 11)]) + " " + apellidos[entre(0, 11)] + " " + nombres[entre(0, 7)];
        p.importe = entre(1000, 300000000);
        // Integer division drops the fraction of a cent: 7 percent of 1050 is 73.
        p.retencion = p.importe * entre(0, 40) / 100;
        p.otros[208] = provincias[entre(0, 4)];
        // Recipients 3, 10, 17 and so on get a negative payment, marked by "N" in field 211, and
        // no withholding. This case is tested first, so recipient 31, which meets both conditions,
        // gets no payment in kind.
        if (i % 7 == 3) {
            p.otros[211] = "N";
            p.otros[218] = "2005";
            p.retencion = 0;
        } else if (i % 5 == 1) {
            const std::int64_t especie = entre(100, 10000000);
            p.otros[215] = std::to_string(especie);
            p.otros[216] = std::to_string(especie * entre(0, 20) / 100);
        }
        lista.push_back(std::move(p));
    }
    return lista;
}

Datos190::Datos190(const std::string& catalogo) {
    auto base = db::Database::open(catalogo, db::OpenMode::ReadOnly);
    if (!motor.booFormatos_Cargar(*base, "MI_FORMATO_ENTRADA")) throw std::runtime_error("formats");
    auto filas = UTL_BAS::colConsultaDAO(*base, "SELECT TIPO_REG, CONTADOR, TIPO_DATO FROM MI_FORMATO_ENTRADA ORDER BY ORDEN", 0);
    for (long i = 1; i <= filas->count(); ++i) {
        const auto& f = filas->item(i);
        const int contador = std::atoi(f.item("CONTADOR").c_str());
        // Keeps the counter and data type of the numbered fields, so that `registro` can later
        // fill in those a caller does not give. Fields without a positive counter are left out.
        if (contador > 0) contadores[f.item("TIPO_REG")].emplace_back(contador, f.item("TIPO_DATO"));
    }
}

namespace {

// Values in `otros` win over those in `campos`, and counters found only there are added. This lets
// a test change a single field without restating the record.
Campos con(Campos campos, const Campos& otros) {
    for (const auto& [contador, valor] : otros) campos[contador] = valor;
    return campos;
}

}  // namespace

std::string Datos190::registro(const std::string& tipo, const Campos& campos) const {
    formats::Valores valores;
    // Walks the layout and not the given values, so a counter that the record type does not have
    // is ignored. A missing field becomes "0" when its type begins with NUM and empty text
    // otherwise. A type absent from the catalogue makes at() throw.
    for (const auto& [contador, tipoDato] : contadores.at(tipo)) {
        auto dado = campos.find(contador);
        std::string valor = dado != campos.end() ? dado->second : (tipoDato.rfind("NUM", 0) == 0 ? "0" : "");
        valores.add(vb::Variant(valor), "K_" + std::to_string(contador));
    }
    return motor.strGenerarRegistro(tipo, valores);
}

std::string Datos190::registroPresentador0(const Presentador190& p, long declarantes, long perceptores) const {
    return registro("0", con({{1, "0"}, {2, "190"}, {3, p.nif}, {4, "2006"}, {5, p.nombre}, {6, "D"}, {7, "944000000"},
                          {8, "ANA GARCIA"}, {9, std::to_string(declarantes)}, {10, std::to_string(perceptores)},
                          {11, "48"}, {12, "48001"}}, p.otros0));
}

std::string Datos190::registroPresentador6(const Presentador190& p) const {
    return registro("6", con({{601, "6"}, {602, "190"}, {603, p.nif}, {604, "2006"}, {605, p.referencia}, {607, "CL"},
                          {608, "MAYOR"}, {609, "1"}, {614, "BILBAO"}, {615, "20"}, {616, "VIZCAYA"}, {617, "48"},
                          {618, "48001"}, {619, "944000000"}, {620, "BILBAO"}, {621, "05"}, {622, "ENERO"},
                          {623, "2007"}, {624, "C"}}, p.otros6));
}

namespace {

// An absent or empty field counts as zero, since most recipients carry no payment in kind.
std::int64_t campoCentimos(const Campos& campos, int contador) {
    const auto c = campos.find(contador);
    return c == campos.end() || c->second.empty() ? 0 : std::stoll(c->second);
}

bool negativo(const Campos& campos, int contador) {
    const auto c = campos.find(contador);
    return c != campos.end() && c->second == "N";
}

// The declared totals, in cents: payments in money and in kind with their signs, withholdings
// and payments on account.
std::pair<std::int64_t, std::int64_t> totales(const Declarante190& d) {
    std::int64_t percepciones = 0, retenciones = 0;
    for (const auto& p : d.perceptores) {
        const std::int64_t especie = campoCentimos(p.otros, 215);
        // Each payment has its own sign field, 211 for money and 214 for kind. A payment of 1000
        // marked "N" with 200 in kind adds -800.
        percepciones += (negativo(p.otros, 211) ? -p.importe : p.importe) + (negativo(p.otros, 214) ? -especie : especie);
        retenciones += p.retencion + campoCentimos(p.otros, 216);
    }
    return {percepciones, retenciones};
}

}  // namespace

std::string Datos190::registroDeclarante1(const Declarante190& d) const {
    const auto [percepciones, retenciones] = totales(d);
    // The sign goes apart from the amount: a total of -800 is written as "N" in field 113 and 800
    // padded to 15 digits in field 114. As d.otros1 is applied last, a test can declare totals
    // that do not match the recipients.
    return registro("1", con({{101, "1"}, {102, "190"}, {103, d.nif}, {104, "2006"}, {105, d.nombre}, {106, "D"},
                          {107, "944000000"}, {108, "ANA GARCIA"}, {112, std::to_string(d.perceptores.size())},
                          {113, percepciones < 0 ? "N" : ""}, {114, cifras(percepciones < 0 ? -percepciones : percepciones, 15)},
                          {115, std::to_string(retenciones)}}, d.otros1));
}

std::string Datos190::registroDeclarante8(const Declarante190& d) const {
    const std::int64_t retenciones = totales(d).second;
    // The same withholding total fills fields 820 and 832, so a test that changes one through
    // d.otros8 must change the other to keep them equal.
    return registro("8", con({{801, "8"}, {802, "190"}, {803, d.nif}, {804, "2006"}, {805, d.referencia}, {806, d.nombre},
                          {807, "CL"}, {808, "NUEVA"}, {809, "7"}, {814, "BILBAO"}, {815, "20"}, {816, "VIZCAYA"},
                          {817, "48"}, {818, "48001"}, {819, "944000000"}, {820, std::to_string(retenciones)},
                          {832, std::to_string(retenciones)}, {833, "BILBAO"}, {834, "05"}, {835, "ENERO"},
                          {836, "2007"}, {837, "C"}}, d.otros8));
}

std::string Datos190::registroPerceptor(const Declarante190& d, const Perceptor190& p) const {
    // The declarant's number in field 203 links the recipient to its record 1. The "48" in field
    // 208 is a default that the lists from perceptoresVariados replace with their own province.
    return registro("2", con({{201, "2"}, {202, "190"}, {203, d.nif}, {204, "2006"}, {205, p.nif}, {207, p.nombre},
                          {208, "48"}, {209, p.clave}, {210, std::to_string(p.subclave)}, {212, cifras(p.importe, 13)},
                          {213, cifras(p.retencion, 13)}, {220, "0"}}, p.otros));
}

std::vector<std::string> Datos190::fichero(const std::vector<Declarante190>& declarantes,
                                           const Presentador190* presentador) const {
    std::vector<std::string> lineas;
    // A null presenter leaves out records 0 and 6. With one, two declarants of 3 and 1 recipients
    // give 10 lines: two for the presenter, two for each declarant and four for the recipients.
    if (presentador) {
        long perceptores = 0;
        for (const auto& d : declarantes) perceptores += static_cast<long>(d.perceptores.size());
        // Record 0 comes first but carries the totals of the whole file, so the recipients are
        // counted before any declarant is written.
        lineas.push_back(registroPresentador0(*presentador, static_cast<long>(declarantes.size()), perceptores));
        lineas.push_back(registroPresentador6(*presentador));
    }
    for (const auto& d : declarantes) {
        lineas.push_back(registroDeclarante1(d));
        lineas.push_back(registroDeclarante8(d));
        for (const auto& p : d.perceptores) lineas.push_back(registroPerceptor(d, p));
    }
    return lineas;
}

void Datos190::escribir(const std::string& ruta, const std::vector<std::string>& lineas, const std::string& fin) {
    // Binary mode keeps `fin` exactly as given, and an existing file is replaced. The ending also
    // follows the last line.
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    for (const auto& l : lineas) f << vb::encodeOrRaise(l, vb::CodePage::Windows1252) << fin;
}

std::string parametros190(const std::filesystem::path& carpeta, const std::string& internet) {
    const std::string ini = (carpeta / "QVDPAR.TXT").string();
    // Data, error and disk paths lie inside `carpeta`, whereas `internet` is written as received,
    // so the caller gives its full path. Nothing but the parameter file is written here; the data
    // file and the disk folder are the caller's task.
    for (const auto& [clave, valor] : std::vector<std::pair<const char*, std::string>>{
             {"FICHERODATOS", (carpeta / "QVDDAT.TXT").string()},
             {"FICHEROERRORES", (carpeta / "QVDERR.TXT").string()},
             {"FICHEROINTERNET", internet},
             {"IDIOMA", "C"},
             {"COPIASINTERESADO", "1"},
             {"COPIASADMINISTRACION", "1"},
             {"UNIDAD", (carpeta / "disco").string()},
             {"TIPO_ORIGEN", "C"}})
        UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
    return ini;
}

}  // namespace e2e
