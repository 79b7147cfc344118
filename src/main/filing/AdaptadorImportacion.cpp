/*
 * Copies the wizard's records into text records for each call to the importer, and after a check
 * copies newly added texts back. Records are matched by key, since their positions can differ
 * between the two sides. The reject-all flag is passed in before a check and read back after it.
 * AntesDeImportar opens the import's store, booTerminar closes it once, and the destructor undoes
 * whatever is still open.
 */
#include "main/filing/AdaptadorImportacion.h"

#include "tools/import/clsVorEduortacion.h"

namespace {

// The wizard as the check sees it.
class Asistente : public InterfazGestorImportacion {
public:
    explicit Asistente(clsVorEduortacion& p_Gestor) : gestor_(p_Gestor) {}
    clsArbolErrores& objArbolErrores() override { return gestor_.objArbolErrores; }
    long PreguntaSiNo(const std::string& p_strPregunta) override { return gestor_.PreguntaSiNo(p_strPregunta); }

private:
    clsVorEduortacion& gestor_;
};

std::shared_ptr<MAC> textos(const formats::Valores& p_Valores) {
    auto mac = std::make_shared<MAC>();
    for (long i = 1; i <= p_Valores.count(); ++i) {
        // An entry without a key is left out, because devolver matches texts by key alone.
        const std::string clave = p_Valores.keyAt(i);
        if (!clave.empty()) mac->add(formats::textoValor(p_Valores[i]), clave);
    }
    return mac;
}

// Null entries are skipped, so of a record, a null and a record the third becomes position 2 of
// the result while keeping its key.
DatosRegistro registros(const DatosImportacion& p_Datos) {
    DatosRegistro r;
    for (long i = 1; i <= p_Datos.count(); ++i)
        if (p_Datos[i]) r.add(textos(*p_Datos[i]), p_Datos.keyAt(i));
    return r;
}

// What the check added to a record's texts goes into the wizard's values.
void devolver(const DatosRegistro& p_Registros, DatosImportacion& p_Datos) {
    for (long i = 1; i <= p_Registros.count(); ++i) {
        // Looked up by key, not position, because registros may have dropped entries. Texts
        // already under a key in the wizard's values stay as they are; only missing keys are
        // added.
        const formats::ValoresPtr* valores = p_Datos.find(p_Registros.keyAt(i));
        if (!valores || !*valores) continue;
        const MAC& mac = *p_Registros[i];
        for (long k = 1; k <= mac.count(); ++k)
            if (!(*valores)->contains(mac.keyAt(k))) (*valores)->add(vb::Variant(mac[k]), mac.keyAt(k));
    }
}

// The format checker's notes (description, field, value) as error-tree lines.
vb::Collection<ErrorArbol> lineas(const formats::Valores& p_Modificaciones) {
    vb::Collection<ErrorArbol> l;
    for (const vb::Variant& v : p_Modificaciones) {
        const formats::ValoresPtr nota = formats::comoValores(v);
        if (!nota) continue;
        // A field missing from the note gives an empty text, so each line still has its three
        // entries in the fixed order.
        const auto texto = [&](const char* clave) {
            const vb::Variant* valor = nota->find(clave);
            return valor ? formats::textoValor(*valor) : std::string();
        };
        ErrorArbol e;
        e.add(texto("ERROR_DESCRIPCION"));
        e.add(texto("CAMPO_DESCRIPCION"));
        e.add(texto("CAMPO_VALOR"));
        l.add(std::move(e));
    }
    return l;
}

}  // namespace

AdaptadorImportacion::~AdaptadorImportacion() { booTerminar(false); }

void AdaptadorImportacion::CargarFormato(std::string& p_strFicheroFormato) {
    importador_->CargarFormato(p_strFicheroFormato);
}

bool AdaptadorImportacion::booIdentificarRegistrosEspeciales(std::string& p_strReg, std::string& p_strFormato,
                                                             bool p_booFtopersonalizado,
                                                             std::string& p_strFicheroFormato) {
    return importador_->booIdentificarRegistrosEspeciales(p_strReg, p_strFormato, p_booFtopersonalizado,
                                                           p_strFicheroFormato);
}

bool AdaptadorImportacion::booValidar(DatosImportacion& p_Datos, const std::string& p_strObjeto,
                                      clsVorEduortacion& p_objGestorImportacion, std::string& p_strClave,
                                      std::string& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                                      formats::Valores& p_colModificaciones) {
    // Both sides may reject every later record: the wizard when an analysis starts again.
    importador_->booRechazarTodo = booRechazarTodo;
    DatosRegistro r = registros(p_Datos);
    vb::Collection<ErrorArbol> cambios = lineas(p_colModificaciones);
    Asistente asistente(p_objGestorImportacion);
    const bool correcto = importador_->booValidar(r, p_strObjeto, asistente, p_strClave, p_strClavePadre,
                                                  p_booRechazar, p_booExiste, cambios);
    // Copied back whatever the result, so texts added by a check that answers false also reach the
    // wizard.
    devolver(r, p_Datos);
    // Read back after the call, so a rejection of everything decided during this check is visible
    // to the wizard and kept for the next call.
    booRechazarTodo = importador_->booRechazarTodo;
    return correcto;
}

void AdaptadorImportacion::AntesDeImportar(clsVorEduortacion& /*p_Objeto*/) {
    // A second import from the same window keeps the first one's records.
    booTerminar(true);
    // Stays false when the store could not be opened, and booTerminar then has nothing to end.
    abierta_ = importador_->booIniciarImportacion();
}

bool AdaptadorImportacion::booImportar(DatosImportacion& p_Datos, const std::string& p_strObjeto,
                                       DatosImportacion& /*p_colDatosSiguiente*/,
                                       std::string& /*p_strEntidadSiguiente*/, bool& p_boolSiguienteTratado,
                                       bool& p_booReemplazar, bool p_booImportable,
                                       std::vector<std::string>& p_colErrores) {
    // A copy for this call: unlike in booValidar, texts the importer changes here are not handed
    // back.
    DatosRegistro r = registros(p_Datos);
    vb::Collection<std::string> errores;
    const bool importado =
        importador_->booImportar(r, p_strObjeto, p_boolSiguienteTratado, p_booReemplazar, p_booImportable, errores);
    for (const std::string& e : errores) p_colErrores.push_back(e);
    booImportacionDetenida = importador_->booAlmacenFallido;
    return importado;
}

bool AdaptadorImportacion::booTerminar(bool p_booConfirmar) {
    if (!abierta_) return true;
    // Cleared before the call, so an end that fails or raises is not tried again by the
    // destructor.
    abierta_ = false;
    return importador_->booTerminarImportacion(p_booConfirmar);
}
