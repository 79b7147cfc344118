#pragma once
// Changes one NIF in one table (optionally in one row only) and keeps the persons table in
// step: the registered (table, NIF column) pairs tell whether the new NIF is in use, the
// user is asked before a change to a NIF in use, and rows of other tables that refer to a
// changed NIF follow it. The whole change is one transaction.
#include <string>
#include <vector>

#include "platform/vb/Collection.h"
#include "platform/vb/Variant.h"

namespace db {
class Database;
}

class clsModNifPublica {
public:
    struct TablaNif {
        std::string TABLA;
        std::string CAMPO;
    };
    // A column of another table that holds a NIF of a registered table as a reference.
    struct TablaDependiente {
        std::string TABLA_PRINCIPAL;
        std::string TABLA;
        std::string CAMPO;
    };

    vb::Collection<TablaNif> colTablas;
    std::vector<TablaDependiente> colDependientes;
    std::string strTablaPersonas;
    std::string strCampoNifPersonas;
    std::string strCampoNombrePersonas;
    std::string strMSG_NifCoincidente;
    std::string strMSG_DeseaContinuar;
    // Title of the question asked when the new NIF is in use.
    std::string strTitulo = "Narvesko Foru Aldundia";

    // True when the NIF was changed. p_strMensaje: the duplicate message, a database
    // error's description or empty (declined, or the persons row could not be copied).
    // With p_strCampo, only the rows whose p_strCampo equals p_varValor change, and no
    // dependent table follows.
    bool booModificacionNif(const std::string& p_strTabla, const std::string& p_strCampoNif,
                            const std::string& p_strMensajeDup, const std::string& p_strNifAnterior,
                            const std::string& p_strNifNuevo, db::Database& p_Dtb, std::string& p_strMensaje,
                            bool p_booTMP1, bool p_booTMP2, bool p_booTMP3, const std::string& p_strCampo,
                            const vb::Variant& p_varValor, bool& p_booExistente);
    // Copies the persons row of p_strNif under p_strNifNuevo.
    bool booDuplicarRegistro(db::Database& p_Dtb, const std::string& p_strNif, const std::string& p_strNifNuevo);
    bool booAgregarTabla(const std::string& p_strTabla, const std::string& p_strCampoNif);
    // Rows of p_strTabla whose p_strCampo holds a NIF of p_strTablaPrincipal follow its change.
    bool booAgregarTablaDependiente(const std::string& p_strTablaPrincipal, const std::string& p_strTabla,
                                    const std::string& p_strCampo);

private:
    // True when some registered table holds the NIF; raises when a look-up fails.
    bool booNifEnUso(db::Database& p_Dtb, const std::string& p_strNif) const;
    void ModificarDependientes(db::Database& p_Dtb, const std::string& p_strTabla, const std::string& p_strNifAnterior,
                               const std::string& p_strNifNuevo) const;
};
