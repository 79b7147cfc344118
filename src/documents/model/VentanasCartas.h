#pragma once
// The windows that the letters and the shared services open, installed by the host of the
// component's screens (the letter windows and the list of stored letters live above this
// library).
#include <cstdint>
#include <memory>
#include <string>

#include "documents/model/PRINCIPAL.h"

namespace documentos {

class VentanasCartas {
public:
    virtual ~VentanasCartas() = default;
    // Shows the letter's window modally until the user leaves it.
    virtual void MostrarVentanaCarta(clsCarta& p_Carta, Persona& p_colContribuyente, Persona& p_colRepresentante,
                                     const std::string& p_strIdioma, const std::string& p_strModelo) = 0;
    // The modal list of the stored letters of one kind; the chosen number, 0 for none.
    virtual std::int32_t lngElegirCarta(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso,
                                        const std::string& p_strNif, const std::string& p_strTitulo,
                                        const std::string& p_strIdioma) = 0;
};

// The windows in use; none until installed.
VentanasCartas* ventanas();
std::shared_ptr<VentanasCartas> InstalarVentanas(std::shared_ptr<VentanasCartas> p_Ventanas);

}  // namespace documentos
