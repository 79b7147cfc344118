#pragma once
// The record types the viewer shows: where each hangs in the record tree (in a collective or
// an individual filing), the field its node shows and its description, loaded from the
// viewer's catalogue table; and, while a file loads, the key of the last node of each type.
#include <string>

#include "platform/db/Database.h"
#include "platform/vb/Collection.h"

struct ClsTipo {
    std::string strTipo;
    std::string strTipoPadreIndividual;
    std::string strTipoPadreColectivo;
    std::string strCampoContenido;
    bool booExclusivoColectivas = false;
    std::string strDescripcion;
    std::string strUltimoValorIns;
};

class ClsGestorTipos {
public:
    bool booFicheroColectivo = true;
    std::string strNombre = "VISOR";
    std::string strIdioma = "C";
    vb::Collection<ClsTipo> colTipos;  // keyed by type

    // Adds the rows of <strNombre>_REGISTROS_TRATABLES; false after any failure (each shown).
    bool booCargar(db::Database& p_Dtb);

    // A type outside the catalogue shows the look-up error and gives the empty text or false.
    std::string strObtenerTipoPadre(const std::string& p_strTipo);
    std::string strObtenerCampoContenido(const std::string& p_strTipo);
    std::string strObtenerDescripcion(const std::string& p_strTipo);
    bool booExclusivoColectivas(const std::string& p_strTipo);
    std::string strValorUltimaInsercion(const std::string& p_strTipo);
    void strValorUltimaInsercion(const std::string& p_strTipo, const std::string& p_strValor);
};
