#pragma once
// The appeal's identification of the appealed act: its kind (seven marks), its number and amount, and the office, which the user enters.
#include "documents/screens/F_CABECERA.h"

namespace documentos {

class F_IDENTIFICACION : public F_CABECERA {
public:
    explicit F_IDENTIFICACION(QWidget* parent = nullptr);
};

}  // namespace documentos
