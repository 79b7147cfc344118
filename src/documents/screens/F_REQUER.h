#pragma once
// The main window of the reply to a requirement.
#include "documents/screens/F_CARTA.h"

namespace documentos {

class F_REQUER : public F_CARTA {
public:
    explicit F_REQUER(QWidget* parent = nullptr) : F_CARTA("F_REQUER", false, parent) {}
};

}  // namespace documentos
