#pragma once
// One parsed record of an import file, waiting to be handed to the import callback.
#include <string>

#include "formats/Valores.h"
#include "platform/vb/Collection.h"

// The data of a record and its ancestors: each record's values keyed by its entity's name,
// the record's own first.
using DatosImportacion = vb::Collection<formats::ValoresPtr>;

struct clsDatoImp {
    formats::ValoresPtr colMac;  // values keyed "K_" + field counter; null while held as strRegistro
    std::string strEntidad;
    std::string strClave;        // "K_" + running number
    std::string strClavePadre;   // empty for a record of a top entity
    long lngPadre = 0;           // the parent's position among the kept records; 0 for none
    std::string strRegistro;     // the record as the analysis read it, where colMac is null
    std::string strFormato;      // its format, the same
    const vb::FoldedKey* claveEntidad = nullptr;  // strEntidad as a key, owned by the analysis
};
