#pragma once
// The main window of the appeal for reconsideration, with its suspension request.
#include "documents/screens/F_CARTA.h"

namespace documentos {

class F_RECURSO : public F_CARTA {
public:
    explicit F_RECURSO(QWidget* parent = nullptr) : F_CARTA("F_RECURSO", true, parent) {}
};

}  // namespace documentos
