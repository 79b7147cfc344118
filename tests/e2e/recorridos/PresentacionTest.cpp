// The filing journeys through the main program's menu: the selection of declarations, the
// options, the real print module that the program starts, what it prints and writes (forms
// with their barcodes, the diskette file, the zipped internet file with its cover sheet), the
// error tree of a declaration with errors, the online-service prompt, and the submitted file
// in the viewer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "Recorrido.h"
#include "TecladoX.h"
#include "e2e/CodigosBarras.h"
#include "filing/errortree/F_ARBOL_ERRORES.h"
#include "filing/manager/F_IMPRESORA.h"
#include "filing/manager/F_MOSTRAR.h"
#include "filing/manager/F_NARVESNET.h"
#include "filing/manager/F_SELECCION.h"
#include "main/model/clsDeclaracion.h"
#include "main/model/clsPerceptor.h"
#include "main/model/clsPresentador.h"
#include "main/model/clsRetenedor.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Process.h"
#include "platform/qtui/FormControls.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Strings.h"
#include "support/PdfInspection.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Screenshot.h"
#include "tools/viewer/F_PANTALLA_VISOR.h"

namespace {

namespace fs = std::filesystem;

struct Perceptor {
    const char* nif;
    const char* nombre;
    const char* clave;
    std::int32_t subclave;
    const char* pagos;
    const char* retenciones;
    const char* gastos;  // Social Security contributions, for the keys that ask for them
};

// The recipients of the declaration, of several keys.
const std::vector<Perceptor> Perceptores = {
    {"11111111H", "ETXEBERRIA GOIKOETXEA JON", "A", 0, "30000.00", "4500.00", "1905.00"},
    {"22222222J", "GARCIA LOPEZ ANA", "A", 0, "18000.50", "2700.25", "1143.03"},
    {"33333333P", "LOPEZ URIARTE MIREN", "B", 2, "12000.00", "1200.00", "0"},
    {"44444444A", "ZUBIRI LASA ANE", "E", 0, "6000.00", "1800.00", "0"},
    {"55555555K", "ARANA GOITI MIKEL", "G", 1, "3000.00", "450.00", "0"},
    {"66666666Q", "MENDIETA SOLA IKER", "L", 1, "900.00", "0", "0"},
};

vb::Currency importe(const char* texto) { return *vb::Currency::parse(texto); }

// A user's data, stored through the program's own entities as its screens store them.
class DatosUsuario {
public:
    explicit DatosUsuario(ProgramaPrincipal& p_Programa) : m(p_Programa.servicios()) {}

    void presentador(const std::string& nif, const std::string& nombre) {
        ValoresObjeto v = nuevo("PRESENTADOR");
        clsPresentador(m).booNUEVO(v);
        for (const auto& [campo, valor] : direccion()) poner("PRESENTADOR", v, campo, valor);
        poner("PRESENTADOR", v, "COD_PRESENTADOR", clsPresentador::CodPresentador);
        poner("PRESENTADOR", v, "NIF", nif);
        poner("PRESENTADOR", v, "NOMBRE", nombre);
        poner("PRESENTADOR", v, "TIPO_CONTACTO", "O");
        poner("PRESENTADOR", v, "NOM_CONTACTO", "LOPEZ ARRIETA ANA");
        poner("PRESENTADOR", v, "TEL_CONTACTO", "944000000");
        DatosObjetos d;
        d.add(std::move(v), "PRESENTADOR");
        bool importacion = false;
        EXPECT_TRUE(clsPresentador(m).booMEM_BAS(d, true, "C", importacion));
    }

    // A declarant, its summary of the months (reviewed or not) and its recipients.
    void declarante(const std::string& nif, const std::string& nombre, const std::vector<Perceptor>& perceptores,
                    bool resumenRevisado = true) {
        clsRetenedor retenedores(m);
        ValoresObjeto v;
        retenedores.booNUEVO(v);
        for (const auto& [campo, valor] : direccion()) poner("RETENEDOR", v, campo, valor);
        poner("RETENEDOR", v, "NIF", nif);
        poner("RETENEDOR", v, "NOMBRE", nombre);
        poner("RETENEDOR", v, "TIPO_CONTACTO", "O");
        poner("RETENEDOR", v, "NOM_CONTACTO", "ETXEBARRIA ZUBIA JON");
        poner("RETENEDOR", v, "TEL_CONTACTO", "944111111");
        DatosObjetos d;
        d.add(std::move(v), "RETENEDOR");
        bool importacion = false;
        ASSERT_TRUE(retenedores.booMEM_BAS(d, true, "C", importacion));
        ValoresObjeto retenedor;
        ASSERT_TRUE(retenedores.booBAS_MEM(retenedor, nif));

        vb::Currency total;
        for (const Perceptor& p : perceptores) total += importe(p.retenciones);
        if (resumenRevisado) {
            clsDeclaracion declaraciones(m);
            ValoresObjeto declaracion;
            ASSERT_TRUE(declaraciones.booBAS_MEM(declaracion, retenedor));
            poner("DEC_190", declaracion, "ENERO", total);
            declaraciones.Calcular(declaracion, false);
            poner("DEC_190", declaracion, "ACCESO", "S");
            poner("DEC_190", declaracion, "EJERCICIO", std::int32_t{2006});
            DatosObjetos dd;
            dd.add(std::move(declaracion), "DEC_190");
            dd.add(ValoresObjeto(retenedor), "RETENEDOR");
            ASSERT_TRUE(declaraciones.booMEM_BAS(dd, false, "C"));
        }
        for (const Perceptor& p : perceptores) {
            clsPerceptor entidad(m);
            ValoresObjeto pv;
            entidad.booNUEVO(pv);
            poner("PERCEPTOR", pv, "NIF", p.nif);
            poner("PERCEPTOR", pv, "COD_REP", "0");
            poner("PERCEPTOR", pv, "NOMBRE", p.nombre);
            poner("PERCEPTOR", pv, "PROVINCIA_COD", "48");
            poner("PERCEPTOR", pv, "PROVINCIA", "VIZCAYA");
            poner("PERCEPTOR", pv, "CLAVE_PER", p.clave);
            poner("PERCEPTOR", pv, "SUBCLAVE", p.subclave);
            poner("PERCEPTOR", pv, "IMP_PERC_INT", importe(p.pagos));
            poner("PERCEPTOR", pv, "RETEN_PRACT", importe(p.retenciones));
            poner("PERCEPTOR", pv, "GAS_SEG_SOC", importe(p.gastos));
            entidad.Calcular(pv, retenedor);
            DatosObjetos dp;
            dp.add(std::move(pv), "PERCEPTOR");
            dp.add(ValoresObjeto(retenedor), "RETENEDOR");
            EXPECT_TRUE(entidad.booMEM_BAS(dp, true, "C", importacion)) << p.nif;
        }
    }

private:
    static std::vector<std::pair<std::string, vb::Variant>> direccion() {
        return {{"SIGLAS", "AV"},        {"VIA", "LEHENDAKARI AGIRRE"}, {"NUMERO", std::int32_t{10}},
                {"MUNICIPIO", "BILBAO"}, {"PROVINCIA", "VIZCAYA"},      {"PROVINCIA_COD", "48"},
                {"CP", "48014"}};
    }
    ValoresObjeto nuevo(const std::string& objeto) {
        ValoresObjeto v;
        EXPECT_TRUE(m.GestorObjetos.booCrearObjeto(objeto, v));
        return v;
    }
    void poner(const std::string& objeto, ValoresObjeto& v, const std::string& campo, const vb::Variant& valor) {
        EXPECT_TRUE(m.GestorObjetos.AsignarValor(objeto, campo, valor, v)) << objeto << "." << campo;
    }

    ServiciosModelo m;
};

QPushButton& boton(QWidget& ventana, const char* nombre, int indice = -1) {
    auto* b = qobject_cast<QPushButton*>(qtui::findControl(ventana, nombre, indice));
    EXPECT_NE(b, nullptr) << nombre << "(" << indice << ")";
    return *b;
}

std::vector<std::string> lineas(const fs::path& ruta) {
    std::vector<std::string> l;
    std::ifstream f(ruta, std::ios::binary);
    for (std::string linea; std::getline(f, linea);) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        l.push_back(vb::decode(linea, vb::CodePage::Windows1252));
    }
    return l;
}

// The nodes of a tree, indented by depth, one a line.
std::string forma(const QTreeWidget& arbol) {
    std::string texto;
    std::function<void(const QTreeWidgetItem*, int)> nodo = [&](const QTreeWidgetItem* n, int nivel) {
        texto += std::string(2 * nivel, ' ') + n->text(0).toStdString() + "\n";
        for (int i = 0; i < n->childCount(); ++i) nodo(n->child(i), nivel + 1);
    };
    for (int i = 0; i < arbol.topLevelItemCount(); ++i) nodo(arbol.topLevelItem(i), 0);
    return texto;
}

// One journey: the program started from fresh folders on its default data, with a presenter
// and a declarant of six recipients; its printed documents go to the journey's folder.
class RecorridoPresentacion {
public:
    explicit RecorridoPresentacion(const std::string& nombre) : r(nombre) {
        setenv("TELVO_PRINT_DIR", r.salida("impresos").c_str(), 1);
        arrancar(r.programa());
        DatosUsuario datos(*programa);
        datos.presentador("B64717838", "ASESORIA FISCAL SL");
        datos.declarante("A13585625", "INDUSTRIAS DEL NORTE SA", Perceptores);
    }
    ~RecorridoPresentacion() { unsetenv("TELVO_PRINT_DIR"); }

    // The program of an installation folder, started after the one before has ended.
    void arrancar(const std::string& carpeta) {
        programa.reset();
        r.escribirIni("Instalacion", "PrimeraVez", "N", carpeta);
        programa = std::make_unique<ProgramaPrincipal>(carpeta);
        programa->booMostrarEscudo = false;
        EXPECT_TRUE(programa->Main());
    }

    Mdi& ventana() { return *programa->ventana(); }
    std::string valor(const std::string& sql) {
        return programa->goBDEscritura->Dtb()->openRecordset(sql)->field(0).text();
    }
    // An entry of the parameter file the last filing handed to the print module.
    std::string parametro(const std::string& clave) const {
        return ini::readString(programa->strRutaPrograma("QVDPAR.TXT"), "Parametros", clave, "?");
    }
    // The declarants and recipients of the user database, one a line (the monthly summary is
    // not part of a submitted file).
    std::string declaracion() {
        std::string texto;
        auto filas = programa->goBDEscritura->Dtb()->openRecordset(
            "SELECT R.NIF, P.NOMBRE, R.EJERCICIO FROM RETENEDOR R JOIN PERSONAS P ON P.NIF = R.NIF ORDER BY R.NIF");
        for (; !filas->eof(); filas->moveNext())
            texto += filas->field(0).text() + "|" + filas->field(1).text() + "|" + filas->field(2).text() + "\n";
        filas = programa->goBDEscritura->Dtb()->openRecordset(
            "SELECT C.NIF_RET, C.NIF, P.NOMBRE, C.COD_REP, C.CLAVE_PER, C.SUBCLAVE, C.IMP_PERC_INT, C.RETEN_PRACT "
            "FROM PERCEPTOR C JOIN PERSONAS P ON P.NIF = C.NIF ORDER BY C.NIF_RET, C.NIF");
        for (; !filas->eof(); filas->moveNext()) {
            for (int i = 0; i < 8; ++i) texto += (i ? "|" : "") + filas->field(i).text();
            texto += "\n";
        }
        return texto;
    }

    // What a filing run showed besides its own windows.
    struct Resultado {
        std::string arbol;    // the error tree, when one was shown
        std::string errores;  // the print module's error file, when it was shown
    };

    // Files from the filing menu as a user does: every declaration of the list selected, then
    // the filing command; `opciones` fills in the options dialog. Each window the run shows
    // is kept as a picture.
    Resultado presentar(int comando, const std::function<void(F_IMPRESORA&)>& opciones,
                        const std::function<bool(QWidget&)>& otras = {}) {
        Resultado resultado;
        // The pictures of a second run of the journey are numbered.
        const std::string vez = ++presentaciones_ == 1 ? "" : "_" + std::to_string(presentaciones_);
        const auto foto = [&](const char* nombre) { return r.salida(nombre + vez + ".png"); };
        e2e::Piloto piloto([&](QWidget& w) {
            if (auto* seleccion = dynamic_cast<F_SELECCION*>(&w)) {
                QTimer::singleShot(0, seleccion, [seleccion, comando, foto] {
                    EXPECT_TRUE(e2e::esperarA([&] { return seleccion->lista()->topLevelItemCount() > 0; }));
                    qobject_cast<QToolButton*>(qtui::findControl(*seleccion, "cmdSelAll"))->click();
                    EXPECT_TRUE(testing_support::saveScreenshot(*seleccion, foto("seleccion")));
                    boton(*seleccion, "cmd", comando).click();
                    boton(*seleccion, "cmd", 4).click();
                });
                return true;
            }
            if (auto* dialogo = dynamic_cast<F_IMPRESORA*>(&w)) {
                opciones(*dialogo);
                EXPECT_TRUE(testing_support::saveScreenshot(*dialogo, foto("opciones")));
                boton(*dialogo, "Cmd", 0).click();
                return true;
            }
            if (auto* arbol = dynamic_cast<F_ARBOL_ERRORES*>(&w)) {
                resultado.arbol = forma(*arbol->arbol());
                EXPECT_TRUE(testing_support::saveScreenshot(*arbol, foto("arbol_errores")));
                arbol->close();
                return true;
            }
            if (auto* fichero = dynamic_cast<F_MOSTRAR*>(&w)) {
                resultado.errores = fichero->findChild<QPlainTextEdit*>("txtMensajes")->toPlainText().toStdString();
                EXPECT_TRUE(testing_support::saveScreenshot(*fichero, foto("errores_modulo")));
                fichero->close();
                return true;
            }
            return otras && otras(w);
        });
        ventana().Ejecutar("mnuImpresion");
        EXPECT_GE(piloto.vistas(), 2);
        EXPECT_TRUE(ventana().isEnabled());
        return resultado;
    }

    static void escribir(F_IMPRESORA& dialogo, int indice, const char* texto) {
        qobject_cast<QLineEdit*>(qtui::findControl(dialogo, "txt", indice))->setText(texto);
    }

    e2e::Recorrido r;
    testing_support::ScopedScriptedDialogs cuadros;
    std::unique_ptr<ProgramaPrincipal> programa;

private:
    int presentaciones_ = 0;
};

bool pantallaReal() { return QGuiApplication::platformName() == "xcb"; }

// Place, copies and date of a printed filing.
void opcionesImpresas(F_IMPRESORA& d) {
    RecorridoPresentacion::escribir(d, 0, "BILBAO");
    RecorridoPresentacion::escribir(d, 1, "1");
    RecorridoPresentacion::escribir(d, 2, "1");
    RecorridoPresentacion::escribir(d, 3, "05/03/2007");
}

// The print module's drive window, answered as a user does: the user's home folder is the
// last drive of the list (End, then Return).
e2e::TecladoX elegirCarpetaPersonal() { return e2e::TecladoX("Unidad de destino", {0xff57, 0xff0d}); }

// The print module's word of where its printed documents went, a box titled with its name,
// read and accepted (Return).
e2e::TecladoX aceptarAvisoImpresos() { return e2e::TecladoX("KQM19006", {0xff0d}); }

// The tree the viewer shows of the declaration: the declarant, its recipients by name.
std::string arbolDeclaracion() {
    std::vector<std::string> nombres;
    for (const Perceptor& p : Perceptores) nombres.push_back(p.nombre);
    std::sort(nombres.begin(), nombres.end());
    std::string texto = "Declarante: INDUSTRIAS DEL NORTE SA\n";
    for (const std::string& n : nombres) texto += "  Perceptor: " + n + "\n";
    return texto;
}

// Opens the file in the viewer from the menu; the tree it shows, kept as a picture too.
std::string verEnVisor(RecorridoPresentacion& j, const std::string& fichero, const std::string& foto) {
    std::string arbol;
    e2e::Piloto piloto([&](QWidget& w) {
        auto* visor = dynamic_cast<F_PANTALLA_VISOR*>(&w);
        if (!visor) return false;
        boton(*visor, "cmd", 0).click();  // open a file
        arbol = forma(*visor->arbol());
        visor->resize(900, 600);
        EXPECT_TRUE(testing_support::saveScreenshot(*visor, j.r.salida(foto)));
        visor->close();
        return true;
    });
    j.cuadros->expectOpenFile(fichero);
    j.ventana().Ejecutar("MnuVisor");
    EXPECT_EQ(piloto.vistas(), 1);
    return arbol;
}

// Printed forms and the diskette file: the print module asks for the diskette's drive in a
// window of its own, so this journey runs on an X server (ctest runs it on an X server of its own).
TEST(PresentacionImpresos, FormsWithDecodableBarcodesTheDisketteFileAndTheErrorTree) {
    testing_support::qtApplication();
    if (!pantallaReal()) {
        if (std::getenv("TELVO_REAL_WINDOW")) FAIL() << "no X server";
        GTEST_SKIP() << "the print module's drive window needs an X server";
    }
    RecorridoPresentacion j("presentacion_impresos");
    e2e::TecladoX unidad = elegirCarpetaPersonal();
    e2e::TecladoX aviso = aceptarAvisoImpresos();
    const auto impresa = j.presentar(1, opcionesImpresas);
    EXPECT_EQ(impresa.arbol, "");
    EXPECT_EQ(impresa.errores, "") << "the print module reported a failure";
    EXPECT_TRUE(unidad.pulsado());
    // The module ends as the box is accepted, before the keyboard has let go of the key.
    EXPECT_TRUE(e2e::esperarA([&] { return aviso.pulsado(); })) << "the user was told where the printed forms went";
    EXPECT_EQ(vb::Left(j.valor("SELECT DESTINO FROM RETENEDOR WHERE NIF = 'A13585625'"), 1), "P");
    // The options as the print module was handed them (the program keeps a copy).
    EXPECT_EQ(j.parametro("COPIASINTERESADO"), "1");
    EXPECT_EQ(j.parametro("COPIASADMINISTRACION"), "1");
    EXPECT_EQ(j.parametro("FICHEROINTERNET"), "");

    // The diskette file: the declarant's record, then one per recipient, of 250 characters.
    const auto disco = lineas(j.r.usuario("RT2006"));
    ASSERT_EQ(disco.size(), 1 + Perceptores.size());
    for (const std::string& l : disco) EXPECT_EQ(vb::Len(l), 250) << l;
    EXPECT_EQ(disco[0].substr(0, 1), "1");
    EXPECT_NE(disco[0].find("A13585625"), std::string::npos);
    for (std::size_t i = 1; i < disco.size(); ++i) EXPECT_EQ(disco[i].substr(0, 1), "2");
    fs::copy_file(j.r.usuario("RT2006"), j.r.salida("RT2006"));

    // The printed forms: every barcode on every page decodes, and the barcode sheet carries
    // the declaration and each of its recipients.
    std::map<std::string, int> paginas;
    int hojasCodigos = 0;
    for (const auto& e : fs::directory_iterator(j.r.salida("impresos"))) {
        if (e.path().extension() != ".pdf") continue;
        const int n = testing_support::pdfPageCount(e.path().string());
        paginas[e.path().filename().string()] = n;
        for (int p = 1; p <= n; ++p) {
            const std::string carga =
                e2e::payloadPagina(e.path(), p, j.r.salida("bloques/" + e.path().stem().string()));
            if (carga.empty()) continue;
            ++hojasCodigos;
            ASSERT_GT(carga.size(), 100u);
            EXPECT_EQ(carga.substr(100, 3), "S01");
            EXPECT_NE(carga.find("A13585625"), std::string::npos);
            for (const Perceptor& p : Perceptores) EXPECT_NE(carga.find(p.nif), std::string::npos) << p.nif;
            // The declaration's record, then one per recipient.
            std::istringstream registros(carga.substr(100));
            int perceptores = 0;
            for (std::string l; std::getline(registros, l);) perceptores += l.rfind("S02", 0) == 0;
            EXPECT_EQ(perceptores, static_cast<int>(Perceptores.size()));
        }
    }
    EXPECT_EQ(paginas.size(), 2u) << "the administration's copy and the interested party's";
    for (const char* copia : {"Ejemplar para la Administración", "Ejemplar para el interesado"})
        EXPECT_EQ(paginas.count(std::string("Modelo 190 A13585625 - ") + copia + ".pdf"), 1u) << copia;
    EXPECT_EQ(hojasCodigos, 1) << ::testing::PrintToString(paginas);

    // A second declaration with errors: filed with the first, it shows the error tree and
    // nothing is handed to the print module.
    DatosUsuario(*j.programa).declarante("A48265169", "BEBIDAS DEL SUR SA", {}, false);
    const std::string arbol = j.presentar(1, opcionesImpresas).arbol;
    EXPECT_EQ(arbol,
              "Declarante: BEBIDAS DEL SUR SA\n"
              "  No se ha revisado el resumen de retenciones de la declaración.\n"
              "  El declarante no tiene perceptores.\n");
    EXPECT_EQ(j.valor("SELECT COALESCE(DESTINO, '-') FROM RETENEDOR WHERE NIF = 'A48265169'"), "-");
}

// Files the declaration for internet; the path of the declaration file, as the options
// dialog proposed it.
std::string presentarPorInternet(RecorridoPresentacion& j, const std::function<bool(QWidget&)>& otras = {}) {
    std::string fichero;
    const auto resultado = j.presentar(
        2,
        [&](F_IMPRESORA& d) {
            auto* propuesto = qobject_cast<QLineEdit*>(qtui::findControl(d, "txtFichero"));
            fichero = propuesto->text().toStdString();
        },
        otras);
    EXPECT_EQ(resultado.arbol, "");
    EXPECT_EQ(resultado.errores, "") << "the print module reported a failure";
    return fichero;
}

// Reads the zipped declaration file back with Python's zipfile: its one entry, as text.
std::string leerZip(const std::string& fichero, const std::string& trabajo) {
    const std::string script = trabajo + "/leer_zip.py";
    std::ofstream(script) << "import zipfile,sys\n"
                             "z=zipfile.ZipFile(sys.argv[1])\n"
                             "n=z.namelist()\n"
                             "sys.stdout.write(str(len(n))+'\\n'+z.read(n[0]).decode('latin-1'))\n";
    const std::string salida = trabajo + "/zip.txt";
    const auto r = os::runProcess("sh", {"-c", "python3 \"$0\" \"$1\" > \"$2\"", script, fichero, salida});
    EXPECT_EQ(r.exitCode, 0);
    std::ifstream f(salida, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(PresentacionInternet, TheZippedDeclarationItsCoverSheetAndTheOnlineServicePrompt) {
    RecorridoPresentacion j("presentacion_internet");
    // The desktop's opener is outside the system: a script that notes what it was given.
    const std::string anotado = j.r.salida("abierto.txt");
    const std::string abridor = j.r.dir.file("abridor.sh");
    std::ofstream(abridor) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << anotado << "'\n";
    fs::permissions(abridor, fs::perms::owner_all);
    os::setOpener(abridor);
    bool preguntado = false;
    const std::string fichero = presentarPorInternet(j, [&](QWidget& w) {
        auto* prompt = dynamic_cast<F_NARVESNET*>(&w);
        if (!prompt) return false;
        preguntado = true;
        EXPECT_TRUE(testing_support::saveScreenshot(*prompt, j.r.salida("narvesnet.png")));
        boton(*prompt, "cmd", 0).click();
        return true;
    });
    os::setOpener("");
    EXPECT_TRUE(preguntado);
    EXPECT_EQ(vb::Left(j.valor("SELECT DESTINO FROM RETENEDOR WHERE NIF = 'A13585625'"), 1), "I");
    EXPECT_EQ(j.parametro("FICHEROINTERNET"), fichero);
    EXPECT_EQ(j.parametro("COPIASINTERESADO"), "0");

    // The declaration file, in the program folder under the name the dialog proposed.
    ASSERT_TRUE(fs::is_regular_file(fichero)) << fichero;
    EXPECT_TRUE(fs::equivalent(fs::path(fichero).parent_path(), j.r.programa("Internet")));
    EXPECT_EQ(fs::path(fichero).filename(), "2006A00iA1358562.190");
    fs::copy_file(fichero, j.r.salida(fs::path(fichero).filename().string()));
    const std::string texto = leerZip(fichero, j.r.salida(""));
    EXPECT_EQ(texto.substr(0, 2), "1\n");
    EXPECT_NE(texto.find("A13585625"), std::string::npos);
    for (const Perceptor& p : Perceptores) EXPECT_NE(texto.find(p.nif), std::string::npos) << p.nif;

    // Its cover sheet, the only printed document of the road.
    std::vector<fs::path> hojas;
    for (const auto& e : fs::directory_iterator(j.r.salida("impresos"))) hojas.push_back(e.path());
    ASSERT_EQ(hojas.size(), 1u);
    EXPECT_EQ(testing_support::pdfPageCount(hojas[0].string()), 1);
    const std::string hoja = testing_support::pdfText(hojas[0].string());
    EXPECT_NE(hoja.find("A13585625"), std::string::npos) << hoja;
    EXPECT_NE(hoja.find("10650,25 EUR"), std::string::npos) << hoja;

    // The declaration file in the viewer.
    EXPECT_EQ(verEnVisor(j, fichero, "visor.png"), arbolDeclaracion());

    // The online service's page, handed to the opener.
    EXPECT_TRUE(e2e::esperarA([&] { return fs::exists(anotado); }));
    const auto abiertos = lineas(anotado);
    ASSERT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(vb::Left(abiertos[0], 8), "https://");
}

// The diskette file of a printed filing in the viewer, then imported into a second, empty
// work folder once its presenter is entered there: the same declaration results.
TEST(PresentacionImportada, TheDisketteFileInTheViewerAndImportedIntoASecondWorkFolder) {
    testing_support::qtApplication();
    if (!pantallaReal()) {
        if (std::getenv("TELVO_REAL_WINDOW")) FAIL() << "no X server";
        GTEST_SKIP() << "the print module's drive window needs an X server";
    }
    RecorridoPresentacion j("presentacion_importada");
    {
        e2e::TecladoX unidad = elegirCarpetaPersonal();
        e2e::TecladoX aviso = aceptarAvisoImpresos();
        const auto impresa = j.presentar(1, opcionesImpresas);
        ASSERT_EQ(impresa.arbol + impresa.errores, "");
    }
    const std::string fichero = j.r.salida("RT2006");
    fs::copy_file(j.r.usuario("RT2006"), fichero);
    EXPECT_EQ(verEnVisor(j, fichero, "visor.png"), arbolDeclaracion());
    const std::string original = j.declaracion();

    // A second installation: its work folder holds no data yet.
    j.arrancar(j.r.otroPrograma("Segundo"));
    EXPECT_EQ(j.declaracion(), "");
    // The import asks for the presenter first and opens its screen.
    {
        bool abierta = false;
        e2e::Piloto piloto([&](QWidget& w) {
            if (w.objectName() != "F_PRESENTADOR") return false;
            abierta = true;
            w.close();
            return true;
        });
        j.cuadros->expectMessage("Antes de importar datos debe introducir los datos");
        j.ventana().Ejecutar("MnuImportacion");
        EXPECT_TRUE(e2e::esperarA([&] { return abierta; }));
    }
    DatosUsuario(*j.programa).presentador("B64717838", "ASESORIA FISCAL SL");

    std::string estado;
    e2e::Piloto piloto([&](QWidget& w) {
        if (w.objectName() != "F_IMPORTAR") return false;
        qobject_cast<QLineEdit*>(qtui::findControl(w, "txt", 0))->setText(QString::fromStdString(fichero));
        EXPECT_TRUE(testing_support::saveScreenshot(w, j.r.salida("importar_fichero.png")));
        boton(w, "cmd", 1).click();  // the analysis
        EXPECT_TRUE(testing_support::saveScreenshot(w, j.r.salida("importar_analisis.png")));
        boton(w, "cmd", 1).click();
        auto* anadir = qobject_cast<QAbstractButton*>(qtui::findControl(w, "opt", 0));
        if (anadir->isEnabled()) anadir->setChecked(true);
        boton(w, "cmd", 1).click();  // the import
        estado = qobject_cast<QLabel*>(qtui::findControl(w, "lbl", 9))->text().toStdString();
        EXPECT_TRUE(testing_support::saveScreenshot(w, j.r.salida("importar_final.png")));
        boton(w, "cmd", 2).click();
        return true;
    });
    j.ventana().Ejecutar("MnuImportacion");
    EXPECT_EQ(piloto.vistas(), 1);
    EXPECT_NE(estado, "") << "the import ended";
    EXPECT_EQ(j.declaracion(), original);
}

}  // namespace
