#pragma once
// What the entry screens work with: the model's managers, the screen manager, and the
// routines of the main program and of other subsystems that the program hands in. A hook
// left empty is a command that is not available yet.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "main/model/ServiciosModelo.h"

class clsGestorPantallas;
class QWidget;
namespace db {
class Database;
}
namespace formats {
class clsProcesadorFicheros;
}

// What the declarant list hands to an additional document of the documents component.
struct DocumentoAdjunto {
    std::string strNif, strNombre, strCPO, strDomicilio, strMunicipio, strNumero, strPiso, strEscalera, strPuerta,
        strProvincia;
    std::string strNifRepresentante, strNombreRepresentante;
    std::string strOrgano;  // the addressed office; empty for the appeal
    vb::Collection<std::string> colConceptos;
    std::string strIdioma, strModelo = "190";
    bool booPrueba = false;
};

// Texts of one row, by position or by key.
using TextosFila = vb::Collection<std::string>;

struct ServiciosPantallas {
    ServiciosModelo& Modelo;
    const clsGestorPantallas& GestorPantallas;
    // The read-only catalogue (list definitions) and the folder of the program INI.
    std::shared_ptr<db::Database> BDCatalogo;
    std::string strCarpetaPrograma;

    // The main program's look-up of a code list entry by description or by code.
    std::function<void(const colListas&, std::string& descripcion, const std::string& lista,
                       const std::string& idioma, std::int32_t& codigo, bool porCodigo)>
        BuscarCampo;
    // Enter becomes a Tab: sends the Tab and zeroes the key code.
    std::function<void(std::int16_t& codigoTecla)> EnviarTecla_Tab;

    // Record formats of the form-10T catalogue, for the certificate object.
    const formats::clsProcesadorFicheros* ProcesadorFicheros10T = nullptr;
    // The certificate screen of one recipient and year (modal): the declarant, recipient
    // and certificate instances, whether it is new, the language.
    std::function<void(DatosObjetos& datos, bool alta, const std::string& idioma)> MostrarM10T;
    // The importer's recovery of the monthly totals of the form-110/111 data into the
    // declaration of `datos` ("DEC_190"), by the query given (sum, period); false when
    // nothing was read (a cancelled search sets `cancelado`). It stores nothing.
    std::function<bool(DatosObjetos& datos, const std::string& consulta, const std::string& idioma,
                       bool& cancelado)>
        RecuperarResumen110;

    // The main program's network manager: a record lock (empty: a local installation, always
    // granted), the release of the user's locks of an object, and the exclusive and shared
    // access to the network database.
    enum class Bloqueo {
        Concedido,
        EnOtroPuesto,  // another running workstation holds the record: the caller tells it
        NoEscrito,     // the lock could not be written: told already
    };
    std::function<Bloqueo(const std::string& objeto, const std::string& valor)> Bloquear;
    std::function<void(const std::string& objeto)> Desbloquear;
    std::function<bool()> ConectarAccesoExclusivo;
    std::function<void()> ConectarAccesoCompartido;
    // The main window: shows an edit screen as its maximised child window (empty: a window
    // of its own), opens the recipient list of a declarant (declarant, recipient and
    // declaration instances) and the declarant list positioned on a declarant.
    std::function<void(QWidget& form)> MostrarVentanaHija;
    std::function<void(DatosObjetos& datos, const std::string& idioma)> ListaPerceptores;
    std::function<void(const ValoresObjeto& retenedor, bool seleccionar, const std::string& idioma)> ListaRetenedores;
    // The documents component: shows the document of a menu item (1 rectification, 2 reply to
    // a requirement, 3 appeal) with the declarant's data, modally.
    std::function<void(int item, const DocumentoAdjunto& documento)> MostrarDocumento;
    // The recipient chooser of the 10T certificates: true when accepted, with a row of
    // texts (NIF, COD_REP, NOMBRE) per chosen recipient.
    std::function<bool(const std::string& nifRetenedor, const std::string& nombreRetenedor, const std::string& idioma,
                       vb::Collection<TextosFila>& elegidos)>
        ElegirPerceptores;
    // The 10T batch run over the rows (NIF_PER, COD_REP, NOMBRE, NIF_RET, NOMBRE_RET) of type "C".
    std::function<bool(vb::Collection<TextosFila>& lista, const std::string& tipo, const std::string& idioma)>
        RealizarPresentacionM10T;
    // The program's version revision number (documents open in test mode above 0).
    std::int32_t lngRevision = 0;
};
