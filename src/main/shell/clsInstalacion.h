#pragma once
// The installation files that the program INI lists ([Configuracion] ArchivosInstalacion,
// sections ArchivosInstalacion1 onward with NombreOrigen and NombreDestino1..99), copied at
// every start to each destination that does not exist yet. Paths may begin with
// ($APPPATH), ($SYSPATH) or ($WINPATH); they keep their case and must stay inside the
// program folder or the machine-wide settings folder.
#include <string>
#include <utility>
#include <vector>

class clsInstalacion {
public:
    explicit clsInstalacion(std::string p_strCarpetaPrograma);

    // The path with its placeholder resolved; the caller's text is trimmed and loses the
    // placeholder. Empty when the path would leave the allowed folders (after a box).
    std::string strResolverFichero(std::string& p_strFichero);
    bool booCompletarInstalacion(const std::string& p_strRutaFicConfiguracion,
                                 const std::string& p_strNombFicConfiguracion);

private:
    bool booPermitida(const std::string& p_strRuta) const;

    std::string carpetaPrograma_;
    std::vector<std::pair<std::string, std::string>> marcadores_;
};
