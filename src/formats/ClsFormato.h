#pragma once
// A record format: a named, ordered list of fields and repeating groups that covers a
// fixed-width record from position 1.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/ClsCampo.h"
#include "formats/MiembroFormato.h"
#include "formats/TextoRegistro.h"
#include "formats/Valores.h"
#include "formats/clsTabla.h"

namespace formats {

class clsInformeErrores;

class ClsFormato {
public:
    const std::string& strNombre() const { return strNombre_; }
    void setStrNombre(const std::string& nombre);
    const vb::Collection<MiembroPtr>& colCampos() const { return colCampos_; }
    std::int16_t intCamposVacios() const { return intCamposVacios_; }
    std::int32_t lnglongitud() const;

    // The field or group a member is; null for the other kind.
    static const ClsCampo* comoCampo(const MiembroPtr& miembro) {
        return miembro && miembro->tipo() == MiembroFormato::Tipo::Campo ? static_cast<const ClsCampo*>(miembro.get())
                                                                          : nullptr;
    }
    static const clsTabla* comoTabla(const MiembroPtr& miembro) {
        return miembro && miembro->tipo() == MiembroFormato::Tipo::Tabla ? static_cast<const clsTabla*>(miembro.get())
                                                                          : nullptr;
    }

    // Loading and editing.
    bool booAgregarCampo(const FilaConsulta& p_Datos, const std::string& p_strFormato, const std::string& p_strTabla,
                         bool p_booConClave, const std::string& p_strCampoPosterior = {});
    bool AgregarTabla(const TablaPtr& p_Tabla);
    void AgregarCampoTabla(const std::string& p_strTabla, const FilaConsulta& p_Datos, const std::string& p_strNomFto,
                           const std::string& p_strNomTablaBD, std::int32_t& p_intRestantes);
    void AgregarCampoVacio(const std::string& p_strCampoPosterior);
    bool booBorrarCampo(const std::string& p_strNombre);
    bool booAgregar_LngIni_Campos();
    bool booExisteCampo(const std::string& p_strCampo, const std::string& p_strTabla) const;

    std::int32_t lngLongitudCampo(const std::string& p_strTabla, const std::string& p_strCampo) const;
    std::int32_t lngContadorCampo(const std::string& p_strCampo) const;
    std::int32_t lngNumFilasTabla(const std::string& p_strTabla) const;
    bool booTieneTabla() const;
    bool booExiste_Si_No_Tabla(Valores& p_Datos) const;

    // Building.
    // Empty when a value is refused or the record would not have the format's length.
    std::string strConstruirRegistro(const Valores& p_Datos, const std::string& p_strMa) const;
    bool BooAsignarValor(std::string& p_strRegistro, const std::string& p_strValor, const std::string& p_strCampo,
                         const std::string& p_strTabla, std::int32_t p_intFila) const;

    // Parsing.
    bool booIdentificarRegistro(const TextoRegistro& p_strRegistro) const;
    // The record's values in field order, filling p_Datos again from its first item.
    bool booObtenerValorCampoTabla(const TextoRegistro& p_strRegistro, Valores& p_Datos) const;
    bool booFTO_CamposValoresCOL(const TextoRegistro& p_strRegistro, Valores& p_Datos) const;
    bool booCargar_Maestro(const TextoRegistro& p_strRegistro, Valores& p_Datos, const std::string& p_strMaestro) const;
    // Whether p_Datos holds just what booCargar_Maestro "MAC" fills from the record.
    bool booCoincideMaestroContadores(const TextoRegistro& p_strRegistro, const Valores& p_Datos) const;
    // booCargar_Maestro "MAC" into p_Datos that holds just the keys it fills for this format,
    // in its order (as a read of a record of the format left them): the texts are assigned
    // by position.
    bool booRecargarMaestroContadores(const TextoRegistro& p_strRegistro, Valores& p_Datos) const;
    // The same into values that hold, as its read left them, `anterior`: an ASCII record of this
    // format. Only the fields where the two records' bytes may differ are looked at.
    bool booRecargarMaestroContadoresDesde(const TextoRegistro& p_strRegistro, std::string_view anterior,
                                           Valores& p_Datos) const;
    std::string strExtraerCampo(const TextoRegistro& p_strRegistro, const std::string& p_strCampo,
                                const std::string& p_strTabla, std::int32_t p_intFila) const;

    // Verification: every field occurrence, and the record's length against the format's.
    bool booVerificarRegistro(const TextoRegistro& p_strRegistro, Valores& p_Errores,
                              clsInformeErrores* p_objInforme) const;
    // Whether a verification that passes shows nothing: plain fields of known types only.
    bool booVerificacionSinAvisos() const;
    // True when the verification of an ASCII record in a format of plain fields of known types
    // would find nothing (false also when it is not such a record or format).
    bool booPasaSinHallazgos(const TextoRegistro& p_strRegistro) const;

    // Descriptions.
    bool booGridCampos(Valores& p_Lista) const;
    void ObtenerDatosFormato(Valores& p_Datos) const;
    void ObtenerInforme(Valores& p_Lista) const;
    bool booLstbox_Maestro_For(Valores& p_Maestro, Valores& p_colList) const;

private:
    std::int32_t sumarLongitudes() const;
    const ClsCampo* campo(const std::string& nombre, const std::string& tabla) const;

    std::string strNombre_;
    vb::Collection<MiembroPtr> colCampos_;
    std::int16_t intCamposVacios_ = 0;
    // Building from counters, and reading an ASCII record into them, without a pass per
    // field through the general encoders and positions: the record of every field's
    // pattern, fields without a counter written in it already, and where each counter field
    // starts. Made with the layout for formats of plain fields.
    struct PlanContadores {
        struct Paso {
            const ClsCampo* campo;
            std::size_t inicio;  // byte offset in the record of the fields' patterns
            long largo;          // the field's lngLongRealCampo
        };
        std::string plantilla;
        std::vector<Paso> pasos;
        // For each 8-byte word of a record of up to 64 words, the steps of the fields that lie
        // in it, from primero to ultimo (none where primero > ultimo); empty for longer records.
        struct Palabra {
            std::size_t primero = 1, ultimo = 0;
        };
        std::vector<Palabra> palabras;
        // The bytes of a record of ASCII that holds every field whole, for slicing by offsets;
        // null for any other record.
        const char* bytes(const TextoRegistro& registro) const {
            return registro.ascii() && registro.longitud() >= static_cast<long>(plantilla.size()) ? registro.texto().data()
                                                                                                : nullptr;
        }
        // The field's text in the record, as TextoRegistro::extraer gives it.
        static std::string_view tramo(const TextoRegistro& registro, const char* bytes, const Paso& paso) {
            if (bytes) return {bytes + paso.inicio, static_cast<std::size_t>(std::max<long>(paso.largo, 0))};
            return registro.extraer(static_cast<long>(paso.inicio) + 1, paso.largo);
        }
    };
    static std::optional<PlanContadores> prepararPlan(const vb::Collection<MiembroPtr>& miembros, std::int32_t longitud);
    std::string construirPorContadores(const PlanContadores& plan, const Valores& p_Datos) const;
    void olvidarDisposicion();
    std::vector<const ClsCampo*> camposDefinidores() const;  // the fields that identify the format

    // booPasaSinHallazgos of an ASCII record that holds every field whole, in one pass over its
    // bytes eight at a time: where each word of the record must hold digits and set bytes
    // (words of texts only are left out), and the bytes that must be a sign. Made with the
    // layout for formats of plain fields of known types at least eight bytes long.
    struct PlanVerificacion {
        struct Palabra {
            std::size_t inicio;     // byte offset of the eight bytes
            std::uint64_t digitos;  // 0x80 in the bytes that must be digits
            std::uint64_t fijos;    // 0xff in the bytes that must be the byte of `valores`
            std::uint64_t valores;
        };
        std::vector<Palabra> palabras;
        std::vector<std::size_t> signos;
        std::size_t longitud = 0;  // the bytes the fields cover
        bool pasa(const char* bytes) const;
    };
    static std::optional<PlanVerificacion> prepararVerificacion(const std::vector<const ClsCampo*>& campos);

    std::optional<std::int32_t> longitud_;  // kept from the layout until the members change
    std::optional<PlanContadores> plan_;    // the same
    std::optional<std::vector<const ClsCampo*>> definidores_;  // the fields that identify, the same
    // Where the fields that identify lie, for slicing an ASCII record that holds them all by
    // byte offsets; the same.
    struct Definidor {
        const ClsCampo* campo;
        std::size_t inicio;  // byte offset of the field
        std::size_t largo;   // its lngLongRealCampo
    };
    std::vector<Definidor> porBytes_;
    std::size_t finDefinidores_ = 0;  // the bytes a record must have for them
    std::optional<std::vector<const ClsCampo*>> campos_;       // the members that are fields, the same
    std::optional<PlanVerificacion> verificacion_;             // the same
};

using FormatoPtr = std::shared_ptr<ClsFormato>;

}  // namespace formats
