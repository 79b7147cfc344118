/*
 * Writes and reads the container of a document: text header lines first, then the content as raw
 * bytes, with an MD5 seal added last. The fields of the header lines come from a database table,
 * so booCargarFormato has to succeed before a file is generated or loaded. Loading checks the
 * seal, reads the DEF line and branches on it. Format 1 holds page images and print records, which
 * are cut out by the lengths in the header; format 2 holds XML data, from which the records are
 * generated with definition files fetched by FTP. The results stay in the object's members, and
 * the extracted images on disk belong to it.
 */
#include "print/packed/clsFicIMP.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/UTL_BAS.h"
#include "common/UTL_FIC.h"
#include "outside/wrappers/clsQvdMD5.h"
#include "platform/os/Paths.h"
#include "platform/ui/Trap.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "print/packed/B_DOCQVD.h"
#include "print/packed/clsConversorFormatos.h"
#include "print/packed/clsFTP.h"
#include "print/packed/clsGesDocQVD.h"

using B_FUN_IMAGEN::AgregarLogError;
using B_FUN_IMAGEN::AgregarLogInfo;

namespace {

std::string clave(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }

// Blank text, text without leading digits and negative numbers all give 0, so lengths and counts
// taken from a header are never below zero: "12AB" gives 12 and "-5" gives 0.
std::int64_t numero(const std::string& texto) {
    const std::string t = vb::Trim(texto);
    if (t.empty()) return 0;
    char* fin = nullptr;
    const long long n = std::strtoll(t.c_str(), &fin, 10);
    return n < 0 ? 0 : n;
}

// Any failure to get the size is raised as FileNotFound, so callers need not test for a special
// value.
std::int64_t longitudFichero(const std::string& ruta) {
    std::error_code e;
    const auto n = std::filesystem::file_size(os::nativePath(vb::Trim(ruta)), e);
    if (e) vb::raise(vb::err::FileNotFound);
    return static_cast<std::int64_t>(n);
}

// A value that is not there reads as empty text, which numero then turns into 0.
std::string valor(const UTL_FOR_FIC::Valores& valores, const char* nombre) {
    const std::string* v = valores.find(nombre);
    return v ? *v : std::string();
}

// A header line as the log shows it: a variable line of the password loses its value.
std::string lineaParaLog(const std::string& linea) {
    // Position 4 is the first character after "VR:". Case and spaces around the name do not
    // matter: "VR:password =abc" is logged as "VR:password =". Other lines come back unchanged.
    const std::string variable = vb::Mid(linea, 4);
    const std::size_t igual = variable.find('=');
    if (vb::UCase(vb::Left(linea, 3)) != "VR:" || igual == std::string::npos ||
        clave(variable.substr(0, igual)) != "PASSWORD")
        return linea;
    return vb::Left(linea, 3) + variable.substr(0, igual + 1);
}

}  // namespace

// The container opened for reading its header lines, with the byte position (from 1) of
// what follows the last line read.
class clsFicIMP::Lector {
public:
    // The size is taken once, on opening, so tamano() still answers after cerrar(), which the
    // loading of both formats relies on.
    explicit Lector(const std::string& ruta) : entrada_(os::nativePath(ruta), std::ios::binary) {
        if (!entrada_) vb::raise(vb::err::FileNotFound);
        tamano_ = longitudFichero(ruta);
    }
    bool fin() { return entrada_.peek() == std::char_traits<char>::eof(); }
    std::string leerLinea() {
        std::string linea;
        // The stream is binary, so the carriage return has to be removed by hand, and in return
        // positions are true byte counts.
        std::getline(entrada_, linea, '\n');
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        return vb::decode(linea, vb::CodePage::Windows1252);
    }
    // Counts from 1: after 200 bytes of header lines it gives 201. The end of the file is tested
    // first because tellg fails there; a file of 500 bytes read to its end gives 501.
    std::int64_t posicion() {
        if (fin()) return tamano_ + 1;
        return static_cast<std::int64_t>(entrada_.tellg()) + 1;
    }
    std::int64_t tamano() const { return tamano_; }
    void cerrar() { entrada_.close(); }

private:
    std::ifstream entrada_;
    std::int64_t tamano_ = 0;
};

// The extracted images live only as long as this object, so whoever needs them longer has to copy
// them.
clsFicIMP::~clsFicIMP() { BorrarPreimpresos(); }

// Deletes the image files from disk and empties the list itself, so another holder of the shared
// pointer sees no entries afterwards. An entry without ARCHIVO, whose image was not extracted yet,
// is simply dropped.
void clsFicIMP::BorrarPreimpresos() {
    if (!colArchivosWMF) return;
    while (!colArchivosWMF->empty()) {
        if (const std::string* archivo = colArchivosWMF->item(1).find("ARCHIVO")) UTL_FIC::booBorrarFichero(*archivo);
        colArchivosWMF->remove(1);
    }
}

// Turns flat table rows into records with fields. On failure formato_ may be left empty or partly
// filled, so the caller has to stop at a false result.
bool clsFicIMP::booCargarFormato(db::Database* p_Dtb, Log& p_colInforme, const std::string& p_strTabla) {
    if (!p_colInforme) p_colInforme.emplace();
    formato_ = UTL_FOR_FIC::colNuevoFormato("QVD");
    try {
        if (!p_Dtb) return false;
        // The grouping below depends on this order: a new record starts whenever REGISTRO changes,
        // so rows CF1, CF1, DEF give two records. Unsorted rows would start the same record twice.
        const auto filas =
            UTL_BAS::colConsultaDAO(*p_Dtb, "SELECT * FROM [" + p_strTabla + "] ORDER BY REGISTRO,ORDEN", 0);
        if (!filas) return false;
        std::string actual;
        UTL_FOR_FIC::RegistroPtr registro;
        for (long i = 1; i <= filas->count(); ++i) {
            const FilaConsulta& fila = filas->item(i);
            const std::string nombre = fila.item("REGISTRO");
            if (!registro || nombre != actual) {
                actual = nombre;
                if (vb::Trim(nombre).empty()) return false;
                registro = UTL_FOR_FIC::colNuevoRegistro(nombre);
                if (!registro || !UTL_FOR_FIC::booAgregarRegistro(formato_, registro)) return false;
            }
            const double longitud = vb::Val(fila.item("LONGITUD"));
            UTL_FOR_FIC::colNuevoCampo(fila.item("CAMPO"), fila.item("TIPO"),
                                       static_cast<std::int32_t>(std::llround(longitud)), fila.item("VAL_DEFECTO"),
                                       clave(fila.item("DEFINE_REG")) == "S", registro.get());
        }
        // Runs once the last row is in, when each record has all its fields.
        UTL_FOR_FIC::ObtenerValoresCalculados(formato_);
        return true;
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), "booCargarFormato", p_colInforme, false);
        return false;
    }
}

// Puts the container together in the order the reader expects: DEF, CF1, the CAW lines, the VR:
// lines, the images, the print records and the seal. An empty p_strFichero receives a temporary
// name. After a failure a partly written file may remain, and removing it is up to the caller, as
// booGuardar does.
bool clsFicIMP::booGenerarFichero(const std::string& p_strRIM, std::int32_t p_lngNumRIM, const PreimpresosWMF& p_colWMF,
                                  const VariablesInternet* p_colVariablesInternet, std::string& p_strFichero,
                                  Log& p_colInforme) {
    const char* proc = "booGenerarFichero";
    Log& log = p_colInforme;
    try {
        AgregarLogInfo("Generación de fichero", proc, log);
        if (!UTL_FIC::booExisteFichero(p_strRIM)) {
            AgregarLogError("No se encuentra el archivo RIM '" + p_strRIM + "'.", proc, log, false);
            return false;
        }
        const std::int64_t longitudRIM = longitudFichero(p_strRIM);
        AgregarLogInfo("Tamaño fichero RIM: " + std::to_string(longitudRIM), proc, log);
        if (p_strFichero.empty()) {
            p_strFichero = UTL_FIC::strNombreFicheroTemporal("QVD");
            AgregarLogInfo("Fichero resultado temporal: " + p_strFichero, proc, log);
        } else {
            // A file already at the given path is deleted before the new one has been built, so a
            // later failure does not bring it back.
            UTL_FIC::booBorrarFichero(p_strFichero);
        }
        // A password never goes into a file.
        std::vector<const VariableInternet*> variablesEscritas;
        if (p_colVariablesInternet)
            for (long i = 1; i <= p_colVariablesInternet->count(); ++i)
                if (clave(p_colVariablesInternet->item(i).NOMBRE) != "PASSWORD")
                    variablesEscritas.push_back(&p_colVariablesInternet->item(i));
        // Counted after the filter, because the reader expects exactly NUM_VARS lines: four
        // variables with a PASSWORD among them give 3.
        const long variables = static_cast<long>(variablesEscritas.size());
        std::string cabecera;
        // Adds each line to cabecera in memory only. A record missing from the format, or text
        // that cannot be encoded, thus raises before the output file is created.
        const auto grabar = [&](const char* nombre, const UTL_FOR_FIC::Valores& valores) {
            const UTL_FOR_FIC::RegistroPtr registro = UTL_FOR_FIC::colRegistroFormato(formato_, nombre);
            if (!registro) vb::raise(vb::err::InvalidCall, std::string("No se encontró el registro ") + nombre);
            const std::string texto = UTL_FOR_FIC::strGenerarRegistro(*registro, valores);
            AgregarLogInfo("Grabar: '" + texto + "'.", proc, log);
            cabecera += vb::encodeOrRaise(texto, vb::CodePage::Windows1252) + "\r\n";
        };
        UTL_FOR_FIC::Valores def;
        def.add("IMP", "TIPO");
        def.add("WMF+RIM", "SUBTIPO");
        grabar("DEF", def);
        UTL_FOR_FIC::Valores cf1;
        cf1.add(std::to_string(p_colWMF.count()), "NUM_WMF");
        cf1.add(std::to_string(longitudRIM), "LONG_RIM");
        cf1.add(std::to_string(p_lngNumRIM), "NUM_RIM");
        cf1.add(std::to_string(variables), "NUM_VARS");
        grabar("CF1", cf1);
        // The images are appended further down in this same order. The reader finds each one only
        // by adding up the LON_WMF values before it, so the two loops must not differ.
        for (long i = 1; i <= p_colWMF.count(); ++i) {
            UTL_FOR_FIC::Valores caw;
            caw.add(p_colWMF.item(i).CODIGO, "COD_WMF");
            caw.add(std::to_string(longitudFichero(p_colWMF.item(i).FICHERO)), "LON_WMF");
            grabar("CAW", caw);
        }
        for (const VariableInternet* variable : variablesEscritas) {
            UTL_FOR_FIC::Valores vr;
            // The reader splits at the first "=", so a value may contain that sign but a name may
            // not.
            vr.add(vb::Trim(variable->NOMBRE) + "=" + vb::Trim(variable->VALOR), "VARIABLE");
            grabar("VR:", vr);
        }
        {
            std::ofstream salida(os::nativePath(p_strFichero), std::ios::binary | std::ios::trunc);
            salida << cabecera;
            if (!salida) vb::raise(vb::err::DeviceIO);
        }
        for (long i = 1; i <= p_colWMF.count(); ++i) {
            AgregarLogInfo("Agregamos fichero WMF: '" + p_colWMF.item(i).FICHERO + "'.", proc, log);
            if (!UTL_FIC::booAgregarFichero(p_strFichero, p_colWMF.item(i).FICHERO)) {
                AgregarLogError("Error al agregar fichero.", proc, log, false);
                return false;
            }
        }
        AgregarLogInfo("Agregamos fichero RIM: '" + p_strRIM + "'.", proc, log);
        // The print records follow the last image, where the reader arrives after adding up all
        // image lengths.
        if (!UTL_FIC::booAgregarFichero(p_strFichero, p_strRIM)) {
            AgregarLogError("Error al agregar fichero.", proc, log, false);
            return false;
        }
        AgregarLogInfo("Agregamos HASH.", proc, log);
        wrappers::clsQvdMD5 sello;
        sello.booUtilizarTemporal = false;
        // The seal goes last: anything appended after it would no longer match what was sealed.
        if (!sello.booCodificarFichero(p_strFichero)) {
            AgregarLogError("Error al agregar el HASH.", proc, log, false);
            return false;
        }
        AgregarLogInfo("Fichero generado correctamente.", proc, log);
        return true;
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, true);
        return false;
    }
}

// Reads one line and accepts it only if its type is the expected one. valores has a value exactly
// when the result is true, so callers may dereference it without a test. The line is consumed even
// when refused, so a caller cannot try another type.
bool clsFicIMP::booCargarRegistro(Lector& fichero, const std::string& esperado,
                                  std::optional<UTL_FOR_FIC::Valores>& valores, Log& log) {
    const char* proc = "booCargarRegistro";
    valores.reset();
    try {
        AgregarLogInfo("Tipo de registro esperado: '" + esperado + "'.", proc, log);
        // Tested first because leerLinea returns empty text both at the end of the file and for an
        // empty line.
        if (fichero.fin()) {
            AgregarLogError("Fin de fichero no esperado", proc, log, false);
            return false;
        }
        const std::string linea = fichero.leerLinea();
        AgregarLogInfo("Registro='" + lineaParaLog(linea) + "'.", proc, log);
        std::string encontrado;
        if (!UTL_FOR_FIC::booIdentificarRegistro(formato_, linea, encontrado)) {
            AgregarLogError("No se pudo identificar el registro.", proc, log, false);
            return false;
        }
        if (encontrado != esperado) {
            AgregarLogError("El tipo de registro: '" + encontrado + "' no es el esperado.", proc, log, false);
            return false;
        }
        const UTL_FOR_FIC::RegistroPtr registro = UTL_FOR_FIC::colRegistroFormato(formato_, esperado);
        if (registro) valores = UTL_FOR_FIC::colValoresRegistro(linea, *registro);
        if (!valores) {
            AgregarLogError("No se pudo recuperar los valores del registro.", proc, log, false);
            return false;
        }
        return true;
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, true);
        return false;
    }
}

// With sinErrores the call offers a default: a variable already present keeps its value and
// nothing is logged. Without it a repeated name is an error that ends the load. colVariables has
// to exist before the call.
bool clsFicIMP::booCargarVariable(const std::string& texto, Log& log, bool sinErrores) {
    const char* proc = "booCargarVariable";
    const std::size_t igual = texto.find('=');
    // Text without "=" or without a name is skipped as a success, so colVariables may end up with
    // fewer entries than the header declares.
    if (igual == std::string::npos || igual == 0) return true;
    const std::string nombre = clave(texto.substr(0, igual));
    // Only the first "=" separates, so "RUTA=a=b" gives the name RUTA and the value "a=b".
    std::string valor = vb::Trim(texto.substr(igual + 1));
    if (nombre == "VERSION" && valor.empty()) valor = "V0100";
    if (colVariables->contains(nombre)) {
        if (sinErrores) return true;
        AgregarLogError(vb::runtimeErrorText(vb::err::DuplicateKey), proc, log, true);
        return false;
    }
    colVariables->add(VariableInternet{nombre, valor}, nombre);
    if (!sinErrores) {
        AgregarLogInfo("- Nombre: " + nombre, proc, log);
        AgregarLogInfo(nombre == "PASSWORD" ? std::string("- Valor: ") : "- Valor: " + valor, proc, log);
    }
    return true;
}

// Reads exactly numero lines, which leaves the reader at the first byte of the content. The
// callers take the position from there.
bool clsFicIMP::booCargarVariables(Lector& fichero, long numero, Log& log) {
    const char* proc = "booCargarVariables";
    colVariables = std::make_shared<VariablesInternet>();
    for (long i = 1; i <= numero; ++i) {
        AgregarLogInfo("Carga de la variable " + std::to_string(i) + ".", proc, log);
        std::optional<UTL_FOR_FIC::Valores> valores;
        if (!booCargarRegistro(fichero, "VR:", valores, log)) return false;
        if (!booCargarVariable(valor(*valores, "VARIABLE"), log, false)) return false;
    }
    // The defaults come after the file's own variables, so they only fill gaps: a file with
    // ONLINE=N keeps N, and one without ONLINE gets S.
    booCargarVariable("VERSION=V0100", log, true);
    booCargarVariable("ONLINE=S", log, true);
    return true;
}

// Also answers before a load, when there is no collection yet: VERSION then gives V0100 and other
// names give empty text.
std::string clsFicIMP::strValorVariable(const std::string& nombre) const {
    std::string valor;
    if (colVariables)
        if (const VariableInternet* v = colVariables->find(clave(nombre))) valor = vb::Trim(v->VALOR);
    if (clave(nombre) == "VERSION" && valor.empty()) valor = "V0100";
    return valor;
}

// Loads a container of either format. A false result can leave part of the data in the members, so
// they count only after a true one.
bool clsFicIMP::booCargar(const std::string& p_strFichero, clsGesDocQVD& p_objGesDoc, bool& p_booGuardar,
                          Log& p_colInforme) {
    const char* proc = "booCargar";
    Log& log = p_colInforme;
    p_booGuardar = false;
    // Has to run before the list is released: the list holds the only paths by which the images of
    // the previous load can be deleted.
    BorrarPreimpresos();
    colArchivosWMF.reset();
    colVariables.reset();
    objFTP.reset();
    colRegsRIM.clear();
    try {
        AgregarLogInfo("Carga del fichero " + p_strFichero, proc, log);
        if (!UTL_FIC::booExisteFichero(p_strFichero)) {
            AgregarLogError("No se encuentra '" + p_strFichero + "'.", proc, log, false);
            return false;
        }
        wrappers::clsQvdMD5 sello;
        // A failed seal does not end the load here, because what it means depends on the format,
        // which is known only after the DEF line. Format 1 is refused without a valid seal, while
        // format 2 goes on but loses its own FTP data.
        const bool sellado = sello.booDeCodificarFichero(p_strFichero);
        if (sellado)
            AgregarLogInfo("MD5 comprobado correctamente.", proc, log);
        else
            AgregarLogError("Error MD5: " + sello.strError(), proc, log, false);
        Lector fichero(p_strFichero);
        AgregarLogInfo("Fichero abierto", proc, log);
        std::optional<UTL_FOR_FIC::Valores> def;
        if (!booCargarRegistro(fichero, "DEF", def, log)) return false;
        const std::string tipo = vb::Trim(valor(*def, "TIPO"));
        const std::string subtipo = clave(valor(*def, "SUBTIPO"));
        AgregarLogInfo("Tipo de fichero: " + tipo, proc, log);
        AgregarLogInfo("Subtipo de fichero: " + subtipo, proc, log);
        if (tipo == "IMP" && subtipo == "WMF+RIM") {
            colArchivosWMF = std::make_shared<ArchivosWMF>();
            if (!sellado) {
                AgregarLogError("Error de comprobación MD5: " + sello.strError(), proc, log, false);
                return false;
            }
            if (!booCargarFichero_Formato1(p_strFichero, fichero, log)) {
                AgregarLogError("Error al cargar Fichero Formato1", proc, log, false);
                return false;
            }
        } else if (tipo == "XML" && subtipo == "XML:RP") {
            // Set before the content is loaded, so it is true for format 2 even when the load then
            // fails.
            p_booGuardar = true;
            if (!booCargarFichero_Formato2(p_strFichero, fichero, sellado, p_objGesDoc, log)) {
                AgregarLogError("Error al cargar Fichero Formato2", proc, log, false);
                return false;
            }
        } else {
            AgregarLogError("Tipo de fichero no tratable.", proc, log, false);
            return false;
        }
        AgregarLogInfo("Carga realizada", proc, log);
        return true;
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, false);
        return false;
    }
}

// Reads the rest of the header, checks that the declared content fits the file, and only then cuts
// out the images and print records. colArchivosWMF has to exist already; booCargar creates it
// empty.
bool clsFicIMP::booCargarFichero_Formato1(const std::string& ruta, Lector& fichero, Log& log) {
    const char* proc = "booCargarFichero_Formato1";
    std::string rim;
    bool hecho = false;
    try {
        std::optional<UTL_FOR_FIC::Valores> cf1;
        if (!booCargarRegistro(fichero, "CF1", cf1, log)) return false;
        const std::int64_t longRIM = numero(valor(*cf1, "LONG_RIM"));
        const std::int64_t numWMF = numero(valor(*cf1, "NUM_WMF"));
        const std::int64_t numRIM = numero(valor(*cf1, "NUM_RIM"));
        const std::int64_t numVars = numero(valor(*cf1, "NUM_VARS"));
        AgregarLogInfo("Contenido del fichero:", proc, log);
        AgregarLogInfo("- Longitud RIM = " + std::to_string(longRIM), proc, log);
        AgregarLogInfo("- Número   WMF   = " + std::to_string(numWMF), proc, log);
        AgregarLogInfo("- Número   RIM   = " + std::to_string(numRIM), proc, log);
        AgregarLogInfo("- Número   VAR   = " + std::to_string(numVars), proc, log);
        // Every header line takes two bytes at least, every print record one line.
        const std::int64_t tamano = fichero.tamano();
        // Stops an impossible count before the loops below start on it. A file of 1000 bytes can
        // declare at most 500 images, 500 variables and 1000 print records.
        if (numWMF * 2 > tamano || numVars * 2 > tamano || numRIM > tamano) {
            AgregarLogError("El contenido declarado no cabe en el fichero.", proc, log, false);
            return false;
        }
        for (std::int64_t i = 1; i <= numWMF; ++i) {
            AgregarLogInfo("Carga de la cabecera " + std::to_string(i), proc, log);
            std::optional<UTL_FOR_FIC::Valores> caw;
            if (!booCargarRegistro(fichero, "CAW", caw, log)) return false;
            // Copied out first, because the next line moves the entry away.
            const std::string codigo = valor(*caw, "COD_WMF");
            colArchivosWMF->add(std::move(*caw), codigo);
        }
        if (!booCargarVariables(fichero, static_cast<long>(numVars), log)) {
            AgregarLogError("Error añ cargar la variables", proc, log, false);
            return false;
        }
        // Taken while the stream is still open and right after the last header line; the
        // extraction below works from the path and this number alone.
        std::int64_t posicion = fichero.posicion();
        AgregarLogInfo("Posición Inicial metafiles = " + std::to_string(posicion), proc, log);
        fichero.cerrar();
        std::int64_t contenido = longRIM;
        for (long i = 1; i <= colArchivosWMF->count(); ++i) contenido += numero(valor(colArchivosWMF->item(i), "LON_WMF"));
        // posicion counts from 1, hence the subtraction. With 200 header bytes it is 201; images
        // of 3000 and 2000 bytes and 800 bytes of records make 5800, so the file needs 6000 bytes
        // plus the seal. A longer file is accepted.
        if (posicion - 1 + contenido + wrappers::clsQvdMD5::LongitudSello > tamano) {
            AgregarLogError("El contenido declarado no cabe en el fichero.", proc, log, false);
            return false;
        }
        for (long i = 1; i <= colArchivosWMF->count(); ++i) {
            UTL_FOR_FIC::Valores& entrada = colArchivosWMF->item(i);
            const std::int64_t tamanoWMF = numero(valor(entrada, "LON_WMF"));
            AgregarLogInfo("Extracción del metafile.", proc, log);
            AgregarLogInfo(" - Tamaño: " + std::to_string(tamanoWMF), proc, log);
            AgregarLogInfo(" - Código: " + clave(valor(entrada, "COD_WMF")), proc, log);
            std::string archivo;
            if (!UTL_FOR_FIC::booExtraerCadenadeFichero(ruta, posicion, tamanoWMF, archivo, true)) {
                // This file is not in the list yet, so BorrarPreimpresos would not find it. The
                // images extracted earlier are listed and go with the next load or with the
                // object.
                UTL_FIC::booBorrarFichero(archivo);
                AgregarLogError("Error al extraer el metafile.", proc, log, false);
                return false;
            }
            // From here on the file is deleted by BorrarPreimpresos.
            entrada.add(archivo, "ARCHIVO");
            AgregarLogInfo("Metafile extraido: " + archivo, proc, log);
            // With the start at 201 and images of 3000 and 2000 bytes, the next positions are 3201
            // and 5201, the latter being where the print records begin.
            posicion += tamanoWMF;
            AgregarLogInfo("Posición del siguiente metafile " + std::to_string(posicion), proc, log);
        }
        if (!UTL_FOR_FIC::booExtraerCadenadeFichero(ruta, posicion, longRIM, rim, true)) {
            AgregarLogError("Error al extraer los registros RIM.", proc, log, false);
        } else {
            AgregarLogInfo("Carga de los registros RIM del fichero '" + rim + "'.", proc, log);
            std::ifstream lineas(os::nativePath(rim), std::ios::binary);
            std::string linea;
            while (std::getline(lineas, linea, '\n')) {
                if (!linea.empty() && linea.back() == '\r') linea.pop_back();
                const std::string texto = vb::decode(linea, vb::CodePage::Windows1252);
                // Blank lines are left out and so do not count towards NUM_RIM.
                if (!vb::Trim(texto).empty()) colRegsRIM.push_back(texto);
            }
            // On a mismatch the records read so far stay in colRegsRIM, and only the false result
            // tells the caller not to use them.
            if (static_cast<std::int64_t>(colRegsRIM.size()) != numRIM) {
                AgregarLogError("El número de registros RIM cargados " + std::to_string(colRegsRIM.size()) +
                                    " no es el esperado.",
                                proc, log, false);
            } else {
                AgregarLogInfo("Carga correcta.", proc, log);
                hecho = true;
            }
        }
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, true);
        hecho = false;
    }
    // The returns inside the try all come before rim is extracted, so none of them skips this
    // deletion.
    if (!rim.empty()) UTL_FIC::booBorrarFichero(rim);
    return hecho;
}

// Cuts the XML data out of the container and has the print records generated from it. Unlike
// format 1 it brings no images, so colArchivosWMF stays unset.
bool clsFicIMP::booCargarFichero_Formato2(const std::string& ruta, Lector& fichero, bool sellado,
                                          clsGesDocQVD& gestor, Log& log) {
    const char* proc = "booCargarFichero_Formato2";
    std::string xrp, rim;
    bool hecho = false;
    try {
        std::optional<UTL_FOR_FIC::Valores> cf2;
        if (!booCargarRegistro(fichero, "CF2", cf2, log)) return false;
        const std::int64_t lonXML = numero(valor(*cf2, "LON_XML"));
        const std::int64_t numVars = numero(valor(*cf2, "NUM_VARS"));
        AgregarLogInfo("Contenido del fichero:", proc, log);
        AgregarLogInfo("- Longitud XML     = " + std::to_string(lonXML), proc, log);
        AgregarLogInfo("- Número Variables = " + std::to_string(numVars), proc, log);
        if (numVars * 2 > fichero.tamano()) {
            AgregarLogError("El contenido declarado no cabe en el fichero.", proc, log, false);
            return false;
        }
        if (!booCargarVariables(fichero, static_cast<long>(numVars), log)) return false;
        const std::int64_t posicion = fichero.posicion();
        AgregarLogInfo("Posición campos XML: " + std::to_string(posicion), proc, log);
        fichero.cerrar();
        // The seal is not added to the sum, as this format is also accepted without a valid one.
        // The size test comes first, so nothing is extracted when the declared length runs past
        // the end.
        if (posicion - 1 + lonXML > fichero.tamano() ||
            !UTL_FOR_FIC::booExtraerCadenadeFichero(ruta, posicion, lonXML, xrp, true)) {
            AgregarLogError("Error al extraer los campos XML.", proc, log, false);
        } else {
            // Server data of a file without a valid seal is never used.
            if (sellado && !strValorVariable("URL").empty()) {
                AgregarLogInfo("El fichero trae datos FTP.", proc, log);
                objFTP = std::make_shared<clsFTP>();
                objFTP->strURL = strValorVariable("URL");
                objFTP->strUsuario = strValorVariable("USUARIO");
                objFTP->strPassword = strValorVariable("PASSWORD");
            } else {
                AgregarLogInfo("Se utilizan los datos FTP del programa.", proc, log);
                // This is the manager's own object and not a copy, so the transfer below replaces
                // the list of files it held.
                objFTP = gestor.objFTP;
            }
            // The extra variables are read by name and are empty when the file lacks them. VERSION
            // and ONLINE have a value at least from the defaults added by booCargarVariables.
            if (!booGenerarArchivoRIM(xrp, objFTP.get(), strValorVariable("CODIGO"), strValorVariable("VERSION"),
                                      strValorVariable("MODELO"), strValorVariable("IDIOMA"),
                                      strValorVariable("ONLINE"), gestor.strBiblioteca, rim, colRegsRIM, gestor, log)) {
                AgregarLogError("Error al generar registros RIM", proc, log, false);
            } else {
                AgregarLogInfo("Se han generado " + std::to_string(colRegsRIM.size()) + " registros RIM.", proc, log);
                AgregarLogInfo("Carga correcta.", proc, log);
                hecho = true;
            }
        }
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, true);
        hecho = false;
    }
    // Both temporary files go whether or not the records were generated; by then the records
    // themselves are in colRegsRIM.
    if (!rim.empty()) UTL_FIC::booBorrarFichero(rim);
    if (!xrp.empty()) UTL_FIC::booBorrarFichero(xrp);
    return hecho;
}

// Gets the definition files of one document version into the local library and converts the XML
// data with them. p_objFTP may be null, which is logged and gives false. The name of the generated
// file comes back in p_strArchivoRIM, and booCargarFichero_Formato2 deletes that file.
bool clsFicIMP::booGenerarArchivoRIM(const std::string& p_strFic_FXRP, clsFTP* p_objFTP, const std::string& p_strCodigo,
                                     const std::string& p_strVersion, const std::string& p_strModelo,
                                     const std::string& p_strIdioma, const std::string& p_strOnline,
                                     const std::string& p_strBiblioteca, std::string& p_strArchivoRIM,
                                     std::vector<std::string>& p_colRegsRIM, clsGesDocQVD& p_objGesDoc,
                                     Log& p_colInforme) {
    const char* proc = "booGenerarArchivoRIM";
    Log& log = p_colInforme;
    try {
        const bool online = clave(p_strOnline) == "S";
        // Both texts come from the file and become parts of local and server paths, so they are
        // checked before the first path is built.
        if (!B_DOCQVD::booNombreSeguro(p_strCodigo) || !B_DOCQVD::booNombreSeguro(p_strVersion)) {
            AgregarLogError("Código o versión de documento no válidos.", proc, log, false);
            AgregarLogError("No se pudo recuperar los archivos de definición.", proc, log, false);
            return false;
        }
        // The forms library names its folders in upper case, whatever case the file brings; one
        // installed by another system keeps its own.
        const std::string codigo = clave(p_strCodigo), version = clave(p_strVersion);
        const std::string sub = UTL_FIC::strComponerRuta(codigo, version);
        const std::string local = B_DOCQVD::strCarpetaVersion(p_strBiblioteca, codigo, version);
        // The order matters: the converter below takes the four paths by position, from
        // ficheros[0] to ficheros[3].
        const char* nombres[] = {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"};
        if (!p_objFTP) {
            AgregarLogError("El objeto FTP no está creado.", proc, log, false);
            AgregarLogError("No se pudo recuperar los archivos de definición.", proc, log, false);
            return false;
        }
        // Needed because the object may be the manager's, with the files of an earlier document
        // still in its list.
        p_objFTP->NuevaTransferencia();
        for (const char* nombre : nombres) p_objFTP->AgregarArchivo(nombre, sub, local, false);
        // The archive goes to the folder of the application, while the four single files go to
        // that of the version. It is also what the local search of clsFTP looks for when the
        // transfer fails.
        p_objFTP->AgregarArchivo(B_DOCQVD::strNombreComprimidoBiblioteca(codigo, version),
                                 B_DOCQVD::strSubCarpetaFTP(codigo), B_DOCQVD::strCarpetaAplicacion(p_strBiblioteca, codigo),
                                 true);
        bool transferido = false;
        // The archive is dealt with only after a successful retrieval, and transferido tells that
        // step whether a transfer took place. It has to come before the conversion, which reads
        // the files from the library.
        if (!p_objFTP->booRecuperarArchivos(false, transferido, codigo, log) ||
            !B_DOCQVD::booGestionarComprimidoBiblioteca(transferido, p_strBiblioteca, codigo, version, log,
                                                        p_objGesDoc)) {
            AgregarLogError("No se pudo recuperar los archivos de definición.", proc, log, false);
            return false;
        }
        clsConversorFormatos conversor;
        std::vector<std::string> ficheros;
        for (const char* nombre : nombres)
            ficheros.push_back(B_DOCQVD::strRutaEnBiblioteca(p_strBiblioteca, UTL_FIC::strComponerRuta(sub, nombre)));
        bool falta = false;
        // The converter receives code and version as the file spells them; the upper-case forms
        // serve for the paths and the retrieval. p_colRegsRIM is filled along with the file, so
        // the caller need not read it back.
        return conversor.booXRP_to_RIM(p_strFic_FXRP, ficheros[0], ficheros[1], ficheros[2], ficheros[3],
                                       p_strArchivoRIM, p_strCodigo, p_strVersion, p_strModelo, p_strIdioma, online,
                                       &p_colRegsRIM, log, falta);
    } catch (...) {
        AgregarLogError(ui::describeCurrentException(), proc, log, true);
        return false;
    }
}
