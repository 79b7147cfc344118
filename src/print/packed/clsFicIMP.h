#pragma once
// The container of a packed document: a header of fixed-width records whose layouts come
// from a catalogue table, the page images, the print records and a seal line. Written in
// the form IMP / WMF+RIM; read in that form and in the form XML / XML:RP, which carries an
// XML field file that is turned into print records with definition files fetched by FTP.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "print/engine/B_FUN_IMAGEN.h"
#include "print/packed/UTL_FOR_FIC.h"
#include "print/packed/VariablesInternet.h"

class clsFTP;
class clsGesDocQVD;

// A page image to pack: the page code and the file.
struct PreimpresoWMF {
    std::string FICHERO;
    std::string CODIGO;
};
using PreimpresosWMF = vb::Collection<PreimpresoWMF>;

class clsFicIMP {
public:
    using Log = B_FUN_IMAGEN::Log;
    using ArchivosWMF = vb::Collection<UTL_FOR_FIC::Valores>;

    clsFicIMP() = default;
    // Deletes the extracted page images.
    ~clsFicIMP();
    clsFicIMP(const clsFicIMP&) = delete;
    clsFicIMP& operator=(const clsFicIMP&) = delete;

    std::vector<std::string> colRegsRIM;
    // One entry per page image, keyed by its page code; "ARCHIVO" names the extracted file.
    std::shared_ptr<ArchivosWMF> colArchivosWMF;
    std::shared_ptr<VariablesInternet> colVariables;
    std::shared_ptr<clsFTP> objFTP;

    bool booCargarFormato(db::Database* p_Dtb, Log& p_colInforme, const std::string& p_strTabla);
    bool booGenerarFichero(const std::string& p_strRIM, std::int32_t p_lngNumRIM, const PreimpresosWMF& p_colWMF,
                           const VariablesInternet* p_colVariablesInternet, std::string& p_strFichero,
                           Log& p_colInforme);
    bool booCargar(const std::string& p_strFichero, clsGesDocQVD& p_objGesDoc, bool& p_booGuardar, Log& p_colInforme);
    bool booGenerarArchivoRIM(const std::string& p_strFic_FXRP, clsFTP* p_objFTP, const std::string& p_strCodigo,
                              const std::string& p_strVersion, const std::string& p_strModelo,
                              const std::string& p_strIdioma, const std::string& p_strOnline,
                              const std::string& p_strBiblioteca, std::string& p_strArchivoRIM,
                              std::vector<std::string>& p_colRegsRIM, clsGesDocQVD& p_objGesDoc, Log& p_colInforme);

private:
    class Lector;

    bool booCargarRegistro(Lector& fichero, const std::string& esperado, std::optional<UTL_FOR_FIC::Valores>& valores,
                           Log& log);
    bool booCargarFichero_Formato1(const std::string& ruta, Lector& fichero, Log& log);
    bool booCargarFichero_Formato2(const std::string& ruta, Lector& fichero, bool sellado, clsGesDocQVD& gestor,
                                   Log& log);
    bool booCargarVariables(Lector& fichero, long numero, Log& log);
    bool booCargarVariable(const std::string& texto, Log& log, bool sinErrores);
    std::string strValorVariable(const std::string& nombre) const;
    void BorrarPreimpresos();

    UTL_FOR_FIC::Formato formato_ = UTL_FOR_FIC::colNuevoFormato("QVD");
};
