#pragma once
// The header of the rectification letter.
#include "documents/screens/F_CABECERA.h"

namespace documentos {

class F_CAB_REC : public F_CABECERA {
public:
    explicit F_CAB_REC(QWidget* parent = nullptr);
};

}  // namespace documentos
