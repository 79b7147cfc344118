#pragma once
// What the whole documents component shares: the six managers it starts on its own documents
// database for each letter window, their release, and the services that the letters, their
// rules, their print road and their screens call.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "data/objects/TiposObjeto.h"
#include "platform/vb/Collection.h"

class clsInterfazAlmacDAO36;
class clsGestorMensajes;
class clsGestorPantallas;
class clsgestorObjetos;
class clsGestorConexSQL;
class ClsProcesadorImpresion;

namespace documentos {

class clsCarta;

// A person of a letter: texts keyed by field code (NIF, NOM, VIA, NUM, PISO, ESC, PTA, CPO,
// MUN, PRO, TEL, EMAIL).
using Persona = vb::Collection<std::string>;

// One letter error: code, object, the property it is about (CMP1), a second one (CMP2, never
// filled) and the type ("GRV" error, "AVI" warning).
struct ErrorCarta {
    std::int32_t COD = 0;
    std::string OBJ;
    std::string CMP1;
    std::string CMP2;
    std::string TIP;
};
using ErroresCarta = std::vector<ErrorCarta>;

// The component's managers, one set per process, empty until booInicializar.
struct Gestores {
    std::unique_ptr<clsInterfazAlmacDAO36> objInterfazAlmacenamiento;
    std::unique_ptr<clsGestorMensajes> objGestorMensajes;
    std::unique_ptr<clsGestorPantallas> objGestorPantallas;
    std::unique_ptr<clsgestorObjetos> objGestorObjetos;
    std::unique_ptr<clsGestorConexSQL> objGestorConexSQL;
    std::unique_ptr<ClsProcesadorImpresion> objProcesadorImpresion;
};
Gestores& gestores();
// The managers in use; raises 91 (no object) while a manager is missing.
clsInterfazAlmacDAO36& baseDatos();
clsGestorMensajes& mensajes();
clsGestorPantallas& pantallas();
clsgestorObjetos& objetos();
clsGestorConexSQL& conexiones();
ClsProcesadorImpresion& procesadorImpresion();

// The component's own folder, the program's folder unless set (tests, another installation).
std::filesystem::path CarpetaComponente();
void CarpetaComponente(std::filesystem::path carpeta);

// Starts the six managers for the print document ("REQ", "REC", "REP") and the language.
// A start-up that fails releases the managers it had started.
bool booInicializar(const std::string& p_strDocumento, const std::string& p_strIdioma);
void LiberarGestores();

// Loads the record that the key values in the data select through the named connection.
bool booRecuperarDatosConexion(const std::string& p_strConexion, DatosObjetos& p_Datos);
// Shows the first error of the list; `p_strCampo` receives its property.
void MostrarError(const ErroresCarta& p_Errores, const std::string& p_strObjeto, const std::string& p_strIdioma,
                  const std::string& p_strTitulo, std::string& p_strCampo, bool p_booPreguntar, bool& p_booRespuesta);
bool booExistePersona(const std::string& p_strNIF);
void CompletarDatosPersona(Persona& p_colPersona);
// Trims the text in place and returns its digits.
std::string strObtenerModelo(std::string& p_strTexto);
std::string strDescripcionPeriodo(const std::string& p_strOrden, const std::string& p_strIdioma);
void RecuperarTexto(std::string& p_strTexto, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                    clsCarta& p_Carta, bool& p_booAlta);
// Stores the text through the connection; false when it was not stored (told in its box).
bool GuardarTexto(const std::string& p_strTexto, const std::string& p_strConexion, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad, clsCarta& p_Carta, const std::string& p_strIdioma,
                  bool& p_booAlta);
// Lets the user reopen a stored letter of the window's kind for the taxpayer; the chosen
// number (0 for none) goes into p_lngSecuenciaVentana.
void RecuperarDatos(const Persona& p_colContribuyente, const std::string& p_strVentana,
                    const std::string& p_strTituloVentana, std::int32_t& p_lngSecuenciaVentana, clsCarta& p_Carta,
                    bool& p_booAlta, const std::string& p_strIdioma);

}  // namespace documentos
