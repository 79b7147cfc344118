#pragma once
// Hand-over data files of form 190 written by the record engine from small declarations,
// and the parameter file that starts the print module on them.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "formats/clsProcesadorFicheros.h"

namespace e2e {

// Field values by counter; every other field of the format takes its empty value.
using Campos = std::map<int, std::string>;

struct Perceptor190 {
    std::string nif = "12345678Z";
    std::string nombre = "GARCIA LOPEZ ANA";
    std::string clave = "A";
    int subclave = 0;
    std::int64_t importe = 100000;   // cents
    std::int64_t retencion = 15000;  // cents
    Campos otros;                    // further fields of the record, by counter
};

struct Declarante190 {
    std::string nif = "A13585625";
    std::string nombre = "INDUSTRIAS DEL NORTE SA";
    std::string referencia = "REF0000000001";
    std::vector<Perceptor190> perceptores = {Perceptor190{}};
    Campos otros1, otros8;  // further fields of its two records, by counter
};

struct Presentador190 {
    std::string nif = "B95000527";
    std::string nombre = "ASESORES REUNIDOS SL";
    std::string referencia = "PRE0000000001";
    Campos otros0, otros6;  // further fields of its two records, by counter
};

// A valid NIF of a public limited company: "A", seven digits of n and the control digit.
std::string nifSociedad(long n);

// n recipients with distinct NIFs and varied names, provinces and amounts: every seventh a
// negative payment of an earlier year, every fifth a payment in kind with its payment on account.
std::vector<Perceptor190> perceptoresVariados(long n, unsigned semilla);

class Datos190 {
public:
    explicit Datos190(const std::string& catalogo);

    std::string registro(const std::string& tipo, const Campos& campos) const;
    std::string registroPresentador0(const Presentador190& p, long declarantes, long perceptores) const;
    std::string registroPresentador6(const Presentador190& p) const;
    std::string registroDeclarante1(const Declarante190& d) const;
    std::string registroDeclarante8(const Declarante190& d) const;
    std::string registroPerceptor(const Declarante190& d, const Perceptor190& p) const;
    // The whole file: the presenter's records when there is one, then each declaration.
    std::vector<std::string> fichero(const std::vector<Declarante190>& declarantes,
                                     const Presentador190* presentador) const;

    static void escribir(const std::string& ruta, const std::vector<std::string>& lineas, const std::string& fin = "\r\n");

private:
    formats::clsProcesadorFicheros motor;
    std::map<std::string, std::vector<std::pair<int, std::string>>> contadores;  // format -> (counter, type)
};

// The parameter file "QVDPAR.TXT" of a run in `carpeta` on its "QVDDAT.TXT", with the error file
// "QVDERR.TXT" and the diskette's folder "disco" there, one copy of each document, in Spanish;
// `internet` is the internet file, none when empty. Returns its path.
std::string parametros190(const std::filesystem::path& carpeta, const std::string& internet = "");

}  // namespace e2e
