#pragma once
// The sort order of a list: held in memory and remembered per list in the program INI,
// section "CONF_" + list name (NUMEROCAMPOS, CAMPO_i, ORDEN_i). A remembered order always wins
// over the one in memory.
#include <optional>
#include <string>

#include "screens/grid/ColeccionesLista.h"

namespace grid {

class MemoriaOrden {
public:
    const std::string& FicheroINI() const { return ficheroIni_; }
    void FicheroINI(std::string p_strFichIni) { ficheroIni_ = std::move(p_strFichIni); }
    void strNombreLista(std::string nombre) { nombreLista_ = std::move(nombre); }
    // Set by the first press of the sort button; from then on assignments are remembered.
    void booGuardarOrden(bool v) { guardar_ = v; }
    bool booGuardarOrden() const { return guardar_; }

    // The remembered order, else the one in memory; none without an INI file (with a warning).
    std::optional<grid::Orden> Orden() const;
    // Keeps the order in memory and, once booGuardarOrden is set, writes it to the INI.
    void Orden(std::optional<grid::Orden> p_colOrden);
    // Appends a default entry while the list is not marked as configured in the section
    // CONFIGURACIONLISTAS; the order (the caller's, or a new one) becomes the order in memory.
    bool booEstablecerOrden(const std::string& p_strCampo, grid::Orden* p_colOrden, const std::string& p_strTipoOrden);

private:
    std::string seccion() const { return "CONF_" + nombreLista_; }
    bool sinFichero() const;  // warns when there is no INI file
    grid::Orden ObtenerColeccionINI(long n) const;

    std::string ficheroIni_;
    std::string nombreLista_;
    bool guardar_ = false;
    std::optional<grid::Orden> enMemoria_;
};

}  // namespace grid
