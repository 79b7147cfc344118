#pragma once
// Values of the print module's declaration objects moved between a record's decomposition
// (MAO), object instances and the counter- or box-keyed collections records are built from;
// the label address line. Object manager and holders are passed in; nothing is kept.
#include <span>
#include <string>
#include <string_view>

#include "data/objects/TiposObjeto.h"
#include "formats/Valores.h"

class clsgestorObjetos;

namespace m190 {

class clsPresentacion;

namespace FuncionesEspecialesObjetos {

// A new instance of the object, at its defaults, added to the holder under the upper-cased name.
bool booAgregarObjeto(const clsgestorObjetos& p_Objetos, const std::string& p_strObjeto, DatosObjetos& p_Datos);
// The fields of the decomposition that belong to the object, converted by memory type into
// the holder's instance; properties the record does not carry keep their value.
bool booMAO_MEM(const clsgestorObjetos& p_Objetos, const formats::Valores& p_MAO, DatosObjetos& p_Datos,
                const std::string& p_strObjeto);
bool booMAO_MEM(const clsgestorObjetos& p_Objetos, const formats::Valores& p_MAO, ValoresObjeto& p_Instancia,
                const std::string& p_strObjeto);
bool booExisteValorMAO(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                       const formats::Valores& p_MAO);
// The raw text of a field of the decomposition; empty when it does not hold it.
std::string strValorMAO(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        const formats::Valores& p_MAO);
// Every amount of the instance that has a box number, under "K_" + box, as file text in euros.
// The instance holds the record's cents and keeps them; the amounts named in p_Negativos are
// negative, their record keeping the sign in a field of its own.
bool ObtenerImportesEspeciales(const clsgestorObjetos& p_Objetos, const ValoresObjeto& p_Instancia,
                               const std::string& p_strObjeto, MAC& p_MAC,
                               std::span<const std::string_view> p_Negativos = {});
// The label address of the presenter or of the first declarant: at most 23 characters.
std::string strCalcularDireccionEtiquetas(const clsPresentacion& p_Presentacion, bool p_booPresentador);
std::string strAnadirDomicilio(const std::string& p_strDireccion, const std::string& p_strTrozo,
                               const std::string& p_strSeparador, bool p_booCortar);
// A field text of type "IMPORTE" with "." before its last two characters.
std::string strConvertirValorFIC(const std::string& p_strTipo, const std::string& p_strValor);

}  // namespace FuncionesEspecialesObjetos
}  // namespace m190
