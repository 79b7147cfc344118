/*
 * Turns messages, run-time error numbers and the exception being handled into dialog boxes of the
 * platform layer, so mostrarExcepcion has to be called from inside a catch block.
 */
#include "formats/Avisos.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"

namespace formats::avisos {

void informar(const std::string& texto, const std::string& titulo) {
    ui::msgBox(texto, ui::style::Information, titulo);
}

void avisar(const std::string& texto) { ui::msgBox(texto, ui::style::OKOnly, {}); }

void mostrarError(const std::string& titulo, long numero) { ui::showFailure(titulo, vb::runtimeErrorText(numero)); }

void mostrarExcepcion(const std::string& titulo) { ui::showFailure(titulo, ui::describeCurrentException()); }

}  // namespace formats::avisos
