#pragma once
// The main program's import callback: checks the records of an imported official file,
// turns them into declarants, summary declarations and recipients and stores them, one file
// in one transaction. The same class fetches a declarant's monthly withholdings from the
// form-110 help program's database into its summary declaration.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "data/catalogs/clsListaErrores.h"
#include "data/db/RegistrosConsulta.h"
#include "data/objects/TiposObjeto.h"
#include "filing/errortree/clsGrupoErrores.h"
#include "main/filing/InterfazGestorImportacion.h"
#include "main/filing/ServiciosPresentacion.h"

class clsDeclaracion;

// A record's values (MAC) under its entity name and those of its ancestors under theirs; the
// MAC objects are the wizard's own, so what the check adds reaches the store.
using DatosRegistro = vb::Collection<std::shared_ptr<MAC>>;

class clsImportador {
public:
    explicit clsImportador(ServiciosPresentacion p_Servicios) : s(std::move(p_Servicios)) {}

    std::string strCodigoPrograma;
    std::string strNombreBaseDatosAnterior;
    std::string strConsultaRecuperacion;
    vb::Collection<std::string> colConexionImportacion;
    std::string strTipo;
    clsDeclaracion* objImportar = nullptr;  // stores the recovered summary declaration
    bool booRecuperarImportes = false;
    std::string strIdioma = "C";
    bool booRechazarTodo = false;
    // Set when a record's store met a failure of the storage itself (a full disk or quota, a
    // disk that failed, a database that cannot be written, a transaction the engine undid),
    // which every later record would meet too: no later record is stored.
    bool booAlmacenFallido = false;

    // The wizard's calls.
    void CargarFormato(const std::string& p_strFicheroFormato) {}
    bool booIdentificarRegistrosEspeciales(const std::string& p_strReg, std::string& p_strFormato,
                                           bool p_booFtopersonalizado, const std::string& p_strFicheroFormato) {
        return true;
    }
    bool booValidar(DatosRegistro& p_Datos, const std::string& p_strObjeto, InterfazGestorImportacion& p_Gestor,
                    const std::string& p_strClave, const std::string& p_strClavePadre, bool& p_booRechazar,
                    bool& p_booExiste, vb::Collection<ErrorArbol>& p_colModificaciones);
    void AntesDeImportar() {}
    // The import run's records are stored between these two: all of them or none. After a
    // storage failure what came before is kept only where the commit still goes through; a
    // commit that fails is undone, never left open.
    bool booIniciarImportacion();
    bool booTerminarImportacion(bool p_booConfirmar);
    bool booImportar(DatosRegistro& p_Datos, const std::string& p_strObjeto, bool& p_boolSiguienteTratado,
                     bool p_booReemplazar, bool p_booImportable, vb::Collection<std::string>& p_colErrores);

    // The monthly totals of the form-110 help program.
    bool booRecuperarResumen(DatosObjetos& p_Datos, bool& p_booCancelado);
    bool booCargarResumen(DatosObjetos& p_Datos);
    std::string strFicheroMdbAnterior();

private:
    bool ObtenerObjetoDesdeMAC(const MAC& p_MAC, ValoresObjeto& p_Objeto, const std::string& p_strObjeto);
    bool DarFormatoRetenedor(const MAC& p_MAC, DatosObjetos& p_Objetos, bool p_booDosValores);
    bool DarFormatoPerceptor(DatosObjetos& p_Objetos, bool& p_booRepresentante);
    // RETENEDOR (and OTROS unless the record has two values) from a declarant record.
    bool booObjetosRetenedor(const MAC& p_MAC, DatosObjetos& p_Objetos);
    // The properties of the object that the record carries: those whose counter is among its keys.
    std::set<std::string> PropiedadesLlevadas(const MAC& p_MAC, const std::string& p_strObjeto);
    std::set<std::string> LlevadasRetenedor(const MAC& p_MAC);
    // PERCEPTOR's own fields and what DarFormatoPerceptor took from those of REG_PERCEPTOR.
    std::set<std::string> LlevadasPerceptor(const MAC& p_MAC, const DatosObjetos& p_Objetos, bool p_booRepresentante);
    // When the instance's NIF has a person row already (another role's), the properties of the
    // person connection that the record does not carry take the row's values, so that the
    // store writes them back unchanged. False when that row is there but could not be read (the
    // read shows why): the record must not be stored over it.
    bool ConservarPersona(const std::string& p_strConexion, const std::string& p_strObjeto,
                          const std::set<std::string>& p_Llevadas, ValoresObjeto& p_Instancia);
    bool TestErrorSS(const std::string& p_strObjeto, const ValoresObjeto& p_Objeto);
    bool AjustarPerceptor(const std::string& p_strObjeto, ValoresObjeto& p_Objeto);
    void VaciarImportesResumen(ValoresObjeto& p_Declaracion);
    bool BooAcumularResumen(ValoresObjeto& p_Declaracion, const ResultadoConsulta& p_Filas);
    // Adds the list's errors under the group; false when the conversion failed.
    bool booAgregarErrores(clsArbolErrores& p_Arbol, const std::string& p_strClave, clsListaErrores& p_Lista);
    std::string strMensaje(const std::string& p_strGrupo, std::int32_t p_lngNumero);
    // After a step of a store failed (raising `p_lngError`, 0 for none): sets booAlmacenFallido
    // when the storage failed.
    void ComprobarAlmacen(long p_lngError = 0);

    ServiciosPresentacion s;
    bool booPreguntadoGastos = false;
    bool booMarcarGastos = false;
};
