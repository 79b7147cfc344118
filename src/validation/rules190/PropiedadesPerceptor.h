/*
 * Holds one shared folded key per recipient property, to be passed to the LectorObjeto overloads
 * that take a vb::FoldedKey, so that a read does not fold the name again. Being inline, each
 * constant is a single object for the whole program, however many sources include the header. The
 * quoted text is what the catalogue is asked for; the constant's own name matters just to the code
 * that uses it.
 */
#pragma once
// The recipient properties the recipient rules read, their keys folded once.
#include "platform/vb/Collection.h"

namespace rules190::perceptor {

inline const vb::FoldedKey CANT_NO_INTEG{"CANT_NO_INTEG"};
inline const vb::FoldedKey CEUTAMELILLA{"CEUTAMELILLA"};
inline const vb::FoldedKey CLAVE_PER{"CLAVE_PER"};
inline const vb::FoldedKey COD_REP{"COD_REP"};
inline const vb::FoldedKey DISCAPACIDAD{"DISCAPACIDAD"};
inline const vb::FoldedKey EJ_DEVENGO{"EJ_DEVENGO"};
inline const vb::FoldedKey GAS_SEG_SOC{"GAS_SEG_SOC"};
inline const vb::FoldedKey IMP_PERC_INT{"IMP_PERC_INT"};
inline const vb::FoldedKey ING_CUEN_EFEC{"ING_CUEN_EFEC"};
inline const vb::FoldedKey ING_CUEN_REP{"ING_CUEN_REP"};
inline const vb::FoldedKey MARCAGASTOS{"MARCAGASTOS"};
inline const vb::FoldedKey NIF{"NIF"};
inline const vb::FoldedKey PENS_COMP_CONY{"PENS_COMP_CONY"};
inline const vb::FoldedKey PROVINCIA{"PROVINCIA"};
inline const vb::FoldedKey PROVINCIA_COD{"PROVINCIA_COD"};
inline const vb::FoldedKey RETEN_PRACT{"RETEN_PRACT"};
inline const vb::FoldedKey SUBCLAVE{"SUBCLAVE"};
inline const vb::FoldedKey TOTAL_DESCEND{"TOTAL_DESCEND"};
inline const vb::FoldedKey VAL_PERC_ESP{"VAL_PERC_ESP"};
inline const vb::FoldedKey SIGNO_PERC_ESP{"SIGNO_PERC_ESP"};
inline const vb::FoldedKey SIGNO_PERC_INT{"SIGNO_PERC_INT"};
inline const vb::FoldedKey NOMBRE{"NOMBRE"};
inline const vb::FoldedKey NOMBRE_REP{"NOMBRE_REP"};

}  // namespace rules190::perceptor
