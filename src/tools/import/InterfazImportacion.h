#pragma once
// The host's import callback: judges and stores the records that the import wizard reads.
// The main program implements it and hands it to the import manager.
#include <string>
#include <vector>

#include "tools/import/clsDatoImp.h"

class clsVorEduortacion;

class InterfazImportacion {
public:
    virtual ~InterfazImportacion() = default;

    // Set False when an analysis starts; True rejects every later line at once.
    bool booRechazarTodo = false;
    // Set False when an import starts; True, set by booImportar when the storage refuses every
    // later write (its box told why), ends the import there: no later record is handed over.
    bool booImportacionDetenida = false;

    // Once, before each analysis, with the chosen format's table.
    virtual void CargarFormato(std::string& p_strFicheroFormato) = 0;
    // For each line: may change the line and name its format; False leaves the format unnamed.
    virtual bool booIdentificarRegistrosEspeciales(std::string& p_strReg, std::string& p_strFormato,
                                                   bool p_booFtopersonalizado, std::string& p_strFicheroFormato) = 0;
    // For each record of an entity, with its ancestors' data: True when correct; sets
    // p_booRechazar to refuse it and p_booExiste when what it describes is already stored.
    virtual bool booValidar(DatosImportacion& p_Datos, const std::string& p_strObjeto,
                            clsVorEduortacion& p_objGestorImportacion, std::string& p_strClave,
                            std::string& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                            formats::Valores& p_colModificaciones) = 0;
    // Once, before the import.
    virtual void AntesDeImportar(clsVorEduortacion& p_Objeto) = 0;
    // For each stored record: stores it, adding to or replacing what the data hold; texts about
    // records not stored go to p_colErrores. p_boolSiguienteTratado True: the next record
    // was stored with this one.
    virtual bool booImportar(DatosImportacion& p_Datos, const std::string& p_strObjeto,
                             DatosImportacion& p_colDatosSiguiente, std::string& p_strEntidadSiguiente,
                             bool& p_boolSiguienteTratado, bool& p_booReemplazar, bool p_booImportable,
                             std::vector<std::string>& p_colErrores) = 0;
    // Once, after the import: keeps what it stored. False when that cannot be kept, and then
    // nothing of the import is.
    virtual bool booConfirmarImportacion() = 0;
};
