#pragma once
// Form-10T certificate data files written by the record engine with the catalogue's formats, as
// the main program writes them: R01, R04 and R05 by counter, then one box record per filled box.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "formats/clsProcesadorFicheros.h"

namespace e2e {

struct Certificado10T {
    std::string modelo = "10T";
    std::string ejercicio = "2006";
    std::string idioma = "C";
    std::string nif = "87654321X";
    std::string nombre = "PEREZ MARTIN LUIS";
    std::string retNif = "A13585625";
    std::string retNombre = "INDUSTRIAS DEL NORTE SA";
    std::string referencia;  // the R04 field, blank unless given
    std::string localidad = "BILBAO";
    std::string dia = "31";
    std::string mes = "DICIEMBRE";
    std::string anyo = "2006";
    std::map<int, std::int64_t> importes = {{1, 1200000}, {3, 1200000}, {4, 180000}};  // box -> cents
    std::map<int, long> enteros;                                                    // P00FE boxes
    std::map<int, std::string> textos;                                              // P00TX boxes
};

class Datos10T {
public:
    explicit Datos10T(const std::string& catalogo);

    std::vector<std::string> registros(const Certificado10T& c) const;
    std::vector<std::string> fichero(const std::vector<Certificado10T>& certificados) const;
    // One box record of the type, built by position.
    std::string partida(const std::string& tipo, int casilla, const std::vector<std::string>& valor) const;

private:
    std::string porContador(const std::string& tipo, const std::map<int, std::string>& campos) const;

    formats::clsProcesadorFicheros motor;
};

}  // namespace e2e
