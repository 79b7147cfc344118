#pragma once
// The engine's only way to the printer device (the process's current printer): printer
// selection, orientation, backgrounds, pictures, values in the value font, page breaks and
// the end of the job. Positions are twips from the top-left corner of the printable page.
#include <QImage>
#include <string>

class ClsProcesadorImpresion;

namespace B_PRINTER {

// Paints a page background at (0, 0) in its own size. A background that is missing is
// reported and gives false: the caller fails its print job.
bool Impresora_ImprimirPreimpreso(const std::string& p_strRuta);
void Impresora_ImprimirImagen(const std::string& p_strRuta, long p_lngX, long p_lngY);
void Impresora_ImprimirPictureConTransparencia(const QImage& p_picture, long p_lngX, long p_lngY);
// One value in the processor's value font; its text line ends 171 twips below y.
void Impresora_ImprimirValor(const ClsProcesadorImpresion& p_objPi, long p_lngX, long p_lngY,
                             const std::string& p_strTipo, const std::string& p_strValor);
void Impresora_NuevaPagina();
// False when the document could not be ended (told in the routine's box): nothing was printed or
// placed.
bool Impresora_FinDocumento();
void Impresora_RestablecerPropiedades();
bool booImpresora_Seleccionar(const std::string& p_strImpresora);
bool booImpresora_Inicializar(const std::string& p_strImpresora, long p_lngOrientacion);
void EstablecerOrientacion(long p_lngOrientacion);

}  // namespace B_PRINTER
