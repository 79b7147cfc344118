#pragma once
// The main window of the rectification letter.
#include "documents/screens/F_CARTA.h"

namespace documentos {

class F_RECTIF : public F_CARTA {
public:
    explicit F_RECTIF(QWidget* parent = nullptr) : F_CARTA("F_RECTIF", false, parent) {}
};

}  // namespace documentos
