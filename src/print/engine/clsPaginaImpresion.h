#pragma once
// A page of the print definition: its definition values, marks, lists and own fields; it
// decides whether it has anything to print, lays down its background and prints itself.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "platform/db/Database.h"
#include "platform/vb/Collection.h"
#include "print/engine/DatosImpresion.h"

class ClsProcesadorImpresion;
class clsCampoImpresion;
class clsDocumentoImpresion;
class clsListaImpresion;

class clsPaginaImpresion {
public:
    using Listas = vb::Collection<std::shared_ptr<clsListaImpresion>>;
    using Campos = std::vector<std::shared_ptr<clsCampoImpresion>>;

    std::string strDocumento;
    std::string strCodigo;
    std::string strDescripcion;
    std::string strFichero;
    bool booVital = false;
    std::string strTag;
    std::string strOrientacion = "V";
    std::string strNumHoja;
    std::string strAnexo;
    std::string strEspecial;

    long lngOrientacion() const;
    const Listas& colListasImpresion() const { return colListasImpresion_; }
    const Listas& colListas() const { return colListasImpresion_; }
    clsListaImpresion* objListaImpresion(const std::string& p_strCodigo) const;
    std::string strMarca(const std::string& p_strNombre) const;
    void strMarca(const std::string& p_strNombre, const std::string& p_strValor);
    std::string strPropiedadesGrid() const;
    std::string strPropiedadesCampos(ClsProcesadorImpresion& p_objPi, long p_lngNum);

    void ImprimirPaginaPrueba(ClsProcesadorImpresion& p_objPi);
    // Prints the page when it has something to print. False when its background could not be
    // laid down on the printer.
    bool ImprimirPag(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos, bool p_booImprimirSiempre,
                     const DatosImpresionListas* p_colDatosListas);
    void ImprimirListado(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos, FilasLista& p_DatosList,
                         long p_lngMax, long p_lngSalto);
    void ImprimirAnexo(ClsProcesadorImpresion& p_objPi, FilasLista& p_Datos);
    bool ImprimirPreImpreso(ClsProcesadorImpresion& p_objPi);

    // Inside the library.
    bool booAsignarPropiedades(db::Database& p_Dtb, const clsDocumentoImpresion& p_Documento,
                               const FilaConsulta& p_Datos, const std::string& p_strTablaListas,
                               const std::string& p_strTablaCampos);
    const Campos* colCampos(ClsProcesadorImpresion& p_objPi);

private:
    struct Marca {
        std::string MARCA;
        std::string VALOR;
    };

    bool booAsignarMarcas(const std::string& p_strMarcas, const clsDocumentoImpresion& p_Documento);
    bool booCargarListas(db::Database& p_Dtb, const clsDocumentoImpresion& p_Documento,
                         const std::string& p_strTablaListas, const std::string& p_strTablaCampos);
    bool tieneValorVital(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos);
    bool ImprimirPaginaCompleta(ClsProcesadorImpresion& p_objPi, const DatosImpresion& p_Datos,
                                const DatosImpresionListas* p_colDatosListas);

    vb::Collection<Marca> colMarcas_;
    std::optional<Campos> colCamposCargados_;
    Listas colListasImpresion_;
};
