#pragma once
// In-place heap sort of rows by one field: by the value of its leading number for amount
// types ("IM..."), by character codes otherwise. Equal keys do not keep their order.
#include <string>
#include <vector>

namespace copia {

using FilaInforme = std::vector<std::string>;

class clsOrdenacion {
public:
    // `p_intColumna` from 1.
    void Ordenar(std::vector<FilaInforme>& p_Col, const std::string& p_strTipo, int p_intColumna, bool p_booDescendente);

private:
    bool booPrecede(const FilaInforme& a, const FilaInforme& b) const;
    void Criba(std::vector<FilaInforme>& filas, std::size_t k, std::size_t n) const;
    bool importe_ = false;
    std::size_t columna_ = 0;
    bool descendente_ = false;
};

// "##,##0.00" with the regional separators; a text that is no number stays as it is.
std::string strFormatoImporte(const std::string& texto);

}  // namespace copia
