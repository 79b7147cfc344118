#pragma once
// A member of a record format: a field ("CAMPO") or a repeating group ("TABLA").
#include <memory>
#include <string>

namespace formats {

class ClsCampo;
class clsTabla;

class MiembroFormato {
public:
    enum class Tipo { Campo, Tabla };

    virtual ~MiembroFormato() = default;
    virtual std::string strTipoObjeto() const = 0;
    virtual const ClsCampo* comoCampo() const { return nullptr; }
    virtual const clsTabla* comoTabla() const { return nullptr; }
    // The kind without a virtual call (records are built and parsed member by member).
    Tipo tipo() const { return tipo_; }

protected:
    explicit MiembroFormato(Tipo tipo) : tipo_(tipo) {}

private:
    Tipo tipo_;
};

using MiembroPtr = std::shared_ptr<MiembroFormato>;

}  // namespace formats
