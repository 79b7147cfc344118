/*
 * Builds the ground the viewer tests stand on: a viewer initialised on the form-190 catalogue,
 * records made by that viewer's own engine, and the files that hold them. Entorno points
 * TELVO_WINDIR at a folder of the test while it lives and puts the old value back at the end. Its
 * records go as text to escribir, which encodes them, and ficheroInternet wraps them in tags,
 * writes them through escribir and zips the result.
 */
#include "VisorPrueba.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "outside/wrappers/ClavesComponentes.h"
#include "outside/xml/EtiquetasXML.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/vb/CodePage.h"

namespace visor_prueba {

namespace fs = std::filesystem;

Entorno::Entorno() {
    // A variable that was not set must be removed at the end, not left empty, so the flag keeps
    // the two cases apart.
    if (const char* w = std::getenv("TELVO_WINDIR")) {
        habiaWindir_ = true;
        windirAnterior_ = w;
    }
    // The variable is changed before the viewer is created, so that whatever it reads at start
    // comes from the test's folder.
    setenv("TELVO_WINDIR", (carpeta.path() / "windows").c_str(), 1);
    visor = std::make_unique<clsVisor>();
    visor->strFicheroConfiguracion = carpeta.file("Visor.ini");
    visor->lngTamaño = 5;
    visor->strBDL = (fs::path(TELVO_DATA_DIR) / "DIVIVE06.MDB").string();
    visor->strTablaFormatoEntrada = "MI_FORMATO_ENTRADA";
    visor->strMascaraFicDisquete = "*.*";
    visor->strMascaraFicInternet = "*.190";
    // An EXPECT and not an ASSERT, because an ASSERT returns from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(visor->booInicializar());
}

Entorno::~Entorno() {
    // The viewer goes first, while the variable and the folder it worked with are still in place.
    visor.reset();
    if (habiaWindir_) {
        setenv("TELVO_WINDIR", windirAnterior_.c_str(), 1);
    } else {
        unsetenv("TELVO_WINDIR");
    }
}

std::string Entorno::registro(const std::string& tipo, const Campos& campos) {
    // The engine first gives a full record of the type with its defaults, and each assignment then
    // overwrites one field in place. With no fields named the default record comes back.
    std::string r = visor->GesFicheros.strGenerarRegistroValDefecto(tipo);
    for (const auto& [campo, valor] : campos)
        EXPECT_TRUE(visor->GesFicheros.booFTO_AsignarValor(r, valor, campo, "", 0, tipo)) << tipo << " " << campo;
    return r;
}

std::vector<std::string> Entorno::colectiva() {
    // The tests pick records by index and compare amounts and names as printed, so changing the
    // order or a value here changes what they expect.
    return {
        registro("0",
                 {{"MODELO", "190"}, {"EJERCICIO", "2006"}, {"NIF_PRE", "B95000001"}, {"NOMBRE", "ASESORIA ÑANDU SL"}}),
        registro("1", {{"MODELO", "190"},
                       {"NIF_RET", "A48000001"},
                       {"NOMBRE", "TALLERES URIBE SA"},
                       {"TOT_PER", "2"},
                       {"IMP_TOT_PER_IMPORTE", "1234567"}}),
        registro("2", {{"NIF_RET", "A48000001"},
                       {"NIF_PER", "11111111H"},
                       {"NOMBRE", "ETXEBERRIA JON"},
                       {"IMP_PERC_INT", "12345"},
                       {"SUBCLAVE", "1"}}),
        registro("2", {{"NIF_RET", "A48000001"}, {"NIF_PER", "22222222J"}, {"NOMBRE", "GARCIA ANA"}}),
        registro("1", {{"MODELO", "190"}, {"NIF_RET", "B20000002"}, {"NOMBRE", "COMERCIAL BIDASOA SL"}}),
        registro("2", {{"NIF_RET", "B20000002"}, {"NIF_PER", "33333333P"}, {"NOMBRE", "LOPEZ MIREN"}}),
    };
}

void escribir(const std::string& ruta, const std::vector<std::string>& lineas, const std::string& fin) {
    std::string texto;
    // Each line is encoded before the ending is added, so a character takes one byte and offsets
    // in the file match positions in the record.
    for (const std::string& linea : lineas) texto += vb::encodeOrRaise(linea, vb::CodePage::Windows1252) + fin;
    os::writeFileAtomically(ruta, texto);
}

std::string ficheroInternet(const std::string& carpeta, const std::string& nombre,
                            const std::vector<std::string>& registros) {
    // The indented SUBREG line repeats the first record as a decoy: the viewer takes a tag only at
    // the start of a line. If it took this one, the presenter would appear twice in the tree.
    std::vector<std::string> lineas = {
        "<?xml version='1.0' encoding='ISO-8859-1'?>", xml::EtiquetaApertura("DECLAR"),
        "  " + xml::EtiquetaApertura("SUBREG") + registros.front() + xml::EtiquetaCierre("SUBREG")};
    long orden = 0;
    for (const std::string& r : registros)
        lineas.push_back(xml::EtiquetaApertura("SUBREG", {{"ORDEN", std::to_string(++orden)}}) + r +
                         xml::EtiquetaCierre("SUBREG"));
    lineas.push_back(xml::EtiquetaCierre("DECLAR"));
    const std::string plano = (fs::path(carpeta) / (nombre + ".xml")).string();
    escribir(plano, lineas);
    const std::string archivo = (fs::path(carpeta) / (nombre + ".190")).string();
    const os::ProcessResult salida =
        os::runProcess("zip", {"-q", "-j", "-P", wrappers::strPasswordZipVisor(), archivo, plano});
    EXPECT_TRUE(salida.started && salida.exitCode == 0) << "zip";
    // With the plain file gone, the viewer can only get the records out of the archive.
    fs::remove(plano);
    return archivo;
}

}  // namespace visor_prueba
