#pragma once
// The host object that stores the bank account of a declarant for the change-of-payment-method
// dialog. No host of the system provides one.
#include <string>

class InterfazGrabDatosBanco {
public:
    virtual ~InterfazGrabDatosBanco() = default;

    std::string strNif;
    std::string strCuenta;
    std::string strDC;
    std::string strEntidad;
    std::string strSucursal;
    std::string strIdioma;

    // Stores the values just given; True when they were stored.
    virtual bool boomem_bas() = 0;
};
