/*
 * Holds a set of record formats: loads and saves it as an INI file, replaces single fields, splits
 * records into values, builds records from values, and imports formats from the engine's
 * catalogue. The "General" section gives the descriptions and the number of formats, and each
 * format then reads or writes its own numbered sections. `strFichero_` is filled by a successful
 * load and is the target of the later single-field saves. Numbers are derived from collection
 * order by `GenerarDatosCalculados`, so it has to run after the formats change and before a
 * section name is built from them.
 */
#include "formats/clsFPFichero.h"

#include <vector>

#include "common/UTL_FINI.h"
#include "formats/Avisos.h"
#include "formats/CargaNumerada.h"
#include "formats/clsProcesadorFicheros.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace formats {

std::string clsFPFichero::strTipoUsuario(const std::string& tipoCatalogo) {
    // Codes whose file form is unsigned digits only; the amounts keep their implied decimals.
    if (tipoCatalogo == "NUM" || tipoCatalogo == "CENT" || tipoCatalogo == "CENT3") return "NUM";
    if (tipoCatalogo == "TXT") return "TXT";
    // An empty result means that the type has no counterpart here; the import then falls back to
    // "TXT" with a notice.
    return {};
}

bool clsFPFichero::booCargar(const std::string& p_strFichero) {
    const std::string titulo = "Cargar Formato";
    bool ok = true;
    // Cleared before reading, so a failed load does not bring back the formats held before.
    colFormatos.clear();
    try {
        strDescripcionCAS = UTL_FINI::strLeerValorINI(p_strFichero, "General", "DES_CAS", "");
        strDescripcionEUS = UTL_FINI::strLeerValorINI(p_strFichero, "General", "DES_EUS", "");
        std::int32_t formatos =
            vb::Variant(UTL_FINI::strLeerValorINI(p_strFichero, "General", "NUM_FORMATOS", "")).toLong();
        ok = cargarNumerados(
            colFormatos, formatos, titulo, p_strFichero,
            [](std::int32_t i) { return clsFPFormato::strClaveFormatoINI(i); },
            [&](clsFPFormato& formato, std::int32_t i) { return formato.booCargar(p_strFichero, i); });
    } catch (...) {
        avisos::mostrarExcepcion(titulo);
        ok = false;
    }
    // A failure in any format leaves here, before the numbering and before the path is remembered.
    if (!ok) return false;
    GenerarDatosCalculados();
    strFichero_ = p_strFichero;
    return true;
}

// Formats are written under their present position, 1 upwards, which is how the loader asks for
// them. Writing goes on after a failure, and the path given here does not become the target of
// later single-field saves.
bool clsFPFichero::booGuardar(const std::string& p_strFichero) {
    bool ok = true;
    auto escribir = [&](const char* clave, const std::string& valor) {
        try {
            if (!UTL_FINI::GuardarValorINI(p_strFichero, "General", clave, valor)) ok = false;
        } catch (...) {
            avisos::mostrarExcepcion("Guardar Formato");
            ok = false;
        }
    };
    escribir("DES_CAS", strDescripcionCAS);
    escribir("DES_EUS", strDescripcionEUS);
    escribir("NUM_FORMATOS", std::to_string(colFormatos.count()));
    std::int32_t posicion = 0;
    for (const auto& formato : colFormatos)
        if (!formato->booGuardar(p_strFichero, ++posicion)) ok = false;
    return ok;
}

bool clsFPFichero::booGuardarCampo(const std::string& p_strFormato, const std::string& p_strCampo) {
    const std::string titulo = "Guadar Campo: '" + p_strCampo + "' del Formato '" + p_strFormato + "'.";
    if (strFichero_.empty()) {
        avisos::informar("No se puede guardar un campo sin haber cargado antes el fichero.", titulo);
        return false;
    }
    try {
        // The section name rests on the numbers of format and field, so they are brought up to
        // date before it is built.
        GenerarDatosCalculados();
        const FPFormatoPtr& formato = colFormatos.item(p_strFormato);
        const FPCampoPtr& campo = formato->colCampos.item(p_strCampo);
        return campo->booGuardar(strFichero_, formato->strClaveFormatoINI(), campo->lngNumero);
    } catch (...) {
        avisos::mostrarExcepcion(titulo);
        return false;
    }
}

// The field to replace is found by the name of the new one, so a field cannot be renamed this way.
// The new object itself is put in the collection, not a copy, and the format's data is then
// recalculated.
bool clsFPFichero::booModificarCampo(const std::string& p_strFormato, const FPCampoPtr& p_objCampo) {
    FPFormatoPtr* formato = colFormatos.find(p_strFormato);
    if (!formato) {
        avisos::mostrarError("Modificar Campo");
        avisos::avisar("No se pudo hallar el formato '" + p_strFormato + "'.");
        return false;
    }
    const std::string nombre = p_objCampo->strNombre;
    auto& campos = (*formato)->colCampos;
    if (!campos.contains(nombre)) {
        avisos::mostrarError("Modificar Campo");
        avisos::avisar("No se pudo encontrar el campo '" + nombre + "' del formato '" + p_strFormato + "'.");
        return false;
    }
    try {
        // In the old field's place and under its key.
        long posicion = 0;
        // The comparison ignores case, and the key is needed as a position because the insertion
        // below works by position.
        for (long i = 1; i <= campos.count(); ++i)
            if (vb::EqualText(campos.keyAt(i), nombre)) posicion = i;
        campos.remove(posicion);
        // After the removal the next field has moved into `posicion`. Replacing field 3 of 5
        // inserts before the new third; replacing field 5 leaves 4, so there is nothing to insert
        // before and the field is appended.
        if (posicion <= campos.count())
            campos.addBefore(p_objCampo, nombre, posicion);
        else
            campos.add(p_objCampo, nombre);
        (*formato)->GenerarDatosCalculados();
    } catch (...) {
        avisos::mostrarExcepcion("Modificar Campo");
        return false;
    }
    // Without a loaded file the change lives in memory only, and that counts as success. With one,
    // a failed write gives false although the field in memory is already replaced.
    if (strFichero_.empty()) return true;
    return (*formato)->booGuardarCampo(strFichero_, *p_objCampo);
}

// `p_strFormato` works both ways: a name selects that format, while an empty text makes the record
// be identified and receives the name found. The values are handed over before validation, so
// `p_colValores` is filled even when the result is false because of validation errors.
bool clsFPFichero::booRecuperarValoresRegistro(const std::string& p_strRegistro, Valores& p_colValores,
                                               std::string& p_strFormato, bool p_booValidar,
                                               bool p_booRecuperarValoresNoImportables, Valores* p_colErrores,
                                               bool p_booPorContador) {
    Valores erroresPropios;
    // Validation needs somewhere to put its messages, so a caller that passes null gets a local
    // collection that is dropped on return.
    Valores& errores = p_colErrores ? *p_colErrores : erroresPropios;
    try {
        const clsFPFormato* formato = nullptr;
        if (p_strFormato.empty()) {
            // The first format that recognises the record wins, so the order of the collection
            // decides when several would match.
            for (const auto& f : colFormatos) {
                if (f->booIdentificarRegistro(p_strRegistro)) {
                    formato = f.get();
                    break;
                }
            }
            if (!formato) {
                errores.add(vb::Variant("El registro no pertenece a ninguno de los formatos posibles"));
                return false;
            }
            p_strFormato = formato->strNombre;
        } else {
            formato = colFormatos.item(p_strFormato).get();
        }
        formato->ObtenerValores(p_strRegistro, p_colValores, p_booRecuperarValoresNoImportables, !p_booPorContador);
        if (!p_booValidar) return true;
        if (!p_booPorContador) return formato->booValidar(p_colValores, errores, false, true);
        // Validation reads values by field name, whatever the caller asked to receive.
        Valores porNombre;
        formato->ObtenerValores(p_strRegistro, porNombre, p_booRecuperarValoresNoImportables, true);
        return formato->booValidar(porNombre, errores, false, true);
    } catch (...) {
        avisos::mostrarExcepcion("Validar Registro");
        return false;
    }
}

// Asks for the values by counter instead of by field name; with validation on, this makes the
// record be read a second time by name.
bool clsFPFichero::booFTO_MAC(const std::string& p_strRegistro, Valores& p_colValores, std::string& p_strFormato,
                              bool p_booValidar, bool p_booRecuperarValoresNoImportables, Valores* p_colErrores) {
    try {
        return booRecuperarValoresRegistro(p_strRegistro, p_colValores, p_strFormato, p_booValidar,
                                           p_booRecuperarValoresNoImportables, p_colErrores, true);
    } catch (...) {
        return false;
    }
}

std::string clsFPFichero::strGenerarRegistro(const std::string& p_strFormato, const Valores& p_colValores) const {
    try {
        const FPFormatoPtr& formato = colFormatos.item(vb::UCase(vb::Trim(p_strFormato)));
        // One element per character, so positions index directly even with accented letters. It
        // starts as blanks, which remain wherever no field writes.
        std::u32string registro(static_cast<std::size_t>(std::max(formato->lnglongitud(), 0)), U' ');
        for (const auto& campo : formato->colCampos) {
            // Position 0 would turn into a huge unsigned index below.
            if (campo->lngPosicionInicial <= 0) vb::raise(vb::err::InvalidCall);
            auto salida = campo->strObtenerValorSalida(p_colValores);
            // The field has already told the user why it refused the value. One refusal drops the
            // whole record, so no half-filled text is returned.
            if (!salida) return {};
            std::u32string valor = vb::toUtf32(*salida);
            std::size_t inicio = static_cast<std::size_t>(campo->lngPosicionInicial - 1);
            // The copy is held to the field's length because values of types other than "NUM" and
            // "TXT" come unpadded and uncut. A field at position 11 with length 5 fills indexes 10
            // to 14.
            std::size_t largo = std::min<std::size_t>(valor.size(), static_cast<std::size_t>(std::max(campo->lnglongitud, 0)));
            for (std::size_t i = 0; i < largo && inicio + i < registro.size(); ++i) registro[inicio + i] = valor[i];
        }
        return vb::toUtf8(registro);
    } catch (...) {
        avisos::mostrarExcepcion("Generar Registro");
        return {};
    }
}

// Adds catalogue formats to those already held. A null list asks for the whole catalogue;
// otherwise a text item names a format and any other item is taken as its position.
bool clsFPFichero::booImportarFormato(const clsProcesadorFicheros& p_ProcesadorFicheros, const Valores* p_colFormatos) {
    bool ok = true;
    const auto& catalogo = p_ProcesadorFicheros.colFormatos();
    struct Pedido {
        std::string nombre;  // empty: by position
        long posicion = 0;
    };
    std::vector<Pedido> trabajo;
    if (!p_colFormatos) {
        // Runs from the last format to the first, so a full import ends up in reverse catalogue
        // order.
        for (long i = catalogo.count(); i >= 1; --i) trabajo.push_back({{}, i});
    } else {
        for (const vb::Variant& item : *p_colFormatos) {
            if (item.type() == vb::VarType::String)
                trabajo.push_back({item.toString(), 0});
            else
                trabajo.push_back({{}, item.toLong()});
        }
    }
    // Each request has its own handler: one that fails is reported and makes the result false, and
    // the rest are still imported.
    for (const Pedido& pedido : trabajo) {
        try {
            const ClsFormato& origen =
                pedido.nombre.empty() ? *catalogo.item(pedido.posicion) : *catalogo.item(pedido.nombre);
            // Fields here have one fixed place each, so a format with repeating groups is skipped.
            // That gives a notice but leaves the result as it was.
            if (origen.booTieneTabla()) {
                avisos::avisar("No se puede importar el formato '" + origen.strNombre() + "' ya que contiene tablas.");
                continue;
            }
            auto formato = std::make_shared<clsFPFormato>();
            formato->strNombre = origen.strNombre();
            for (const auto& miembro : origen.colCampos()) {
                const ClsCampo* c = ClsFormato::comoCampo(miembro);
                if (!c) continue;
                auto campo = std::make_shared<clsFPCampo>();
                campo->strNombre = c->strNombreCampo();
                campo->booClave = c->booDefineTipo();
                campo->booObligatorio = c->booObligatorio();
                campo->lnglongitud = c->lngLongRealCampo();
                campo->lngPosicionInicial = c->lngPosicionInicial(0);
                campo->strDescripcionCAS = c->strCampoDescripcion();
                campo->strDescripcionEUS = "@";
                // A field that identifies the format becomes a key and is closed to changes.
                campo->booModificable = !c->booDefineTipo();
                campo->booImportable = c->booImportable();
                campo->strValorDefecto = c->strCampoCiego();
                campo->strTag.clear();
                campo->strTipo = strTipoUsuario(c->strTipoCampo());
                campo->lngContador = c->lngContador();
                if (campo->strTipo.empty()) {
                    campo->strTipo = "TXT";
                    avisos::avisar("Campo de tipo no convertible '" + c->strTipoCampo() + "' , se asume TEXTO.\r\n" +
                                   " Formato: " + origen.strNombre() + "\r\n" + " Campo: " + c->strNombreCampo());
                }
                // A field the collection does not accept is left out, and the format is still
                // imported with the others.
                try {
                    formato->colCampos.add(campo, campo->strNombre);
                } catch (...) {
                    avisos::mostrarExcepcion("Importar Formato");
                    ok = false;
                }
            }
            // Needs all the fields in place, so it follows the loop. The format's own number is
            // not set here but by the next `GenerarDatosCalculados` of the whole set.
            formato->GenerarDatosCalculados();
            colFormatos.add(formato, formato->strNombre);
        } catch (...) {
            avisos::mostrarExcepcion("Importar Formato");
            ok = false;
        }
    }
    return ok;
}

// Numbers run from 1 in collection order, the same count `booGuardar` uses for its sections, so a
// later single-field save meets the section a full save wrote.
void clsFPFichero::GenerarDatosCalculados() {
    try {
        std::int32_t numero = 0;
        for (const auto& formato : colFormatos) {
            formato->lngNumero = ++numero;
            formato->GenerarDatosCalculados();
        }
    } catch (...) {
        avisos::mostrarExcepcion("Crear Indice Formatos");
    }
}

void clsFPFichero::ObtenerDatosFormato(const std::string& p_strFormato, Valores& p_colDatos) const {
    try {
        colFormatos.item(p_strFormato)->ObtenerDatosFormato(p_colDatos);
    } catch (...) {
        avisos::mostrarExcepcion("Obtener datos Formato");
    }
}

}  // namespace formats
