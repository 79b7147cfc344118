/*
 * Opens the letter windows and the list of stored letters modally over one owner, and registers
 * this implementation when no other is installed. A call builds its window, fills it through
 * Inicializar and runs exec, so control comes back only once the user has closed it.
 */
#include "documents/screens/VentanasCartasQt.h"

#include <memory>

#include "documents/model/clsCarta.h"
#include "documents/screens/F_LISTA.h"
#include "documents/screens/F_RECTIF.h"
#include "documents/screens/F_RECURSO.h"
#include "documents/screens/F_REQUER.h"

namespace documentos {

void VentanasCartasQt::MostrarVentanaCarta(clsCarta& p_Carta, Persona& p_colContribuyente,
                                           Persona& p_colRepresentante, const std::string& p_strIdioma,
                                           const std::string& p_strModelo) {
    std::unique_ptr<F_CARTA> ventana;
    const std::string& nombre = p_Carta.definicion().strVentana;
    // Any name other than the two tested, an empty one included, opens F_RECURSO.
    if (nombre == "F_REQUER") ventana = std::make_unique<F_REQUER>(propietario_);
    else if (nombre == "F_RECTIF") ventana = std::make_unique<F_RECTIF>(propietario_);
    else ventana = std::make_unique<F_RECURSO>(propietario_);
    ventana->Inicializar(p_Carta, p_colContribuyente, p_colRepresentante, p_strIdioma, p_strModelo);
    ventana->exec();
}

std::int32_t VentanasCartasQt::lngElegirCarta(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso,
                                              const std::string& p_strNif, const std::string& p_strTitulo,
                                              const std::string& p_strIdioma) {
    F_LISTA lista(propietario_);
    lista.Inicializar(p_booRectificacion, p_booRequerimiento, p_booRecurso, p_strNif, p_strTitulo, p_strIdioma);
    lista.exec();
    // The choice is read after exec returns, while lista is still alive on the stack.
    return lista.lngSecuencia;
}

// A second call changes nothing: the first owner stays in use.
void UsarVentanasCartas(QWidget* p_Propietario) {
    if (!ventanas()) InstalarVentanas(std::make_shared<VentanasCartasQt>(p_Propietario));
}

}  // namespace documentos
