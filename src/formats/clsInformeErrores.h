#pragma once
// The correction report of one record: the notes of a verification, and a copy of the
// record in which every note above level 1 has put its field's default value.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Valores.h"
#include "formats/clsInformeNota.h"

namespace formats {

class ClsCampo;

class clsInformeErrores {
public:
    std::string strFormato;  // never set by the operations below

    void Inicializar(const std::string& p_strFormato, const std::string& p_strRegistro);
    // The same for a record that outlives the report: it is looked at, copied only when a
    // note corrects it.
    void InicializarSobre(const std::string& p_strFormato, std::string_view p_strRegistro);
    void AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const std::string& p_strValor,
                     std::int32_t p_lngError, const std::string& p_strDesCas, const std::string& p_strDesEus);
    std::int32_t lngCorregidos() const;
    // Appends one entry (ERROR_DESCRIPCION, CAMPO_DESCRIPCION, CAMPO_VALOR) per corrected note
    // of a field with a counter.
    void InformeModificaciones(Valores& p_colAvisos) const;

    std::string_view strRegistro() const { return strRegistro_; }
    std::string strRegistroCorregido() const {
        return corregido_ ? strRegistroCorregido_ : std::string(strRegistro_);
    }
    const std::vector<clsInformeNota>& colNotas() const { return colNotas_; }

private:
    std::string propio_;  // the record copied by Inicializar
    std::string_view strRegistro_;
    std::string strRegistroCorregido_;  // once corregido_
    bool corregido_ = false;
    std::vector<clsInformeNota> colNotas_;
};

}  // namespace formats
