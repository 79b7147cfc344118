#pragma once
// Single INI values by folder or by path, outside programs started with an argument vector,
// and the version suffix of window captions.
#include <string>
#include <vector>

namespace B_Utilidades_Comun {

// The folder "($WINDIR)" (trimmed, any case) is the machine-wide settings folder, an empty
// folder the current one; the trimmed file name is joined to it.
std::string strRutaFicheroINI(const std::string& p_strCarpeta, const std::string& p_strFichero);
std::string strCarpetaWindows();

// The value as stored (up to 1023 characters); the default when file, section or key is absent.
std::string strLeerINI(const std::string& p_strCarpeta, const std::string& p_strFichero,
                       const std::string& p_strSeccion, const std::string& p_strClave,
                       const std::string& p_strDefecto);
// Writes the value, creating file, section and key as needed; a failed write is shown and
// answers false.
bool EscribirINI(const std::string& p_strCarpeta, const std::string& p_strFichero, const std::string& p_strSeccion,
                 const std::string& p_strClave, const std::string& p_strValor);
bool EscribirINIRuta(const std::string& p_strRuta, const std::string& p_strSeccion, const std::string& p_strClave,
                     const std::string& p_strValor);
// The same for a working file the program makes again when it is lost (a hand-over file in a
// temporary folder): replaced whole, not forced to the disk.
bool EscribirINIRutaTrabajo(const std::string& p_strRuta, const std::string& p_strSeccion,
                            const std::string& p_strClave, const std::string& p_strValor);

// Starts the program with its arguments (no shell); an empty program starts nothing and
// answers true. With p_booEsperar it waits for the end and hands back the exit status
// (-1 when the process did not exit normally), and with p_strError what it wrote to its standard
// error. A start that fails is shown and answers false.
bool booLanzarProceso(const std::string& p_strPrograma, const std::vector<std::string>& p_Argumentos,
                      bool p_booEsperar, int* p_intEstado = nullptr, std::string* p_strError = nullptr);

// The caption followed by " (v<major>.<minor>)", or " (Test v<major>.<minor>.<revision>)"
// when the revision number of `p_strVersion` is above 0.
std::string strTituloConVersion(const std::string& p_strTitulo, const std::string& p_strVersion);
// The same with the program's own version.
void PonerVersionEnTitulo(std::string& p_strTitulo);
// The program's revision number; above 0 in a test build.
int lngRevision();
// True when the program's revision number is above 0 (a test build).
bool booVersionPrueba();

}  // namespace B_Utilidades_Comun
