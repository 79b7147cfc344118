#pragma once
// The header of the reply to a requirement, with the requirement's number.
#include "documents/screens/F_CABECERA.h"

namespace documentos {

class F_CAB_REQ : public F_CABECERA {
public:
    explicit F_CAB_REQ(QWidget* parent = nullptr);
};

}  // namespace documentos
