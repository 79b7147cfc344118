/*
 * Reads and writes a list's sort order, choosing between the INI section and enMemoria_. The file
 * name and list name must be set first, since the reads and writes depend on both. Reading prefers
 * the INI and falls back to memory; assigning updates memory first and then the INI if saving is
 * switched on. Default entries pass through the same assignment.
 */
#include "screens/grid/MemoriaOrden.h"

#include "platform/ini/IniFile.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "screens/grid/clsControlLista.h"

namespace grid {

namespace {

// Called from catch blocks, because the message text is taken from the exception being handled.
void mostrarError(const std::string& rutina) {
    ui::showFailure("Error", ui::describeCurrentException() + "\r\nen ctrlLista." + rutina + ".\r\n");
}

}  // namespace

bool MemoriaOrden::sinFichero() const {
    if (!vb::Trim(ficheroIni_).empty()) return false;
    ui::msgBox("Debe indicar primero el Fichero INI del programa.", ui::style::Exclamation, "CtrlLista");
    return true;
}

// A count of "0", which is also the default for a missing key, hands over to the order in memory.
std::optional<grid::Orden> MemoriaOrden::Orden() const {
    if (sinFichero()) return std::nullopt;
    const std::string numero = ini::readString(ficheroIni_, seccion(), "NUMEROCAMPOS", "0");
    if (numero == "0") return enMemoria_;
    return ObtenerColeccionINI(static_cast<long>(vb::Val(numero)));
}

// Fields with a blank name are skipped and a blank direction becomes ASC. If reading throws, the
// error is shown and the entries gathered so far are returned.
grid::Orden MemoriaOrden::ObtenerColeccionINI(long n) const {
    grid::Orden orden;
    try {
        const ini::IniFile fichero(ficheroIni_);
        // Indexes past the keys the section holds cannot name a field: a damaged count does
        // not make the read walk millions of absent keys.
        n = std::min<long>(n, static_cast<long>(fichero.keys(seccion()).size()));
        for (long i = 1; i <= n; ++i) {
            const std::string campo = fichero.get(seccion(), "CAMPO_" + std::to_string(i), "0");
            if (vb::Trim(campo).empty()) continue;
            std::string direccion = fichero.get(seccion(), "ORDEN_" + std::to_string(i), "0");
            if (vb::Trim(direccion).empty()) direccion = "ASC";
            orden.push_back({campo, direccion});
        }
    } catch (...) {
        mostrarError("ObtenerColeccionINI");
    }
    return orden;
}

void MemoriaOrden::Orden(std::optional<grid::Orden> p_colOrden) {
    // Memory is updated before the checks, so the assignment holds for this session even when
    // nothing is written.
    enMemoria_ = p_colOrden;
    if (sinFichero() || !guardar_) return;
    ini::IniFile fichero(ficheroIni_);
    const std::string s = seccion();
    if (p_colOrden && !p_colOrden->empty()) {
        // Keys are numbered from 1. Keys of a longer earlier order are not removed here; the new
        // count is what keeps them from being read.
        fichero.set(s, "NUMEROCAMPOS", std::to_string(p_colOrden->size()));
        for (std::size_t i = 0; i < p_colOrden->size(); ++i) {
            fichero.set(s, "CAMPO_" + std::to_string(i + 1), (*p_colOrden)[i].CAMPO);
            fichero.set(s, "ORDEN_" + std::to_string(i + 1), (*p_colOrden)[i].TIPO_ORDEN);
        }
    } else {
        fichero.set(s, "NUMEROCAMPOS", "0");
    }
    fichero.save();
}

bool MemoriaOrden::booEstablecerOrden(const std::string& p_strCampo, grid::Orden* p_colOrden,
                                      const std::string& p_strTipoOrden) {
    if (sinFichero()) return false;
    try {
        // Any non-blank value under the list's name marks it as configured, and then no default is
        // added.
        if (!vb::Trim(ini::readString(ficheroIni_, "CONFIGURACIONLISTAS", nombreLista_)).empty()) return false;
        grid::Orden nueva;
        grid::Orden& destino = p_colOrden ? *p_colOrden : nueva;
        if (clsControlLista::booEstablecerOrden(p_strCampo, destino, p_strTipoOrden)) Orden(destino);
    } catch (...) {
        mostrarError("booEstablecerOrden");
    }
    return false;
}

}  // namespace grid
