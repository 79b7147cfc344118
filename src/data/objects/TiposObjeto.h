#pragma once
// Object instances and the flat views built from them.
#include <cstdint>
#include <string>

#include "platform/vb/Collection.h"
#include "platform/vb/Variant.h"

// One object instance: a typed value per catalogue property, keyed by property name.
using ValoresObjeto = vb::Collection<vb::Variant>;
// Instances keyed by object name.
using DatosObjetos = vb::Collection<ValoresObjeto>;

// Box-numbered data: texts keyed "K_" + counter (MAC_IMP screen texts, MAC_FIC file texts).
using MAC = vb::Collection<std::string>;

// One entry of a box table, keyed "K_" + box number.
struct PartidaValor {
    std::string PARTIDA;
    std::string VALOR;
};
using TablaPartidas = vb::Collection<PartidaValor>;

// A property that carries an XML variable.
struct CampoVariableXML {
    std::string CAMPO;
    std::string VAR_XML;
};
using ListaCamposXML = vb::Collection<CampoVariableXML>;

// One entry of the box-number index.
struct EntradaIndicePartida {
    std::string OBJETO;
    std::string PROPIEDAD;
    std::int32_t PARTIDA = 0;
};

// One line of an instance listing.
struct EntradaListaValores {
    std::string PROPIEDAD;
    std::string DESCRIPCION;
    std::string VALOR;
};
using ListaValoresObjeto = vb::Collection<EntradaListaValores>;
