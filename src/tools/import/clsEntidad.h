/*
 * Holds an importable entity's names, texts and links to other entities, filled from its row by
 * booCargar and then queried through small tests.
 */
#pragma once
// One importable entity, loaded from a row of IMPORTACION_ENTIDADES.
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "platform/vb/Collection.h"

class clsEntidad {
public:
    std::string strIdioma = "C";
    std::string strNombre;
    std::string strDescricion;
    std::string strDescripcionPlural;
    std::string strPadre;  // a top entity names itself
    std::string strListaMensaje;
    std::string strListaCodigo;
    std::string strListaCampo;
    std::string strTipoRegistro;
    std::string strMensajeRechazo;
    std::vector<std::string> colFrases;
    vb::Collection<std::string> colEntidadesAsociadas;
    // The inverse of colEntidadesAsociadas; booCargar leaves it alone, and the manager fills it
    // once the entities are loaded.
    vb::Collection<std::string> colEntidadesDependientes;

    bool booCargar(const FilaConsulta& p_Dato);
    // A first phrase of exactly "-" turns the check off; an empty phrase leaves it on.
    bool booComprobarExistencia() const { return colFrases.empty() || colFrases.front() != "-"; }
    bool booEsEntidadAsociada(const std::string& p_strEntidad) const { return colEntidadesAsociadas.contains(p_strEntidad); }
    bool booEsRaiz() const { return strPadre == strNombre; }
};
