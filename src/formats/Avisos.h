#pragma once
// The message boxes of the record engine.
#include <string>

#include "platform/vb/Error.h"

namespace formats::avisos {

// Information box with its own title (empty: the program's default caption).
void informar(const std::string& texto, const std::string& titulo = {});
// Box with only an OK button, no icon, no title of its own.
void avisar(const std::string& texto);
// The description of a run-time error in an information box titled `titulo`
// (a failed look-up in a collection: error 5).
void mostrarError(const std::string& titulo, long numero = vb::err::InvalidCall);
// The exception being handled, in an information box titled `titulo`.
void mostrarExcepcion(const std::string& titulo);

}  // namespace formats::avisos
