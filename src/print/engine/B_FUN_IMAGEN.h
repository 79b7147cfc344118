#pragma once
// The print-record file (FicheroDOC): property records, the line codec, writing, the page
// index and page readers, appending one file to another; drawing a stored page on a picture
// surface; and the diagnostic log of the packed document files.
//
// A line is the record type, ":", then for each property " NAME='value'". The file is text
// in Windows-1252, lines ended by CR LF. Apostrophes, double quotes, CR and LF of a value
// are written as blanks so that every value stays one pair of one line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/PageImage.h"
#include "platform/vb/Collection.h"
#include "print/engine/ValueDrawing.h"

namespace print {
class PageCanvas;
}

namespace B_FUN_IMAGEN {

// One property of a record.
struct Propiedad {
    std::string PROPIEDAD;
    std::string DESCRIPCION_PROPIEDAD;
    std::string VALOR;
};
// A record: its properties in line order, keyed by the name trimmed and upper-cased.
using RegistroPropiedades = vb::Collection<Propiedad>;

// A stored page: its values (CAM records) and its properties (the PAG record).
struct Pagina {
    std::vector<RegistroPropiedades> CAMPOS;
    std::optional<RegistroPropiedades> PROPIEDADES;
};
// The PAG records of the printable pages of a file, each with its "SEEK" entry.
using IndicePaginas = std::vector<RegistroPropiedades>;

// A print-record file being written. Its lines are gathered and the file is written aside
// and renamed when it is closed, so a broken run never leaves half a file.
class FicheroDOC {
public:
    bool abierto() const { return abierto_; }
    const std::string& ruta() const { return ruta_; }
    void abrir(const std::string& ruta);
    // Raises when a character has no place in the file's code page.
    void escribirLinea(std::string_view linea);
    // Writes the file; raises when it cannot be written, the runtime's text followed by the
    // file's folder ("Disco lleno: <folder>").
    void cerrar();

private:
    std::string ruta_;
    std::string bytes_;
    bool abierto_ = false;
};

// A print-record file opened for reading, with byte positions from 1 as the readers note them.
class LectorFicheroDOC {
public:
    // Raises 53 when the file does not exist.
    explicit LectorFicheroDOC(const std::string& ruta);
    bool fin() const { return pos_ >= bytes_.size(); }
    std::size_t posicion() const { return pos_ + 1; }
    void mover(std::size_t posicion) { pos_ = posicion > 0 ? posicion - 1 : 0; }
    std::string leerLinea();

private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

// Property records.
void AgregarPropiedad(RegistroPropiedades& registro, const std::string& nombre, const std::string& descripcion,
                      const std::string& valor);
RegistroPropiedades colPropiedadesDOC();
RegistroPropiedades colPropiedadesPAG();
RegistroPropiedades colPropiedadesCAM();
Pagina colNuevaPagina();
std::string strPropiedadObjeto(const RegistroPropiedades& registro, const std::string& nombre);
void strPropiedadObjeto(RegistroPropiedades& registro, const std::string& nombre, const std::string& valor);
std::string strPropiedadPagina(const Pagina& pagina, const std::string& nombre);
void strPropiedadPagina(Pagina& pagina, const std::string& nombre, const std::string& valor);
void AgregarCampo(Pagina& pagina, long x, long y, const std::string& valor, const std::string& tipo);

// Line codec. With `lineas` given the line is appended to it, otherwise written to `fichero`.
bool booGenerarRegistro(FicheroDOC* fichero, const std::string& tipo, const RegistroPropiedades& registro,
                        std::vector<std::string>* lineas = nullptr);
std::string strLineaRegistro(const std::string& tipo, const RegistroPropiedades& registro);
bool booDescomponerRegistroImpresion(const std::string& linea, std::string& tipo, std::string& resto);
std::optional<RegistroPropiedades> colObtenerValoresRegistro(const std::string& resto);

// Files.
bool booIniciarFicheroDOC(FicheroDOC& fichero, const std::string& ruta, const RegistroPropiedades& cabecera);
bool booAgregarPagina(FicheroDOC& fichero, Pagina& pagina);
std::optional<IndicePaginas> colCargarIndicePaginas(const std::string& ruta,
                                                    std::optional<RegistroPropiedades>& cabecera);
std::optional<Pagina> colCargarPagina_PorIndice(const std::string& ruta, const RegistroPropiedades& entrada);
std::optional<Pagina> colCargarPagina(LectorFicheroDOC& fichero);
bool booAgregarFicImpresion(const std::string& origen, const std::string& destino);

// A catalogue value that stands for no value: it holds "NULL:" once trimmed and upper-cased.
bool booValorNulo(std::string_view texto);

// Picture surface. `superficie` is the page being drawn (its units are twips).
void EscribirValorEnPicBox(print::PageCanvas& superficie, long x, long y, const std::string& texto,
                           const std::string& tipo, print_engine::HashSign almohadilla);
// Draws the stored page into `superficie` (a new image of its background's size). On failure
// the image is left as it was.
bool booCargarImpresoEnPictureBox(print::PageImage& superficie, const std::optional<RegistroPropiedades>& cabecera,
                                  const std::string& imagen, const Pagina* pagina, const std::string& biblioteca,
                                  const std::string& alternativa, bool soloBiblioteca,
                                  print_engine::HashSign almohadilla);
bool booEstablecerPreimpreso(const std::optional<RegistroPropiedades>& cabecera, const Pagina& pagina,
                             const std::string& biblioteca, const std::string& alternativa, std::string& ruta,
                             bool& noEncontrado, bool soloBiblioteca);
bool booObtenerPreimpreso(const std::optional<RegistroPropiedades>& cabecera, const Pagina& pagina,
                          const std::string& biblioteca, std::string& ruta, bool soloBiblioteca);
std::string strSubRutaFicheroImagen(const std::optional<RegistroPropiedades>& cabecera, const Pagina& pagina);
void CargarCamposPic(print::PageCanvas& superficie, const std::optional<RegistroPropiedades>& cabecera,
                     const Pagina& pagina, bool noEncontrado, print_engine::HashSign almohadilla);

// The print library's own version: "major.minor.revision"; a development build has a revision above 0.
std::string strVersionLibreria();
bool booVersionDesarrollo();

// Diagnostic log of the packed document files; lines are kept only while the switch is on.
using Log = std::optional<std::vector<std::string>>;
extern bool booLogActivoGlobal;
void AgregarLineaLog(const std::string& texto, const std::string& tipo, const std::string& procedimiento, Log& log);
void AgregarLogError(const std::string& texto, const std::string& procedimiento, Log& log, bool ejecucion);
void AgregarLogInfo(const std::string& texto, const std::string& procedimiento, Log& log);
void AgregarErroresLog(const std::string& procedimiento, const std::vector<std::string>& errores, Log& log);
// Writes `nombre`.LOG in `carpeta` (the print library's folder when empty), coded in Base64
// with the private alphabet.
void GuardarLog(const Log& log, const std::string& nombre, const std::string& carpeta = {});

}  // namespace B_FUN_IMAGEN
