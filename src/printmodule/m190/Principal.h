#pragma once
// The start of the form-190 print module and the module procedures every part of it uses:
// copies of hand-over files, line appends, and the collection of serious errors.
#include <optional>
#include <string>

#include "platform/os/TempFiles.h"
#include "platform/vb/CodePage.h"
#include "printmodule/support/RegistroErrorMI.h"

namespace m190 {

class clsPresentacion;

namespace Principal {

// The whole start: marks list, catalogue, the run. The process exit status: 0 only when the
// error file was closed with entry 102.
int Iniciar(const std::string& p_strLineaComandos);

// True when the run has no display (the batch dialog service): no window can be answered.
bool booSinPantalla();

bool booRealizarCopia(const std::string& p_strOrigen, const std::string& p_strDestino);
// Every line of the source appended to the target, each ended by CR LF (a source with LF
// line ends is read alike).
bool booAgregarFichero(const std::string& p_strOrigen, const std::string& p_strDestino);
// The line in the file's code page (Windows-1252 unless said), ended by CR LF. The appends tell
// a failed write with the runtime's text and the file's folder ("Disco lleno: <folder>").
bool booAgregarRegistro(const std::string& p_strFichero, const std::string& p_strLinea,
                        vb::CodePage p_Pagina = vb::CodePage::Windows1252);
// Lines appended to one file as booAgregarRegistro writes them, with the file kept open from
// the first line to booCerrar (or the destruction), so that a file of many lines is not
// reopened and flushed for each. A write that fails is told once: the file is closed, and
// until booCerrar every line is dropped and answered false without a box.
class AnexoRegistros {
public:
    explicit AnexoRegistros(vb::CodePage p_Pagina = vb::CodePage::Windows1252) : pagina(p_Pagina) {}
    ~AnexoRegistros();
    bool booAgregar(const std::string& p_strFichero, const std::string& p_strLinea);
    // Writes out what is pending and closes the file; false when a line could not be written,
    // told unless it was told already.
    bool booCerrar();
    // Whether a write failed, told, since the file was begun.
    bool booFallido() const { return fallido; }
    // Closes the file without writing what is pending or telling anything: for a file whose
    // declaration failed with a failure told already.
    void Descartar();

private:
    vb::CodePage pagina;
    std::optional<os::FileWriter> destino;
    std::string pendiente;  // lines not yet written
    bool fallido = false;
};

// One serious error, numbered with the run's declaration count, its text the GRV message of
// the code in the run's language followed by ": " and the detail when there is one.
void ColeccionarErrorGrave(const clsPresentacion& p_Presentacion, const std::string& p_strCodigo,
                           const std::string& p_strReferencia, mi::ListaErroresMI& p_colErrores,
                           const std::string& p_strDetalle);

}  // namespace Principal
}  // namespace m190
