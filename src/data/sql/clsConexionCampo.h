#pragma once
// One mapped field: a database column of a table tied to one property of one object.
#include <string>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"

class clsgestorObjetos;

class clsConexionCampo {
public:
    const std::string& strNombre() const { return nombre_; }
    std::string strNombreSQL() const { return "[" + nombre_ + "]"; }
    bool booClave() const { return clave_; }
    const std::string& strObjeto() const { return objeto_; }
    const std::string& strPropiedad() const { return propiedad_; }
    // strPropiedad() folded once, for the look-ups of every record.
    const vb::FoldedKey& clavePropiedad() const { return clavePropiedad_; }
    const vb::FoldedKey& claveObjeto() const { return claveObjeto_; }
    const std::string& strTipo() const { return tipo_; }

    // Reads CAMPO, CLAVE, OBJETO, PROPIEDAD and TIPO_BAS by position.
    bool booCargarPropiedades(const std::string& p_strConexion, const std::string& p_strTabla, const FilaConsulta& p_col);
    // The field's SQL literal for the instances: "NULL" for an empty value.
    std::string strValorBAS(const DatosObjetos& p_Valores, const clsgestorObjetos& p_GestorObjetos) const;

private:
    std::string nombre_, objeto_, propiedad_, tipo_;
    vb::FoldedKey clavePropiedad_, claveObjeto_;
    bool clave_ = false;
};
