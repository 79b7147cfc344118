#pragma once
// PDF417 barcode images of a payload file: the control record in front of it, DCL
// compression, and one Macro PDF417 symbol per block, each written as a BMP file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vb/Collection.h"

namespace wrappers {

class clsPDF {
public:
    clsPDF();
    ~clsPDF();
    clsPDF(const clsPDF&) = delete;
    clsPDF& operator=(const clsPDF&) = delete;

    bool booBorrarBMPsCreados = true;

    std::int16_t intFormato() const { return intFormato_; }
    void intFormato(std::int16_t valor) { intFormato_ = valor; }
    std::int16_t intNum_Maximo_Bloques() const { return intNum_Maximo_Bloques_; }
    void intNum_Maximo_Bloques(std::int16_t valor) { intNum_Maximo_Bloques_ = valor; }
    std::int16_t intNum_Bloques() const { return intNum_Bloques_; }
    std::int16_t intError() const { return intError_; }
    std::int16_t intContador() const { return intContador_; }
    void intContador(std::int16_t valor) { intContador_ = valor; }
    bool booGenerado() const { return booGenerado_; }
    bool booIniciado() const { return booIniciado_; }

    // Always adds the control record: p_booGenerarRC comes back true. A failure is told in a
    // "Generar PDF" box where it is one to act on (a block's picture that the disk could not
    // take, with the folder to free).
    bool booGenerar(bool& p_booGenerarRC);
    // The 100-character control record of type "A0" or "A1" for the file; empty on failure.
    std::string strRegistroControl(const std::string& p_strTipo, const std::string& p_strFichero);
    void Borrar();
    // The bitmap of block p_intInd (1 to intNum_Bloques); empty otherwise.
    std::string strNF_Bloque(std::int16_t p_intInd) const;
    const std::string& strNF_Origen() const { return strNF_Origen_; }
    void strNF_Origen(const std::string& ruta);
    // Splits a control record off the file into a new temporary file and checks it; the
    // code is "" (success), "-", "C", "F", "L" or "V".
    bool booExtraerRC(const std::string& p_strFicheroConRC, std::string& p_strFicheroSinRC,
                      std::string& p_strCodigoError);

private:
    void reiniciar();
    void leerAjustes();
    void registrar(const std::string& linea) const;
    // The record in front of the source file's bytes, in `conRC`.
    bool booAgregarRC(const std::string& origen, const std::string& registro, std::string& conRC);
    bool booConfigurarCodificador();
    // Raises os::SystemFailure when a picture could not be written.
    bool booCodificar(const std::vector<std::uint8_t>& datos);
    std::string strConstruirRegistro(vb::Collection<std::string>& datos, long longitudEsperada);
    bool booTipoRCValido(const std::string& tipo) const { return colTiposRC_.contains(tipo); }

    std::int16_t intFormato_ = 58;
    std::int16_t intNum_Maximo_Bloques_ = 1;
    std::int16_t intNum_Bloques_ = 0;
    std::int16_t intError_ = 0;
    std::int16_t intContador_ = 0;
    bool booGenerado_ = false;
    bool booIniciado_ = false;
    bool booDebug_ = false;
    bool booCopiaRC_ = false;
    std::string strTipoRC_ = "A1";
    std::string strNF_Origen_;
    std::vector<std::string> strNF_Bloques_;  // entry 0 is block 1
    vb::Collection<std::string> colTiposRC_;
};

}  // namespace wrappers
