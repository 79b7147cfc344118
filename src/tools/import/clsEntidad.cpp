/*
 * Turns one catalogue row into an entity. Names and codes are trimmed and upper-cased so they
 * compare as keys, while texts come from the columns of the language in strIdioma, which must
 * therefore be set before booCargar runs.
 */
#include "tools/import/clsEntidad.h"

#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

bool clsEntidad::booCargar(const FilaConsulta& p_Dato) {
    const std::string sufijo = strIdioma == "E" ? "_EUS" : "_CAS";
    bool ok = true;
    // A column that cannot be read is reported by name and becomes an empty text, so the load goes
    // on through the others and returns false at the end.
    auto columna = [&](const std::string& nombre) {
        try {
            return p_Dato[nombre];
        } catch (...) {
            ui::showFailure("Cargar Entidad", ui::describeCurrentException() + " (" + nombre + ")");
            ok = false;
            return std::string();
        }
    };
    auto clave = [](const std::string& t) { return vb::UCase(vb::Trim(t)); };
    strNombre = clave(columna("ENTIDAD"));
    strDescricion = columna("DES" + sufijo);
    strDescripcionPlural = columna("DES_PLURAL" + sufijo);
    strPadre = clave(columna("PADRE"));
    strListaMensaje = columna("LISTA_MSG" + sufijo);
    strListaCodigo = clave(columna("LISTA_CODIGO"));
    strListaCampo = clave(columna("LISTA_CAMPO"));
    strTipoRegistro = clave(columna("TIPO_REGISTRO"));
    strMensajeRechazo = columna("RECHAZO" + sufijo);
    colFrases.clear();
    for (int i = 1; i <= 4; ++i) colFrases.push_back(columna("FRASE" + std::to_string(i) + sufijo));
    // This column is optional, so its absence is no failure. "AA, BB" is added as AA and BB, each
    // under its own trap.
    const std::string asociadas = p_Dato.contains("ENTIDAD_ASOCIADA") ? p_Dato["ENTIDAD_ASOCIADA"] : std::string();
    if (!vb::Trim(asociadas).empty()) {
        for (const std::string& parte : vb::Split(asociadas, ",")) {
            const std::string nombre = vb::Trim(parte);
            ui::trappedBool("Cargar Entidad", [&] {
                colEntidadesAsociadas.add(nombre, nombre);
                return true;
            });
        }
    }
    return ok;
}
