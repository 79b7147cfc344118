#pragma once
// One field of a record format: its catalogue properties, its place in the record, the
// encoding of values by its type code, and its part in building, parsing, verifying and
// describing records.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/UTL_BAS.h"
#include "formats/MiembroFormato.h"
#include "formats/TextoRegistro.h"
#include "formats/Valores.h"

namespace formats {

class clsInformeErrores;

class ClsCampo : public MiembroFormato {
public:
    // Format classes of the type codes.
    enum class Clase { TXT, NUM, NUM_S, DEC3, DEC3_P, CENT, CENT_S, CENT3, CENT3_S, Desconocida };

    ClsCampo() : MiembroFormato(Tipo::Campo) {}

    std::string strTipoObjeto() const override { return "CAMPO"; }
    const ClsCampo* comoCampo() const override { return this; }

    // Fills the field from a catalogue row (a collection keyed by column name); the format
    // code and the table name serve only in messages.
    bool booAsignarPropiedades(const FilaConsulta& p_Datos, const std::string& p_strFormato,
                               const std::string& p_strTablaBD);

    const std::string& strNombreCampo() const { return strNombreCampo_; }
    const std::string& strTipoCampo() const { return strTipoCampo_; }
    std::int16_t intLongCampo() const { return intLongCampo_; }
    const std::string& strCampoCiego() const { return strCampoCiego_; }
    const std::string& strCampoDescripcion() const { return strCampoDescripcion_; }
    const std::string& strObjeto() const { return strObjeto_; }
    const std::string& strPropiedad() const { return strPropiedad_; }
    const std::string& strTipoVisor() const { return strTipoVisor_; }
    std::int32_t lngContador() const { return lngContador_; }
    bool booDefineTipo() const { return booDefineTipo_; }
    bool booObligatorio() const { return booObligatorio_; }
    bool booEnTabla() const { return booEnTabla_; }
    std::int32_t lngLongFila() const { return lngLongFila_; }

    // Layout.
    bool booAgregar_LngIni_Campos(bool p_booTrue, std::int32_t& p_lngInicial, std::int32_t p_lngLongitudFila);
    std::int32_t lngLongRealCampo() const {
        return intLongCampo_ + static_cast<std::int32_t>(prefijo_.size() + sufijo_.size());
    }
    std::int32_t lngPosicionInicial(std::int32_t p_lngFila) const;
    std::int32_t lngPosicionFinal(std::int32_t p_lngFila) const;
    bool booCumpleObligatorio(std::string_view valor) const { return !booObligatorio_ || !valor.empty(); }

    // Type code.
    bool booTipoConocido() const { return clase_ != Clase::Desconocida; }
    const std::string& strPrefijoTipo() const { return prefijo_; }
    const std::string& strSufijoTipo() const { return sufijo_; }
    std::string strClaseFormato() const;  // shows the unknown-type message
    // The file form of a value: prefix, value part, suffix, exactly lngLongRealCampo
    // characters. A value that its type refuses, or that does not fit, is shown and gives
    // no file form.
    std::optional<std::string> strFormatearValorFichero(std::string_view valor) const;
    std::string strValorPorDefecto() const;
    // The file form of an empty value, over which a value is written in place: prefix,
    // blanks or zeros (a '+' where the sign goes, the point where it is written), suffix.
    const std::string& strPatron() const { return patron_; }
    // Writes the value over the field's pattern at `hueco` when it takes the pattern's bytes
    // as it stands: a text of ASCII without tabs or line breaks, a number its type takes.
    // Otherwise false with nothing shown: the value then goes the way of
    // strFormatearValorFichero, which shows why it is refused.
    bool booEscribirSobrePatron(std::string_view valor, char* hueco) const;

    // Encoders: `salida` is set first to the zero or blank value part.
    bool booFormatearTexto(std::string_view valor, std::string& salida) const;
    bool booFormatearNumerico(std::string_view valor, bool conSigno, std::string& salida) const;
    bool booFormatearDecimal(std::string_view valor, std::int16_t decimales, std::string& salida, bool conSigno,
                             bool implicito) const;
    static bool booDescomponerNumero(std::string_view texto, char separador, std::string& signo,
                                     std::string& enteros, std::string& decimales);
    static std::string strSinCerosIzquierda(std::string_view texto);
    static std::string strSinCerosDerecha(std::string_view texto);

    // Content tests.
    static bool booEsNumerico(std::string_view texto);
    static bool booTodoDigitos(std::string_view texto);
    static bool booEnteroConSigno(std::string_view texto);
    static bool booDecimalConSigno(std::string_view texto, long decimales);
    static bool booDecimalSinSigno(std::string_view texto, long decimales);

    // The raw text of the field's occurrence (row 0 for a plain field).
    std::string strExtraerValor(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila) const;
    // Encodes the value and writes it over the occurrence; false (record unchanged) when
    // the value is refused or the position cannot be determined.
    bool BooAsignarValor(std::string& p_strRegistro, std::string_view p_strValor, std::int32_t p_lngFila) const;
    // Puts a text already in file form over the occurrence.
    bool booColocarTextoFichero(std::string& p_strRegistro, std::string_view textoFichero, std::int32_t p_lngFila) const;

    // Viewer attributes.
    void ObtenerAtributosTipoVisor(Valores& p_colAtributos) const;
    bool booImportable() const;
    static bool booTieneAtributo(const Valores& p_colAtributos, std::string_view palabra);

    // Field texts for building, one per source; empty when a value is refused.
    std::optional<std::string> strValorFichero_PorContador(const Valores& p_Datos) const;
    std::optional<std::string> strValorFichero_Col(const Valores& p_Datos, std::int16_t p_intPosicion) const;
    std::optional<std::string> strValorFichero_ValDefect() const;
    std::optional<std::string> strValorFichero_PorObjetoyPropiedad(const Valores& p_Datos) const;
    std::optional<std::string> strValorFichero_PorNombre(const Valores& p_Fila) const;
    // The same texts appended to the record being built; false (record unchanged) when a
    // value is refused. `siguiente` is the 0-based position of p_Datos where the counter is
    // looked for first; it is left after the item found.
    bool booAnexar_PorContador(const Valores& p_Datos, std::size_t& siguiente, std::string& p_strRegistro) const;
    bool booAnexar_Col(const Valores& p_Datos, std::int16_t p_intPosicion, std::string& p_strRegistro) const;
    bool booAnexar_ValDefect(std::string& p_strRegistro) const;
    bool booAnexar_PorObjetoyPropiedad(const Valores& p_Datos, std::string& p_strRegistro) const;
    bool booAnexar_PorNombre(const Valores& p_Fila, std::string& p_strRegistro) const;
    // booEscribirSobrePatron of the counter's text, as booAnexar_PorContador finds it.
    bool booEscribir_PorContador(const Valores& p_Datos, std::size_t& siguiente, char* hueco) const;

    // Parsing. The master kinds: "MAO", "MAP", "MAC"; any other text loads nothing.
    enum class Maestro { MAO, MAP, MAC, Otro };
    static Maestro maestroDe(const std::string& p_strMaestro);
    bool booLlenarColeccion(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, Valores& p_Datos) const;
    bool booLlenarColeccion(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, Valores::Refill& p_Datos) const;
    bool booFTO_CamposValoresCOL(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, Valores& p_Datos) const;
    bool booCargar_Maestro(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, Valores& p_Maestro,
                           const std::string& p_strMaestro) const;
    bool booCargar_Maestro(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, Valores& p_Maestro,
                           Maestro p_Tipo) const;
    // The MAC step: the occurrence's text as the next item of a counter collection being filled.
    bool booCargar_Contador(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila,
                            Valores::Refill& p_Maestro) const;
    // The same step for the occurrence's text already sliced.
    bool booCargar_TextoContador(std::string_view p_strValor, Valores::Refill& p_Maestro) const;
    // Whether the MAC step would give again the item at 0-based `p_Posicion` of p_Maestro (a
    // text under the counter's key, as given); `p_Posicion` is left after the items it would
    // give.
    bool booCoincideContador(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, const Valores& p_Maestro,
                             std::size_t& p_Posicion) const {
        if (lngContador_ == 0) return true;
        return booCoincideTextoContador(vistaValor(p_strRegistro, p_lngFila), p_Maestro, p_Posicion);
    }
    bool booCoincideTextoContador(std::string_view p_strValor, const Valores& p_Maestro, std::size_t& p_Posicion) const;
    // Whether the item at 1-based `p_Posicion` of p_Maestro has the counter's key, as given.
    bool booClaveContadorEn(const Valores& p_Maestro, long p_Posicion) const {
        const std::string clave = p_Maestro.keyAt(p_Posicion);
        const std::string_view esperada = claveContadorPlegada_.given();
        return clave.size() == esperada.size() && vb::sameBytes(clave.data(), esperada.data(), clave.size());
    }
    // Whether the occurrence's text, trimmed and upper-cased, is the default value (the
    // test of a field that identifies its format).
    bool booCoincideValorDefecto(const TextoRegistro& p_strRegistro) const;
    // The same test of the occurrence's text already sliced (`ascii`: the record is ASCII).
    bool booCoincideValorDefecto(std::string_view p_strValor, bool ascii) const;

    // Verification of one occurrence; notes go to the report when one is given.
    bool booVerificarRegistro(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila, Valores& p_Errores,
                              clsInformeErrores* p_objInforme) const;
    // True when the verification of a plain field of known type in an ASCII record would find
    // nothing (false also when it is not such a field or record).
    bool booPasaSinHallazgos(const TextoRegistro& p_strRegistro) const;
    // What booPasaSinHallazgos asks of each byte of the occurrence in an ASCII record that
    // holds it whole: lngLongRealCampo classes written at `clases`, with the byte a Fijo one
    // must be at the same place of `fijos`. False when no record passes the field.
    enum class Byte : unsigned char { Cualquiera, Digito, Signo, Fijo };
    bool booBytesAceptados(Byte* clases, char* fijos) const;

    // Descriptions.
    void PropiedadesGrid(Valores& p_Lista) const;
    void ObtenerDatosCampo(std::int16_t p_intNumero, std::int32_t p_lngFila, Valores& p_Datos) const;
    void ObtenerInforme(std::int32_t p_lngFila, Valores& p_Lista, std::int16_t p_intNumero) const;
    static void ObtenerListaTipos(Valores& p_Datos);
    bool booLstbox_Maestro(Valores& p_Maestro, Valores& p_colList, std::string& p_strObjetoActual) const;

private:
    Clase clase() const;  // shows the unknown-type message
    // The number's parts as views: leading zeros of the integer digits and trailing zeros of
    // the decimals removed (one digit kept).
    static bool descomponer(std::string_view texto, char separador, char& signo, std::string_view& enteros,
                            std::string_view& decimales);
    static std::string_view sinCerosIzquierda(std::string_view digitos) {
        std::size_t i = 0;
        while (i + 1 < digitos.size() && digitos[i] == '0') ++i;
        return digitos.substr(i);
    }
    static std::string_view sinCerosDerecha(std::string_view digitos) {
        std::size_t fin = digitos.size();
        while (fin > 1 && digitos[fin - 1] == '0') --fin;
        return digitos.substr(0, fin);
    }
    // strFormatearValorFichero appending to `destino`; false (destino unchanged) when refused.
    bool anexarValorFichero(std::string_view valor, std::string& destino) const;
    // The encoders appending the value part; false (destino of any content) when refused.
    bool anexarTexto(std::string_view valor, std::string& destino) const;
    bool anexarTexto(std::string_view valor, bool ascii, std::string& destino) const;  // ascii: vb::isAscii(valor)
    bool anexarNumerico(std::string_view valor, bool conSigno, std::string& destino) const;
    // booAnexar_PorContador for a counter that is missing, not a text or an empty mandatory value.
    bool anexarContadorNoTexto(const vb::Variant* hallado, std::string& p_strRegistro) const;
    // anexarValorFichero of a value with its tabs and line breaks dropped.
    bool anexarSinControl(std::string_view valor, std::string& destino) const;
    bool anexarDecimal(std::string_view valor, std::int16_t decimales, bool conSigno, bool implicito,
                       std::string& destino) const;
    // How a numeric class writes its value part.
    struct FormaNumero {
        bool decimal;
        std::size_t decimales;
        bool conSigno;
        bool implicito;        // the point not written
        std::size_t enteros;  // the digits before the point; a whole number's width
    };
    FormaNumero formaNumero(bool decimal, std::int16_t decimales, bool conSigno, bool implicito) const;
    std::optional<FormaNumero> formaDeClase(Clase clase) const;
    // The value part of no value: zeros, '+' where the sign goes, the point where written.
    void anexarPatronNumero(const FormaNumero& forma, std::string& destino) const;
    // The value written over that pattern at `parte`; false when its type refuses it or it
    // does not fit (the part of any content then).
    bool escribirNumero(const FormaNumero& forma, std::string_view valor, char* parte) const;
    // A text of ASCII written over blanks, trimmed and cut to the field's width.
    void escribirTextoAscii(std::string_view valor, char* parte) const;
    // The pattern appended, then the value written over it.
    bool anexarNumero(const FormaNumero& forma, std::string_view valor, std::string& destino) const;
    void prepararPatron();
    // The prefix, suffix and value parts of an occurrence of an ASCII record.
    void partesAscii(std::string_view bruto, std::string_view& prefijo, std::string_view& sufijo,
                     std::string_view& interior) const;
    // Whether the value part is what the class takes (any for a class without a content test).
    bool booContenidoValido(std::string_view interior) const;
    // The text of the occurrence as strExtraerValor, as a view into the record.
    std::string_view vistaValor(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila) const;
    // The text of the occurrence as the verification tests it: a field the record ends inside
    // is completed with blanks to its whole length, in `relleno`; otherwise vistaValor.
    std::string_view vistaVerificada(const TextoRegistro& p_strRegistro, std::int32_t p_lngFila,
                                     std::string& relleno) const;
    template <class Anexar>
    std::optional<std::string> comoTexto(Anexar&& anexar) const {
        std::string texto;
        if (!anexar(texto)) return std::nullopt;
        return texto;
    }
    void mensajeObligatorio() const;
    void asignarTipo(std::string tipo);

    std::string strNombreCampo_;
    std::string strTipoCampo_ = " ";
    std::int16_t intLongCampo_ = 0;
    std::string strCampoCiego_;
    std::string strCampoDescripcion_;
    std::string strObjeto_;
    std::string strPropiedad_;
    std::string strTipoVisor_;
    std::int32_t lngContador_ = 0;
    bool booDefineTipo_ = false;
    bool booObligatorio_ = false;

    Clase clase_ = Clase::Desconocida;
    std::string prefijo_;
    std::string sufijo_;
    std::string claveContador_;  // "K_" + counter
    vb::FoldedKey claveContadorPlegada_;  // the same, folded once
    bool booEnTabla_ = false;
    std::int32_t lngLongFila_ = 0;
    std::int32_t lngInicio_ = 0;
    std::string patron_;
    std::optional<FormaNumero> forma_;  // of the class, with the pattern
};

using CampoPtr = std::shared_ptr<ClsCampo>;

}  // namespace formats
