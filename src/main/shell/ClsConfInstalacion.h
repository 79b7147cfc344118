#pragma once
// The installation type and the work folder. On the first run it asks for a local or a
// network installation and copies the shared databases into the network folder; every run
// reads the work folder from the program INI.
#include <string>
#include <vector>

class ClsConfInstalacion {
public:
    std::string StrFicheroINI;

    void AgregarArchivosRed(const std::string& p_strArchivo);
    bool booCompletarInstalacion();
    bool booPrimeraVez() const;
    bool booPrimerPuesto() const { return primerPuesto_; }
    std::string strTipoInstalacion() const;
    std::string strCarpetaTrabajo() const;

private:
    // "" when cancelled; the caller asks for the type again.
    std::string strPreguntarCarpetaRed();
    bool booInstalarArchivosRed(const std::string& p_strCarpeta);

    std::vector<std::string> archivosRed_;
    bool primerPuesto_ = true;
};
