#pragma once
// The object catalogue: loads the definitions table once and answers, by object and
// property name, every question about a property; creates and checks object instances
// and flattens them into screen, file, box and XML values.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "data/objects/clsDefinicionObjeto.h"
#include "platform/db/Database.h"
#include "platform/vb/Variant.h"

class clsgestorObjetos {
public:
    // The loaded definitions, keyed by object name, in ascending name order.
    vb::Collection<clsDefinicionObjeto> Objetos;

    bool booCargarGestorObjetos(db::Database& p_Dtb, const std::string& p_strTabla);
    // The entry of Objetos of an object name; null when not defined.
    const clsDefinicionObjeto* definicionSiExiste(const std::string& p_strObjeto) const;

    // Instances and typed access.
    void ListaValores(const std::string& p_strObjeto, const ValoresObjeto& p_Valores, ListaValoresObjeto& p_Lista,
                      const std::string& p_strIdioma) const;
    // Copies the value into p_valor when p_valor has the property's memory type; false
    // (after a message) otherwise.
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad, vb::Variant& p_valor,
                        const ValoresObjeto& p_Objeto) const;
    // The same, for a caller that reads many properties of one object: p_Definicion is the
    // object's entry of Objetos, already found under the name p_strObjeto.
    bool RecuperarValor(const clsDefinicionObjeto& p_Definicion, const std::string& p_strObjeto,
                        const vb::FoldedKey& p_Propiedad, vb::Variant& p_valor, const ValoresObjeto& p_Objeto) const;
    // Stores a copy of p_valor when it has the property's memory type; false (after a
    // message) when refused or the instance lacks the property.
    bool AsignarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad, const vb::Variant& p_valor,
                      ValoresObjeto& p_Objeto) const;
    // The same with the object's entry of Objetos already found, as RecuperarValor above.
    bool AsignarValor(const clsDefinicionObjeto& p_Definicion, const std::string& p_strObjeto,
                      const vb::FoldedKey& p_Propiedad, const vb::Variant& p_valor, ValoresObjeto& p_Objeto) const;
    // The same with the property's row as loaded, found by p_Propiedad in a definition whose
    // rows are as loaded (its memory type read: p_Compilada.tipo holds a value).
    bool AsignarValor(const PropiedadCompilada& p_Compilada, const std::string& p_strObjeto,
                      const vb::FoldedKey& p_Propiedad, const vb::Variant& p_valor, ValoresObjeto& p_Objeto) const;
    bool booCrearObjeto(const std::string& p_strObjeto, ValoresObjeto& p_Objeto) const;
    bool booVacio(const std::string& p_strObjeto, const std::string& p_strPropiedad, const ValoresObjeto& p_Objeto) const;
    bool booContador(const std::string& p_strObjeto, const std::string& p_strPropiedad, const ValoresObjeto& p_Objeto,
                     std::string& p_strKey) const;
    vb::Variant varValorDefecto(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    bool booErrorDatoObligatorio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                 const ValoresObjeto& p_Objeto) const;

    // Property metadata.
    bool booAdmiteNegativo(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::int32_t lngContadorAlternativo(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::string strTipoMemoria(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::string strTipoExterno(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::string strTipoSalida(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::string strModalidad(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::string strTag(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    bool booSubPartida(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::int32_t lngContador(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::int32_t lngPartida(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::int32_t intDecimales(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::string strTipoDato(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::int32_t lngNumero(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::int32_t lngLongitudExterna(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::int32_t lngLongitudSalida(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    std::string strDescripcion(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                               const std::string& p_strIdioma) const;

    // Version of the library and the folder that holds it.
    std::int16_t VersionMajor() const;
    std::int16_t VersionMinor() const;
    std::int16_t VersionRevision() const;
    std::string VersionPath() const;

    void ObtenerListaPropiedades(const std::string& p_strObjeto, ListaNombres& p_Lista) const;
    // Writes p_strRuta/QVD_<object>.TXT, one "name=value" line per property.
    void MostrarValoresObjeto(const std::string& p_strRuta, const ValoresObjeto& p_Valores,
                              const std::string& p_strObjeto) const;
    // Silent box-number lookups.
    bool booObtenerObjetoyPropiedadPorPartida(std::int32_t p_lngPartida, std::string& p_strObjeto,
                                              std::string& p_strPropiedad) const;
    bool booExisteNumeroPartida(std::int32_t p_lngPartida) const;

    // Flattened views.
    bool booObtenerMAC_IMP(const ValoresObjeto& p_ValoresObjeto, const std::string& p_strNombreObjeto, MAC& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo, const std::string& p_strIdioma) const;
    bool booObtenerMAC_FIC(const ValoresObjeto& p_ValoresObjeto, const std::string& p_strNombreObjeto, MAC& p_MAC_FIC,
                           const vb::Variant& p_booUtilizarContadorAlternativo) const;
    bool booObtenerTablaPartidas(const ValoresObjeto& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                                 TablaPartidas& p_TablaPartidas, const bool& p_booTexto) const;
    bool booCopiarObjeto(const std::string& p_strObjeto, const ValoresObjeto& p_ObjOrigen,
                         ValoresObjeto& p_objDestino) const;
    bool booAgregarObjeto_Col(const std::string& p_strObjeto, const DatosObjetos& p_colObjetosOrigen,
                              DatosObjetos& p_colObjetosDestino) const;
    bool booAgregarObjetos(DatosObjetos& p_colDestino) const;

    std::int32_t lngNumObjetos() const { return static_cast<std::int32_t>(Objetos.count()); }
    std::string strNombreObjeto(std::int32_t p_lngNum) const;

    // The properties that carry an XML variable, or none when the object is not defined.
    std::optional<ListaCamposXML> colObtenerCamposVariableXML(const std::string& p_strObjeto) const;
    // Stores "($NNNN$VARIABLE$)" in every property of the instance that carries an XML variable.
    bool booAsignarVariablesXML(const std::string& p_strObjeto, std::int32_t p_lngDeclaracion,
                                ValoresObjeto& p_colObjeto) const;

private:
    // The object's definition; null, after a box titled p_strTitulo, when not defined.
    const clsDefinicionObjeto* definicion(const std::string& p_strObjeto, std::string_view p_strTitulo) const;

    // The last definitions found by name as given, while Objetos has seen no change since
    // they were found. A copy or a move of the manager starts without them.
    class UltimasDefiniciones {
    public:
        UltimasDefiniciones() = default;
        UltimasDefiniciones(const UltimasDefiniciones&) {}
        UltimasDefiniciones& operator=(const UltimasDefiniciones&) {
            for (Entrada& e : entradas_) e.definicion = nullptr;
            return *this;
        }
        const clsDefinicionObjeto* buscar(std::string_view p_strNombre, std::uint64_t p_lngCambios) const {
            for (const Entrada& e : entradas_)
                if (e.definicion != nullptr && e.cambios == p_lngCambios && e.nombre == p_strNombre) return e.definicion;
            return nullptr;
        }
        void recordar(std::string_view p_strNombre, std::uint64_t p_lngCambios, const clsDefinicionObjeto* p_Definicion) {
            Entrada& e = entradas_[siguiente_];
            siguiente_ = (siguiente_ + 1) % entradas_.size();
            e.nombre.assign(p_strNombre);
            e.cambios = p_lngCambios;
            e.definicion = p_Definicion;
        }

    private:
        struct Entrada {
            std::string nombre;
            std::uint64_t cambios = 0;
            const clsDefinicionObjeto* definicion = nullptr;
        };
        std::array<Entrada, 4> entradas_;
        std::size_t siguiente_ = 0;
    };
    mutable UltimasDefiniciones ultimas_;
    bool booCrearDefinicionObjeto(const std::string& p_strObjeto, ResultadoConsulta& p_Filas);
    bool booAgregarIndice(const std::string& p_strObjeto, const std::string& p_strPropiedad, std::int32_t p_lngPartida);

    vb::Collection<EntradaIndicePartida> colIndicePartidas;
};

// The XML placeholder of a variable in a declaration: "($0007$NIF$)".
std::string MarcaVariableXML(std::int32_t p_lngDeclaracion, const std::string& p_strVariable);
