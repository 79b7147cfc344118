#include "tools/backup/VentanasCopiaQt.h"

#include "platform/ui/DialogService.h"
#include "tools/backup/F_ELEGIR.h"
#include "tools/backup/F_GUARDAR.h"

namespace copia {

std::optional<std::string> VentanasCopiaQt::elegirArchivoGuardar(const std::string& idioma, const std::string& carpeta,
                                                                 const std::string& nombreDefecto) {
    F_GUARDAR ventana;
    ventana.strIdioma = idioma;
    ventana.strPathDefecto = carpeta;
    ventana.strArchivoDefecto = nombreDefecto;
    ventana.Cargar();
    ventana.exec();
    if (!ventana.booAceptar) return std::nullopt;
    return ventana.strArchivoEscogido();
}

std::optional<std::string> VentanasCopiaQt::elegirArchivoRestaurar(const std::string& idioma,
                                                                   const std::string& carpeta) {
    F_ELEGIR ventana;
    ventana.strIdioma = idioma;
    ventana.strPathDefecto = carpeta;
    ventana.AddExtension("*.QVD", "Copia de seguridad", "Segurtasun  kopia");
    ventana.Cargar();
    ventana.exec();
    if (!ventana.booAceptar) return std::nullopt;
    return ventana.strArchivoEscogido();
}

bool VentanasCopiaQt::booAceptarInforme(const DatosInforme& datos) {
    const bool eus = datos.strIdioma == "E";
    const std::string pregunta =
        eus ? "Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak galduko dituzu eta haien ordez "
              "kopiakoak sartuko dituzu. Jarraitu nahi duzu?"
            : "Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en este momento, "
              "siendo sustituidos por los de la copia de seguridad. ¿Desea continuar?";
    return ui::msgBox({pregunta, ui::Buttons::YesNo, ui::Icon::Information, ui::DefaultButton::First,
                       eus ? "Segurtasun-kopiaren txostena" : "Informe de la Copia de Seguridad"}) == ui::Answer::Yes;
}

}  // namespace copia
