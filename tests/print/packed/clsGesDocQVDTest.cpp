// Packed documents through a test host: a document loaded from the XML form, saved as a
// sealed container and loaded again; crafted containers and zips refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "AnfitrionPrueba.h"
#include <QImage>
#include <QPainter>

#include "outside/wrappers/clsQvdMD5.h"
#include "platform/print/PageImage.h"
#include "platform/vb/CodePage.h"
#include "print/engine/ClsProcesadorImpresion.h"
#include "print/engine/clsCampoImpresion.h"
#include "print/engine/clsPaginaImpresion.h"
#include "support/qt/QtTestApplication.h"
#include "platform/os/Paths.h"
#include "platform/vb/Strings.h"
#include "print/packed/clsDocQVD.h"
#include "print/packed/clsFTP.h"

namespace fs = std::filesystem;

namespace {

using packed_test::AnfitrionPrueba;

// Every name below the folder in lower case, as another system may install a forms library.
void enMinusculas(const fs::path& carpeta) {
    for (const auto& entrada : fs::directory_iterator(carpeta)) {
        if (entrada.is_directory()) enMinusculas(entrada.path());
        std::string nombre = entrada.path().filename().string();
        for (char& c : nombre) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        fs::rename(entrada.path(), entrada.path().parent_path() / nombre);
    }
}

class GesDocQVD : public ::testing::Test {
protected:
    // The document of `paginas` pages loaded from a QVX file.
    std::shared_ptr<clsDocQVD> cargado(int paginas) {
        clsGesDocQVD::Documentos documentos;
        EXPECT_TRUE(host.gestor.booCargar(host.qvx({AnfitrionPrueba::registros(paginas)}), documentos))
            << host.log("QVD-LOAD");
        EXPECT_EQ(documentos.size(), 1u);
        return documentos.empty() ? nullptr : documentos.front();
    }
    // A packed container file from the bytes of a container, sealed again unless told not to.
    std::string contenedor(const std::string& bytes, bool sellar = true) {
        const std::string ruta = host.dir.file("hecho.bin");
        std::ofstream(ruta, std::ios::binary) << bytes;
        if (sellar) {
            wrappers::clsQvdMD5 sello;
            sello.booUtilizarTemporal = false;
            EXPECT_TRUE(sello.booCodificarFichero(ruta));
        }
        return host.empaquetar(os::readFile(ruta), "hecho.qvd");
    }
    std::string sinSello(const std::string& bytes) { return bytes.substr(0, bytes.size() - 35); }

    AnfitrionPrueba host;
};

TEST_F(GesDocQVD, TheXmlFormGivesTheDocumentItsPagesAndFields) {
    auto documento = cargado(3);
    ASSERT_TRUE(documento);
    EXPECT_EQ(documento->strCodigoDocumento(), "M190");
    EXPECT_EQ(documento->strVersionDocumento(), "V1");
    ASSERT_EQ(documento->colPaginas.size(), 3u);
    const auto& pagina = documento->colPaginas[0];
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadPagina(pagina, "PREIMPRESO_WMF"), "PAG1.SVG");  // folder dropped
    ASSERT_EQ(pagina.CAMPOS.size(), 2u);
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(pagina.CAMPOS[0], "VALOR"), "Peña 1");
    EXPECT_EQ(documento->lngNumRegsRIM(), 10);
    EXPECT_EQ(documento->strVariableInternet("version"), "V0100");
}

TEST_F(GesDocQVD, ASavedDocumentLoadsAgainWithItsRecordsImagesAndVariables) {
    auto documento = cargado(3);
    ASSERT_TRUE(documento);
    documento->colVariablesInternet->add({"IDIOMA", " E "}, "IDIOMA");
    documento->colVariablesInternet->add({"PASSWORD", "secreto99"}, "PASSWORD");
    const std::string guardado = host.dir.file("salida.qvd");
    ASSERT_TRUE(documento->booGuardar(guardado, host.gestor)) << host.log("QVD-SAVE");

    // The container: header, both images once each, the records, the seal; no password.
    const std::string bytes = host.desempaquetar(guardado);
    EXPECT_EQ(bytes.substr(0, 18), "DEFIMPWMF+RIM   \r\n");
    EXPECT_EQ(bytes.find("secreto99"), std::string::npos);
    EXPECT_EQ(host.log("QVD-SAVE").find("secreto99"), std::string::npos);
    EXPECT_NE(host.log("QVD-SAVE").find("[INF]:[booGenerarFichero]:Fichero generado correctamente."), std::string::npos);
    wrappers::clsQvdMD5 sello;
    EXPECT_TRUE(sello.booDeCodificarFichero(host.dir.file("fuera.claro")));

    // The images come back from the file into an empty library, byte for byte.
    const std::string imagen1 = os::readFile(host.imagen("PAG1.SVG")), imagen2 = os::readFile(host.imagen("PAG2.SVG"));
    fs::remove_all(host.biblioteca());
    clsGesDocQVD::Documentos otra;
    ASSERT_TRUE(host.gestor.booCargar(guardado, otra)) << host.log("QVD-LOAD");
    ASSERT_EQ(otra.size(), 1u);
    EXPECT_EQ(otra[0]->colRegistros(), documento->colRegistros());
    ASSERT_EQ(otra[0]->colPaginas.size(), documento->colPaginas.size());
    for (std::size_t p = 0; p < otra[0]->colPaginas.size(); ++p) {
        EXPECT_EQ(otra[0]->colPaginas[p].CAMPOS.size(), documento->colPaginas[p].CAMPOS.size());
        EXPECT_EQ(B_FUN_IMAGEN::strPropiedadPagina(otra[0]->colPaginas[p], "DESCRIPCION"),
                  B_FUN_IMAGEN::strPropiedadPagina(documento->colPaginas[p], "DESCRIPCION"));
    }
    EXPECT_EQ(os::readFile(host.imagen("PAG1.SVG")), imagen1);
    EXPECT_EQ(os::readFile(host.imagen("PAG2.SVG")), imagen2);
    EXPECT_EQ(otra[0]->strVariableInternet("IDIOMA"), "E");
    EXPECT_EQ(otra[0]->strVariableInternet("PASSWORD"), "");
    EXPECT_EQ(otra[0]->strVariableInternet("ONLINE"), "S");
}

// A page drawn as the viewer draws it, at a tenth of its twips.
QImage dibujo(const std::optional<B_FUN_IMAGEN::RegistroPropiedades>& cabecera, const B_FUN_IMAGEN::Pagina& pagina,
              const std::string& biblioteca) {
    print::PageImage imagen;
    EXPECT_TRUE(B_FUN_IMAGEN::booCargarImpresoEnPictureBox(imagen, cabecera, "", &pagina, biblioteca, "", false,
                                                           print_engine::HashSign::AsApostrophe));
    QImage png(std::max(1, static_cast<int>(imagen.sizeTwips().width() / 10)),
               std::max(1, static_cast<int>(imagen.sizeTwips().height() / 10)), QImage::Format_RGB32);
    png.fill(Qt::white);
    QPainter pintor(&png);
    pintor.scale(0.1, 0.1);
    imagen.replay(pintor);
    pintor.end();
    return png;
}

// A document of the form printing engine packed, saved, loaded again and drawn page by page
// as the engine draws its own print-record file.
TEST_F(GesDocQVD, AnEngineDocumentDrawsTheSamePagesAfterASaveAndALoad) {
    testing_support::qtApplication();
    ClsProcesadorImpresion pi;
    ASSERT_TRUE(pi.booIniciar(*host.catalogo, "C", "190", std::string(TELVO_DATA_DIR) + "/MODIMP/_WMF", "KQM19006",
                              6, 0, 0, "MI_DEFIMP_DOCUMENTOS", "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS",
                              "MI_DEFIMP_LISTAS", "MI_MENSAJES_PROIMP"));
    auto salida = pi.objProcesadorImpresion_ModoFichero("A", "REF", true);
    ASSERT_NE(salida, nullptr);
    for (const auto& pagina : pi.colPaginasNormales()) {
        DatosImpresion datos;  // every text field gets a value with an "Ñ"
        for (const auto& campo : *pagina->colCampos(pi)) {
            const std::string clave = "K_" + std::to_string(campo->lngContador);
            if (!datos.contains(clave))
                datos.add(campo->strTipo == "BMP" ? std::string() : vb::Left("Ñ" + campo->StrDatoPrueba(), campo->lngLongitud), clave);
        }
        salida->ImprimirPagina(datos, pagina->strCodigo, "", false);
    }
    salida->FinalizarDocumento();

    // The engine's own drawing of its file, and the file's lines as a host packs them.
    std::optional<B_FUN_IMAGEN::RegistroPropiedades> cabecera;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(salida->strFicheroDOC(), cabecera);
    ASSERT_TRUE(indice && cabecera && indice->size() >= 2);
    std::vector<QImage> esperadas;
    for (const auto& entrada : *indice) {
        const auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(salida->strFicheroDOC(), entrada);
        ASSERT_TRUE(pagina);
        esperadas.push_back(dibujo(cabecera, *pagina, ""));
        // The background goes into the forms library under the document's code and version.
        const std::string fondo = B_FUN_IMAGEN::strPropiedadPagina(*pagina, "PREIMPRESO_WMF");
        const fs::path destino = fs::path(host.biblioteca()) /
                                 B_FUN_IMAGEN::strSubRutaFicheroImagen(cabecera, *pagina);
        fs::create_directories(destino.parent_path());
        fs::copy_file(os::nativePath(fondo), destino, fs::copy_options::overwrite_existing);
    }
    std::vector<std::string> lineas;
    for (const std::string& linea : vb::Split(vb::decode(os::readFile(salida->strFicheroDOC()), vb::CodePage::Windows1252), "\r\n"))
        if (!vb::Trim(linea).empty()) lineas.push_back(linea);

    clsGesDocQVD::Documentos cargados, vueltos;
    ASSERT_TRUE(host.gestor.booCargar(host.qvx({lineas}), cargados)) << host.log("QVD-LOAD");
    const std::string guardado = host.dir.file("motor.qvd");
    ASSERT_TRUE(cargados.at(0)->booGuardar(guardado, host.gestor)) << host.log("QVD-SAVE");
    ASSERT_TRUE(host.gestor.booCargar(guardado, vueltos)) << host.log("QVD-LOAD");
    ASSERT_EQ(vueltos.at(0)->colPaginas.size(), esperadas.size());
    for (std::size_t p = 0; p < esperadas.size(); ++p) {
        const QImage vuelta = dibujo(vueltos[0]->colPropiedades, vueltos[0]->colPaginas[p], host.biblioteca());
        QImage blanca(vuelta.size(), QImage::Format_RGB32);
        blanca.fill(Qt::white);
        EXPECT_FALSE(vuelta == blanca) << "page " << p + 1;
        EXPECT_TRUE(vuelta == esperadas[p]) << "page " << p + 1;
    }
    pi.DestruirCarpetasTemporales();
}

TEST_F(GesDocQVD, CraftedContainersAreRefusedWithTheirReason) {
    auto documento = cargado(1);
    ASSERT_TRUE(documento);
    const std::string guardado = host.dir.file("bueno.qvd");
    ASSERT_TRUE(documento->booGuardar(guardado, host.gestor));
    const std::string bueno = sinSello(host.desempaquetar(guardado));
    const std::size_t cf1 = bueno.find("CF1");
    struct Caso {
        const char* nombre;
        std::string bytes;
        bool sellar;
        const char* motivo;
    };
    std::string tipoMinusculas = bueno, imagenLarga = bueno, masRegistros = bueno, muchasImagenes = bueno;
    muchasImagenes.replace(cf1 + 3, 4, "9999");
    tipoMinusculas.replace(3, 3, "imp");
    const std::size_t caw = imagenLarga.find("CAW");
    imagenLarga.replace(caw + 23, 10, "0999999999");
    masRegistros.replace(cf1 + 17, 8, "00000009");
    const std::vector<Caso> casos = {
        {"seal", bueno.substr(0, bueno.size() - 1) + "x", false, "Error de comprobación MD5: "},
        {"type", tipoMinusculas, true, "Tipo de fichero no tratable."},
        {"length", imagenLarga, true, "El contenido declarado no cabe en el fichero."},
        {"count", masRegistros, true, "no es el esperado."},
        {"images", muchasImagenes, true, "El contenido declarado no cabe en el fichero."},
        {"end", "", false, "Fin de fichero no esperado"},
    };
    for (const Caso& caso : casos) {
        clsGesDocQVD::Documentos documentos;
        EXPECT_FALSE(host.gestor.booCargar(contenedor(caso.bytes, caso.sellar), documentos)) << caso.nombre;
        EXPECT_TRUE(documentos.empty()) << caso.nombre;
        EXPECT_NE(host.log("QVD-LOAD").find(caso.motivo), std::string::npos) << caso.nombre << host.log("QVD-LOAD");
    }
}

// A field-file container names its own FTP server; only a sealed file may choose it, and
// the password it carries reaches no log.
TEST_F(GesDocQVD, OnlyASealedFieldFileChoosesTheFtpServerAndItsPasswordIsNotLogged) {
    host.gestor.objFTP->strURL = "127.0.0.1:2";  // the program's own server: nobody listens
    const std::string xml = "<?xml version='1.0'?><DOC/>";
    char cf2[32];
    std::snprintf(cf2, sizeof cf2, "CF2%010zu%04d", xml.size(), 5);
    const std::string bytes = std::string("DEFXMLXML:RP    \r\n") + cf2 +
                              "\r\nVR:URL=127.0.0.1:1\r\nVR:USUARIO=visor\r\nVR:password = secreto77\r\n"
                              "VR:CODIGO=M190\r\nVR:VERSION=V1\r\n" + xml;
    for (bool sellado : {true, false}) {
        clsGesDocQVD::Documentos documentos;
        EXPECT_FALSE(host.gestor.booCargar(contenedor(bytes, sellado), documentos));
        const std::string log = host.log("QVD-LOAD");
        EXPECT_NE(log.find(sellado ? "El fichero trae datos FTP." : "Se utilizan los datos FTP del programa."),
                  std::string::npos) << log;
        EXPECT_NE(log.find(sellado ? "127.0.0.1 port 1" : "127.0.0.1 port 2"), std::string::npos) << log;
        EXPECT_NE(log.find("Registro='VR:password ='"), std::string::npos) << log;
        EXPECT_EQ(log.find("secreto77"), std::string::npos) << log;
    }
}

// A field-file container turned into a document with the definition files of the forms
// library, which names its folders in upper case whatever case the file brings, or keeps the
// case of a library installed by another system. Nothing is fetched (no server is set).
TEST_F(GesDocQVD, AFieldFileContainerBecomesADocumentWithTheLibrarysDefinitions) {
  for (bool minusculas : {false, true}) {
    AnfitrionPrueba host;
    for (const char* nombre : {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"})
        fs::copy_file(std::string(TELVO_TEST_DIR) + "/definiciones/" + nombre, host.dir.file(std::string("LIB/M190/V1/") + nombre));
    if (minusculas) enMinusculas(host.biblioteca());
    const std::string xml = os::readFile(std::string(TELVO_TEST_DIR) + "/definiciones/DATOS.XRP");
    char cf2[32];
    std::snprintf(cf2, sizeof cf2, "CF2%010zu%04d", xml.size(), 5);
    const std::string bytes = std::string("DEFXMLXML:RP    \r\n") + cf2 +
                              "\r\nVR:CODIGO=m190\r\nVR:VERSION=v1\r\nVR:MODELO=M190\r\nVR:IDIOMA=C\r\nVR:ONLINE=N\r\n" + xml;
    clsGesDocQVD::Documentos documentos;
    ASSERT_TRUE(host.gestor.booCargar(contenedor(bytes), documentos)) << host.log("QVD-LOAD");
    ASSERT_EQ(documentos.size(), 1u);
    ASSERT_EQ(documentos[0]->colPaginas.size(), 1u);
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadPagina(documentos[0]->colPaginas[0], "PREIMPRESO_WMF"), "PAG1.SVG");
    EXPECT_EQ(vb::Trim(B_FUN_IMAGEN::strPropiedadObjeto(documentos[0]->colPaginas[0].CAMPOS.at(0), "VALOR")), "12345678Z");
    EXPECT_EQ(fs::exists(host.dir.file("LIB/M190")), !minusculas);
  }
}

// A library installed by another system names its folders and images in lower case: the
// images are found there, so neither form of a packed file fetches anything (no server is
// set) nor puts a second copy beside them.
TEST_F(GesDocQVD, ALibraryInAnotherCaseIsFoundAndNothingIsFetched) {
    auto documento = cargado(2);
    ASSERT_TRUE(documento);
    const std::string guardado = host.dir.file("salida.qvd");
    ASSERT_TRUE(documento->booGuardar(guardado, host.gestor)) << host.log("QVD-SAVE");
    enMinusculas(host.biblioteca());
    for (const std::string& fichero : {host.qvx({AnfitrionPrueba::registros(2)}), guardado}) {
        clsGesDocQVD::Documentos documentos;
        EXPECT_TRUE(host.gestor.booCargar(fichero, documentos)) << fichero << host.log("QVD-LOAD");
        EXPECT_EQ(host.log("QVD-LOAD").find("[FTP]"), std::string::npos) << host.log("QVD-LOAD");
        EXPECT_EQ(documentos.size(), 1u);
    }
    EXPECT_FALSE(fs::exists(host.dir.file("LIB/M190")));
    std::vector<std::string> nombres;
    for (const auto& f : fs::recursive_directory_iterator(host.biblioteca()))
        nombres.push_back(fs::relative(f.path(), host.biblioteca()).string());
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, (std::vector<std::string>{"m190", "m190/v1", "m190/v1/pag1.svg", "m190/v1/pag2.svg"}));
}

// An image of the file that cannot be put into the library fails the load, and the later
// steps (looking for missing images, fetching them) do not run.
TEST_F(GesDocQVD, AnImageThatCannotBeStoredEndsTheLoadBeforeAnyFetch) {
    auto documento = cargado(2);
    ASSERT_TRUE(documento);
    const std::string guardado = host.dir.file("salida.qvd");
    ASSERT_TRUE(documento->booGuardar(guardado, host.gestor)) << host.log("QVD-SAVE");
    fs::remove(host.imagen("PAG2.SVG"));
    fs::create_directory(host.imagen("PAG2.SVG"));  // in the way of the copy
    host.cuadros->expectMessage("Destino: " + host.imagen("PAG2.SVG"));
    clsGesDocQVD::Documentos documentos;
    EXPECT_FALSE(host.gestor.booCargar(guardado, documentos));
    const std::string log = host.log("QVD-LOAD");
    EXPECT_NE(log.find("[ERR]:[booCargarDeColeccionQVD]:No se pudo cargar el archivo '" + host.imagen("PAG2.SVG")),
              std::string::npos) << log;
    EXPECT_EQ(log.find("[booLocalizarPreimpresos]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[FTP]"), std::string::npos) << log;
}

TEST_F(GesDocQVD, CraftedZipsAreRefusedAndNothingLeavesTheTemporaryFolder) {
    struct Caso {
        const char* nombre;
        const char* python;  // writes the zip named by sys.argv[1]
    };
    const Caso casos[] = {
        {"two", "z=zipfile.ZipFile(sys.argv[1],'w'); z.writestr('a.b64','QUJD'); z.writestr('b.b64','QUJD'); z.close()"},
        {"climbs", "z=zipfile.ZipFile(sys.argv[1],'w'); z.writestr('../../fuera.b64','QUJD'); z.close()"},
        {"absolute", "z=zipfile.ZipFile(sys.argv[1],'w'); z.writestr('/tmp/fuera_qvd.b64','QUJD'); z.close()"},
        {"empty", "z=zipfile.ZipFile(sys.argv[1],'w'); z.close()"},
        {"nozip", "open(sys.argv[1],'w').write('PK no es un zip')"},
    };
    for (const Caso& caso : casos) {
        const std::string zip = host.dir.file(std::string(caso.nombre) + ".qvd");
        const std::string orden = "python3 -c \"import sys,zipfile; " + std::string(caso.python) + "\" '" + zip + "'";
        ASSERT_EQ(std::system(orden.c_str()), 0) << caso.nombre;
        clsGesDocQVD::Documentos documentos;
        EXPECT_FALSE(host.gestor.booCargar(zip, documentos)) << caso.nombre;
        EXPECT_TRUE(documentos.empty()) << caso.nombre;
        EXPECT_NE(host.log("QVD-LOAD").find("No se pudo descomprimir"), std::string::npos) << caso.nombre;
    }
    EXPECT_FALSE(fs::exists(os::userTempFolder().parent_path() / "fuera.b64"));  // two above the unpacking folder
    EXPECT_FALSE(fs::exists("/tmp/fuera_qvd.b64"));
}

// A member whose name climbs out of the unpacking folder only once trimmed: the file its
// trimmed name reaches, beside that folder, is not what the document is loaded from.
TEST_F(GesDocQVD, AMemberThatClimbsOutOnceTrimmedIsRefusedAndTheFileItReachesIsNotLoaded) {
    const fs::path alcanzado = os::userTempFolder() / "fuera_recortado.b64";
    const std::string bueno = host.qvx({AnfitrionPrueba::registros(1)});
    const std::string malo = host.dir.file("recortado.qvx");
    // The good document's member beside the unpacking folder; the crafted archive reaches it.
    const std::string orden = "python3 -c \"import sys,zipfile; b=zipfile.ZipFile(sys.argv[1]); "
                              "open(sys.argv[2],'wb').write(b.read(b.namelist()[0])); "
                              "z=zipfile.ZipFile(sys.argv[3],'w'); z.writestr('  ../fuera_recortado.b64 ', 'QUJD'); "
                              "z.close()\" '" + bueno + "' '" + alcanzado.string() + "' '" + malo + "'";
    ASSERT_EQ(std::system(orden.c_str()), 0);
    clsGesDocQVD::Documentos documentos;
    EXPECT_FALSE(host.gestor.booCargar(malo, documentos));
    EXPECT_TRUE(documentos.empty());
    EXPECT_NE(host.log("QVD-LOAD").find("No se pudo descomprimir"), std::string::npos);
    fs::remove(alcanzado);
}

// The log is written in the ANSI code page: a character it lacks becomes a mark, and the log
// keeps every line.
TEST_F(GesDocQVD, ALogLineWithACharacterTheCodePageLacksKeepsTheWholeLog) {
    clsGesDocQVD::Documentos documentos;
    EXPECT_FALSE(host.gestor.booCargar(host.dir.file("informe Ω ñ.qvd"), documentos));
    const std::string log = host.log("QVD-LOAD");
    EXPECT_NE(log.find("[INF]:[booCargar]:Descompresión "), std::string::npos) << log;
    EXPECT_NE(log.find("No se pudo descomprimir '" + host.dir.file("informe ? ñ.qvd") + "'."), std::string::npos) << log;
}

TEST_F(GesDocQVD, NamesThatWouldLeaveTheFormsLibraryAreRefused) {
    const std::vector<std::pair<std::string, std::string>> cambios = {
        {"CODIGO_APLICACION='m190'", "CODIGO_APLICACION='..'"},
        {"VERSION_APLICACION='v1'", "VERSION_APLICACION='/tmp'"},
        {"PREIMPRESO_WMF='PAG2.SVG'", "PREIMPRESO_WMF='..'"},
        {"PREIMPRESO_WMF='PAG2.SVG'", "PREIMPRESO_WMF=''"},
    };
    for (const auto& [de, a] : cambios) {
        std::vector<std::string> registros = AnfitrionPrueba::registros(2);
        for (std::string& r : registros) r = vb::Replace(r, de, a);
        clsGesDocQVD::Documentos documentos;
        EXPECT_FALSE(host.gestor.booCargar(host.qvx({registros}), documentos)) << a;
        EXPECT_NE(host.log("QVD-LOAD").find("no tiene un nombre válido"), std::string::npos) << a;
    }
}

TEST_F(GesDocQVD, AFolderArchiveDecodesOnlyItsMembersAndRefusesOnesThatLeaveTheFolder) {
    const std::string carpeta = host.dir.file("destino");
    fs::create_directories(carpeta);
    std::ofstream(carpeta + "/PROPIO.TXT") << "no se toca";
    const std::string miembro = host.empaquetar("contenido 1", "definiciones.txt");  // a zip of one coded member
    B_FUN_IMAGEN::Log log;
    ASSERT_TRUE(host.gestor.booDescomprimirCarpeta(miembro, carpeta, log));
    int ficheros = 0;
    for (const auto& f : fs::directory_iterator(carpeta)) {
        ++ficheros;
        if (f.path().filename() == "PROPIO.TXT") continue;
        EXPECT_EQ(f.path().filename(), "DEFINICIONES.TXT.B64");  // the library's names are upper case
        EXPECT_EQ(os::readFile(f.path()), "contenido 1") << f.path();
    }
    EXPECT_EQ(ficheros, 2);
    EXPECT_EQ(os::readFile(carpeta + "/PROPIO.TXT"), "no se toca");

    const std::string malo = host.dir.file("malo.zip");
    const std::string orden = "python3 -c \"import zipfile; z=zipfile.ZipFile('" + malo +
                              "','w'); z.writestr('../fuera.txt','QUJD'); z.close()\"";
    ASSERT_EQ(std::system(orden.c_str()), 0);
    EXPECT_FALSE(host.gestor.booDescomprimirCarpeta(malo, carpeta, log));
    EXPECT_FALSE(fs::exists(host.dir.file("fuera.txt")));
    EXPECT_NE(vb::Join(*log, "\n").find("Error al descomprimir los archivos."), std::string::npos);
}

}  // namespace
