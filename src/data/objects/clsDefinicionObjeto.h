#pragma once
// The definition of one business object: its property rows from the catalogue, keyed by
// CAMPO as stored, in ORDEN order. Getters take a property name and show a box titled
// after the column when the property is not defined or its cell cannot be read.
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "platform/vb/Variant.h"

// The memory types an instance holds a property in; Otro for any other type text.
enum class TipoMemoria : std::uint8_t { Otro, CUR, LNG, BOO, STR };
TipoMemoria tipoMemoria(std::string_view p_strTipo);

// What the walks over every property and the typed access read of one property row,
// converted once as the rows load. A cell that could not be read so is left empty: the
// reader then reads it by name, which reports it as it always did.
struct PropiedadCompilada {
    std::string campo;       // CAMPO as stored
    vb::FoldedKey clave;     // campo, folded and hashed
    std::size_t posicion{};  // 0-based, where an instance made at the defaults holds it
    std::optional<std::string> tipo, tipoDato;
    TipoMemoria memoria = TipoMemoria::Otro;  // of tipo, where read
    std::optional<std::int32_t> contador, contadorAlternativo, partida, decimales, numero;
    std::optional<bool> obligatorio;
    // "K_" + contador, contadorAlternativo and partida, where read.
    vb::FoldedKey claveContador, claveContadorAlternativo, clavePartida;
};

class clsDefinicionObjeto {
public:
    std::string strNombre;
    // The catalogue rows (columns keyed by upper-cased name), keyed by CAMPO as stored.
    vb::Collection<FilaConsulta> Propiedades;

    // Empties p_Objeto and fills it with every property at its default.
    bool booCrearObjeto(ValoresObjeto& p_Objeto) const;
    bool booCargarPropiedad(FilaConsulta p_Propiedad);

    std::int32_t lngNumero(const std::string& p_strPropiedad) const;
    std::int32_t lngLongitudExterna(const std::string& p_strPropiedad) const;
    std::int32_t lngLongitudSalida(const std::string& p_strPropiedad) const;
    std::int32_t lngContador(const std::string& p_strPropiedad) const;
    std::int32_t lngContadorAlternativo(const std::string& p_strPropiedad) const;
    std::string strTipoMemoria(const std::string& p_strPropiedad) const;
    std::string strTipoDato(const std::string& p_strPropiedad) const;
    std::string strTipoExterno(const std::string& p_strPropiedad) const;
    std::string strTipoSalida(const std::string& p_strPropiedad) const;
    std::string strModalidad(const std::string& p_strPropiedad) const;
    std::string strTag(const std::string& p_strPropiedad) const;
    // Name of the property at a 1-based position, upper-cased and trimmed.
    std::string strPropiedad(std::int16_t p_intNdx) const;
    bool booObligatorio(const std::string& p_strPropiedad) const;
    bool booAdmiteNegativo(const std::string& p_strPropiedad) const;
    std::string strDescripcion(const std::string& p_strPropiedad, const std::string& p_strIdioma) const;
    vb::Variant varValorDefecto(const std::string& p_strPropiedad) const;
    void ObtenerListaPropiedades(ListaNombres& p_Lista) const;
    std::int32_t lngPartida(const std::string& p_strPropiedad) const;
    bool booSubPartida(const std::string& p_strPropiedad) const;
    std::int32_t intDecimales(const std::string& p_strPropiedad) const;
    // The XML variable bound to the property, as stored.
    std::string strVariableXML(const std::string& p_strPropiedad) const;

    // The rows as loaded, converted, while Propiedades has seen no change since; else null.
    const vb::Collection<PropiedadCompilada>* propiedadesCompiladas() const {
        return cargaVigente() ? &compiladas_ : nullptr;
    }
    const PropiedadCompilada* propiedadCompilada(const vb::FoldedKey& p_Propiedad) const {
        return cargaVigente() ? compiladas_.find(p_Propiedad) : nullptr;
    }

    // The row of a property by its key folded once; null when not defined.
    const FilaConsulta* filaPropiedad(const vb::FoldedKey& p_Propiedad) const { return Propiedades.find(p_Propiedad); }
    // TIPO, OBLIGATORIO and NUM of a property's row, read and raising as the getters by name do.
    std::string strTipoMemoria(const FilaConsulta& p_Fila) const;
    bool booObligatorio(const FilaConsulta& p_Fila) const;
    std::int32_t lngNumero(const FilaConsulta& p_Fila) const { return numeroDe(p_Fila); }

    // Screen, file and box-table texts of one property of an instance.
    std::string strValorPAN(const std::string& p_strPropiedad, const ValoresObjeto& p_ValoresObjeto,
                            const std::string& p_strIdioma) const;
    std::string strValorFIC(const std::string& p_strPropiedad, const ValoresObjeto& p_ValoresObjeto) const;
    std::string strValorTablaPartidas(const std::string& p_strPropiedad, const ValoresObjeto& p_ValoresObjeto,
                                      const bool& p_booValorRenta) const;

    bool booObtenerMAC_IMP(const ValoresObjeto& p_Objeto, MAC& p_MAC_IMP, bool p_booUtilizarContadorAlternativo,
                           const std::string& p_strIdioma) const;
    bool booObtenerMAC_FIC(const ValoresObjeto& p_ValoresObjeto, MAC& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo) const;
    bool booObtenerTablaPartidas(const ValoresObjeto& p_ValoresObjeto, TablaPartidas& p_TablaPartidas,
                                 const bool& p_booTexto) const;

private:
    // A cell of a row, looked for first where the first loaded row holds its column.
    const std::string& celda(const FilaConsulta& p_Fila, std::string_view p_strColumna, std::size_t p_lngPista) const;

    // Columns of the first loaded row: where the other rows usually hold them.
    struct Columnas {
        std::size_t campo = 0, tipo = 0, tipoDato = 0, obligatorio = 0, num = 0, contador = 0,
                    contadorAlternativo = 0, partida = 0, decimales = 0;
    };
    Columnas columnas_;

    // An instance at the defaults and the property names, built as the rows load; used while
    // Propiedades has seen no change since (rows may be edited after loading).
    ValoresObjeto instanciaDefecto_;
    ListaNombres nombres_;
    vb::Collection<PropiedadCompilada> compiladas_;  // keyed by CAMPO
    PropiedadCompilada compilar(const FilaConsulta& p_Fila, const std::string& p_strCampo) const;
    bool cargaIntacta_ = true;  // false once a row could not be read so, or was touched meanwhile
    std::uint64_t cambiosCargados_ = 0;
    bool cargaVigente() const { return cargaIntacta_ && Propiedades.changes() == cambiosCargados_; }
    // The default of a row as booCrearObjeto stores it; raises where that reports, and is
    // empty for a type booCrearObjeto does not create.
    std::optional<vb::Variant> defectoDe(const FilaConsulta& p_Fila) const;

    // Cells of a property's row converted as the getters by name read them; they raise
    // when the cell cannot be read.
    std::int32_t numeroDe(const FilaConsulta& p_Fila) const;
    std::int32_t contadorDe(const FilaConsulta& p_Fila, bool p_booAlternativo) const;
    std::int32_t partidaDe(const FilaConsulta& p_Fila) const;
    std::int32_t decimalesDe(const FilaConsulta& p_Fila) const;
    std::string tipoDatoDe(const FilaConsulta& p_Fila) const;

    // The formatters with the property's row already found (null: not defined, which the
    // reads by name then report).
    std::string valorPAN(const FilaConsulta* p_Fila, const std::string& p_strPropiedad,
                         const ValoresObjeto& p_ValoresObjeto, const std::string& p_strIdioma) const;
    std::string valorFIC(const FilaConsulta* p_Fila, const std::string& p_strPropiedad,
                         const ValoresObjeto& p_ValoresObjeto, const PropiedadCompilada* p_Compilada = nullptr) const;
    std::string valorTablaPartidas(const FilaConsulta* p_Fila, const std::string& p_strPropiedad,
                                   const ValoresObjeto& p_ValoresObjeto, bool p_booValorRenta) const;

    // The row of the property at a 1-based position (at most 32767).
    const FilaConsulta& filaEnPosicion(long p_lngNdx) const;
    bool booObtenerMAC(const ValoresObjeto& p_Objeto, MAC& p_MAC, bool p_booAlternativo, bool p_booFichero,
                       const std::string& p_strIdioma) const;
};
