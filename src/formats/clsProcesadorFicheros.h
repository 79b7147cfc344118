#pragma once
// The record format engine: the formats of one catalogue table, and the building,
// parsing, identification, verification, correction and description of fixed-width
// records by them. Every operation traps unexpected errors, shows them in a message box
// titled with the operation and returns its failure value.
#include <cstdint>
#include <memory>
#include <string>

#include "formats/ClsFormato.h"
#include "formats/ImpresoraLineas.h"
#include "formats/Valores.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Currency.h"

namespace db {
class Database;
}

namespace formats {

class clsInformeErrores;

class clsProcesadorFicheros {
public:
    clsProcesadorFicheros();

    // The printer of booCOL_IMP and booFormato_A_Impresora.
    void setImpresora(std::shared_ptr<ImpresoraLineas> impresora) { impresora_ = std::move(impresora); }

    const std::string& strSeparador() const { return strSeparador_; }
    void setStrSeparador(const std::string& separador) { strSeparador_ = separador; }
    std::string strNombreFormato(std::int16_t p_intFormato) const;
    std::int32_t lngLongitudCampo(const std::string& p_strFormato, const std::string& p_strTabla,
                                  const std::string& p_strCampo) const;
    std::int32_t lngContadorCampo(const std::string& p_strFormato, const std::string& p_strCampo) const;

    // Program values as file texts.
    std::string strCUR_FIC(vb::Currency p_curValor, std::int16_t p_intDecimal, const std::string& p_strSeparadorDecimales,
                           bool p_booConsigno) const;
    std::string strLNG_FIC(std::int32_t p_lngValor) const;
    std::string strBOO_FIC_SN(bool p_booValor) const { return p_booValor ? "S" : "N"; }
    std::string strBOO_FIC_X(bool p_booValor) const { return p_booValor ? "X" : " "; }

    bool booFormat_Con_Sin_Tabla(Valores& p_Datos) const;
    bool booGridCampos_Formato(const std::string& p_strFormato, Valores& p_Lista) const;
    void ResumenFormatos(Valores& p_Lista) const;
    void InsertarCampoVacio(const std::string& p_strFormato, const std::string& p_strCampo);

    // Replaces the loaded formats by those of the catalogue table.
    bool booFormatos_Cargar(db::Database& p_Dtb, const std::string& p_strTablaBD);
    bool booAgregarFormato(const std::string& p_strFormato);
    bool booBorrarFormato(const std::string& p_strFormato);
    bool booModificarFormato(const std::string& p_strViejo, const std::string& p_strNuevo);
    void ColeccionFormato(Valores& p_Datos) const;

    // Parsing. An empty format name asks for identification.
    void TratarFicheroDatos(const std::string& p_strFichero, Valores& p_Contenedor) const;
    bool booDescomponerRegistroDatos(const std::string& p_strRegistro, Valores& p_Datos) const;
    bool booFTO_COL(const std::string& p_strRegistro, Valores& p_Datos) const;
    bool booFTO_CamposValoresCOL(const std::string& p_strRegistro, Valores& p_Datos, const std::string& p_strFormato) const;
    bool booLstbox_Maestro_For(const std::string& p_strFor, Valores& p_Maestro, Valores& p_colList) const;
    bool booFTO_MAO(const std::string& p_strRegistro, Valores& p_Datos, std::string& p_strFormato) const;
    bool booFTO_MAC(const std::string& p_strRegistro, Valores& p_Datos, std::string& p_strFormato) const;
    // booFTO_MAC of a record in the format named into values that hold just the keys a read of
    // that format fills, in its order, as such a read left them: the texts assigned in place.
    bool booFTO_MAC_Releer(const std::string& p_strRegistro, Valores& p_Datos, const std::string& p_strFormato) const;
    // Whether p_Datos holds just what booFTO_MAC fills from the record in the format named;
    // false when there is no such format.
    bool booCoincideFTO_MAC(const std::string& p_strRegistro, const Valores& p_Datos,
                            const std::string& p_strFormato) const;
    bool booFTO_MAP(const std::string& p_strRegistro, Valores& p_Datos) const;

    // The same operations for a record held as a TextoRegistro, which views its text: one
    // scan of the record serves every operation on it.
    std::string strFormatoRegistro(const TextoRegistro& p_Registro) const;  // strFormato
    bool booFTO_MAC_Registro(const TextoRegistro& p_Registro, Valores& p_Datos, std::string& p_strFormato) const;
    // `anterior`, when not empty: an ASCII record of the format whose read p_Datos holds as it
    // left it; only the fields where the two records may differ are then looked at.
    bool booFTO_MAC_ReleerRegistro(const TextoRegistro& p_Registro, Valores& p_Datos,
                                   const std::string& p_strFormato, std::string_view anterior = {}) const;
    std::string strFTO_ExtraerCampoRegistro(const TextoRegistro& p_Registro, const std::string& p_strNombre,
                                            const std::string& p_strTabla, std::int16_t p_intNumFila,
                                            const std::string& p_strFormato) const;

    // Verification.
    bool booVerificarRegistro(const std::string& p_strRegistro, Valores& p_Errores) const;
    bool booVerificarRegistro_Extendida(const std::string& p_strRegistro, Valores& p_Errores,
                                        std::string& p_strFormato) const;

    std::string strFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                    const std::string& p_strTabla, std::int16_t p_intNumFila,
                                    const std::string& p_strFormato) const;
    // Writes the value into the named field; the record is left unchanged on failure.
    bool booFTO_AsignarValor(std::string& p_strRegistro, const std::string& p_strValor,
                             const std::string& p_strNombreCampo, const std::string& p_strTabla,
                             std::int16_t p_intNumFila, const std::string& p_strFormato = {}) const;
    std::int32_t lngNumFilasTabla(const std::string& p_strFormato, const std::string& p_strTabla) const;

    // Typed readers of a field of an identified record.
    std::int32_t lngFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                     const std::string& p_strTabla, std::int16_t p_intNumFila) const;
    bool booFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                             const std::string& p_strTabla, std::int16_t p_intNumFila) const;
    vb::Currency curFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                     const std::string& p_strTabla, std::int16_t p_intNumFila,
                                     vb::Currency p_booImporte) const;
    vb::Currency curFTO_ExtraerCampoDecimal(const std::string& p_strRegistro, const std::string& p_strNombre,
                                            const std::string& p_strTabla, std::int16_t p_intNumFila) const;

    bool booFTO_Validar(const std::string& p_strRegistro, Valores& p_Errores) const;
    std::string strFormato(const std::string& p_strReg) const;
    std::string strCorregirErroresFormato(const std::string& p_strRegistro, const std::string& p_strFormato,
                                          Valores& p_colModificaciones) const;
    // The same, telling whether the record given passed its verification whole and without a
    // message: verifying it again by that format would then add nothing.
    std::string strCorregirErroresFormato(const std::string& p_strRegistro, const std::string& p_strFormato,
                                          Valores& p_colModificaciones, bool& p_booSinHallazgos) const;
    // The same, writing the corrected record over p_strRegistro: true when it did, false when
    // there was nothing to correct or the correction failed (shown).
    bool booCorregirErroresFormato(std::string& p_strRegistro, const std::string& p_strFormato,
                                   Valores& p_colModificaciones, bool& p_booSinHallazgos) const;
    // The same with p_Registro a TextoRegistro of p_strRegistro; when it returns true the record
    // has been written over and p_Registro, which viewed the old text, is to be made again.
    bool booCorregirErroresFormato(std::string& p_strRegistro, const TextoRegistro& p_Registro,
                                   const std::string& p_strFormato, Valores& p_colModificaciones,
                                   bool& p_booSinHallazgos) const;
    bool booFTO_Validar_Extendida(const std::string& p_strRegistro, Valores& p_Errores, std::string& p_strFormato) const;
    bool booFTO_VerificarRegistro(const std::string& p_strRegistro, Valores& p_Errores,
                                  const std::string& p_strFormato) const;

    // Building. The result is the empty text when the record cannot be built whole.
    std::string strGenerarRegistro(const std::string& p_strRegistro, const Valores& p_Datos) const;
    std::string strGenerarRegistroValDefecto(const std::string& p_strTipo) const;
    std::string strMAVAC_FTO(const std::string& p_strTipo) const;
    std::string strMAO_FTO(const std::string& p_strTipo, const Valores& p_Datos) const;
    std::string strMAC_FTO(const std::string& p_strTipo, const Valores& p_Datos) const;
    std::string strCOL_FTO(const std::string& p_strTipo, const Valores& p_Datos) const;

    bool booDescomponerRegistro(const std::string& p_strRegistro, Valores& p_Datos, const std::string& p_strSeparador,
                                std::int16_t p_intCampos) const;
    bool booFSP_COL(const std::string& p_strRegistro, Valores& p_Datos, const std::string& p_strSeparador,
                    std::int16_t p_intCampos) const;

    // Outputs.
    bool booFormato_A_Impresora(const std::string& p_strFormato) const;
    bool booFormato_A_Fichero(const std::string& p_strFormato, const std::string& p_strFichero) const;
    bool booGenerarImpreso(const Valores& p_Datos, bool p_booFinalizarImpreso) const;
    bool booCOL_IMP(const Valores& p_Datos, bool p_booFinalizarImpreso) const;
    bool booGenerarFichero(const std::string& p_strFichero, const Valores& p_Datos) const;
    // Lines in the code page (Windows-1252 unless said) ended by CR LF; a line with a
    // character outside that code page is refused and nothing is written.
    bool booCOL_FTX(const std::string& p_strFichero, const Valores& p_Datos, bool p_booSinSaltoL = false,
                    vb::CodePage p_Pagina = vb::CodePage::Windows1252) const;
    void ListaTiposDeCampo(Valores& p_Col) const;
    void ObtenerDatosFormato(const std::string& p_strFormato, Valores& p_Datos) const;

    const vb::Collection<FormatoPtr>& colFormatos() const { return colFormatos_; }

private:
    const ClsFormato* buscar(const std::string& nombre) const;
    const ClsFormato* identificar(const TextoRegistro& registro) const;
    // The format named (5 when there is none of that name), or without a name the first
    // that identifies the record (null when none does).
    const ClsFormato* nombradoOIdentificado(const TextoRegistro& registro, const std::string& nombre) const;
    // The same, for a read whose values are filled again into p_Datos in place (see
    // Collection::Refill): p_Datos is emptied when no format takes the record.
    const ClsFormato* formatoDeRelleno(const TextoRegistro& registro, const std::string& nombre, Valores& p_Datos) const;
    // The correction's verification of the record by the format named, notes into `informe`;
    // true when a note corrected the record. Raises 5 when there is no such format.
    bool corregir(const TextoRegistro& registro, const std::string& nombreFormato, Valores& modificaciones,
                  bool& sinHallazgos, clsInformeErrores& informe) const;
    // booFTO_MAC and booFTO_MAC_Releer without their traps.
    bool leerContadores(const TextoRegistro& registro, Valores& p_Datos, std::string& p_strFormato) const;
    bool releerContadores(const TextoRegistro& registro, Valores& p_Datos, const std::string& p_strFormato,
                          std::string_view anterior = {}) const;
    std::string construir(const std::string& tipo, const Valores& datos, const std::string& modo,
                          const std::string& tituloError, bool exigirDatos) const;
    bool informeFormatos(const std::string& formato, Valores& lista) const;
    bool cargarCampos(db::Database& base, const std::string& tabla, const std::string& codigo);

    std::string strSeparador_ = "|";
    vb::Collection<FormatoPtr> colFormatos_;
    // The last format found by name, while the formats are as they were then: a record's
    // operations name the same format one after another. (One engine serves one thread.)
    struct Hallado {
        std::uint64_t cambios = 0;  // colFormatos_.changes() when it was found
        std::string nombre;
        const ClsFormato* formato = nullptr;
    };
    mutable Hallado ultimoHallado_;
    std::shared_ptr<ImpresoraLineas> impresora_;
};

}  // namespace formats
