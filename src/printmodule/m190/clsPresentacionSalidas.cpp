// The printed outputs of clsPresentacion: the presenter summary page, the declaration pages
// with their barcode sheets, the diskette labels and the internet cover sheet.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "common/UTL_FIC.h"
#include "data/db/FuncConversionYColecciones.h"
#include "data/objects/clsgestorObjetos.h"
#include "outside/wrappers/clsPDF.h"
#include "outside/xml/clsGestor_XML.h"
#include "platform/print/Printer.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "printmodule/m190/FuncionesEspecialesObjetos.h"
#include "printmodule/m190/Principal.h"
#include "printmodule/m190/clsLstDescrip.h"
#include "printmodule/m190/clsPresentacion.h"
#include "printmodule/support/CopiasPrivadas.h"
#include "printmodule/support/FuncionesBasicas.h"
#include "printmodule/support/clsGestorParametros.h"
#include "printmodule/support/clsGestorProgreso.h"

namespace m190 {

namespace fe = FuncionesEspecialesObjetos;

namespace {

// Composes and prints the paper outputs of a Modelo 190 filing from the instances already loaded
// in clsPresentacion. booObtenerSalidas drives the run: it starts the print engine, builds one
// document for the administration and one for the taxpayer, closes each and only then sends it to
// the printer. The page methods fill print-only fields, gather the instances into a MAC and pass
// it with a page code to booImprimir. booImprimirHojaInternet stands apart and works on a document
// supplied by its caller. Failures are shown to the user and folded into a false result, so one
// bad declaration does not stop the next.
const std::string TituloAdministracion = "Modelo 190. Ejemplar Administración";
const std::string TituloInteresado = "Modelo 190. Ejemplar Interesado";

// Pads with zeros on the left up to ancho digits and never cuts: ceros(7, 2) gives "07", while
// ceros(123, 2) stays "123". Postal and province codes depend on it, because they are held as
// numbers and lose their leading zero.
std::string ceros(std::int64_t n, int ancho) {
    std::string texto = std::to_string(n);
    if (static_cast<int>(texto.size()) < ancho) texto.insert(0, static_cast<std::size_t>(ancho) - texto.size(), '0');
    return texto;
}

// Under the default rounding mode nearbyint sends ties to the even neighbour, so 12.5 becomes 12
// and 13.5 becomes 14. The progress increments below go through here.
std::int32_t redondeo(double valor) { return static_cast<std::int32_t>(std::nearbyint(valor)); }

// Reads TELVO_VERSION as three numbers joined by dots. Parts that sscanf cannot read keep their
// initial 0, so "2.5" yields 2, 5 and 0. The index must be 0, 1 or 2, as it is not checked.
int parteVersion(int indice) {
    int partes[3] = {0, 0, 0};
    std::sscanf(TELVO_VERSION, "%d.%d.%d", &partes[0], &partes[1], &partes[2]);
    return partes[indice];
}

// Builds the two-digit suffix of the PDF_BMP_ field names, 1 giving "01". Writer and reader of
// those fields both use it, so the names agree.
std::string dosCifras(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// These two prefixes begin the names made by nombreDocumento and also the patterns of
// patronesDocumentos. Change them here only, so that the patterns keep matching the names.
constexpr const char* FormularioCas = "Modelo 190";
constexpr const char* FormularioEus = "190 eredua";

// The name of a printed output's file: the form, the NIF it is for (the presenter's when the
// filing holds several declarations) and, when given, which copy it is.
std::string nombreDocumento(const clsPresentacion& p_Run, const std::string& p_strCas, const std::string& p_strEus) {
    std::string nif;
    // The NIF is optional in the name: if reading it throws, the exception is swallowed and the
    // name is built without it, so a naming problem cannot stop a print. With no declarations
    // loaded, neither branch runs and the NIF stays empty too.
    try {
        vb::Variant valor = std::string();
        if (p_Run.colDeclaraciones.size() > 1)
            p_Run.clsGestorObjetos->RecuperarValor("PRESENTADOR", "NIF_PRE_0", valor,
                                                   p_Run.objPresentador->colValores.item("PRESENTADOR"));
        else if (!p_Run.colDeclaraciones.empty())
            p_Run.clsGestorObjetos->RecuperarValor("RETENEDOR", "NIF_RET_1", valor,
                                                   p_Run.colDeclaraciones.front()->objDeclarante->colValores.item("RETENEDOR"));
        nif = vb::Trim(*valor.text());
    } catch (...) {
    }
    // IDIOMA "E", in either case and with surrounding blanks ignored, selects the Basque form name
    // and copy text; other values give the Spanish ones. Both copy texts are therefore passed in
    // by the caller and one is dropped here.
    const bool eus = vb::UCase(vb::Trim(p_Run.clsGestorParametros->strParametro("IDIOMA"))) == "E";
    std::string nombre = eus ? FormularioEus : FormularioCas;
    if (!nif.empty()) nombre += " " + nif;
    const std::string& ejemplar = eus ? p_strEus : p_strCas;
    if (!ejemplar.empty()) nombre += " - " + ejemplar;
    return nombre;
}

// The n-th of several copies for the taxpayer.
std::string copiaInteresado(std::int32_t n, std::int32_t copias, bool p_booEus) {
    // A single copy carries no number. With three copies the second is named "Ejemplar para el
    // interesado - copia 2", or "Interesdunarentzako alea - 2. kopia" in Basque, so the copies get
    // distinct document names.
    const std::string ejemplar = p_booEus ? "Interesdunarentzako alea" : "Ejemplar para el interesado";
    if (copias <= 1) return ejemplar;
    return ejemplar + (p_booEus ? " - " + std::to_string(n) + ". kopia" : " - copia " + std::to_string(n));
}

}  // namespace

// File patterns covering the names that nombreDocumento can produce in both languages, whatever
// NIF or copy text follows the prefix.
std::vector<std::string> patronesDocumentos() {
    return {std::string(FormularioCas) + "*.pdf", std::string(FormularioEus) + "*.pdf"};
}

// Creates the engine on first use and keeps it in the object, so later calls return at once and
// the administration and taxpayer documents come from the same instance. The tables and picture
// folder it works with are fixed at that first call.
bool clsPresentacion::booIniciarImpresion() {
    if (objProcesadorImpresion) return true;
    auto procesador = std::make_unique<ClsProcesadorImpresion>();
    const bool ok = procesador->booIniciar(*gdtbCatalogo, strIdioma(), "190",
                                           UTL_FIC::strComponerRuta(strCarpetaModulo, "_WMF"), "KQM19006",
                                           parteVersion(0), parteVersion(1), parteVersion(2), "MI_DEFIMP_DOCUMENTOS",
                                           "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS", "MI_DEFIMP_LISTAS",
                                           "MI_MENSAJES_PROIMP");
    objProcesadorImpresion = std::move(procesador);
    return ok;
}

void clsPresentacion::CopiarFicheroPDF(const std::string& p_strFichero) {
    mi::booCopiaPrivada(strCarpetaCopias, p_strFichero, "QVDPDF.txt");
}

// Common exit of the page methods. True means that ImprimirPagina came back without throwing; it
// adds the page to p_Documento, and sending to the printer is a separate step taken by the caller
// after the document is closed.
bool clsPresentacion::booImprimir(const MAC& p_Datos, const std::string& p_strPagina, const std::string& p_strTitulo,
                                  ClsProcesadorImpresion& p_Documento) {
    return ui::trappedBool("Imprimir", [&] {
        p_Documento.ImprimirPagina(p_Datos, p_strPagina, p_strTitulo, false, nullptr);
        return true;
    });
}

bool clsPresentacion::booImprimirPresentador(bool p_booAdministracion, ClsProcesadorImpresion& p_Documento,
                                             bool p_booInternet) {
    return ui::trappedBool("Imprimir Presentador", [&] {
        const clsgestorObjetos& o = *clsGestorObjetos;
        const std::string pagina = p_booInternet ? "19021" : "19011";
        // The summary page needs the DEC_190 marks but belongs to no declaration, so it fills an
        // instance of its own. Writing the marks into a declaration's DEC_190 would leave them
        // there for that declaration's page.
        DatosObjetos propia;
        fe::booAgregarObjeto(o, "DEC_190", propia);
        ValoresObjeto& dec = propia.item("DEC_190");
        ValoresObjeto& presentador = objPresentador->colValores.item("PRESENTADOR");
        o.AsignarValor("DEC_190", "COL_PRESENTADOR", std::string("X"), dec);
        o.AsignarValor("DEC_190", "COL_RETENEDOR", std::string(), dec);
        o.AsignarValor("DEC_190", "EJ_ADMON", std::string(p_booAdministracion ? "X" : ""), dec);
        o.AsignarValor("DEC_190", "EJ_INTERESADO", std::string(p_booAdministracion ? "" : "X"), dec);
        const std::string titulo = p_booAdministracion ? TituloAdministracion : TituloInteresado;
        vb::Variant provincia = std::int32_t{0}, firma = std::string(), cp = std::int32_t{0};
        o.RecuperarValor("PRESENTADOR", "PROVINCIA_COD", provincia, presentador);
        std::string descripcion;
        // The description is looked up by two-digit code, province 1 as "01". When the table has
        // no such code, the PROVINCIA already in the instance is left as it was.
        if (clsProvincias->booObtenerDescripcion(ceros(provincia.toLong(), 2), descripcion))
            o.AsignarValor("PRESENTADOR", "PROVINCIA", descripcion, presentador);
        o.RecuperarValor("PRESENTADOR", "IMP_FIRMA", firma, presentador);
        o.AsignarValor("DEC_190", "IMP_FIRMA", firma, dec);
        // These totals are written into the shared PRESENTADOR instance, not into a copy, and stay
        // there after the page is printed. They must be set before booObtenerMAC_IMP gathers that
        // instance.
        o.AsignarValor("PRESENTADOR", "IMP_TOT_PER_IMPORTE", curTotal_Percepciones(), presentador);
        o.AsignarValor("PRESENTADOR", "IMP_TOT_RET_ING_CUENTA", curTotal_Retenciones(), presentador);
        o.AsignarValor("DEC_190", "SELLO", strSelloDigital, dec);
        o.AsignarValor("DEC_190", "VERSION", mi::FuncionesBasicas::strVersionImpreso(*clsGestorParametros, "2006"), dec);
        o.RecuperarValor("PRESENTADOR", "CP", cp, presentador);
        // A postal code of 0 counts as absent and prints blank; otherwise it is padded to five
        // digits, 1005 becoming "01005".
        o.AsignarValor("DEC_190", "CP_IMP", cp.toLong() == 0 ? std::string() : ceros(cp.toLong(), 5), dec);
        MAC datos;
        // The Internet page takes its data from the XML manager, where index 0 with true asks for
        // the presenter. If no MAC comes back, datos stays empty and the page is still printed.
        if (p_booInternet) {
            if (auto mac = clsGestorXML->colObtenerMAC_RP(true, 0)) datos = *mac;
        } else {
            o.booObtenerMAC_IMP(presentador, "PRESENTADOR", datos, false, "C");
            o.booObtenerMAC_IMP(dec, "DEC_190", datos, false, "C");
        }
        return booImprimir(datos, pagina, titulo, p_Documento);
    });
}

// Turns the declaration's PDF417 source file into bitmaps and leaves their paths in PDF_BMP_01
// onwards of p_PDF190. The declaration's files are closed first, and a failure there ends the
// method before the source is copied or read. The caller owns the resulting bitmap files and has
// to delete them.
bool clsPresentacion::booCalcularBMP(clsDeclaracion& p_Declaracion, ValoresObjeto& p_PDF190) {
    return ui::trappedBool("Calcular BMP", [&] {
        wrappers::clsPDF barras;
        if (!p_Declaracion.booCerrarFicheros()) return false;
        CopiarFicheroPDF(p_Declaracion.strFicheroPDF);
        // The bitmaps have to outlive this local object: the barcode sheet is printed after the
        // method returns, and booImprimirDeclaraciones removes the files itself.
        barras.booBorrarBMPsCreados = false;
        // The limit of 8 matches the loop in booImprimirDeclaraciones that deletes PDF_BMP_01 to
        // PDF_BMP_08. Raising it here alone would leave the extra bitmaps on disk.
        barras.intNum_Maximo_Bloques(8);
        barras.intFormato(58);
        barras.strNF_Origen(p_Declaracion.strFicheroPDF);
        bool control = true;
        if (!barras.booGenerar(control)) return false;
        // Blocks count from 1, so three blocks fill PDF_BMP_01, PDF_BMP_02 and PDF_BMP_03. The
        // remaining fields are not touched.
        for (std::int16_t i = 1; i <= barras.intNum_Bloques(); ++i)
            clsGestorObjetos->AsignarValor("PDF190", "PDF_BMP_" + dosCifras(i), barras.strNF_Bloque(i), p_PDF190);
        return true;
    });
}

// Prints the declarations in collection order, each inside its own try: a failure is shown, sets
// the result to false and the loop goes on. Only the administration copy gets barcodes and the
// presenter's data. The marks and codes are written into the declaration's own instances, so the
// taxpayer run starts from what the administration run left and has to set its own copy marks
// again.
bool clsPresentacion::booImprimirDeclaraciones(bool p_booAdministracion, std::int32_t p_lngIncremento,
                                               ClsProcesadorImpresion& p_Documento, bool p_booInternet) {
    bool ok = true;
    const clsgestorObjetos& o = *clsGestorObjetos;
    std::int32_t posicion = 0;
    for (const auto& d : colDeclaraciones) {
        // Counted from 1 and advanced before the try, so a declaration that fails does not shift
        // the index by which later ones are fetched from the XML manager.
        ++posicion;
        try {
            MAC datos;
            DatosObjetos pdf;
            DatosObjetos& declarante = d->objDeclarante->colValores;
            ValoresObjeto& retenedor = declarante.item("RETENEDOR");
            ValoresObjeto& dec = declarante.item("DEC_190");
            const std::string titulo = p_booAdministracion ? TituloAdministracion : TituloInteresado;
            ActualizarVentanaProgreso(p_booAdministracion ? "401" : "402", p_lngIncremento, "846", d->strReferencia());
            fe::booAgregarObjeto(o, "PDF190", pdf);
            ValoresObjeto& pdf190 = pdf.item("PDF190");
            vb::Variant comp = std::string(), sust = std::string(), provincia = std::int32_t{0}, municipio = std::int32_t{0};
            o.RecuperarValor("RETENEDOR", "COMPLEMENTARIA", comp, retenedor);
            // The two marks exclude each other, so setting one clears the other. The substitute
            // test comes second and wins if both flags are present; with neither flag, both marks
            // keep their earlier value.
            if (vb::UCase(*comp.text()) == "C") {
                o.AsignarValor("DEC_190", "DEC_COMP", std::string("X"), dec);
                o.AsignarValor("DEC_190", "DEC_SUST", std::string(), dec);
            }
            o.RecuperarValor("RETENEDOR", "SUSTITUTIVA", sust, retenedor);
            if (vb::UCase(*sust.text()) == "S") {
                o.AsignarValor("DEC_190", "DEC_COMP", std::string(), dec);
                o.AsignarValor("DEC_190", "DEC_SUST", std::string("X"), dec);
            }
            o.AsignarValor("DEC_190", "SELLO", strSelloDigital, dec);
            o.RecuperarValor("RETENEDOR", "PROVINCIA_COD", provincia, retenedor);
            o.RecuperarValor("RETENEDOR", "MUNICIPIO_COD", municipio, retenedor);
            // The code joins two digits of province and three of municipality: 1 and 59 give
            // "01059". RETENEDOR stores it as the number 1059, while DEC_190 keeps the text with
            // its zero for printing. Province 0 means no address code, and both fields are left
            // alone.
            if (provincia.toLong() != 0) {
                const std::string cp = ceros(provincia.toLong(), 2) + ceros(municipio.toLong(), 3);
                o.AsignarValor("RETENEDOR", "CP", static_cast<std::int32_t>(std::stol(cp)), retenedor);
                o.AsignarValor("DEC_190", "CP_IMP", cp, dec);
            }
            o.AsignarValor("DEC_190", "EJ_ADMON", std::string(p_booAdministracion ? "X" : ""), dec);
            o.AsignarValor("DEC_190", "EJ_INTERESADO", std::string(p_booAdministracion ? "" : "X"), dec);
            // With several declarations each page is marked as part of a collective filing, on the
            // withholder's side; a lone declaration is marked individual instead.
            if (colDeclaraciones.size() > 1) {
                o.AsignarValor("DEC_190", "INDIVIDUAL", std::string(), dec);
                o.AsignarValor("DEC_190", "COL_RETENEDOR", std::string("X"), dec);
                o.AsignarValor("DEC_190", "COL_PRESENTADOR", std::string(), dec);
            } else {
                o.AsignarValor("DEC_190", "INDIVIDUAL", std::string("X"), dec);
                o.AsignarValor("DEC_190", "COL_RETENEDOR", std::string(), dec);
            }
            o.AsignarValor("DEC_190", "VERSION", mi::FuncionesBasicas::strVersionImpreso(*clsGestorParametros, "2006"), dec);
            // A declaration whose barcode cannot be made is printed without its barcode sheet.
            const bool barras = p_booAdministracion && booCalcularBMP(*d, pdf190);
            if (p_booInternet) {
                if (auto mac = clsGestorXML->colObtenerMAC_RP(false, posicion)) datos = *mac;
            } else {
                o.booObtenerMAC_IMP(retenedor, "RETENEDOR", datos, false, "C");
                o.booObtenerMAC_IMP(dec, "DEC_190", datos, false, "C");
            }
            // PDF190 and the presenter are added to whatever datos already holds, in Internet mode
            // as well, since the barcode sheet is printed from the same MAC as the declaration
            // page.
            if (p_booAdministracion) {
                o.booObtenerMAC_IMP(pdf190, "PDF190", datos, false, "C");
                o.booObtenerMAC_IMP(objPresentador->colValores.item("PRESENTADOR"), "PRESENTADOR", datos, false, "C");
            }
            if (!booImprimir(datos, p_booInternet ? "19021" : "19001", titulo, p_Documento)) ok = false;
            if (p_booAdministracion) {
                vb::Variant primero = std::string();
                o.RecuperarValor("PDF190", "PDF_BMP_01", primero, pdf190);
                // The first path tells whether bitmaps were recorded. The cleanup hangs on this
                // and not on barras, so recorded files are removed even if the sheet itself is not
                // printed.
                if (!primero.text()->empty()) {
                    if (barras && !booImprimir(datos, "19002", titulo, p_Documento)) ok = false;
                    for (int i = 1; i <= 8; ++i) {
                        vb::Variant ruta = std::string();
                        o.RecuperarValor("PDF190", "PDF_BMP_" + dosCifras(i), ruta, pdf190);
                        std::error_code error;
                        // The error_code overload keeps a file that cannot be deleted from
                        // throwing, which would otherwise mark a printed declaration as failed.
                        if (!ruta.text()->empty()) std::filesystem::remove(*ruta.text(), error);
                    }
                }
            }
        } catch (...) {
            ui::showFailure("Imprimir Declaración", ui::describeCurrentException());
            ok = false;
        }
    }
    return ok;
}

bool clsPresentacion::booImprimirEtiquetas(bool p_booExistePresentador, ClsProcesadorImpresion& p_Documento) {
    bool ok = true;
    try {
        const clsgestorObjetos& o = *clsGestorObjetos;
        DatosObjetos otros;
        fe::booAgregarObjeto(o, "OTROS", otros);
        ValoresObjeto& instancia = otros.item("OTROS");
        // The count starts at 1 and adds the perceptors, plus the withholders when there is a
        // presenter: 10 perceptors and 2 withholders give 13, while a single declaration with 10
        // perceptors gives 11.
        std::int64_t registros = 1;
        std::string pagina;
        if (p_booExistePresentador) {
            pagina = "19003";
            vb::Variant perceptores = std::int32_t{0}, retenedores = std::int32_t{0};
            const ValoresObjeto& p = objPresentador->colValores.item("PRESENTADOR");
            o.RecuperarValor("PRESENTADOR", "TOT_PERCEPTORES", perceptores, p);
            o.RecuperarValor("PRESENTADOR", "TOT_RETENEDORES", retenedores, p);
            registros += perceptores.toLong() + retenedores.toLong();
        } else {
            pagina = "19005";
            vb::Variant perceptores = std::int32_t{0};
            o.RecuperarValor("DEC_190", "TOT_PER", perceptores, colDeclaraciones.front()->objDeclarante->colValores.item("DEC_190"));
            registros += perceptores.toLong();
        }
        o.AsignarValor("OTROS", "TOTAL_REGISTROS", static_cast<std::int32_t>(registros), instancia);
        o.AsignarValor("OTROS", "SELLO", strSelloDigital, instancia);
        o.AsignarValor("OTROS", "DIR_ETIQUETA", fe::strCalcularDireccionEtiquetas(*this, p_booExistePresentador), instancia);
        const int n = intTotalDiscos_;
        // With three disks each step is 33. With none the increment is 0, which avoids the
        // division, the loop prints nothing and the result is still true.
        const std::int32_t incremento = n > 0 ? redondeo(100.0 / n) : 0;
        for (int i = 1; i <= n; ++i) {
            ActualizarVentanaProgreso("404", incremento, "846", "");
            MAC datos;
            // The same OTROS instance serves each label and only this field changes, to "1/3",
            // "2/3" and "3/3" for three disks. The MAC is new on each turn, so it must be gathered
            // after this assignment.
            o.AsignarValor("OTROS", "DISCO_DE_DISCOS", std::to_string(i) + "/" + std::to_string(n), instancia);
            if (p_booExistePresentador)
                o.booObtenerMAC_IMP(objPresentador->colValores.item("PRESENTADOR"), "PRESENTADOR", datos, false, "C");
            else
                o.booObtenerMAC_IMP(colDeclaraciones.front()->objDeclarante->colValores.item("RETENEDOR"), "RETENEDOR",
                                    datos, false, "C");
            o.booObtenerMAC_IMP(instancia, "OTROS", datos, false, "C");
            if (!booImprimir(datos, pagina, "Etiquetas Modelo 190", p_Documento)) ok = false;
        }
    } catch (...) {
        ui::showFailure("Imprimir Etiquetas", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

// Runs the whole paper output: parameters, administration copy, then taxpayer copies. The result
// in ok is shared by all the steps and is never set back to true, so a failure in the
// administration part also keeps the taxpayer copies from the printer.
bool clsPresentacion::booObtenerSalidas(bool p_booExistePresentador) {
    bool ok = true;
    // Runs a step, shows an exception to the user and lowers ok without leaving the method. Later
    // steps are still reached, so those that depend on earlier ones test ok themselves.
    auto paso = [&](const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            ui::showFailure("Obtener Salidas", ui::describeCurrentException());
            ok = false;
        }
    };
    std::int32_t copiasInt = 0, copiasAdm = 0;
    std::string impresora;
    bool soloUnDoc = false, administracionImpresa = false;
    const double n = static_cast<double>(colDeclaraciones.size());
    paso([&] {
        clsGestorProgreso->curProgreso(vb::Currency());
        ActualizarVentanaProgreso("400", 0, "", "");
        // A copy count that is empty or not numeric makes std::stol throw. The step then ends
        // there, ok turns false and the engine is not started.
        copiasInt = static_cast<std::int32_t>(std::stol(vb::Trim(clsGestorParametros->strParametro("COP_INT"))));
        copiasAdm = static_cast<std::int32_t>(std::stol(vb::Trim(clsGestorParametros->strParametro("COP_ADM"))));
        // The administration gets at most one copy, whatever the parameter asks for; 0 leaves its
        // document out.
        if (copiasAdm > 1) copiasAdm = 1;
        impresora = clsGestorParametros->strParametro("IMPRESORA");
        soloUnDoc = clsGestorParametros->strParametro("SOLO_UN_DOC") == "X";
        ActualizarVentanaProgreso("401", 0, "", "");
    });
    if (ok && !booIniciarImpresion()) ok = false;
    // Percentage added per printed item, counting the presenter page as one more: three
    // declarations with presenter and one copy give 100 / 4 = 25, and two copies give 12.5,
    // rounded to 12. Without items it returns 0 instead of dividing by zero.
    auto incremento = [&](std::int32_t copias) {
        const double partes = (p_booExistePresentador ? n + 1 : n) * copias;
        return partes > 0 ? redondeo(100.0 / partes) : 0;
    };
    if (ok && copiasAdm == 1) {
        paso([&] {
            auto documento = objProcesadorImpresion->objProcesadorImpresion_ModoFichero("A", strReferencia(), true);
            if (!documento) {
                ok = false;
                return;
            }
            const std::int32_t paso = incremento(copiasAdm);
            if (p_booExistePresentador) {
                ActualizarVentanaProgreso("401", paso, "846", strReferencia());
                if (!booImprimirPresentador(true, *documento, false)) ok = false;
            }
            if (ok && !booImprimirDeclaraciones(true, paso, *documento, false)) ok = false;
            clsGestorProgreso->curProgreso(vb::Currency());
            ActualizarVentanaProgreso("404", 0, "", "");
            if (ok && !booImprimirEtiquetas(p_booExistePresentador, *documento)) ok = false;
            // The document is closed even when a page failed, and only then is ok tested. An
            // incomplete document is thus finished but not sent to the printer.
            if (!documento->FinalizarDocumento()) ok = false;
            if (!ok) return;
            // The name is set just before printing because the printer object is shared and the
            // next document replaces it. With SOLO_UN_DOC both copies share one output, so the
            // name mentions no copy.
            print::printer().setDocumentName(soloUnDoc ? nombreDocumento(*this, "", "")
                                                       : nombreDocumento(*this, "Ejemplar para la Administración",
                                                                         "Administrazioarentzako alea"));
            if (!documento->booImprimir_DocFichero(documento->strFicheroDOC(), impresora, !soloUnDoc)) ok = false;
            administracionImpresa = true;
            // In single-document mode the job is ended here only if no taxpayer copies follow;
            // otherwise they are still to be printed and the taxpayer part ends it.
            if (copiasInt == 0 && soloUnDoc && !documento->FinImpresionDocFichero()) ok = false;
        });
    }
    paso([&] {
        clsGestorProgreso->curProgreso(vb::Currency());
        ActualizarVentanaProgreso("402", 0, "", "");
    });
    if (copiasInt > 0) {
        paso([&] {
            // The engine may not exist if reading the parameters failed, hence the null test; a
            // missing document then counts as a failure.
            auto documento = objProcesadorImpresion ? objProcesadorImpresion->objProcesadorImpresion_ModoFichero(
                                                          "I", strReferencia(), true)
                                                    : nullptr;
            if (!documento) {
                ok = false;
                return;
            }
            const std::int32_t paso = incremento(copiasInt);
            if (p_booExistePresentador) {
                ActualizarVentanaProgreso("402", paso, "846", strReferencia());
                if (!booImprimirPresentador(false, *documento, false)) ok = false;
            }
            if (ok && !booImprimirDeclaraciones(false, paso, *documento, false)) ok = false;
            if (!documento->FinalizarDocumento()) ok = false;
            // ok may already be false from the administration part. Either way the document has
            // been closed above and nothing is printed.
            if (!ok) return;
            if (administracionImpresa || copiasAdm == 0) {
                // The pages are composed once and the finished file is printed copiasInt times;
                // only the document name changes between turns. A copy that fails lowers ok but
                // does not stop the remaining ones.
                for (std::int32_t i = 0; i < copiasInt; ++i) {
                    print::printer().setDocumentName(
                        soloUnDoc ? nombreDocumento(*this, "", "")
                                  : nombreDocumento(*this, copiaInteresado(i + 1, copiasInt, false),
                                                    copiaInteresado(i + 1, copiasInt, true)));
                    if (!documento->booImprimir_DocFichero(documento->strFicheroDOC(), impresora, !soloUnDoc)) ok = false;
                }
            }
            if (soloUnDoc && !documento->FinImpresionDocFichero()) ok = false;
        });
    }
    return ok;
}

// Prints the Internet cover sheet in p_Hoja. The steps that fill the INTERNET instance are
// independent: if one fails the sheet is still composed and closed with what could be filled, but
// it is not sent to the printer because ok is false. If the user has cancelled, nothing is
// composed and ok is returned as it stands.
bool clsPresentacion::booImprimirHojaInternet(ClsProcesadorImpresion& p_Hoja) {
    bool ok = true;
    auto paso = [&](const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            ui::showFailure("Imprimir Hoja Internet", ui::describeCurrentException());
            ok = false;
        }
    };
    const clsgestorObjetos& o = *clsGestorObjetos;
    ValoresObjeto& internet = colInternet->item("INTERNET");
    std::string impresora;
    paso([&] {
        impresora = clsGestorParametros->strParametro("IMPRESORA");
        std::int32_t perceptores = 0;
        vb::Currency retenciones;
        // With several declarations the totals come from the presenter and the run's sum; a single
        // one supplies its own from DEC_190. The collection must not be empty, because the else
        // branch takes its first element.
        if (colDeclaraciones.size() > 1) {
            vb::Variant v = std::int32_t{0};
            o.RecuperarValor("PRESENTADOR", "TOT_PERCEPTORES", v, objPresentador->colValores.item("PRESENTADOR"));
            perceptores = v.toLong();
            retenciones = curTotal_Retenciones();
        } else {
            const ValoresObjeto& dec = colDeclaraciones.front()->objDeclarante->colValores.item("DEC_190");
            vb::Variant v = std::int32_t{0}, r = vb::Currency();
            o.RecuperarValor("DEC_190", "TOT_PER", v, dec);
            o.RecuperarValor("DEC_190", "IMP_TOT_RET_ING_CUENTA", r, dec);
            perceptores = v.toLong();
            retenciones = r.toCurrency();
        }
        const std::string texto = FuncConversionYColecciones::strCurrencyMEM_PAN(retenciones, false, 2, false) + " EUR";
        o.AsignarValor("INTERNET", "XML_TOTAL_DEC", static_cast<std::int32_t>(colDeclaraciones.size()), internet);
        o.AsignarValor("INTERNET", "XML_TOTAL_PERC", perceptores, internet);
        o.AsignarValor("INTERNET", "XML_TOTAL_RETEN_TEXT", texto, internet);
    });
    paso([&] {
        const std::string ruta = clsGestorParametros->strParametro("F_INTERNET");
        // The width declared for the field sets how far the path is shortened. The full path goes
        // to XML_FIC_NOM, so shortening loses nothing.
        const long largo = o.lngNumero("INTERNET", "XML_NOM_FIC_AJUSTADO");
        o.AsignarValor("INTERNET", "XML_FIC_NOM", ruta, internet);
        o.AsignarValor("INTERNET", "XML_NOM_FIC_AJUSTADO", UTL_FIC::strAcortarRuta(ruta, largo), internet);
        struct stat datos {};
        // Throwing leaves the step at once, so the date, size and version stay unset; paso shows
        // the message and the sheet will not reach the printer.
        if (::stat(vb::Trim(ruta).c_str(), &datos) != 0) throw std::runtime_error("No se encuentra el archivo: " + ruta);
        const std::time_t t = datos.st_mtime;
        std::tm fecha{};
        localtime_r(&t, &fecha);
        const char separador = vb::regional().dateSeparator;
        char texto[40];
        // tm_mon counts from 0 and tm_year from 1900, hence the additions: day 5, month 0, year
        // 124 with "/" as separator gives "05/01/2024". The date is the file's last modification
        // in local time.
        std::snprintf(texto, sizeof texto, "%02d%c%02d%c%04d", fecha.tm_mday, separador, fecha.tm_mon + 1, separador,
                      fecha.tm_year + 1900);
        o.AsignarValor("INTERNET", "XML_FIC_FECHA", std::string(texto), internet);
        // "###,###,##0": the size grouped by the regional thousands separator.
        const auto tamano = std::filesystem::file_size(vb::Trim(ruta));
        o.AsignarValor("INTERNET", "XML_FIC_TAM",
                       FuncConversionYColecciones::strPonerSeparadoresMiles(std::to_string(tamano)), internet);
        o.AsignarValor("INTERNET", "VERSION", mi::FuncionesBasicas::strVersionImpreso(*clsGestorParametros, "2006"),
                       internet);
    });
    MAC datos;
    paso([&] { o.booObtenerMAC_IMP(internet, "INTERNET", datos, false, "C"); });
    if (!clsGestorProgreso->booCancelado()) {
        paso([&] {
            if (!booImprimir(datos, "19006", "Modelo 190 - Hoja Internet", p_Hoja)) ok = false;
        });
        // Closing is a step of its own so that it runs even when composing the page threw.
        paso([&] {
            if (!p_Hoja.FinalizarDocumento()) ok = false;
        });
        if (ok) paso([&] {
                print::printer().setDocumentName(
                    nombreDocumento(*this, "Hoja de presentación por Internet", "Interneteko aurkezpen-orria"));
                if (!p_Hoja.booImprimir_DocFichero(p_Hoja.strFicheroDOC(), impresora, true)) ok = false;
            });
    }
    return ok;
}

}  // namespace m190
