#pragma once
// The main program's import callback as the import wizard calls it: the wizard's records
// (values keyed "K_" + field counter, under their entity's name) handed to clsImportador as
// its texts, what the check adds to them given back to the wizard's own values, and the
// wizard's error tree and question lent to the check. The records one import stores stand or
// fall together: the store opens with the import and is confirmed by Terminar.
#include <memory>
#include <string>
#include <vector>

#include "main/filing/clsImportador.h"
#include "tools/import/InterfazImportacion.h"

class AdaptadorImportacion : public InterfazImportacion {
public:
    explicit AdaptadorImportacion(std::shared_ptr<clsImportador> p_Importador)
        : importador_(std::move(p_Importador)) {}
    ~AdaptadorImportacion() override;

    void CargarFormato(std::string& p_strFicheroFormato) override;
    bool booIdentificarRegistrosEspeciales(std::string& p_strReg, std::string& p_strFormato, bool p_booFtopersonalizado,
                                           std::string& p_strFicheroFormato) override;
    bool booValidar(DatosImportacion& p_Datos, const std::string& p_strObjeto,
                    clsVorEduortacion& p_objGestorImportacion, std::string& p_strClave, std::string& p_strClavePadre,
                    bool& p_booRechazar, bool& p_booExiste, formats::Valores& p_colModificaciones) override;
    void AntesDeImportar(clsVorEduortacion& p_Objeto) override;
    bool booImportar(DatosImportacion& p_Datos, const std::string& p_strObjeto, DatosImportacion& p_colDatosSiguiente,
                     std::string& p_strEntidadSiguiente, bool& p_boolSiguienteTratado, bool& p_booReemplazar,
                     bool p_booImportable, std::vector<std::string>& p_colErrores) override;
    bool booConfirmarImportacion() override { return booTerminar(true); }

    // Confirms what the imports stored since the last call (or undoes it); true when nothing
    // was open.
    bool booTerminar(bool p_booConfirmar);

private:
    std::shared_ptr<clsImportador> importador_;
    bool abierta_ = false;
};
