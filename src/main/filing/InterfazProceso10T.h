#pragma once
// The generation log of a collective form-10T run, as the run drives it: one line per
// recipient, marked valid or not, and an exit the user takes when a line was marked not valid.
#include <string>

class InterfazProceso10T {
public:
    virtual ~InterfazProceso10T() = default;
    virtual void strIdioma(const std::string& p_strIdioma) = 0;
    virtual void Mostrar() = 0;
    virtual void Agregar10T(const std::string& p_strTexto) = 0;
    virtual void AsignarValidacion(bool p_booValido) = 0;
    virtual void FinValidacion() = 0;
    virtual bool booMarcaError() const = 0;
    virtual bool booActivo() const = 0;
    virtual void Cerrar() = 0;
};
