#pragma once
// A repeating group of a record format: `lngFilas` consecutive rows inside one record,
// every row holding the group's fields in order.
#include <cstdint>
#include <optional>
#include <string>

#include "formats/ClsCampo.h"
#include "formats/MiembroFormato.h"
#include "formats/Valores.h"

namespace formats {

class clsInformeErrores;

class clsTabla : public MiembroFormato {
public:
    clsTabla() : MiembroFormato(Tipo::Tabla) {}

    std::string strTipoObjeto() const override { return "TABLA"; }
    const clsTabla* comoTabla() const override { return this; }

    const std::string& strNombre() const { return strNombre_; }
    void setStrNombre(const std::string& nombre);
    std::int32_t lngFilas() const { return lngFilas_; }
    std::int32_t lngCampos() const { return colCamposFila_.count(); }
    std::int16_t intCampos() const { return static_cast<std::int16_t>(colCamposFila_.count()); }
    std::int32_t lngLongitudFila() const;
    std::int32_t lngLongRealTabla() const;
    const vb::Collection<CampoPtr>& colCamposFila() const { return colCamposFila_; }

    std::int32_t intCamposEsperados = 0;  // field rows still expected while loading

    void AsignarPropiedades(const FilaConsulta& p_Datos);
    void AgregarCampo(const FilaConsulta& p_Datos, const std::string& p_strFormato, const std::string& p_strTablaBD,
                      bool p_booConClave = false);
    bool booAgregar_LngIni_Campos(std::int32_t& p_lngInicial);
    std::int32_t lngLongitudCampo(const std::string& p_strCampo) const;

    // The group's part of a record being built; empty when a value is refused (an absent
    // row collection gives the empty text after its messages).
    std::optional<std::string> strValorFichero(const Valores& p_Datos, const std::string& p_strModo) const;

    // One nested collection per row, each a new one (a caller may keep a row of an earlier record).
    bool booObtenerValorCampo(const TextoRegistro& p_strRegistro, Valores::Refill& p_Datos) const;
    bool booFTO_CamposValoresCOL(const TextoRegistro& p_strRegistro, Valores& p_Datos) const;
    bool booCargar_Maestro(const TextoRegistro& p_strRegistro, Valores& p_Maestro, const std::string& p_strMaestro) const;
    bool booVerificarRegistro(const TextoRegistro& p_strRegistro, std::int32_t p_intFila, Valores& p_Errores,
                              clsInformeErrores* p_objInforme) const;
    void ObtenerDatosTabla(Valores& p_Datos, std::int16_t& p_intNumero, const std::string& p_strFormato) const;
    void ObtenerInforme(Valores& p_Lista, std::int16_t& p_intNumero) const;
    bool booLstbox_Maestro(Valores& p_Maestro, Valores& p_colList, std::string& p_strObjetoActual) const;
    std::string strResumenTabla(const std::string& p_strInicio, const std::string& p_strSeparador) const;

private:
    // Row numbers count in 16 bits.
    std::int16_t filas() const;
    // `describir(field, row)` for every field of every row, after p_intNumero counts it
    // (16 bits: going past the limit ends the walk with the overflow's message).
    template <class Describir>
    void numerarCeldas(std::int16_t& p_intNumero, Describir&& describir) const;

    std::string strNombre_;
    std::int32_t lngFilas_ = 0;
    vb::Collection<CampoPtr> colCamposFila_;
};

using TablaPtr = std::shared_ptr<clsTabla>;

}  // namespace formats
