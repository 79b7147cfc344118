/*
 * Sorts report rows in place with a heapsort on one column, and formats amounts for display.
 * Ordenar stores the column, kind and direction in members that booPrecede reads, then Criba
 * builds the heap and repairs it after each swap. Rows with equal keys may change their relative
 * order.
 */
#include "tools/backup/clsOrdenacion.h"

#include <cmath>
#include <cstdio>

#include "common/UTL_FOR.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace copia {

namespace {

double clave(std::string texto) { return vb::Val(vb::Replace(texto, ",", ".")); }

}  // namespace

bool clsOrdenacion::booPrecede(const FilaInforme& a, const FilaInforme& b) const {
    const std::string& ka = a.at(columna_ - 1);
    const std::string& kb = b.at(columna_ - 1);
    if (importe_) {
        const double va = clave(ka), vb_ = clave(kb);
        return descendente_ ? va > vb_ : va < vb_;
    }
    return descendente_ ? ka > kb : ka < kb;
}

// Sinks row k until no child goes after it. Positions count from 1, so the children of k are 2k
// and 2k + 1.
void clsOrdenacion::Criba(std::vector<FilaInforme>& filas, std::size_t k, std::size_t n) const {
    const FilaInforme x = filas[k - 1];
    std::size_t j = 2 * k;
    while (j <= n) {
        if (j < n && booPrecede(filas[j - 1], filas[j])) ++j;
        if (!booPrecede(x, filas[j - 1])) break;
        filas[k - 1] = filas[j - 1];
        k = j;
        j = 2 * k;
    }
    filas[k - 1] = x;
}

void clsOrdenacion::Ordenar(std::vector<FilaInforme>& p_Col, const std::string& p_strTipo, int p_intColumna,
                            bool p_booDescendente) {
    ui::trappedBool("Método de ordenación del montículo:Ordenar", [&] {
        importe_ = vb::UCase(vb::Left(p_strTipo, 2)) == "IM";
        columna_ = static_cast<std::size_t>(std::max(1, p_intColumna));
        descendente_ = p_booDescendente;
        std::size_t n = p_Col.size();
        // With 5 rows k starts at 3 and Criba runs at 2, then 1. The root is then the row that
        // goes last, so the loop below swaps it to the end.
        for (std::size_t k = n / 2 + 1; k > 1;) Criba(p_Col, --k, n);
        while (n >= 2) {
            std::swap(p_Col[0], p_Col[n - 1]);
            --n;
            Criba(p_Col, 1, n);
        }
        return true;
    });
}

std::string strFormatoImporte(const std::string& texto) {
    if (!vb::IsNumeric(texto)) return texto;
    // Thousands separators go first; otherwise, where they are points, the new decimal point would
    // be removed with them.
    const auto& r = vb::regional();
    const std::string normal = vb::Replace(vb::Replace(vb::Trim(texto), std::string(1, r.thousandsSeparator), ""),
                                           std::string(1, r.decimalSeparator), ".");
    const double valor = std::strtod(normal.c_str(), nullptr);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(valor));
    const std::string digitos(buffer);
    const auto punto = digitos.find('.');
    // Values that round to zero lose the minus: -0.004 gives zero unsigned.
    return (valor < 0 && std::fabs(valor) >= 0.005 ? "-" : "") +
           UTL_FOR::strIncorporarSeparadoresDeMiles(digitos.substr(0, punto), std::string(1, r.thousandsSeparator)) +
           r.decimalSeparator + digitos.substr(punto + 1);
}

}  // namespace copia
