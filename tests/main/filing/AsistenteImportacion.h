#pragma once
// The form-190 import wizard over a filing fixture's user database, and the records and files
// it is given.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/filing/AdaptadorImportacion.h"
#include "main/filing/EntornoFiling.h"
#include "main/filing/clsImportador.h"
#include "tools/import/clsVorEduortacion.h"

namespace filing_test {

// Sets `asistente` up as the program does, with the official format; its rejection logs go
// into `carpetaLog`, and each question it asks is answered No.
inline void prepararAsistente(clsVorEduortacion& asistente, EntornoFiling& w, const fs::path& carpetaLog) {
    asistente.StrFicheroINI = w.e.dir.file("TELVO_2006.INI");
    asistente.strCarpetaLog = carpetaLog.string();
    asistente.strModelo = "190";
    EXPECT_TRUE(asistente.booInicializar(w.e.rutaCatalogo));
    EXPECT_TRUE(asistente.booAgregarFormato("KUL2004", w.e.rutaCatalogo, "MI_FORMATO_ENTRADA", "Formato oficial",
                                            false, ""));
    asistente.objAppImportacion = std::make_shared<AdaptadorImportacion>(std::make_shared<clsImportador>(w.servicios()));
    asistente.preguntaVentana = [](const std::string&) { return 7L; };
}

// A record of the type with its defaults and the fields given.
inline std::string registro(EntornoFiling& w, const std::string& tipo,
                            const std::vector<std::pair<std::string, std::string>>& campos) {
    std::string r = w.e.registros.strGenerarRegistroValDefecto(tipo);
    for (const auto& [campo, valor] : campos) EXPECT_TRUE(w.e.registros.booFTO_AsignarValor(r, valor, campo, "", 0, tipo));
    return r;
}

inline std::string declarante(EntornoFiling& w, const std::string& nif, const std::string& nombre) {
    return registro(w, "1", {{"MODELO", "190"}, {"EJERCICIO", "2006"}, {"NIF_RET", nif}, {"NOMBRE", nombre}});
}

// The file to import in the fixture's folder: the lines, each ended by CR LF.
inline std::string ficheroImportacion(EntornoFiling& w, const std::vector<std::string>& lineas) {
    const std::string ruta = w.e.dir.file("importar.txt");
    std::ofstream salida(ruta, std::ios::binary);
    for (const auto& l : lineas) salida << l << "\r\n";
    return ruta;
}

}  // namespace filing_test
