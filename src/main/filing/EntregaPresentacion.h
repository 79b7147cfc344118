#pragma once
// The hand-over between a filing run and a print module: the files they share, the
// command line, the reading of the module's error file, the filing marks and the kept
// copies of the files in the program folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/UTL_BAS.h"
#include "main/model/ServiciosModelo.h"

namespace db {
class Database;
}

namespace entrega {

// Hand-over files created empty in the user's temporary folder (owner only), prefix "QVD".
// The destructor removes whichever of them is still there.
class FicherosEntrega {
public:
    // The names are empty until Crear.
    explicit FicherosEntrega(int p_intNumero);
    ~FicherosEntrega();
    FicherosEntrega(const FicherosEntrega&) = delete;
    FicherosEntrega& operator=(const FicherosEntrega&) = delete;

    // Creates the files in order. A file that cannot be made raises the runtime's error naming
    // the folder (61 on a full disk), and the later ones stay without a name.
    void Crear();
    bool booCreados() const { return creados_; }
    const std::string& operator[](std::size_t i) const { return rutas_.at(i); }
    // Copies each file to its name in the folder (in order), then deletes the temporary files.
    void Conservar(const std::string& p_strCarpeta, const std::vector<std::string>& p_Nombres);

private:
    std::vector<std::string> rutas_;
    bool creados_ = false;
};

// The default internet file: "<program folder>/Internet" and the filing manager's naming
// rule. Empty when the period code or the arguments are refused; none when no name could be
// made (shown, titled "Nombre de Fichero Internet"). The NIF comes back trimmed.
std::optional<std::string> strObtenerNombreFicheroInternet(std::int32_t p_lngEjercicio, const std::string& p_strPeriodo,
                                            std::int32_t p_lngNumDeclaraciones, const std::string& p_strModelo,
                                            std::string& p_strNif, const std::string& p_strCarpetaPrograma);

// How a print module's run ended, read from its exit status and its error file.
enum class Resultado { Correcto, Grave };
// Correcto only for exit status 0 and an error file whose every non-blank line is of a
// format of MI_FORMATO_LOG and none of type "GRV" or "GRAVE". A missing or unreadable file, a
// format table that does not load or a line no format identifies is serious too.
Resultado ResultadoModulo(db::Database& p_Catalogo, const std::string& p_strFicheroErrores, int p_intEstado);
// True when the error file holds a serious error (or cannot be read as an error file).
bool booHayErrorGrave(db::Database& p_Catalogo, const std::string& p_strFicheroErrores);

// Marks the declarant of the row (NIF, EJERCICIO) as filed now with the filing type.
bool booActualizarTabla(const ServiciosModelo& s, const FilaConsulta& p_Fila, const std::string& p_strTipo);

// Copies the temporary file over the kept one and deletes the temporary file; silent.
void ConservarFichero(const std::string& p_strTemporal, const std::string& p_strConservado);

}  // namespace entrega
