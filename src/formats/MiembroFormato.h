#pragma once
// A member of a record format: a field ("CAMPO") or a repeating group ("TABLA").
#include <memory>
#include <string>

namespace formats {

class ClsCampo;
class clsTabla;

class MiembroFormato {
public:
    virtual ~MiembroFormato() = default;
    virtual std::string strTipoObjeto() const = 0;
    virtual const ClsCampo* comoCampo() const { return nullptr; }
    virtual const clsTabla* comoTabla() const { return nullptr; }
};

using MiembroPtr = std::shared_ptr<MiembroFormato>;

}  // namespace formats
