#pragma once
// The component's own windows for the letters and the list of stored letters.
#include <QPointer>
#include <QWidget>

#include "documents/model/VentanasCartas.h"

namespace documentos {

class VentanasCartasQt : public VentanasCartas {
public:
    explicit VentanasCartasQt(QWidget* p_Propietario = nullptr) : propietario_(p_Propietario) {}
    void MostrarVentanaCarta(clsCarta& p_Carta, Persona& p_colContribuyente, Persona& p_colRepresentante,
                             const std::string& p_strIdioma, const std::string& p_strModelo) override;
    std::int32_t lngElegirCarta(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso,
                                const std::string& p_strNif, const std::string& p_strTitulo,
                                const std::string& p_strIdioma) override;

private:
    // The owner may close before the component's windows are released.
    QPointer<QWidget> propietario_;
};

// Installs the component's windows unless some are installed already.
void UsarVentanasCartas(QWidget* p_Propietario = nullptr);

}  // namespace documentos
