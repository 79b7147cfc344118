/*
 * Loads a catalogue of elements grouped into sections, and writes a section by pairing its
 * elements with supplied values. booCargarFormato must run first, because generation looks
 * sections up in the collection it fills. GenerarSeccion splits a section into plain elements and
 * one group per table, then gives each generable element its value and formats it as a line.
 * EscribirSeccion collects those lines and sends them between the section's tags through
 * EscribirLinea, which encodes them.
 */
#include "outside/xml/clsFormatoXML.h"

#include <algorithm>

#include "common/UTL_BAS.h"
#include "data/db/FuncConversionYColecciones.h"
#include "outside/xml/EtiquetasXML.h"
#include "platform/os/SystemError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace xml {

namespace {

namespace FCC = FuncConversionYColecciones;

// A column that the row lacks reads as empty text, the same as a blank one.
std::string columna(const FilaConsulta& fila, std::string_view nombre) {
    const std::string* valor = fila.find(nombre);
    return valor ? *valor : std::string();
}

std::string mayusculas(const FilaConsulta& fila, std::string_view nombre) {
    return vb::UCase(vb::Trim(columna(fila, nombre)));
}

clsCampo_XML campoDe(const FilaConsulta& fila) {
    clsCampo_XML campo;
    ui::StepRunner pasos("Agregar Elemento Formato");
    pasos.step([&] { campo.strNombre = mayusculas(fila, "NOMBRE"); });
    pasos.step([&] { campo.lngContador = FCC::lngPAN_MEM(columna(fila, "CONTADOR")); });
    // Trimmed but not upper-cased, because this text can be written to the file as it is. The
    // marker "V" is therefore recognised only in upper case.
    pasos.step([&] { campo.strVDefecto = vb::Trim(columna(fila, "VALOR")); });
    pasos.step([&] { campo.strObjeto = mayusculas(fila, "OBJETO"); });
    pasos.step([&] { campo.strPropiedad = mayusculas(fila, "PROPIEDAD"); });
    pasos.step([&] { campo.booTratable = FCC::booPAN_MEM(columna(fila, "TRATABLE")); });
    pasos.step([&] { campo.booImprimible = FCC::booPAN_MEM(columna(fila, "IMPRIMIBLE")); });
    pasos.step([&] { campo.strFTO_XML = mayusculas(fila, "TIPO_DATO"); });
    pasos.step([&] { campo.lngLongitud = FCC::lngPAN_MEM(columna(fila, "LONGITUD")); });
    pasos.step([&] { campo.strTabla = mayusculas(fila, "TABLA"); });
    pasos.step([&] { campo.strFormatoNombre = mayusculas(fila, "FTO"); });
    pasos.step([&] { campo.booBiling = FCC::booPAN_MEM(columna(fila, "BILING")); });
    // Only "N" or "n" excludes the element; a blank or absent column leaves it generable.
    pasos.step([&] { campo.booGenerable = mayusculas(fila, "GENERABLE") != "N"; });
    return campo;
}

// The row number of a table element's name in a number format of zeros ("00" gives 03).
std::string numeroFila(long fila, const std::string& formato) {
    if (formato.empty()) return std::to_string(fila);
    std::string digitos = std::to_string(fila);
    const long ceros = static_cast<long>(std::count(formato.begin(), formato.end(), '0'));
    // Zeros are a minimum width, never a limit: with "00", row 3 gives 03 and row 123 stays 123.
    if (static_cast<long>(digitos.size()) < ceros) digitos.insert(0, static_cast<std::size_t>(ceros) - digitos.size(), '0');
    return digitos;
}

// Elements of one section that are generated together. CAMPOS points into the loaded catalogue, so
// a group must not outlive it or a reload of it.
struct GrupoCampos {
    std::string SECCION;
    std::string TABLA;
    std::vector<const clsCampo_XML*> CAMPOS;
};

// Plain elements share the key SEC_COMUN and those of table T use SEC_COMUN_T. For the elements A,
// T1, B, where only T1 belongs to a table, A and B end up in one group despite T1 between them.
void AgregarCampo(vb::Collection<GrupoCampos>& p_Grupos, const clsCampo_XML& p_Campo) {
    const std::string clave = p_Campo.booCampoTabla() ? "SEC_COMUN_" + p_Campo.strTabla : "SEC_COMUN";
    GrupoCampos* grupo = p_Grupos.find(clave);
    if (!grupo) {
        p_Grupos.add(GrupoCampos{clave, p_Campo.strTabla, {}}, clave);
        grupo = &p_Grupos.item(clave);
    }
    grupo->CAMPOS.push_back(&p_Campo);
}

}  // namespace

void FicheroXML::Fallo() const {
    // Copied first, because the path operations below could change errno.
    const int error = errno;
    // A bare file name has no parent path, so the current folder stands in for it.
    os::raiseSystemErrorAt(error, ruta_.has_parent_path() ? ruta_.parent_path() : std::filesystem::path("."));
}

void EscribirLinea(FicheroXML& p_Fichero, const std::string& p_strTexto, bool p_booSalto) {
    ui::trapped<int>("Escribir linea", 0, [&] {
        // The whole text is encoded before anything is written, so a character that cannot be
        // encoded leaves no partial line behind.
        const std::string bytes = vb::encodeOrRaise(p_strTexto, vb::CodePage::Windows1252) + (p_booSalto ? "\r\n" : "");
        p_Fichero.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!p_Fichero) p_Fichero.Fallo();
        return 0;
    });
}

// A section is a run of consecutive rows with the same TIPO_REG, so the ORDEN column must keep the
// rows of one type together. The previous catalogue is dropped before the query, and a failed
// query leaves it empty.
bool clsFormatoXML::booCargarFormato(db::Database& p_Dtb, const std::string& p_strTabla) {
    colSecciones.clear();
    const auto filas = UTL_BAS::colConsultaDAO(p_Dtb, "SELECT * FROM [" + p_strTabla + "] ORDER BY [ORDEN]", 0);
    if (!filas) {
        ui::msgBox("Error al cargar el formato XML.", ui::style::Information);
        return false;
    }
    ui::StepRunner pasos("booCargarFormato");
    std::string clave;
    SeccionXML seccion;
    const auto archivar = [&] {
        // Rows with a blank TIPO_REG are gathered under an empty key and discarded here. The same
        // test skips the first call, when nothing has been gathered yet.
        if (!clave.empty()) pasos.step([&] { colSecciones.add(std::move(seccion), clave); });
        // Gives the moved-from vector a known empty state before the next section fills it.
        seccion.clear();
    };
    for (const FilaConsulta& fila : *filas) {
        const std::string tipo = mayusculas(fila, "TIPO_REG");
        if (tipo != clave) {
            archivar();
            clave = tipo;
        }
        seccion.push_back(campoDe(fila));
    }
    // The last section has no change of type after it, so it is stored here.
    archivar();
    return pasos.ok();
}

// Counter 12 is looked up as "K_12". A value that is present but blank returns true, so the caller
// can tell it from a missing one.
bool clsFormatoXML::booValorMAC(const MAC* p_MAC, std::int32_t p_lngContador, std::string& p_strValor) {
    p_strValor.clear();
    if (!p_MAC) return false;
    const std::string* valor = p_MAC->find("K_" + std::to_string(p_lngContador));
    if (!valor) return false;
    p_strValor = *valor;
    return true;
}

bool clsFormatoXML::GenerarSeccion(const std::string& p_strSeccion, const MAC* p_Datos, const TablasXML* p_Tablas,
                                   std::vector<std::string>& p_Lineas, bool p_booFormaSimple,
                                   const std::string& p_strDigest) const {
    ui::trapped<int>("Generar sección", 0, [&] {
        vb::Collection<GrupoCampos> grupos;
        for (const clsCampo_XML& campo : colSecciones.item(p_strSeccion)) AgregarCampo(grupos, campo);
        // One pass over a group for one set of values. Row 0 means a plain element without a
        // number. Table rows count from 1, so elements A and B over two rows come out as A1, B1,
        // A2, B2.
        const auto pasada = [&](const GrupoCampos& grupo, const MAC* datos, long fila) {
            for (const clsCampo_XML* campo : grupo.CAMPOS) {
                if (!campo->booGenerable) continue;
                ui::trapped<int>("Generar sección", 0, [&] {
                    const std::string nombre =
                        fila > 0 ? campo->strNombre + numeroFila(fila, campo->strFormatoNombre) : campo->strNombre;
                    std::string valor;
                    // The order of these tests sets the precedence. "V" leaves the value blank
                    // without a message, any other default wins over the supplied data, and the
                    // three reserved names are filled in only when they have no default.
                    if (campo->strVDefecto == "V") {
                    } else if (!campo->strVDefecto.empty()) {
                        valor = campo->strVDefecto;
                    } else if (campo->strNombre == "FCREAC") {
                        valor = vb::Now().format("YYYYMMDD");
                    } else if (campo->strNombre == "HCREAC") {
                        valor = vb::Now().format("hhmmss");
                    } else if (campo->strNombre == "HASH") {
                        valor = p_strDigest;
                    } else if (!booValorMAC(datos, campo->lngContador, valor) && !booDesarrollo) {
                        // The lookup in the condition also fills valor, so it must stay ahead of
                        // the booDesarrollo test; the other way round, development mode would lose
                        // its values. A missing value still produces an empty element.
                        ui::msgBox("Elemento no tratado:" + nombre, ui::style::Information, "Generar Sección");
                    }
                    p_Lineas.push_back(p_booFormaSimple ? FormarLineaXML(nombre, valor)
                                                        : FormarLineaXML(nombre, valor, campo->booImprimible,
                                                                         campo->booTratable));
                    return 0;
                });
            }
        };
        for (const GrupoCampos& grupo : grupos) {
            if (grupo.TABLA.empty()) {
                pasada(grupo, p_Datos, 0);
                continue;
            }
            const vb::Collection<MAC>* filas = nullptr;
            try {
                // Turns a null table list into an error, so that it gets the same messages as a
                // failed table lookup. Only this group is skipped.
                if (!p_Tablas) vb::raise(vb::err::ObjectVariableNotSet);
                filas = &p_Tablas->item(grupo.TABLA);
            } catch (...) {
                ui::showFailure("Generar sección", ui::describeCurrentException());
                ui::msgBox("No se pudo recuperar la lista de datos de la tabla '" + grupo.TABLA + "'.",
                           ui::style::Information);
                continue;
            }
            long numero = 0;
            // A table without rows adds no lines at all.
            for (const MAC& fila : *filas) pasada(grupo, &fila, ++numero);
        }
        return 0;
    });
    return true;
}

void clsFormatoXML::EscribirSeccion(const std::string& p_strSeccion, FicheroXML& p_Fichero, const MAC* p_Datos,
                                    const TablasXML* p_Tablas, bool p_booFormaSimple,
                                    const std::string& p_strDigest) const {
    ui::trapped<int>("Escribir sección", 0, [&] {
        std::vector<std::string> lineas;
        // Lines are gathered before the opening tag is written, so no file output happens during
        // generation.
        GenerarSeccion(p_strSeccion, p_Datos, p_Tablas, lineas, p_booFormaSimple, p_strDigest);
        // The full name selects the elements and only the tag is shortened: RP01 takes the
        // elements of RP01 but is written as RP.
        const std::string etiqueta = vb::Left(vb::UCase(p_strSeccion), 2) == "RP" ? "RP" : p_strSeccion;
        EscribirLinea(p_Fichero, EtiquetaApertura(etiqueta));
        for (const std::string& linea : lineas) EscribirLinea(p_Fichero, linea);
        EscribirLinea(p_Fichero, EtiquetaCierre(etiqueta));
        return 0;
    });
}

}  // namespace xml
