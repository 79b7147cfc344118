#pragma once
// The form-10T build of the print library: values are drawn with their "#" as it stands, and
// a field file is read and turned into print records by this build's rules.
#include "print/engine/ValueDrawing.h"
#include "print/packed/PoliticaXRP.h"

namespace variante10t {

inline constexpr print_engine::HashSign Almohadilla = print_engine::HashSign::AsIs;

inline constexpr PoliticaXRP PoliticaFicheroCampos{
    .booCodigoPaginaEsIdPagina = true,
    .booEscribirTrasFallo = true,
    .booValorSinCambios = true,
    .booAvisarFalloCampo = true,
};

}  // namespace variante10t
