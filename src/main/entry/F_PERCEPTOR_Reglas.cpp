// The field rules of the recipient edit screen: codes checked while they are typed, the
// treatment of a field when it is left, and the pick lists of codes.
#include <QCheckBox>

#include <cmath>
#include <cstdio>

#include "main/entry/F_PERCEPTOR.h"
#include "main/entry/ReglasDomicilio.h"
#include "platform/db/Database.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/ctlTextBox.h"

namespace {

const std::string PER = "PERCEPTOR";

// The length test is needed because find looks for a substring: "GH" occurs in "BFGHIL" but is no
// key, and an empty text would be found too. The letters match the subkey table in Lista.
bool tieneSubclaves(const std::string& clave) {
    return clave.size() == 1 && std::string("BFGHIL").find(clave) != std::string::npos;
}

}  // namespace

std::string F_PERCEPTOR::strClave() const { return vb::Trim(txt.at(5)->Text()); }

void F_PERCEPTOR::AlCambiar(int i) {
    // Filling the fields while loading must not count as a change by the user or open a list.
    if (booCargando) return;
    booCambios = true;
    // Remembered until the field is left, when AlSalir runs the NIF rule only if this is set.
    if (i == 0) booCambioNif = true;
    const clsGesVal190& reglas = p.Modelo.GesVal190;
    const std::string texto = vb::Trim(txt.at(i)->Text());
    // Clearing a field counts as a change but opens no list.
    if (texto.empty()) return;
    bool correcta = true;
    if (i == 5) {
        // Here a check that itself fails opens no list, unlike for the subkey and the disability
        // code below; AlSalir deals with that case by emptying the field.
        if (reglas.booValidarCodClavePercepcion(p.Modelo.Listas.item("CLAVEPERCEPCION"), texto, correcta) &&
            !correcta)
            Lista(1);
    } else if (i == 6) {
        const std::string clave = strClave();
        // Which subkeys are valid depends on the key in field 5, so without a key that has subkeys
        // there is nothing to check against.
        if (!tieneSubclaves(clave)) return;
        if (!reglas.booValidarCodSubclave(p.Modelo.Listas.item("SUBCLAVE_" + clave), texto, correcta) || !correcta)
            Lista(2);
    } else if (i == 3) {
        const std::string clave = vb::UCase(strClave());
        // The disability code is checked only for these four keys; with another key it is accepted
        // as typed.
        if (clave != "A" && clave != "B" && clave != "C" && clave != "M") return;
        if (!reglas.booValidarCodDiscapacidad(p.Modelo.Listas.item("DISCAPACIDAD"), texto, correcta) || !correcta)
            Lista(3);
    }
}

void F_PERCEPTOR::AlSalir(int i) {
    try {
        ctlTextBox& caja = *txt.at(i);
        if (i == 0 && booCambioNif) {
            SalirNif(caja);
        } else if (i == 3) {
            // A blank disability code becomes "0", so the field is not left empty.
            if (vb::Trim(caja.Text()).empty()) caja.Text("0");
        } else if (i == 4) {
            SalirProvincia(caja);
        } else if (i == 5) {
            bool correcta = true;
            if (!p.Modelo.GesVal190.booValidarCodClavePercepcion(p.Modelo.Listas.item("CLAVEPERCEPCION"), caja.Text(),
                                                                correcta)) {
                caja.Text("");
            } else if (!vb::Trim(caja.Text()).empty() && !correcta) {
                caja.Text("");
                Lista(1);
                // The pick list has just been opened for the key, so this way out skips the
                // refresh below.
                return;
            }
        } else if (i == 7) {
            caja.Text(strEjercicioDevengo(caja.Text()));
        }
    } catch (...) {
    }
    // A separate try, so that an error in a field rule above does not stop the refresh.
    try {
        if (booCambios) Refrescar();
    } catch (...) {
    }
}

void F_PERCEPTOR::SalirNif(ctlTextBox& p_Caja) {
    // Normalised first, because the comparisons and the query below need the NIF in one form.
    p_Caja.Text(ReglasDomicilio::strNormalizarNif(p_Caja.Text()));
    if (p_Caja.Text() == strNifRetenedor) {
        ui::msgBox(strMensaje("CLS", 5), ui::style::Information, p.Modelo.strAdministracion);
        p_Caja.Enfocar();
        // A recipient can't have the declarant's own NIF, so the field is emptied and keeps the
        // focus.
        p_Caja.Text("");
    } else if (!chk[0]->isChecked() && p_Caja.Text() != p_Caja.strValorGotFocus) {
        ResultadoConsulta filas;
        // Looks for a known person only if chk[0] is off and the NIF differs from the one the
        // field had on entry. A person with a blank name is not offered.
        if (p.Modelo.BDEscritura.booRecuperarDatosSQL("SELECT NIF, NOMBRE, PRO_COD, PRO_DES FROM PERSONAS WHERE NIF = [P1]",
                                                      {db::Parameter{"P1", p_Caja.Text()}}, filas) &&
            !filas.empty() && !vb::Trim(filas.item(1).item(2)).empty()) {
            const FilaConsulta& fila = filas.item(1);
            if (ui::msgBox(strMensaje("CLS", 4), ui::style::Information | ui::style::OKCancel,
                           p.Modelo.strAdministracion) == ui::Answer::OK) {
                // Columns count from 1 in the order of the SELECT, so 4 is PRO_DES, the province
                // name. With the name and province filled in, the focus goes on to the key; on
                // Cancel the user types the name.
                p_Caja.Text(fila.item(1));
                txt.at(1)->Text(fila.item(2));
                txt.at(4)->Text(fila.item(4));
                txt.at(5)->Enfocar();
            } else {
                txt.at(1)->Enfocar();
            }
        }
    }
    // Cleared at the very end, so if the rule breaks off with an exception it runs again the next
    // time the field is left.
    booCambioNif = false;
}

void F_PERCEPTOR::SalirProvincia(ctlTextBox& p_Caja) {
    std::string texto = p_Caja.Text();
    if (vb::UCase(vb::Trim(texto)) == "NARVESIA") texto = "NARVESA";
    std::int32_t codigo = 0;
    if (!p.BuscarCampo) return;
    // Two lookups turn the typed text into the listed name: the first goes from text to code, the
    // second from code to name. Text that is empty after the first clears the field.
    p.BuscarCampo(p.Modelo.Listas, texto, "PROVINCIAS", strIdioma, codigo, false);
    if (texto.empty()) {
        p_Caja.Text("");
        return;
    }
    std::string nombre;
    p.BuscarCampo(p.Modelo.Listas, nombre, "PROVINCIAS", strIdioma, codigo, true);
    p_Caja.Text(vb::UCase(vb::Trim(nombre)));
}

std::string F_PERCEPTOR::strEjercicioDevengo(const std::string& p_strTexto) {
    if (p_strTexto.empty() || vb::Len(p_strTexto) > 4) return p_strTexto;
    const double n = std::nearbyint(vb::Val(p_strTexto));  // halves to even
    // Only 0 to 99 is expanded, with 50 as the last year of the 2000s: "6" gives "2006", "50"
    // gives "2050", "51" gives "1951". "100" and "2006" come back unchanged.
    if (n < 0 || n > 99) return p_strTexto;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%s%02d", n <= 50 ? "20" : "19", static_cast<int>(n));
    return buf;
}

void F_PERCEPTOR::Lista(int i) {
    ui::trappedBool("CMDL_click", [&] {
        struct Lista {
            std::string lista, propiedad;
            std::int32_t titulo, ancho;
            bool descripcion;
        } l;
        // Each case either fills l completely or leaves, so the code after the switch can rely on
        // its fields.
        switch (i) {
            case 0: l = {"PROVINCIAS", "PROVINCIA", 29, 0, true}; break;
            case 1: l = {"CLAVEPERCEPCION", "CLAVE_PER", 31, 8250, false}; break;
            case 3: l = {"DISCAPACIDAD", "DISCAPACIDAD", 52, 7250, false}; break;
            case 2: {
                const std::string clave = strClave();
                // Starts as false, so a check that fails counts as a wrong key and sends the user
                // back to it.
                bool correcta = false;
                if (clave.empty()) {
                    ui::msgBox(strMensaje("VAL", 3), ui::style::Information, p.Modelo.strAdministracion);
                    Enfocar(PER, "CLAVE_PER");
                    return false;
                }
                p.Modelo.GesVal190.booValidarCodClavePercepcion(p.Modelo.Listas.item("CLAVEPERCEPCION"), clave,
                                                                correcta);
                if (!correcta) {
                    ui::msgBox(strMensaje("VAL", 6), ui::style::Information, p.Modelo.strAdministracion);
                    Enfocar(PER, "CLAVE_PER");
                    return false;
                }
                static const std::map<std::string, std::pair<std::int32_t, std::int32_t>> subclaves = {
                    {"B", {32, 6500}}, {"F", {33, 6500}}, {"G", {34, 6500}},
                    {"H", {35, 7000}}, {"I", {67, 6500}}, {"L", {36, 7500}}};
                const auto s = subclaves.find(vb::UCase(clave));
                // A valid key without subkeys, such as "A", has no list to show and ends here
                // without a message.
                if (s == subclaves.end()) return false;
                l = {"SUBCLAVE_" + s->first, "SUBCLAVE", s->second.first, s->second.second, false};
                break;
            }
            default: return false;
        }
        // A false result puts the focus back on the field the list was opened for.
        if (!booElegirDeLista(l.lista, PER, l.propiedad, strMensaje("PAN", l.titulo), l.ancho, l.descripcion))
            Enfocar(PER, l.propiedad);
        return true;
    });
}
