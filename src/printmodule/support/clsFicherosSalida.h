#pragma once
// The diskette submission file taken to a drive: the drive chosen (unless given), the file
// written to the drive's root in volumes that fit a 1.44 MB diskette, a disk asked for on
// drives A: and B:, progress shown, Retry or Cancel offered when the drive fails.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printmodule/support/Unidades.h"

namespace mi {

class clsGestorMensajes;
class clsGestorProgreso;

class clsFicherosSalida {
public:
    static constexpr long CaracteresVolumen = 1400000;  // a volume closes at this count, line ends not counted
    static constexpr long CaracteresMinimos = 250;

    clsGestorMensajes* m_GestorMensajes = nullptr;
    clsGestorProgreso* m_GestorProgreso = nullptr;
    std::string strFicheroDisco;   // the assembled file; deleted once written
    std::string strFicheroSalida;  // base name of the volumes on the drive
    std::int16_t intFicheroDisco = 0;
    std::string strIdioma;
    bool BooAceptar = false;
    std::vector<std::string> colFicherosGrabados;  // the volumes written to the drive, in order
    std::shared_ptr<Unidades> objUnidades = std::make_shared<UnidadesSistema>();

    // Writes the file to the drive given, or chosen when `p_strUnidad` is empty;
    // `p_intTotalDiscos` receives the number of volumes. False when the writing failed or
    // was cancelled; true when the user cancelled the choice of drive (nothing written).
    bool booMostrar(std::int16_t& p_intTotalDiscos, const std::string& p_strUnidad);

    // The number of lines of each volume of the file, split as the writing splits it.
    static std::vector<long> LineasPorVolumen(const std::string& p_strFichero, long& p_lngCaracteres);

private:
    bool booGenerarFicheros(const std::string& unidad, const std::vector<long>& volumenes, std::uintmax_t tamano);
    bool booNuevoDisco(const std::string& unidad);
    std::string strMensaje(const char* codigo) const;
    void Informar(long volumen, long total, const std::string& texto, const std::string& destino);
    // Runs the step until it works or the user cancels; false after a cancel.
    bool booConReintento(const std::string& unidad, const std::function<void()>& paso);

    std::string strCodigoMensaje = "300";
};

}  // namespace mi
