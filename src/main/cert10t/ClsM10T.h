#pragma once
// The form-10T withholding certificate of one recipient of one declarant for one year. Its
// values live in a DEC_10T instance held with the declarant (RETENEDOR) and recipient
// (PERCEPTOR) instances in a DatosObjetos; its amounts are derived from the recipient's
// payment rows by six payment-type aggregators, a saved certificate is kept in table M10T,
// and a certificate for printing is appended to the form-10T data file.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "formats/clsProcesadorFicheros.h"
#include "main/cert10t/AcumuladorM10T.h"
#include "main/model/FuncionesEntidad.h"
#include "main/model/ServiciosModelo.h"
#include "main/model/TELVO_MAIN.h"
#include "platform/os/TempFiles.h"

class ClsM10T {
public:
    // p_Procesador10T: the record formats of the form-10T catalogue (the data file's).
    ClsM10T(ServiciosModelo& p_Servicios, const formats::clsProcesadorFicheros& p_Procesador10T);
    ~ClsM10T();
    ClsM10T(const ClsM10T&) = delete;
    ClsM10T& operator=(const ClsM10T&) = delete;

    // p_Datos becomes a fresh DEC_10T instance with the catalogue defaults.
    bool booNUEVO(ValoresObjeto& p_Datos);
    // The certificate of the recipient for the year: derived from the payment rows, then
    // overlaid by the saved certificate. True only when a saved one was found; the
    // instance keeps what was derived in every case.
    bool booBAS_MEM(ValoresObjeto& p_M10T, const ValoresObjeto& p_Retenedor, const ValoresObjeto& p_Perceptor,
                    std::int32_t p_lngEjercicio);
    // Inserts (p_booAlta) or updates the certificate in M10T; a duplicate shows CLS 8.
    bool booMEM_BAS(const DatosObjetos& p_Datos, bool p_booAlta, const std::string& p_strIdioma);
    // Appends the certificate (DEC_10T, RETENEDOR, PERCEPTOR, OTROS) to the data file.
    bool booCrearFicheroDatosM10T(const DatosObjetos& p_Datos, const std::string& p_strFichero);
    // The form-10T rules; on a serious error shows it and hands back its property.
    bool booValidar(const DatosObjetos& p_Datos, std::string& p_strProp, const std::string& p_strIdioma);
    // M10T_RAI_n = M10T_RI_n - M10T_CNI_n, never below 0, for rows 1 to 3.
    void Calcular(DatosObjetos& p_M10T);

    // The certificate of the recipient for the year, in a new collection DEC_10T,
    // RETENEDOR, PERCEPTOR.
    bool booCalcularDeclaraciones10T(const std::string& p_strNifRetenedor, const std::string& p_strNifPerceptor,
                                     const std::string& p_strCodRep, std::int32_t p_lnCodPer,
                                     std::int32_t p_lngEjercicio, DatosObjetos& p_Declaraciones);
    // The row number that identifies the recipient (the lowest of its rows).
    bool booCodPer(const std::string& p_strNifRetenedor, const std::string& p_strNifPerceptor,
                   const std::string& p_strCodRep, std::int32_t& p_lngCodPer);
    // The certificate years of the recipient: 2006 first, then every other accrual year
    // with social-security expenses, keyed "K_" + year.
    bool booObtenerEjerciciosII(const std::string& p_strNifRetenedor, const std::string& p_strNifPerceptor,
                                const std::string& p_strCodRep, vb::Collection<std::int32_t>& p_colEjercicios);

    // A collective run. While it is open nothing else writes to the user database, so the
    // declarant, its recipients' rows, the last recipient's identity and the keys of the
    // declarant's saved certificates are read once and reused; the results are those of a run
    // without it.
    class Lote {
    public:
        explicit Lote(ClsM10T& p_M10T);
        ~Lote();
        Lote(const Lote&) = delete;
        Lote& operator=(const Lote&) = delete;

    private:
        ClsM10T& m10t_;
    };

    // The aggregators in their fixed order (tests read their rows).
    const vb::Collection<std::shared_ptr<AcumuladorM10T>>& Acumuladores() const { return colAcumuladores; }

private:
    // booBAS_MEM on the caller's declarant and recipient, which it leaves as they were.
    bool booCargarCertificado(ValoresObjeto& p_M10T, ValoresObjeto& p_Retenedor, ValoresObjeto& p_Perceptor,
                              std::int32_t p_lngEjercicio);
    bool booRecuperardatos10T(const DatosObjetos& p_Datos);
    static void AgregarEjercicio(std::int32_t p_lngEjercicio, vb::Collection<std::int32_t>& p_colEjercicios);
    bool booCargarMAC(const DatosObjetos& p_Datos, MAC& p_MAC_FIC);
    // The object's file texts appended to p_MAC_FIC, as the object manager gives them.
    bool booAgregarMAC(const std::string& p_strObjeto, const ValoresObjeto& p_Instancia, MAC& p_MAC_FIC);
    bool booRecuperarPartidas(const std::string& p_strObjeto, const DatosObjetos& p_Datos,
                              std::vector<std::string>& p_Lineas);
    bool booGuardarRegistrosM10T(std::vector<std::string>& p_Lineas, const std::string& p_strFichero);
    // Every row of the recipient, with the columns of the recipient connection, by COD_PER
    // (bound values: a NIF never becomes SQL text). p_Filas points at the run's rows, or at
    // p_Propias outside a run.
    bool booFilasRegistros(const std::string& p_strNifRetenedor, const std::string& p_strNifPerceptor,
                           const std::string& p_strCodRep, ResultadoConsulta& p_Propias,
                           const ResultadoConsulta*& p_Filas);
    // In a run: the declarant's rows read at once into lote_->Todas; false when they cannot
    // be, and each recipient's rows are then read on their own.
    bool booFilasDeclarante(const std::string& p_strNifRetenedor);
    // In a run: a connection of the recipient keyed by its NIF alone (its person row) answered
    // from the rows of every recipient of the declarant, read once; the general load otherwise.
    bool booRecuperarConexionPerceptor(const std::string& p_strNifRetenedor, const std::string& p_strConexion,
                                       DatosObjetos& p_Datos);
    // False only when a run knows that M10T holds no such certificate.
    bool booPuedeEstarGuardado(const DatosObjetos& p_Datos);
    static std::string strClaveGuardado(const std::string& p_strNif, const std::string& p_strCodRep,
                                        std::int32_t p_lngEjercicio);
    bool booCargarDeclarante(const std::string& p_strNif, ValoresObjeto& p_Retenedor);
    bool booCargarPerceptor(ValoresObjeto& p_Retenedor, const std::string& p_strNifRetenedor,
                            const std::string& p_strNif, const std::string& p_strCodRep, std::int32_t p_lngCodPer,
                            ValoresObjeto& p_Perceptor);
    void VaciarAcumuladores();
    // A fresh instance of the object with the catalogue defaults.
    void NuevaInstancia(const std::string& p_strObjeto, ValoresObjeto& p_Datos);

    ServiciosModelo& s;
    const formats::clsProcesadorFicheros& Procesador10T;
    modelo::PropiedadesObjeto leerRetenedor_, leerPerceptor_, leerCertificado_;
    vb::Collection<std::shared_ptr<AcumuladorM10T>> colAcumuladores;
    std::string strSelectColumnas, strSelectRegistros;  // built once from the recipient connection
    // NIF and COD_REP compared as the database compares them.
    struct ClavePerceptorNoCase {
        bool operator()(const std::pair<std::string, std::string>& a, const std::pair<std::string, std::string>& b) const;
    };
    // Every row of one declarant by COD_PER, grouped by recipient: the values of each row and,
    // once, the key of each column (empty for a repeated name).
    struct FilasDeclarante {
        bool booLeidas = false, booValidas = false;
        std::string strNifRetenedor;
        std::vector<std::string> Claves;
        FilaConsulta Plantilla;  // a row of those keys, its values empty
        std::map<std::pair<std::string, std::string>, std::vector<std::vector<std::string>>, ClavePerceptorNoCase> Grupos;
        decltype(Grupos)::const_iterator Siguiente = Grupos.end();  // after the last group found
    };
    // The boxed properties of an object, in definition order.
    struct Partida {
        enum Clase { Importe, Entero, Texto, Otra };  // of its data type: the record it gives
        std::string propiedad;
        std::int32_t partida;
        Clase clase;
        vb::FoldedKey clave;  // the property's
    };
    std::map<std::string, std::vector<Partida>> Partidas;
    formats::Valores ValoresPartida_;  // a box record's values, filled again for each
    struct NifNoCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    // A connection's row as the general load reads it: values by position, trimmed.
    struct FilaPorNif {
        bool booUnica = true;
        std::vector<std::string> Valores;
    };
    // A connection's rows by the key's stored value, for the recipients of one declarant.
    struct FilasPorNif {
        bool booValidas = false;  // false: the connection is loaded the general way
        TELVO_MAIN::SelectPorClaves Select;
        std::map<std::string, FilaPorNif, NifNoCase> Filas;
        std::map<std::string, FilaPorNif, NifNoCase>::const_iterator Siguiente = Filas.end();  // after the last row found
    };
    FilasPorNif& FilasConexionPorNif(const std::string& p_strNifRetenedor, const std::string& p_strConexion);
    modelo::ValoresRegistros ValoresRegistros_;  // the data-file records' values
    // The tagged properties of the objects whose file texts are repeated, read once.
    TELVO_MAIN::PropiedadesEtiquetadasObjetos Etiquetadas;

    // What an open run keeps.
    struct DatosLote {
        FilasDeclarante Todas;
        std::string strNifConexiones;  // the declarant of Conexiones
        std::map<std::string, FilasPorNif> Conexiones;
        bool booFilas = false;
        std::string strClaveFilas;
        ResultadoConsulta Filas;
        // Those rows as PERCEPTOR instances, once loaded without a failure.
        bool booRegistros = false;
        std::vector<ValoresObjeto> Registros;
        bool booDeclarante = false;
        std::string strNifDeclarante;
        ValoresObjeto Declarante;
        bool booPerceptor = false, booPerceptorCargado = false;
        std::string strClavePerceptor;
        ValoresObjeto Perceptor;
        bool booGuardados = false;
        std::string strNifGuardados;
        std::set<std::string> Guardados;
        DatosObjetos Nuevas;  // fresh instances by object
        modelo::TextosFicheroRepetidos Textos;  // of the declarant and the filing values
        MAC Textos10T;  // the file texts of the certificate being written
        std::unique_ptr<os::FileWriter> Fichero;  // the data file kept open
    };
    std::unique_ptr<DatosLote> lote_;
};
