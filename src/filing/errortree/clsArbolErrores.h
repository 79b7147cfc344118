#pragma once
// The error tree of a validation run: groups (each possibly under a parent group) holding
// error lines, at most lngNumeroMaximoErrores lines over all groups, shown in a modal window
// from which it can be printed. The filing manager and the import wizard each own one;
// their hosts fill it and show it.
#include <string>

#include "filing/errortree/clsGrupoErrores.h"

class clsGesMSG;

class clsArbolErrores {
public:
    clsArbolErrores();

    long lngNumErrores = 0;             // lines accepted so far
    long lngNumeroMaximoErrores = 500;  // cap on accepted lines; kept by Inicializar
    GruposErrores colErrores;           // every group in insertion order, by key
    bool booDemasiadosErrores = false;  // a line was refused at the cap

    void strModelo(const std::string& modelo) { strModelo_ = modelo; }  // form number of the printout
    const std::string& modelo() const { return strModelo_; }

    // Empties the tree; the cap and the form number stay.
    void Inicializar();
    // Adds a group keyed by `p_strClave` trimmed and upper-cased, under the group of
    // `p_strClavePadre` (top level when empty). Types: "ERROR", "GRUPO", "INFORMATIVO".
    void AgregarGrupo(const std::string& p_strTexto, const std::string& p_strClave, const std::string& p_strClavePadre,
                      bool p_booDesplegado, const std::string& p_strTipoGrupo);
    // Adds every entry (completed to three texts in place) until the tree refuses one.
    void AgregarColeccionErrores(const std::string& p_strClaveGrupo, vb::Collection<ErrorArbol>& p_colErrores);
    // True when the line was added or dropped at the cap; false for a group that does not exist.
    bool booAgregarError(const std::string& p_strClaveGrupo, const std::string& p_strDescripcion,
                         const std::string& p_strCampo, const std::string& p_strValor);
    // Shows the tree window modally (nothing without groups); with the flag, groups that hold
    // no line anywhere below them are removed first.
    void MostrarVentana(clsGesMSG& p_objGesMensajes, bool p_booEliminarNodosVacios);
    // Removes, pass after pass, every group without lines and without child groups.
    void EliminarNodosVacios(clsGesMSG& p_objGesMensajes);

private:
    std::string strModelo_;
};
