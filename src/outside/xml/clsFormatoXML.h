#pragma once
// The element catalogue of the internet declaration file: sections of elements loaded from
// a catalogue table, and the element lines of one section generated from a MAC of values.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/objects/TiposObjeto.h"
#include "outside/xml/clsCampo_XML.h"
#include "platform/vb/Collection.h"

namespace db {
class Database;
}

namespace xml {

// Row lists of the table elements, keyed by table name; each row is a MAC.
using TablasXML = vb::Collection<vb::Collection<MAC>>;
using SeccionXML = std::vector<clsCampo_XML>;

// An open file of the declaration, written line by line in the ANSI code page. It keeps its
// path, so that a failed write names the folder to free.
class FicheroXML : public std::ofstream {
public:
    void open(const std::filesystem::path& p_Ruta, std::ios::openmode p_Modo) {
        ruta_ = p_Ruta;
        std::ofstream::open(p_Ruta, p_Modo);
    }
    // Raises the runtime's error for the call that failed last, followed by the file's folder.
    [[noreturn]] void Fallo() const;

private:
    std::filesystem::path ruta_;
};

class clsFormatoXML {
public:
    bool booDesarrollo = false;  // no "Elemento no tratado:" message

    bool booCargarFormato(db::Database& p_Dtb, const std::string& p_strTabla);
    const vb::Collection<SeccionXML>& Secciones() const { return colSecciones; }

    // The section between its tags, written to the open file; a section named RP... is
    // written under the tag RP.
    void EscribirSeccion(const std::string& p_strSeccion, FicheroXML& p_Fichero, const MAC* p_Datos,
                         const TablasXML* p_Tablas, bool p_booFormaSimple, const std::string& p_strDigest) const;
    bool GenerarSeccion(const std::string& p_strSeccion, const MAC* p_Datos, const TablasXML* p_Tablas,
                        std::vector<std::string>& p_Lineas, bool p_booFormaSimple, const std::string& p_strDigest) const;

    // The text under "K_" + counter; false, with an empty value, when there is none.
    static bool booValorMAC(const MAC* p_MAC, std::int32_t p_lngContador, std::string& p_strValor);

private:
    vb::Collection<SeccionXML> colSecciones;
};

// Writes the text, followed by CR LF when asked, in the ANSI code page.
void EscribirLinea(FicheroXML& p_Fichero, const std::string& p_strTexto, bool p_booSalto = true);

}  // namespace xml
