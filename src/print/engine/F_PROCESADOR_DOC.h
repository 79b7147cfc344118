#pragma once
// The print-record writer of file mode: keeps the page being composed, writes it as a PAG
// line and its CAM lines at the next page break or at the end of the document, and copies
// every image a page uses into the document's folder.
#include <string>

#include "print/engine/B_FUN_IMAGEN.h"

class ClsProcesadorImpresion;

class F_PROCESADOR_DOC {
public:
    // strCarpetaTMP + the processor's application code + ".TXT"; empty on error.
    std::string strFicheroDOC() const;
    bool booIniciarDOC(const std::string& p_strCarpetaTMP, const std::string& p_strTipoEjemplar,
                       const std::string& p_strReferencia, long p_lngModoSalida, ClsProcesadorImpresion* p_objPI);
    void NuevaPagina();
    // False when the file could not be written whole (told in its box).
    bool FinDocumento();
    bool booCargarPreimpreso(const std::string& p_strFileImagen, const std::string& p_strNumHoja,
                             const std::string& p_strDescripcion, const std::string& p_strOrientacion,
                             const std::string& p_strEspecial);
    bool booImprimirValor(long p_lngX, long p_lngY, const std::string& p_strValor, const std::string& p_strTipo,
                          bool p_booPruebas);
    bool booGuardarPagina();
    void Cerrar();

    long lngContadorPaginas() const { return lngContadorPaginas_; }

private:
    std::string strCrearImagenTemporal(const std::string& ruta);

    std::string strCarpetaTMP_;
    ClsProcesadorImpresion* objPI_ = nullptr;
    B_FUN_IMAGEN::RegistroPropiedades colPropiedadesDocumento_;
    std::optional<B_FUN_IMAGEN::Pagina> colPagina_;
    bool booPaginaModificada_ = false;
    long lngContadorPaginas_ = 0;
    B_FUN_IMAGEN::FicheroDOC fichero_;
    long lngNumImagen_ = 0;
};
