#pragma once
// Several files, each with a name and a description, packed into one container file: a
// sequence of entries, each a header line ("000000019 {size},{name},{description}" CR LF)
// followed by the file's bytes. The index is rebuilt from the headers on every open.
#include <cstdint>
#include <string>

#include "formats/Valores.h"

namespace formats {

class clsFicheroMultiple {
public:
    // Creates the container empty (an existing one is emptied) and opens it.
    bool booCrear(const std::string& p_strFichero);
    // Opens the container and loads its index; on failure the path is cleared.
    bool booAbrir(const std::string& p_strFichero);
    void Cerrar();
    // Appends the file to the open container. A failed add leaves the container as it was.
    bool booAgregarFichero(const std::string& p_strFichero, const std::string& p_strDescripcion);
    // Writes entry `p_lngNumero` (0: every entry) into the folder (empty: the container's
    // folder, handed back). Only the last name component of an entry's name is used, and
    // each file is written aside and then renamed into place.
    bool booExtraerFichero(std::int32_t& p_lngNumero, std::string& p_strCarpeta, std::string& p_strNuevoNombre);

    const std::string& strNombre() const { return strNombre_; }
    std::int32_t lngItemNumero() const { return colFicheros_.count(); }
    std::string strItemNombre(std::int32_t n) const;
    std::string strItemDescripcion(std::int32_t n) const;
    std::int32_t lngItemTamaño(std::int32_t n) const;
    std::int32_t lngItemPosicion(std::int32_t n) const;

private:
    bool booCargarIndice();
    const Valores* entrada(std::int32_t n) const;

    std::string strNombre_;
    Valores colFicheros_;  // entries keyed NOMBRE, DESCRIPCION, TAMAÑO, POSICION
};

}  // namespace formats
