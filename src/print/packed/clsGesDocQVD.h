#pragma once
// The entry point of the packed document files for an outside host: loads a packed file
// (the XML form QVX or the sealed container) into documents, unpacks zipped files and
// folders through the host's compression service, and shows a file in the viewer window.
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "print/engine/B_FUN_IMAGEN.h"
#include "print/packed/ServicioCompresion.h"
#include "print/packed/UTL_FOR_FIC.h"
#include "print/packed/VariablesInternet.h"

class ClsProcesadorImpresion;
class clsDocQVD;
class clsFTP;

class clsGesDocQVD {
public:
    using Documentos = std::vector<std::shared_ptr<clsDocQVD>>;
    using Log = B_FUN_IMAGEN::Log;

    std::shared_ptr<ServicioCompresion> objInterfaz;
    db::Database* objDTB = nullptr;  // holds FORMATO_QVD; never closed here
    std::shared_ptr<clsFTP> objFTP;
    ClsProcesadorImpresion* objPI = nullptr;
    std::string strBiblioteca;
    std::string strArchivoINI;
    bool booLogActivo = false;
    // Folder of QVD-LOAD.LOG and QVD-SAVE.LOG; the print library's folder when empty.
    std::string strCarpetaLog;

    bool booDescomprimirCarpeta(const std::string& p_strArchivo, const std::string& p_strCarpetaDestino,
                                Log& p_colErrores);
    bool booDescomprimir(const std::string& p_strArchivo, const std::string& p_strDestino, Log& p_colErrores);
    bool booCargar(const std::string& p_strArchivo, Documentos& p_colDocumentos);
    // Shows the viewer on the file (or on the blank one when it cannot be opened) and returns
    // once the window has closed.
    void PrevisualizarDocumento(const std::string& p_strDocumento, const std::string& p_strDocumentoBlanco);

private:
    bool booCargarDeFicheroQVD(const std::string& fichero, Documentos& documentos, Log& log);
    bool booCargarDeColeccionQVD(const std::vector<std::string>& registros, Documentos& documentos,
                                 const std::string& biblioteca, const vb::Collection<UTL_FOR_FIC::Valores>* imagenes,
                                 const std::shared_ptr<VariablesInternet>& variables, Log& log);
    bool booCargarDeFicheroXML(const std::string& fichero, Documentos& documentos, Log& log);
    std::string strTipoSeccionPrincipal(const std::string& linea) const;
    static std::string DescomponerCampoHTML(const std::string& linea);
    bool booLocalizarPreimpresos(const clsDocQVD& documento, clsFTP* ftp, Log& log);

    const std::vector<std::string> secciones_ = {"R0", "IMPRESOS"};
};
