/*
 * Builds the input for the import tests and plays the callback that the import calls. Records come
 * from a format engine loaded from the catalogue, get their fields by name and are written to disk
 * as Windows-1252 lines. The callback's two methods first run the test's hook, then note what they
 * were handed, and finally answer according to the sets of NIFs the test has filled. Since the
 * hook comes first, the notes and the verdict both reflect its changes.
 */
#include "ImportacionPrueba.h"

#include <gtest/gtest.h>

#include <fstream>

#include "formats/clsProcesadorFicheros.h"
#include "platform/db/Database.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

namespace importacion_test {

namespace {

const formats::clsProcesadorFicheros& motor() {
    // Built on the first call and shared by every later one, so the catalogue is read once per
    // process. The database closes when the lambda returns; the engine works on without it.
    static formats::clsProcesadorFicheros m = [] {
        formats::clsProcesadorFicheros p;
        auto base = db::Database::open(catalogo(), db::OpenMode::ReadOnly);
        p.booFormatos_Cargar(*base, "MI_FORMATO_ENTRADA");
        return p;
    }();
    return m;
}

// The record of that type with its defaults, then the named fields set.
std::string construir(const std::string& tipo, const std::vector<std::pair<std::string, std::string>>& campos) {
    std::string registro = motor().strGenerarRegistroValDefecto(tipo);
    // EXPECT_TRUE does not stop the loop: a refused field fails the test, yet the remaining fields
    // are still set and the record returned.
    for (const auto& [campo, valor] : campos) EXPECT_TRUE(motor().booFTO_AsignarValor(registro, valor, campo, "", 0, tipo));
    return registro;
}

}  // namespace

std::string catalogo() { return TELVO_DATA_DIR "/DIVIVE06.MDB"; }

std::string registro1(const std::string& nif, const std::string& nombre) {
    return construir("1", {{"MODELO", "190"}, {"EJERCICIO", "2006"}, {"NIF_RET", nif}, {"NOMBRE", nombre}});
}

// The key and the amount are fixed; a test that needs another amount overwrites those characters
// in the returned record.
std::string registro2(const std::string& nifRet, const std::string& nifPer, const std::string& nombre) {
    return construir("2", {{"MODELO", "190"}, {"EJERCICIO", "2006"}, {"NIF_RET", nifRet}, {"NIF_PER", nifPer},
                           {"NOMBRE", nombre}, {"CLAVE_PER", "A"}, {"IMP_PERC_INT", "123456"}});
}

void escribir(const std::string& ruta, const std::vector<std::string>& lineas, const std::string& fin) {
    // Binary mode keeps `fin` byte for byte, so a lone line feed is not turned into CR LF. An
    // empty list leaves an empty file, replacing one already there.
    std::ofstream salida(ruta, std::ios::binary);
    for (const auto& l : lineas) salida << vb::encodeOrRaise(l, vb::CodePage::Windows1252) << fin;
}

// ASSERT_TRUE needs a void function and leaves just this one: after a failure the caller still
// runs on, with the test marked as failed.
void preparar(clsVorEduortacion& gestor, const std::string& carpeta) {
    gestor.StrFicheroINI = carpeta + "/TELVO_2006.INI";
    gestor.strCarpetaLog = carpeta;
    gestor.strModelo = "190";
    ASSERT_TRUE(gestor.booInicializar(catalogo()));
    ASSERT_TRUE(gestor.booAgregarFormato("KUL2004", catalogo(), "MI_FORMATO_ENTRADA", "Formato oficial", false, ""));
}

std::string ImportadorPrueba::nif(DatosImportacion& d, const std::string& entidad) {
    auto& v = *d[entidad];
    // Any entity but RETENEDOR is read through K_205. The entity must be present in `d`, as its
    // pointer is dereferenced unchecked.
    return vb::Trim(formats::textoValor(v[entidad == "RETENEDOR" ? "K_103" : "K_205"]));
}

bool ImportadorPrueba::booValidar(DatosImportacion& p_Datos, const std::string& p_strObjeto, clsVorEduortacion&,
                                  std::string& p_strClave, std::string& p_strClavePadre, bool& p_booRechazar,
                                  bool& p_booExiste, formats::Valores& p_colModificaciones) {
    if (alValidar) alValidar(p_Datos, p_strObjeto);
    Llamada l{p_strObjeto, p_strClave, p_strClavePadre, {}, false, {}};
    // These collections count from 1, hence the bounds.
    for (long i = 1; i <= p_Datos.count(); ++i) l.entidades.push_back(p_Datos.keyAt(i));
    for (long i = 1; i <= p_colModificaciones.count(); ++i)
        l.corregidos.push_back(
            formats::textoValor(formats::comoValores(p_colModificaciones.item(i))->item("CAMPO_DESCRIPCION")));
    validados.push_back(l);
    const std::string propio = nif(p_Datos, p_strObjeto);
    // Refusal is reported apart from the return value: a NIF in `rechazar` without an "E" or
    // corrections is refused although the method returns true.
    p_booRechazar = rechazar.count(propio) > 0;
    p_booExiste = p_strObjeto == "RETENEDOR" && existen.count(propio) > 0;
    // An "E" in the NIF, or a correction: judged erroneous.
    return propio.find('E') == std::string::npos && p_colModificaciones.count() == 0;
}

bool ImportadorPrueba::booImportar(DatosImportacion& p_Datos, const std::string& p_strObjeto,
                                   DatosImportacion& p_Siguiente, std::string&, bool& p_boolSiguienteTratado,
                                   bool& p_booReemplazar, bool, std::vector<std::string>& p_colErrores) {
    // Runs before the clearing below, so a hook can still reach the next record's values.
    if (alImportar) alImportar(p_Datos, p_Siguiente);
    if (vaciarSiguiente) p_Siguiente.clear();
    const std::string propio = nif(p_Datos, p_strObjeto);
    Llamada l{p_strObjeto, propio, "", {}, p_booReemplazar, {}};
    for (long i = 1; i <= p_Datos.count(); ++i) l.entidades.push_back(p_Datos.keyAt(i));
    // Noted before the outcome is decided, so records that fail or stop the import are listed in
    // `importados` too.
    importados.push_back(l);
    p_boolSiguienteTratado = tratarSiguiente.count(propio) > 0;
    // Tested before `fallar`: a NIF in both sets stops the import and adds no error text.
    if (detener.count(propio)) {
        booImportacionDetenida = true;
        return false;
    }
    if (fallar.count(propio)) {
        // Added before the throw, so the text is already in the caller's list when the exception
        // leaves. X4444444A throws, 55555555K just returns false.
        p_colErrores.push_back("No guardado " + propio);
        if (propio.front() == 'X') throw std::runtime_error("fallo inesperado " + propio);
        return false;
    }
    return true;
}

}  // namespace importacion_test
