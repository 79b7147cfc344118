// The analysis and the import of data files in the official layout, written by the record engine.
#include "tools/import/ProcesoImportacion.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ImportacionPrueba.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"

#include <fstream>
#include <map>
#include "support/AtOnce.h"
#include "support/ProcesoLimitado.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using namespace importacion_test;
namespace fs = std::filesystem;

class Importacion : public ::testing::Test {
protected:
    Importacion() {
        preparar(gestor, dir.path().string());
        gestor.objAppImportacion = app;
    }
    void analizar(const std::vector<std::string>& lineas, const std::string& fin = "\r\n") {
        escribir(dir.file("datos.txt"), lineas, fin);
        proceso.ProcesarFichero(dir.file("datos.txt"), "ANSI", 1, avance);
    }
    std::string log() { return vb::decode(os::readFile(proceso.strFicheroLog()), vb::CodePage::Windows1252); }

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    clsVorEduortacion gestor;
    std::shared_ptr<ImportadorPrueba> app = std::make_shared<ImportadorPrueba>();
    ProcesoImportacion proceso{gestor};
    AvancePrueba avance;
};

TEST_F(Importacion, RecordsAreLinkedToTheirDeclarantCountedAndRejectedWithTheirReasons) {
    app->rechazar = {"B00000002"};
    app->existen = {"C00000003"};
    const std::vector<std::string> lineas = {
        registro2("A00000001", "11111111H", "HUERFANO"),   // child before any declarant
        registro1("A00000001", "PRIMERO SA"),
        registro2("A00000001", "22222222J", "UNO"),
        "9ESTO NO ES UN REGISTRO",
        registro2("A00000001", "3333333E3", "ERRONEO"),
        registro1("B00000002", "RECHAZADO SA"),
        registro2("B00000002", "44444444A", "DE UN RECHAZADO"),
        registro1("C00000003", "EXISTE SA"),
        registro2("C00000003", "55555555K", "DOS"),
    };
    analizar(lineas);
    EXPECT_EQ(app->cargas, 1);
    const auto& r = proceso.contadores("RETENEDOR");
    const auto& p = proceso.contadores("PERCEPTOR");
    EXPECT_EQ((std::vector<long>{r.procesados, r.correctos, r.erroneos, r.rechazados}), (std::vector<long>{3, 2, 0, 1}));
    EXPECT_EQ((std::vector<long>{p.procesados, p.correctos, p.erroneos, p.rechazados}), (std::vector<long>{5, 2, 1, 2}));
    EXPECT_EQ(proceso.lngTotalRechazados(), 4);
    EXPECT_TRUE(proceso.booExisteAlguno());
    EXPECT_TRUE(proceso.booHayImportables());
    EXPECT_TRUE(proceso.booHayErrores());

    // Kept records with their parents; each child was judged with its declarant's data.
    const auto& datos = proceso.colDatosImportar();
    ASSERT_EQ(datos.count(), 5);
    EXPECT_EQ(datos[1].strClave, "K_2");
    EXPECT_EQ(datos[2].strClavePadre, "K_2");
    EXPECT_EQ(datos[5].strClavePadre, datos[4].strClave);
    ASSERT_EQ(app->validados.size(), 6u);
    EXPECT_EQ(app->validados[1].entidades, (std::vector<std::string>{"PERCEPTOR", "RETENEDOR"}));
    EXPECT_EQ(proceso.grid("PERCEPTOR").filas.size(), 3u);
    EXPECT_EQ(proceso.grid("PERCEPTOR").columnas.front(), "TIPO_REG");

    const std::string texto = log();
    EXPECT_EQ(texto.substr(0, 9 + lineas[0].size()), "      1  " + lineas[0]);
    EXPECT_NE(texto.find("\r\n \r\n          * " + gestor.objGestorMensajes.strMensaje("M_ERROR_ASOCIAR") + "\r\n \r\n"),
              std::string::npos);
    EXPECT_NE(texto.find("      2  9ESTO NO ES UN REGISTRO"), std::string::npos);
    EXPECT_NE(texto.find(gestor.objGestorMensajes.strMensaje("M_FORMATO_NO_TRATABLE")), std::string::npos);
    EXPECT_NE(texto.find("* " + gestor.colEntidades["RETENEDOR"]->strMensajeRechazo), std::string::npos);
    EXPECT_NE(texto.find("      4  "), std::string::npos);
    EXPECT_EQ(texto.find("      5  "), std::string::npos);
}

// An entity whose parent is no entity: its first record fails, is rejected and counted so,
// and the analysis stops after it.
TEST_F(Importacion, ARecordOfAnEntityWithoutAParentEntityIsRejectedAndEndsTheAnalysis) {
    gestor.colEntidades["PERCEPTOR"]->strPadre = "NINGUNA";
    cuadros->expectMessage("").titled("Procesar Fichero");
    analizar({registro1("A00000001", "PRIMERO SA"), registro2("A00000001", "22222222J", "UNO"),
              registro2("A00000001", "33333333P", "DOS"), registro1("B00000002", "SEGUNDO SA")});
    const auto& r = proceso.contadores("RETENEDOR");
    const auto& p = proceso.contadores("PERCEPTOR");
    EXPECT_EQ((std::vector<long>{r.procesados, r.correctos, r.erroneos, r.rechazados}), (std::vector<long>{1, 1, 0, 0}));
    EXPECT_EQ((std::vector<long>{p.procesados, p.correctos, p.erroneos, p.rechazados}), (std::vector<long>{1, 0, 0, 1}));
    EXPECT_EQ(proceso.lngTotalRechazados(), 1);
    EXPECT_EQ(proceso.colDatosImportar().count(), 1);
    EXPECT_NE(log().find("* " + gestor.objGestorMensajes.strMensaje("M_ERROR_ASOCIAR")), std::string::npos);
}

// Mends: the file to import in a folder others may write is read only where a plain file stands:
// a link put at its name (to a file of the user's) or a FIFO is refused at once, told with the
// runtime's text and the path, and nothing of it is read.
TEST_F(Importacion, ALinkOrAFifoAtTheFileToImportInASharedFolderIsRefusedAndToldWithItsPath) {
    const fs::path compartida = dir.path() / "oficina", privado = dir.path() / "privado.txt";
    testing_support::compartirEntreCuentas(compartida);
    escribir(privado.string(), {registro1("A00000001", "PRIVADO SA")});
    fs::create_symlink(privado, compartida / "enlace.txt");
    ASSERT_EQ(::mkfifo((compartida / "fifo.txt").c_str(), 0666), 0);
    for (const char* nombre : {"enlace.txt", "fifo.txt"}) {
        SCOPED_TRACE(nombre);
        const fs::path fichero = compartida / nombre;
        // In a child that a wait on the FIFO cannot keep.
        const std::string visto = testing_support::atOnce(1, [&](int) {
            ::alarm(5);
            cuadros->expectMessage("").anyTimes();
            proceso.ProcesarFichero(fichero.string(), "ANSI", 1, avance);
            std::string cajas = std::to_string(proceso.colDatosImportar().count());
            for (const auto& caja : cuadros->messages()) cajas += "\n" + caja.title + ": " + caja.prompt;
            return cajas;
        })[0];
        // A link told as one not followed, a FIFO as what it is, each naming the file.
        EXPECT_EQ(visto, "0\nProcesar Fichero: " + (std::string(nombre) == "fifo.txt"
                                                         ? vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + fichero.string()
                                                         : os::linkNotFollowedText(fichero)));
    }
}

TEST_F(Importacion, LinesEndedByLineFeedAloneReadTheSameAndCharactersBecomeTheHostSet) {
    analizar({registro1("A00000001", "PEÑA <ANDRÉS> * CÍA"), registro2("A00000001", "22222222J", "ÑANDÚ")}, "\n");
    ASSERT_EQ(proceso.colDatosImportar().count(), 2);
    auto& v = *proceso.valoresDatoImportar(1);
    EXPECT_EQ(vb::Trim(formats::textoValor(v["K_105"])), "PEÑA (ANDRES)   CIA");
    EXPECT_EQ(vb::Trim(formats::textoValor((*proceso.valoresDatoImportar(2))["K_207"])), "ÑANDU");
}

// The "n / n Bytes." of the progress text for a length below a million.
std::string bytesLeidos(std::uintmax_t n) {
    std::string cifras = std::to_string(n);
    if (n >= 1000) cifras.insert(cifras.size() - 3, ".");
    return cifras + " / " + cifras + " Bytes.";
}

// DOS software ends its files with a Ctrl-Z: as the file's last byte it ends the file, after a
// line end or right after the last record, and the file reads as it would without it. A Ctrl-Z
// anywhere else is a line's byte as before.
TEST_F(Importacion, AFinalCtrlZEndsTheFileAsDosSoftwareWritesIt) {
    const std::vector<std::string> registros = {registro1("A00000001", "UNO SA"),
                                                registro2("A00000001", "22222222J", "PEREZ"),
                                                registro1("B00000002", "DOS SA")};
    struct Caso {
        const char* nombre;
        std::string fin;   // of every line
        std::string cola;  // after the last record, in place of its line end
        long rechazados;
    };
    const Caso casos[] = {
        {"CR LF", "\r\n", "\r\n", 0},
        {"CR LF and the mark", "\r\n", "\r\n\x1A", 0},
        {"CR LF, the mark right after the last record", "\r\n", "\x1A", 0},
        {"LF", "\n", "\n", 0},
        {"LF and the mark", "\n", "\n\x1A", 0},
        {"LF, the mark right after the last record", "\n", "\x1A", 0},
        {"the mark as a line of its own before the last line end", "\r\n", "\r\n\x1A\r\n", 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::string contenido;
        for (std::size_t i = 0; i < registros.size(); ++i)
            contenido += vb::encodeOrRaise(registros[i], vb::CodePage::Windows1252) +
                         (i + 1 < registros.size() ? caso.fin : caso.cola);
        os::writeFileAtomically(dir.file("dos.txt"), contenido);
        app->lineas.clear();
        AvancePrueba progreso;
        proceso.ProcesarFichero(dir.file("dos.txt"), "ANSI", 1, progreso);
        const auto& r = proceso.contadores("RETENEDOR");
        const auto& p = proceso.contadores("PERCEPTOR");
        EXPECT_EQ((std::vector<long>{r.procesados, r.correctos, r.rechazados}), (std::vector<long>{2, 2, 0}));
        EXPECT_EQ((std::vector<long>{p.procesados, p.correctos, p.rechazados}), (std::vector<long>{1, 1, 0}));
        EXPECT_EQ(proceso.colDatosImportar().count(), 3);
        // The records as they were written, the last without a mark at its end.
        const std::vector<std::string> leidas(app->lineas.begin(), app->lineas.begin() + std::min<std::size_t>(3, app->lineas.size()));
        EXPECT_EQ(leidas, registros);
        EXPECT_EQ(app->lineas.size(), 3u + caso.rechazados);
        EXPECT_EQ(proceso.lngTotalRechazados(), caso.rechazados);
        // Nothing for the rejected-records viewer but a line that is one.
        EXPECT_EQ(fs::exists(os::nativePath(proceso.strFicheroLog())), caso.rechazados > 0);
        EXPECT_EQ(progreso.texto, bytesLeidos(contenido.size()));
        EXPECT_EQ(progreso.porcentaje, "100,00%");
    }
}

TEST_F(Importacion, OemFilesAreReadAsOem) {
    // "Ñ" is 0xA5 in the OEM page and "¥" in the ANSI one.
    std::string linea = registro1("A00000001", "XXXX");
    linea.replace(linea.find("XXXX"), 4, "\xA5\xA5\xA5\xA5");
    {
        std::ofstream(dir.file("oem.txt"), std::ios::binary) << linea << "\r\n";
    }
    proceso.ProcesarFichero(dir.file("oem.txt"), "ascii", 1, avance);
    ASSERT_EQ(proceso.colDatosImportar().count(), 1);
    EXPECT_EQ(vb::Trim(formats::textoValor((*proceso.valoresDatoImportar(1))["K_105"])), "ÑÑÑÑ");
}

TEST_F(Importacion, The501stRejectionIsCountedButNotLogged) {
    analizar(std::vector<std::string>(501, "9NADA"));
    EXPECT_EQ(proceso.lngTotalRechazados(), 501);
    const std::string texto = log();
    EXPECT_NE(texto.find("    500  9NADA"), std::string::npos);
    EXPECT_EQ(texto.find("    501  "), std::string::npos);
    EXPECT_FALSE(proceso.booHayImportables());
}

TEST_F(Importacion, AnEmptyFileOrACancelledAnalysisKeepWhatWasRead) {
    analizar({});
    EXPECT_EQ(proceso.contadores("RETENEDOR").procesados, 0);
    EXPECT_FALSE(proceso.booHayImportables());
    avance.lineas = 2;
    analizar({registro1("A00000001", "UNO"), registro2("A00000001", "22222222J", "X"), registro1("B00000002", "DOS")});
    EXPECT_EQ(proceso.colDatosImportar().count(), 2);
}

// A record cut inside an amount is not read as the amount of the digits it holds: the amount is
// tested as blanks would be, put to its default and named among the record's corrections, so
// the record is not counted correct. A record that ends inside a text, or before the fields it
// leaves blank (an editor removed its trailing blanks), imports as before.
TEST_F(Importacion, ARecordCutInsideAnAmountIsCorrectedAndOneWithoutItsTrailingBlanksIsNot) {
    std::string entero = registro2("A00000001", "22222222J", "CORTADO");
    entero.replace(81, 13, "0000004567890");   // IMP_PERC_INT, 82-94
    entero.replace(108, 13, "0000000012345");  // VAL_PERC_ESP, 109-121
    const std::string sinBlancos = vb::RTrim(entero);
    ASSERT_LT(sinBlancos.size(), 196u) << "the record ends in blanks";
    struct Caso {
        std::string linea;
        std::vector<std::string> corregidos;
        const char* importes;  // K_212/K_215 handed to the callback
    };
    const std::vector<Caso> casos = {
        {entero.substr(0, 90), {"Percepción"}, "0000000000000/"},
        {entero.substr(0, 117), {"Especie"}, "0000004567890/0000000000000"},
        {sinBlancos, {}, "0000004567890/0000000012345"},
        {entero.substr(0, 200), {}, "0000004567890/0000000012345"},
        {entero, {}, "0000004567890/0000000012345"},
    };
    std::vector<std::string> lineas = {registro1("A00000001", "UNO")}, importes;
    for (const Caso& c : casos) lineas.push_back(c.linea);
    app->alValidar = [&](DatosImportacion& d, const std::string& entidad) {
        if (entidad != "PERCEPTOR") return;
        auto& v = *d["PERCEPTOR"];
        importes.push_back(formats::textoValor(v["K_212"]) + "/" +
                           (v.contains("K_215") ? formats::textoValor(v["K_215"]) : std::string()));
    };
    analizar(lineas);
    const auto& p = proceso.contadores("PERCEPTOR");
    EXPECT_EQ((std::vector<long>{p.procesados, p.correctos, p.erroneos, p.rechazados}), (std::vector<long>{5, 3, 2, 0}));
    EXPECT_EQ(proceso.lngTotalRechazados(), 0) << log();
    EXPECT_TRUE(proceso.booHayErrores());
    ASSERT_EQ(app->validados.size(), 1 + casos.size());
    ASSERT_EQ(importes.size(), casos.size());
    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].linea.size());
        EXPECT_EQ(app->validados[i + 1].corregidos, casos[i].corregidos);
        EXPECT_EQ(importes[i], casos[i].importes);
    }
}

TEST_F(Importacion, ImportHandsEveryRecordWithItsAncestorsAddsOrReplacesAndCountsFailures) {
    analizar({registro1("A00000001", "UNO"), registro2("A00000001", "22222222J", "X"),
              registro2("A00000001", "33333333P", "Y"), registro1("C00000003", "DOS"),
              registro2("C00000003", "X4444444A", "Z"), registro2("C00000003", "55555555K", "W")});
    app->tratarSiguiente = {"22222222J"};
    app->fallar = {"X4444444A", "55555555K"};
    cuadros->expectMessage("fallo inesperado X4444444A").titled("Realizar Importación");
    proceso.RealizarImportacion(true, avance);
    EXPECT_EQ(app->antes, 1);
    std::vector<std::string> nifs;
    for (const auto& l : app->importados) nifs.push_back(l.clave);
    // The record after one that took it over is not handed on its own.
    EXPECT_EQ(nifs, (std::vector<std::string>{"A00000001", "22222222J", "C00000003", "X4444444A", "55555555K"}));
    EXPECT_EQ(app->importados[1].entidades, (std::vector<std::string>{"PERCEPTOR", "RETENEDOR"}));
    // Nothing existed: replace is never asked for.
    for (const auto& l : app->importados) EXPECT_FALSE(l.reemplazar);
    // A trapped failure does not silence the next record's texts.
    EXPECT_EQ(proceso.errores(), (std::vector<std::string>{"No guardado X4444444A", "No guardado 55555555K"}));
    EXPECT_EQ(proceso.lngNoImportados(), 2);
    EXPECT_NE(proceso.strEstadoFinal().find(gestor.objGestorMensajes.strMensaje("M_NO_IMPORTADOS") + " 2"),
              std::string::npos);

    app->existen = {"C00000003"};
    app->importados.clear();
    app->tratarSiguiente.clear();
    app->fallar.clear();
    analizar({registro1("C00000003", "DOS"), registro2("C00000003", "55555555K", "W")});
    proceso.RealizarImportacion(true, avance);
    ASSERT_EQ(app->importados.size(), 2u);
    EXPECT_TRUE(app->importados[0].reemplazar);
    EXPECT_EQ(proceso.strEstadoFinal(), gestor.objGestorMensajes.strMensaje("M_FINAL_IMPORTACION"));
}

// What the import stored is kept at its end; when that fails (a full disk) no record counts
// as imported, and the closing status says so.
TEST_F(Importacion, AnImportThatCannotBeKeptImportsNothingAndSaysSo) {
    analizar({registro1("A00000001", "UNO"), registro2("A00000001", "22222222J", "X"), registro1("C00000003", "DOS")});
    app->noGuardar = true;
    proceso.RealizarImportacion(false, avance);
    EXPECT_EQ(app->importados.size(), 3u);
    EXPECT_EQ(app->confirmaciones, 1);
    EXPECT_FALSE(proceso.booImportacionGuardada());
    EXPECT_EQ(proceso.lngNoImportados(), 3);
    auto& m = gestor.objGestorMensajes;
    EXPECT_EQ(proceso.strEstadoFinal(), m.strMensaje("M_IMPORTACION_NO_GUARDADA") + " " +
                                            m.strMensaje("M_NO_IMPORTADOS") + " 3");
    EXPECT_EQ(proceso.strEstadoFinal().find(m.strMensaje("M_FINAL_IMPORTACION")), std::string::npos);
}

// The callback meets a storage that refuses every write: the import ends there as when its
// records run out, the records after it not handed over and counted as not stored; what came
// before is kept, and a later import hands every record again.
TEST_F(Importacion, AStorageThatRefusesEveryWriteEndsTheImportAtItsRecord) {
    analizar({registro1("A00000001", "UNO"), registro2("A00000001", "22222222J", "X"), registro1("C00000003", "DOS"),
              registro2("C00000003", "44444444A", "Z")});
    app->fallar = {"A00000001"};
    app->detener = {"22222222J"};
    proceso.RealizarImportacion(false, avance);
    std::vector<std::string> nifs;
    for (const auto& l : app->importados) nifs.push_back(l.clave);
    EXPECT_EQ(nifs, (std::vector<std::string>{"A00000001", "22222222J"}));
    EXPECT_EQ(app->confirmaciones, 1);
    EXPECT_TRUE(proceso.booImportacionGuardada());
    EXPECT_EQ(proceso.lngNoImportados(), 4);
    EXPECT_EQ(proceso.errores(), (std::vector<std::string>{"No guardado A00000001"}));
    auto& m = gestor.objGestorMensajes;
    EXPECT_EQ(proceso.strEstadoFinal(),
              m.strMensaje("M_FINAL_IMPORTACION") + " " + m.strMensaje("M_NO_IMPORTADOS") + " 4");

    app->importados.clear();
    app->detener.clear();
    proceso.RealizarImportacion(false, avance);
    EXPECT_EQ(app->importados.size(), 4u);
}

TEST_F(Importacion, EachRecordIsHandedWithItsAncestorsWhateverTheCallbackDidToTheNextOnesData) {
    analizar({registro1("A00000001", "UNO"), registro2("A00000001", "22222222J", "X"),
              registro2("A00000001", "33333333P", "Y"), registro1("C00000003", "DOS")});
    for (const bool vaciar : {false, true}) {
        app->vaciarSiguiente = vaciar;
        app->importados.clear();
        proceso.RealizarImportacion(false, avance);
        std::vector<std::vector<std::string>> entidades;
        for (const auto& l : app->importados) entidades.push_back(l.entidades);
        EXPECT_EQ(entidades, (std::vector<std::vector<std::string>>{{"RETENEDOR"},
                                                                    {"PERCEPTOR", "RETENEDOR"},
                                                                    {"PERCEPTOR", "RETENEDOR"},
                                                                    {"RETENEDOR"}}))
            << "vaciar " << vaciar;
        EXPECT_EQ(proceso.lngNoImportados(), 0);
    }
}

TEST_F(Importacion, WhatTheCallbackKeepsOrChangesOfARecordsValuesIsWhatItIsHandedLater) {
    formats::ValoresPtr guardado;
    const auto nombre = [](DatosImportacion& d) { return vb::Trim(formats::textoValor((*d["PERCEPTOR"])["K_207"])); };
    app->alValidar = [&](DatosImportacion& d, const std::string& entidad) {
        if (entidad != "PERCEPTOR") return;
        const std::string nif = ImportadorPrueba::nif(d, entidad);
        if (nif == "22222222J") d[entidad]->add(vb::Variant(std::string("S")), "K_225");
        if (nif == "33333333P") guardado = d[entidad];
        if (nif == "44444444A") guardado->item("K_207") = vb::Variant(std::string("CAMBIADO AL VALIDAR OTRO"));
    };
    std::map<std::string, std::string> nombres, marcas;
    int vez = 1;
    app->alImportar = [&](DatosImportacion& d, DatosImportacion& siguiente) {
        if (!d.contains("PERCEPTOR")) return;
        const std::string nif = ImportadorPrueba::nif(d, "PERCEPTOR");
        nombres[nif] = nombre(d);
        const vb::Variant* marca = d["PERCEPTOR"]->find("K_225");
        marcas[nif] = marca ? formats::textoValor(*marca) : "";
        if (nif == "44444444A" && vez == 1) (*siguiente["PERCEPTOR"])["K_207"] = vb::Variant(std::string("CAMBIADO ANTES"));
    };
    analizar({registro1("A00000001", "UNO"), registro2("A00000001", "11111111H", "INTACTO"),
              registro2("A00000001", "22222222J", "MARCADO"), registro2("A00000001", "33333333P", "GUARDADO"),
              registro2("A00000001", "44444444A", "OTRO"), registro2("A00000001", "55555555K", "SIGUIENTE"),
              registro2("A00000001", "66666666Q", "ULTIMO")});
    const std::map<std::string, std::string> esperados = {{"11111111H", "INTACTO"},
                                                          {"22222222J", "MARCADO"},
                                                          {"33333333P", "CAMBIADO AL VALIDAR OTRO"},
                                                          {"44444444A", "OTRO"},
                                                          {"55555555K", "CAMBIADO ANTES"},
                                                          {"66666666Q", "ULTIMO"}};
    const std::map<std::string, std::string> marcados = {
        {"11111111H", ""}, {"22222222J", "S"}, {"33333333P", ""}, {"44444444A", ""}, {"55555555K", ""}, {"66666666Q", ""}};
    // A second import of the same analysis is handed what the first one changed.
    for (; vez <= 2; ++vez) {
        nombres.clear();
        marcas.clear();
        proceso.RealizarImportacion(false, avance);
        EXPECT_EQ(nombres, esperados) << "import " << vez;
        EXPECT_EQ(marcas, marcados) << "import " << vez;
    }
    // What was kept is the record's own.
    guardado->item("K_207") = vb::Variant(std::string("DESPUES"));
    EXPECT_EQ(vb::Trim(formats::textoValor((*proceso.valoresDatoImportar(4))["K_207"])), "DESPUES");
}

// Lent values are read again in place only while nobody touched them: keys a callback changed
// (the count kept) reach neither the next records nor, once kept, lose their change.
TEST_F(Importacion, KeysTheCallbackChangedInARecordsValuesStayWithThatRecordOnly) {
    app->rechazar = {"22222222J"};
    const auto otraClave = [](formats::Valores& v) {
        v.remove("K_207");
        v.add(vb::Variant(std::string("X")), "OTRA");
    };
    const auto nombre = [](DatosImportacion& d) {
        const vb::Variant* n = d["PERCEPTOR"]->find("K_207");
        return n ? vb::Trim(formats::textoValor(*n)) : std::string("-") + formats::textoValor((*d["PERCEPTOR"])["OTRA"]);
    };
    std::map<std::string, std::string> validados, importados;
    bool primera = true;
    app->alValidar = [&](DatosImportacion& d, const std::string& entidad) {
        if (entidad != "PERCEPTOR") return;
        const std::string nif = ImportadorPrueba::nif(d, entidad);
        validados[nif] = nombre(d);
        if (nif == "22222222J") otraClave(*d[entidad]);
    };
    app->alImportar = [&](DatosImportacion& d, DatosImportacion&) {
        if (!d.contains("PERCEPTOR")) return;
        const std::string nif = ImportadorPrueba::nif(d, "PERCEPTOR");
        importados[nif] = nombre(d);
        if (nif == "33333333P" && primera) otraClave(*d["PERCEPTOR"]);
    };
    analizar({registro1("A00000001", "UNO"), registro2("A00000001", "11111111H", "PRIMERO"),
              registro2("A00000001", "22222222J", "RECHAZADO"), registro2("A00000001", "33333333P", "TERCERO"),
              registro2("A00000001", "44444444A", "CUARTO"), registro2("A00000001", "55555555K", "QUINTO")});
    EXPECT_EQ(validados, (std::map<std::string, std::string>{{"11111111H", "PRIMERO"},
                                                             {"22222222J", "RECHAZADO"},
                                                             {"33333333P", "TERCERO"},
                                                             {"44444444A", "CUARTO"},
                                                             {"55555555K", "QUINTO"}}));
    proceso.RealizarImportacion(false, avance);
    EXPECT_EQ(importados, (std::map<std::string, std::string>{
                              {"11111111H", "PRIMERO"}, {"33333333P", "TERCERO"}, {"44444444A", "CUARTO"}, {"55555555K", "QUINTO"}}));
    importados.clear();
    primera = false;
    proceso.RealizarImportacion(false, avance);
    EXPECT_EQ(importados, (std::map<std::string, std::string>{
                              {"11111111H", "PRIMERO"}, {"33333333P", "-X"}, {"44444444A", "CUARTO"}, {"55555555K", "QUINTO"}}));
}

TEST_F(Importacion, AnOfficialFileOfAHundredThousandRecordsIsReadWhole) {
    std::vector<std::string> lineas;
    for (int d = 0; d < 100; ++d) {
        const std::string nif = std::to_string(10000000 + d) + "A";
        lineas.push_back(registro1(nif, "DECLARANTE " + std::to_string(d)));
        for (int p = 0; p < 999; ++p) lineas.push_back(registro2(nif, std::to_string(20000000 + p) + "B", "PERCEPTOR"));
    }
    analizar(lineas);
    EXPECT_EQ(proceso.colDatosImportar().count(), 100000);
    EXPECT_EQ(proceso.contadores("PERCEPTOR").correctos, 99900);
    EXPECT_EQ(proceso.lngTotalRechazados(), 0);
    proceso.RealizarImportacion(false, avance);
    EXPECT_EQ(app->importados.size(), 100000u);
    EXPECT_EQ(app->importados.back().entidades.size(), 2u);
}

}  // namespace
