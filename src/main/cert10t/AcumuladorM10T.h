#pragma once
// What the six payment-type aggregators of a form-10T certificate share: the rows each one
// keeps for the certificate being loaded (Registros) and the two operations the
// certificate calls on all of them in turn. A row is offered to every aggregator; each
// keeps what belongs to its section of the certificate and later adds it into the amounts
// of the certificate's DEC_10T instance.
#include <cstdint>
#include <string>

#include "data/objects/TiposObjeto.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/ServiciosModelo.h"
#include "platform/vb/Currency.h"

// The certificate object's instance name.
inline constexpr const char* OBJ_M10T = "DEC_10T";

// The values of a recipient row that the aggregators take, read once for all of them.
struct FilaPerceptor {
    std::int32_t lngDevengo = 0;  // EJ_DEVENGO
    std::string strClave;         // CLAVE_PER as stored
    std::int32_t lngSubclave = 0;  // SUBCLAVE
    vb::Currency curImporte;         // IMP_PERC_INT
    vb::Currency curRetencion;       // RETEN_PRACT
    vb::Currency curEspecie;         // VAL_PERC_ESP
    vb::Currency curEfectuado;       // ING_CUEN_EFEC
    vb::Currency curRepercutido;     // ING_CUEN_REP
    vb::Currency curNoIntegrable;    // CANT_NO_INTEG
    vb::Currency curSeguridadSocial;  // GAS_SEG_SOC
};

class AcumuladorM10T {
public:
    // One kept row: values keyed by property name.
    using Registro = vb::Collection<vb::Variant>;

    AcumuladorM10T(const ServiciosModelo& p_Servicios, std::string p_strTitulo)
        : s(p_Servicios), strTitulo(std::move(p_strTitulo)), tituloAñadir_(strTitulo + ":AñadirRegistro"),
          tituloObtener_(strTitulo + ":ObtenerDatos10T"), perceptor_(p_Servicios, "PERCEPTOR"),
          certificado_(p_Servicios, OBJ_M10T) {}
    virtual ~AcumuladorM10T() = default;
    AcumuladorM10T(const AcumuladorM10T&) = delete;
    AcumuladorM10T& operator=(const AcumuladorM10T&) = delete;

    // Rows kept since the owner last emptied it; the owner empties it after each certificate.
    vb::Collection<Registro> Registros;

    // Offers the row p_Datos("PERCEPTOR") of a certificate of year p_lngEjercicioM10t; true
    // when no step failed, whether or not the row was kept.
    bool booAñadirRegistro(const DatosObjetos& p_Datos, std::int32_t p_lngEjercicioM10t);
    // The same with the row's values already read.
    bool booAñadirRegistro(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicioM10t);
    // The values of a PERCEPTOR instance that the aggregators take.
    FilaPerceptor Leer(const ValoresObjeto& p_Perceptor) const;
    // Adds the kept rows into p_M10T("DEC_10T"), on top of what it holds; true when no step failed.
    bool booObtenerDatos10T(DatosObjetos& p_M10T);

protected:
    virtual void Añadir(const FilaPerceptor& p_Fila, std::int32_t p_lngEjercicio) = 0;
    // Called once before the kept rows are added, then once per kept row (position from 1).
    virtual void AntesDeObtener() {}
    virtual void ObtenerRegistro(ValoresObjeto& p_M10T, const Registro& p_Registro, long p_lngPosicion) = 0;

    // The row's key, upper-cased.
    static std::string strClave(const FilaPerceptor& p_Fila);

    // DEC_10T property += amount, through the object catalogue.
    void Sumar(ValoresObjeto& p_M10T, const std::string& p_strPropiedad, vb::Currency p_curImporte) const;
    void Asignar(ValoresObjeto& p_M10T, const std::string& p_strPropiedad, const vb::Variant& p_valor) const;
    vb::Currency curCertificado(const ValoresObjeto& p_M10T, const std::string& p_strPropiedad) const;

    // Accrual year 0 or the certificate's year.
    static bool booEjercicioCertificado(std::int32_t p_lngDevengo, std::int32_t p_lngEjercicio) {
        return p_lngDevengo == 0 || p_lngDevengo == p_lngEjercicio;
    }
    // An earlier accrual year: not 0 and before the certificate's year.
    static bool booEjercicioAnterior(std::int32_t p_lngDevengo, std::int32_t p_lngEjercicio) {
        return p_lngDevengo != 0 && p_lngDevengo < p_lngEjercicio;
    }
    // Keys A, B, C, E, F (sub-key 1 only) and M: the ordinary payments of the certificate.
    static bool booClaveComun(const std::string& p_strClave, std::int32_t p_lngSubclave);
    // Property name of row n of a section: prefix + n.
    static std::string strFila(const std::string& p_strPrefijo, long p_lngFila) {
        return p_strPrefijo + std::to_string(p_lngFila);
    }
    static vb::Currency curRegistro(const Registro& p_Registro, const std::string& p_strClave) {
        return p_Registro.item(p_strClave).toCurrency();
    }

    const ServiciosModelo& s;
    const std::string strTitulo;

private:
    const std::string tituloAñadir_, tituloObtener_;  // of the steps' boxes
    modelo::PropiedadesObjeto perceptor_, certificado_;
};
