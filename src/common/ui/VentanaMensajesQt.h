/*
 * Adapts a QWidget window to the interface through which clsGesMSG sets the title, captions and
 * tooltips of a numbered set of controls.
 */
#pragma once
// A Qt window as the message table captions it (clsGesMSG::CargarMensajes).
#include <QObject>
#include <QWidget>

#include <vector>

#include "common/clsGesMSG.h"

class VentanaMensajesQt : public clsGesMSG::Ventana {
public:
    explicit VentanaMensajesQt(QWidget* ventana);

    void asignarTitulo(const std::string& titulo) override;
    int numeroControles() const override;
    std::optional<std::string> tag(int control) const override;
    bool asignarCaption(int control, const std::string& texto) override;
    std::optional<std::string> tooltip(int control) const override;
    void asignarTooltip(int control, const std::string& texto) override;

private:
    QWidget* ventana_;
    // Fixed at construction; controls added to the window later have no number.
    std::vector<QObject*> controles_;
};
