#pragma once
// The correction report of one record: the notes of a verification, and a copy of the
// record in which every note above level 1 has put its field's default value.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/Valores.h"
#include "formats/clsInformeNota.h"

namespace formats {

class ClsCampo;

class clsInformeErrores {
public:
    std::string strFormato;  // never set by the operations below

    void Inicializar(const std::string& p_strFormato, const std::string& p_strRegistro);
    void AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const std::string& p_strValor,
                     std::int32_t p_lngError, const std::string& p_strDesCas, const std::string& p_strDesEus);
    std::int32_t lngCorregidos() const;
    // Appends one entry (ERROR_DESCRIPCION, CAMPO_DESCRIPCION, CAMPO_VALOR) per corrected note
    // of a field with a counter.
    void InformeModificaciones(Valores& p_colAvisos) const;

    const std::string& strRegistro() const { return strRegistro_; }
    const std::string& strRegistroCorregido() const { return strRegistroCorregido_; }
    const std::vector<clsInformeNota>& colNotas() const { return colNotas_; }

private:
    std::string strRegistro_;
    std::string strRegistroCorregido_;
    std::vector<clsInformeNota> colNotas_;
};

}  // namespace formats
