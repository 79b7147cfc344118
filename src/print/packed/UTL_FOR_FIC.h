#pragma once
// Fixed-width record layouts: a format of named layouts built field by field, the text of a
// record from its values, the layout a record text belongs to, the values of a record text,
// and byte ranges of a file copied into another file or into a text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/vb/Collection.h"

namespace UTL_FOR_FIC {

struct Campo {
    std::string CPO_NOM;
    std::string CPO_TIP;  // "NUM" numeric, anything else alphanumeric
    std::int32_t CPO_LON = 0;  // 0: open length
    std::string CPO_VAL;
    bool CPO_DEFINE_TIPO = false;
    std::int32_t POS_INI = 0;
    std::int32_t POS_FIN = 0;
};
using CampoPtr = std::shared_ptr<Campo>;

struct Registro {
    std::string REG_NOM;
    vb::Collection<CampoPtr> REG_CPOS;
    vb::Collection<CampoPtr> REG_CPOS_TIPO;  // the type-defining fields, the same objects
};
using RegistroPtr = std::shared_ptr<Registro>;

struct Formato {
    std::string FTO_NOM;
    vb::Collection<RegistroPtr> FTO_REGS;
};

// Texts keyed by field name.
using Valores = vb::Collection<std::string>;

Formato colNuevoFormato(const std::string& nombre);
RegistroPtr colNuevoRegistro(const std::string& nombre);
// The new field, added to `registro` when given; none when that add fails.
CampoPtr colNuevoCampo(const std::string& nombre, const std::string& tipo, std::int32_t longitud,
                       const std::string& valorDefecto, bool defineTipo, Registro* registro);
bool booAgregarRegistro(Formato& formato, const RegistroPtr& registro);
bool booAgregarCampo(Registro& registro, const CampoPtr& campo);
void ObtenerValoresCalculados(Formato& formato);

// The layout of that name (upper-cased, trimmed); none, after a message, when absent.
RegistroPtr colRegistroFormato(const Formato& formato, const std::string& nombre);

std::string strGenerarRegistro(const Registro& registro, const Valores& valores);
std::string strValorCampo(const Campo& campo, const std::string& valor);
bool booIdentificarRegistro(const Formato& formato, const std::string& texto, std::string& nombre);
std::optional<Valores> colValoresRegistro(const std::string& texto, const Registro& registro);
std::string strExtraerCampoRegistro(const std::string& texto, const Campo& campo);

// Copies `longitud` bytes from byte `inicio` (from 1) of `origen`, in blocks of 5,000 bytes,
// into the file `destino` (a new temporary file "QVD" when empty, handed back) or, without
// `aFichero`, into the text `destino` read as Windows-1252. False when the source does not
// hold the whole range.
bool booExtraerCadenadeFichero(const std::string& origen, std::int64_t inicio, std::int64_t longitud,
                               std::string& destino, bool aFichero);

}  // namespace UTL_FOR_FIC
