#pragma once
// One group of the error tree: its caption, its place under a parent group, its error lines
// and the keys of its child groups.
#include <memory>
#include <string>

#include "platform/vb/Collection.h"

// One error line: the description, the field's name and the offending value, in this order.
using ErrorArbol = vb::Collection<std::string>;

class clsGrupoErrores;
// The groups of a tree in insertion order, keyed by their keys (case ignored).
using GruposErrores = vb::Collection<std::shared_ptr<clsGrupoErrores>>;

class clsGrupoErrores {
public:
    std::string strClave;       // trimmed, upper case
    std::string strClavePadre;  // trimmed, upper case; empty for a top-level group
    std::string strDescripcion;
    bool booDesplegado = false;
    std::string strTipoGrupo;               // "ERROR", "GRUPO", "INFORMATIVO" or any other text
    vb::Collection<std::string> colHijos;   // child keys, each under itself
    vb::Collection<ErrorArbol> colErrores;  // the lines, in the order added

    // Picture number by type: 1 error, 2 folder, 3 information, 0 none.
    short intImagen() const;
    // Appends a line of the three texts, each trimmed. Does not count against the tree's cap.
    void AgregarError(const std::string& p_strMensaje, const std::string& p_strCampo, const std::string& p_strValor);
    // Lines of this group and of every group below it, found in the tree's groups; a failure is
    // shown (title "lngNumeroErrores") and gives 0.
    long lngNumeroErrores(const GruposErrores& p_colErrores) const;
    // Unlinks a child key; one that is not a child is shown (title "Eliminar Hijo").
    void EliminarHijo(const std::string& p_strClave);

private:
    long contar(const GruposErrores& grupos) const;
    static void mostrarFallo(const std::string& titulo);
};
