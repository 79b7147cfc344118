#pragma once
// The family of the three letters: one implementation, configured by what differs from
// letter to letter (names, connections, checks, derived values). It numbers the letter,
// stores and loads its parts through the letter's named connections, validates a screen or
// the whole letter and opens the letter's window.
#include <cstdint>
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "documents/model/PRINCIPAL.h"

namespace documentos {

struct DefinicionCarta {
    std::string strClase;           // "clsRequerimiento"
    std::string strDocumento;       // print document handed to the start-up
    std::string strVentana;         // letter window
    std::string strObjeto;          // letter object
    std::string strPrefijo;         // its properties' prefix
    std::string strTabla;           // table of its rows
    std::string strPrefijoContribuyente, strPrefijoRepresentante;
    std::string strPantallaPersonas;
    std::string strTituloEUS, strTituloCAS;     // box title of the validation
    std::vector<std::string> colConexiones;     // load order; the two person rows last
    std::string strAlegaciones, strDocumentacion, strFirma, strPeriodo, strDescripcionPeriodo;
    bool booRecurso = false;                    // the appeal's extra checks and marks
    // Titles of the failure boxes.
    std::string strTituloMostrar, strTituloNuevo, strTituloMEM_BAS, strTituloBAS_MEM, strTituloValidar,
        strTituloTratar;

    std::string strNifContribuyente() const { return strPrefijoContribuyente + "NIF"; }
    std::string strNifRepresentante() const { return strPrefijoRepresentante + "NIF"; }
    std::string strSecuencia() const { return strPrefijo + "SECUENCIA"; }
};

class clsCarta {
public:
    virtual ~clsCarta() = default;

    bool booPrimeraVez = true;
    std::int32_t lngSecuencia = 0;
    std::vector<std::string> colConceptos;
    std::string strOrgano;
    bool booVariosModelos = false;

    // The person values handed in by the main program (p_booRepre: the representative's).
    void AsignarNIF(bool p_booRepre, const std::string& p_strNif) { AsignarCampo(p_booRepre, "NIF", p_strNif, "Asignar Nif"); }
    void AsignarNombre(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "NOM", v, "Asignar Nombre"); }
    void AsignarDomicilio(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "VIA", v, "Asignar domicilio"); }
    void AsignarNumero(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "NUM", v, "Asignar número"); }
    void AsignarPiso(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "PISO", v, "Asignar Piso"); }
    void AsignarEscalera(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "ESC", v, "Asignar Escalera"); }
    void AsignarPuerta(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "PTA", v, "Asignar Puerta"); }
    void AsignarCPO(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "CPO", v, "Asignar CPO"); }
    void AsignarMunicipio(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "MUN", v, "Asignar municipio"); }
    void AsignarProvincia(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "PRO", v, "Asignar provincia"); }
    void AsignarTelefono(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "TEL", v, "Asignar Teléfono"); }
    void AsignarEmail(bool p_booRepre, const std::string& v) { AsignarCampo(p_booRepre, "EMAIL", v, "Asignar email"); }

    // A fresh instance of the letter's object.
    bool booNuevo(ValoresObjeto& p_Datos);
    // Stores the part of the letter that the connection covers.
    bool booMEM_BAS(DatosObjetos& p_Datos, const std::string& p_strIdioma, const std::string& p_strConexion,
                    bool p_booAlta, bool p_booPersona);
    // Loads the letter numbered lngSecuencia into p_Datos under the object name.
    bool booBAS_MEM(DatosObjetos& p_Datos);
    // Checks one screen (or the whole letter for an empty screen name) and shows the first error.
    bool booValidar(ValoresObjeto& p_Datos, const std::string& p_strIdioma, std::string& p_strCampo,
                    const std::string& p_strForm);
    // The values only the print needs.
    virtual void Tratar(DatosObjetos& p_Datos, const std::string& p_strIdioma);

    const DefinicionCarta& definicion() const { return def_; }
    const Persona& colContribuyente() const { return colContribuyente_; }
    const Persona& colRepresentante() const { return colRepresentante_; }

protected:
    explicit clsCarta(DefinicionCarta p_Definicion) : def_(std::move(p_Definicion)) {}
    // The show operation: start-up, number, window, release.
    void Mostrar(const std::string& p_strIdioma, const std::string& p_strModelo, bool p_booPruebas);

private:
    void AsignarCampo(bool p_booRepre, const std::string& p_strCodigo, const std::string& p_strValor,
                      const std::string& p_strTitulo);
    void CalcularSecuencia();

    DefinicionCarta def_;
    Persona colContribuyente_;
    Persona colRepresentante_;
    bool booDatosContribuyente_ = false;
    bool booDatosRepresentante_ = false;
};

}  // namespace documentos
