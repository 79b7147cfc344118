#pragma once
// Run-time errors: a number and a description, as the language runtime raised them.
#include <stdexcept>
#include <string>

namespace vb {

class Error : public std::runtime_error {
public:
    Error(long number, std::string description, std::string source = {});
    explicit Error(long number);  // description from runtimeErrorText

    long number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const std::string& source() const noexcept { return source_; }

private:
    long number_;
    std::string description_;
    std::string source_;
};

// Error numbers of the runtime that the program raises or tests for.
namespace err {
inline constexpr long InvalidCall = 5;        // "Llamada a procedimiento o argumento no válidos"
inline constexpr long Overflow = 6;           // "Desbordamiento"
inline constexpr long OutOfMemory = 7;
inline constexpr long SubscriptOutOfRange = 9;  // "Subíndice fuera del intervalo"
inline constexpr long DivisionByZero = 11;   // "División por cero"
inline constexpr long TypeMismatch = 13;      // "No coinciden los tipos"
inline constexpr long FileNotFound = 53;      // "No se ha encontrado el archivo"
inline constexpr long FileAlreadyOpen = 55;
inline constexpr long FileAlreadyExists = 58;
inline constexpr long DiskFull = 61;
inline constexpr long BadFileName = 52;
inline constexpr long DeviceIO = 57;
inline constexpr long InputPastEnd = 62;
inline constexpr long PermissionDenied = 70;
inline constexpr long PathFileAccess = 75;
inline constexpr long PathNotFound = 76;
inline constexpr long ObjectRequired = 424;   // "Se requiere un objeto"
inline constexpr long ObjectVariableNotSet = 91;
inline constexpr long InvalidUseOfNull = 94;  // "Uso no válido de Null"
inline constexpr long DuplicateKey = 457;     // "Esta clave ya está asociada a un elemento de esta colección"
}  // namespace err

// The runtime's Castilian description of an error number ("Error definido por la aplicación o el objeto" when unknown).
std::string runtimeErrorText(long number);

[[noreturn]] void raise(long number);
[[noreturn]] void raise(long number, std::string description);

}  // namespace vb
