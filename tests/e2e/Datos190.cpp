#include "e2e/Datos190.h"

#include <fstream>
#include <stdexcept>

#include "common/UTL_BAS.h"
#include "platform/db/Database.h"
#include "platform/vb/CodePage.h"

namespace e2e {

namespace {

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
        if (i % 2 == 0) c = (c * 2) / 10 + (c * 2) % 10;
        suma += c;
    }
    return "A" + cifrasNif + std::to_string((10 - suma % 10) % 10);
}

Datos190::Datos190(const std::string& catalogo) {
    auto base = db::Database::open(catalogo, db::OpenMode::ReadOnly);
    if (!motor.booFormatos_Cargar(*base, "MI_FORMATO_ENTRADA")) throw std::runtime_error("formats");
    auto filas = UTL_BAS::colConsultaDAO(*base, "SELECT TIPO_REG, CONTADOR, TIPO_DATO FROM MI_FORMATO_ENTRADA ORDER BY ORDEN", 0);
    for (long i = 1; i <= filas->count(); ++i) {
        const auto& f = filas->item(i);
        const int contador = std::atoi(f.item("CONTADOR").c_str());
        if (contador > 0) contadores[f.item("TIPO_REG")].emplace_back(contador, f.item("TIPO_DATO"));
    }
}

namespace {

Campos con(Campos campos, const Campos& otros) {
    for (const auto& [contador, valor] : otros) campos[contador] = valor;
    return campos;
}

}  // namespace

std::string Datos190::registro(const std::string& tipo, const Campos& campos) const {
    formats::Valores valores;
    for (const auto& [contador, tipoDato] : contadores.at(tipo)) {
        auto dado = campos.find(contador);
        std::string valor = dado != campos.end() ? dado->second : (tipoDato.rfind("NUM", 0) == 0 ? "0" : "");
        valores.add(vb::Variant(valor), "K_" + std::to_string(contador));
    }
    return motor.strGenerarRegistro(tipo, valores);
}

std::string Datos190::registroPresentador0(const Presentador190& p, long declarantes, long perceptores) const {
    return registro("0", {{1, "0"}, {2, "190"}, {3, p.nif}, {4, "2006"}, {5, p.nombre}, {6, "D"}, {7, "944000000"},
                          {8, "ANA GARCIA"}, {9, std::to_string(declarantes)}, {10, std::to_string(perceptores)},
                          {11, "48"}, {12, "48001"}});
}

std::string Datos190::registroPresentador6(const Presentador190& p) const {
    return registro("6", {{601, "6"}, {602, "190"}, {603, p.nif}, {604, "2006"}, {605, p.referencia}, {607, "CL"},
                          {608, "MAYOR"}, {609, "1"}, {614, "BILBAO"}, {615, "20"}, {616, "VIZCAYA"}, {617, "48"},
                          {618, "48001"}, {619, "944000000"}, {620, "BILBAO"}, {621, "05"}, {622, "ENERO"},
                          {623, "2007"}, {624, "C"}});
}

std::string Datos190::registroDeclarante1(const Declarante190& d) const {
    std::int64_t percepciones = 0, retenciones = 0;
    for (const auto& p : d.perceptores) percepciones += p.importe, retenciones += p.retencion;
    return registro("1", con({{101, "1"}, {102, "190"}, {103, d.nif}, {104, "2006"}, {105, d.nombre}, {106, "D"},
                          {107, "944000000"}, {108, "ANA GARCIA"}, {112, std::to_string(d.perceptores.size())},
                          {114, cifras(percepciones, 15)}, {115, std::to_string(retenciones)}}, d.otros1));
}

std::string Datos190::registroDeclarante8(const Declarante190& d) const {
    std::int64_t retenciones = 0;
    for (const auto& p : d.perceptores) retenciones += p.retencion;
    return registro("8", con({{801, "8"}, {802, "190"}, {803, d.nif}, {804, "2006"}, {805, d.referencia}, {806, d.nombre},
                          {807, "CL"}, {808, "NUEVA"}, {809, "7"}, {814, "BILBAO"}, {815, "20"}, {816, "VIZCAYA"},
                          {817, "48"}, {818, "48001"}, {819, "944000000"}, {820, std::to_string(retenciones)},
                          {832, std::to_string(retenciones)}, {833, "BILBAO"}, {834, "05"}, {835, "ENERO"},
                          {836, "2007"}, {837, "C"}}, d.otros8));
}

std::string Datos190::registroPerceptor(const Declarante190& d, const Perceptor190& p) const {
    return registro("2", con({{201, "2"}, {202, "190"}, {203, d.nif}, {204, "2006"}, {205, p.nif}, {207, p.nombre},
                          {208, "48"}, {209, p.clave}, {210, std::to_string(p.subclave)}, {212, cifras(p.importe, 13)},
                          {213, cifras(p.retencion, 13)}, {220, "0"}}, p.otros));
}

std::vector<std::string> Datos190::fichero(const std::vector<Declarante190>& declarantes,
                                           const Presentador190* presentador) const {
    std::vector<std::string> lineas;
    if (presentador) {
        long perceptores = 0;
        for (const auto& d : declarantes) perceptores += static_cast<long>(d.perceptores.size());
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
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    for (const auto& l : lineas) f << vb::encodeOrRaise(l, vb::CodePage::Windows1252) << fin;
}

}  // namespace e2e
