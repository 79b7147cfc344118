#pragma once
// One declaration of a filing run: its declarant, its recipients, the records file the
// diskette file is assembled from and the barcode payload file (one S01 record, then one
// S02 record per recipient).
#include <cstdint>
#include <memory>
#include <string>

#include "data/objects/TiposObjeto.h"
#include "formats/Valores.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsDeclarante.h"
#include "printmodule/m190/clsGrupoPerceptor.h"
#include "printmodule/support/RegistroErrorMI.h"

namespace m190 {

class clsPresentacion;

class clsDeclaracion {
public:
    clsDeclaracion();
    ~clsDeclaracion();
    clsDeclaracion(const clsDeclaracion&) = delete;
    clsDeclaracion& operator=(const clsDeclaracion&) = delete;

    clsPresentacion* objPresentacion = nullptr;
    std::unique_ptr<clsDeclarante> objDeclarante;
    std::unique_ptr<clsGrupoPerceptor> objGrupoPerceptor;
    std::int32_t intNumeroDeclaracion = 0;
    std::string strFicheroDisco;  // records file, prefix QVE
    std::string strFicheroPDF;    // barcode payload file, prefix QVP

    void Terminar();
    std::int32_t lngEjercicio() const { return 2006; }
    std::string strReferencia() const;
    std::string strNIFDeclarante() const;
    bool booValidarDeclaracion(mi::ListaErroresMI& p_colErrores);
    void CrearFicherosTemporales();
    void EliminarFicherosTemporales();
    bool booGuardarRegistro(std::string p_strRegistro, const std::string& p_strTipo);
    // Writes out both files; called when the declaration's records end, before they are read.
    bool booCerrarFicheros();

private:
    std::string strCalcularRegistroPDF(const std::string& p_strRegistro, const std::string& p_strTipo);
    std::string strRetenedor(const std::string& p_strPropiedad, const std::string& p_strTitulo) const;
    bool terminada = false;
    // Buffers of strCalcularRegistroPDF, kept from one record to the next.
    MAC macPDF;
    formats::Valores valoresPDF;
    Principal::AnexoRegistros anexoDisco;
    Principal::AnexoRegistros anexoPDF{vb::CodePage::Oem850};
};

}  // namespace m190
