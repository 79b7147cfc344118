/*
 * Builds the run-time error exception and throws it. A caller uses raise with a number, alone or
 * with its own text; both forms construct an Error and throw it by value. With the number alone,
 * the text comes from the table in runtimeErrorText, so number, description and what() agree.
 */
#include "platform/vb/Error.h"

#include <utility>

namespace vb {

// The base class is initialised first and copies description, so what() has its text before the
// string is moved into description_.
Error::Error(long number, std::string description, std::string source)
    : std::runtime_error(description),
      number_(number),
      description_(std::move(description)),
      source_(std::move(source)) {}

// Delegates to the full constructor, so source() stays empty here.
Error::Error(long number) : Error(number, runtimeErrorText(number)) {}

std::string runtimeErrorText(long number) {
    switch (number) {
    case 3: return "Return sin GoSub";
    case 5: return "Llamada a procedimiento o argumento no válidos";
    case 6: return "Desbordamiento";
    case 7: return "Memoria insuficiente";
    case 9: return "Subíndice fuera del intervalo";
    case 10: return "Esta matriz está fija o temporalmente bloqueada";
    case 11: return "División por cero";
    case 13: return "No coinciden los tipos";
    case 14: return "Espacio de cadena insuficiente";
    case 28: return "Espacio de pila insuficiente";
    case 52: return "Nombre o número de archivo incorrecto";
    case 53: return "No se ha encontrado el archivo";
    case 54: return "Modo de archivo incorrecto";
    case 55: return "El archivo ya está abierto";
    case 57: return "Error de E/S en el dispositivo";
    case 58: return "El archivo ya existe";
    case 61: return "Disco lleno";
    case 62: return "La entrada sobrepasa el final del archivo";
    case 67: return "Demasiados archivos";
    case 68: return "Dispositivo no disponible";
    case 70: return "Permiso denegado";
    case 71: return "El disco no está preparado";
    case 75: return "Error de acceso a la ruta o al archivo";
    case 76: return "No se ha encontrado la ruta de acceso";
    case 91: return "Variable de objeto o bloque With no establecido";
    case 94: return "Uso no válido de Null";
    case 424: return "Se requiere un objeto";
    case 429: return "El componente ActiveX no puede crear el objeto";
    case 438: return "El objeto no admite esta propiedad o método";
    case 457: return "Esta clave ya está asociada a un elemento de esta colección";
    // Unlisted numbers share this text, but the Error keeps its own number: raise(1000) gives
    // number() 1000 with the generic description.
    default: return "Error definido por la aplicación o el objeto";
    }
}

void raise(long number) { throw Error(number); }

void raise(long number, std::string description) { throw Error(number, std::move(description)); }

}  // namespace vb
