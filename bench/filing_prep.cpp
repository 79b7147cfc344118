// The hand-over files of one declaration of many recipients prepared by the form-190 filing
// run (load, validation, records, data file, parameter file, stand-in print module), against
// the floor of reading the same recipient rows and writing as many 250-character records.
// Both are timed in the same iteration; the peak memory of the run is reported.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/UTL_BAS.h"
#include "filing/manager/clsGesPresentacion.h"
#include "main/filing/ClsPresentacion.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Sets up a complete working environment in a temporary folder, fills it with one payer and the
// requested number of recipients, and runs the real filing process on it with its dialog answered
// by a timer. The benchmark builds one such environment per size, outside the timed part. It then
// resets the memory peak, runs the filing, reads the peak, and only then runs the plain
// read-and-write floor on the same rows. The two times and the memory figures are reported as
// counters.
constexpr const char* Declarante = "A13585625";

QApplication& aplicacion() {
    // Static because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char nombre[] = "bench_filing_prep";
    static char* argv[] = {nombre, nullptr};
    // Has to be set before the QApplication is created, which picks its platform then. The 0 keeps
    // a value already present in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Never destroyed: Qt's own globals are gone by the time a static would be.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

std::string nifPersona(long numero) {
    char nif[16];
    // The control letter is the number modulo 23 used as an index into the letters: 10000001
    // leaves 15, which picks S and gives "10000001S".
    std::snprintf(nif, sizeof nif, "%08ld%c", numero, "TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23]);
    return nif;
}

// The process's resident peak (VmHWM), in kB; reiniciarPico() starts it again from now.
long picoMemoriaKb() {
    std::ifstream estado("/proc/self/status");
    std::string linea;
    // stol skips the blanks after the label and stops at the unit. If the line is missing,
    // getrusage answers instead, also in kB on Linux.
    while (std::getline(estado, linea))
        if (linea.rfind("VmHWM:", 0) == 0) return std::stol(linea.substr(6));
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}
long memoriaActualKb() {
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea))
        if (linea.rfind("VmRSS:", 0) == 0) return std::stol(linea.substr(6));
    // A missing line gives 0, and the growth worked out from it then equals the whole peak.
    return 0;
}
// On Linux, writing 5 here resets the resident peak to the current size. The temporary stream
// closes at the end of the statement, so the reset is done before the next reading.
void reiniciarPico() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The environment of one filing run: the folder, the connections and the services built on them.
// The constructor leaves it filled and ready, so presentar() and suelo() can be timed on their
// own.
class Mundo {
public:
    explicit Mundo(long perceptores) {
        // Qt needs the application object before any widget exists, and the filing run opens a
        // dialog.
        aplicacion();
        // The 1 replaces an earlier value, so each Mundo points the variable at its own folder and
        // not at that of the previous size.
        setenv("TELVO_WINDIR", carpeta.c_str(), 1);
        fs::create_directories(carpeta + "/programa/MODIMP");
        fs::copy_file(TELVO_MODULO_SIMULADO, carpeta + "/programa/MODIMP/KQM19006");
        // The rows are inserted into this copy, so the database in the data folder stays as it was
        // and each size starts from the same content.
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", carpeta + "/RERARI06.MDB");
        rutaCatalogo = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";
        catalogo.booConectar(rutaCatalogo, false, true);
        datos.booConectar(carpeta + "/RERARI06.MDB", false, false);
        objetos.booCargarGestorObjetos(*catalogo.Dtb(), "OBJETOS");
        conexiones.booCargarConexiones(catalogo);
        errores->strTablaErrores = "LISTA_ERRORES";
        errores->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        errores->strTablaObjetos = "OBJETOS";
        errores->strBDL = rutaCatalogo;
        errores->booInicializar();
        mensajes.booInicializar(rutaCatalogo, "CLS", "");
        registros.booFormatos_Cargar(*catalogo.Dtb(), "MI_FORMATO_ENTRADA");
        // Each list is read from the table named after it, SIGLAS from LISTA_SIGLAS. PROVINCIAS is
        // the only one that passes true as the third argument.
        for (const char* lista : {"SIGLAS", "MESES", "PROVINCIAS", "DISCAPACIDAD", "CLAVEPERCEPCION", "SUBCLAVE_B",
                                  "SUBCLAVE_F", "SUBCLAVE_G", "SUBCLAVE_H", "SUBCLAVE_I", "SUBCLAVE_L"})
            catalogo.booAgregarLista(lista, "CODIGO", std::string(lista) == "PROVINCIAS", "TXT_CAS", "TXT_EUS", "CODIGO",
                                     std::string("LISTA_") + lista, listas);
        reglas.booInicializar(objetos, listas, "PRESENTADOR", "RETENEDOR", "DEC_190", "PERCEPTOR", "DEC_10T", "OTROS",
                              "Titulo");
        s = std::unique_ptr<ServiciosModelo>(new ServiciosModelo{objetos, conexiones, datos, reglas, errores, mensajes,
                                                                 registros, listas, {}, "Narvesko Foru Aldundia",
                                                                 carpeta});
        llenar(perceptores);
    }
    // Runs before the members are destroyed, so the data connection is closed while its folder
    // still exists.
    ~Mundo() { datos.CerrarBD(); }

    void llenar(long perceptores) {
        db::Database& base = *datos.Dtb();
        // One transaction around all the inserts. Each recipient takes two, so 100000 recipients
        // mean 200000 statements, and SQLite would otherwise commit each one separately.
        db::inTransaction(base, [&] {
            base.execute("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_COD, PRO_DES, CP) VALUES "
                         "('B64717838', 'ASESORIA FISCAL SL', 'CL', 'MAYOR', 3, '48', 'VIZCAYA', '48001')");
            base.execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO) "
                         "VALUES ('PRESENTADOR', 'B64717838', 'O', 'ANA LOPEZ', '944000000')");
            base.execute(std::string("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, MUNICIPIO, PRO_COD, "
                                     "PRO_DES, CP) VALUES ('") +
                         Declarante + "', 'INDUSTRIAS DEL NORTE SA', 'AV', 'LEHENDAKARI AGIRRE', 10, 'BILBAO', '48', "
                                      "'VIZCAYA', '48014')");
            // 150 is the RETEN_PRACT given to each recipient below, so the payer's total equals
            // the sum of its recipients: 300000 for 2000 of them. Change both together.
            const std::string total = std::to_string(150 * perceptores);
            base.execute(std::string("INSERT INTO RETENEDOR (NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO, ACCESO, "
                                     "ENERO, TOTAL) VALUES ('") +
                         Declarante + "', 'O', 'JON ETXEBARRIA', '944111111', 'S', " + total + ", " + total + ")");
            // Starts at 1, so the NIF numbers run from 10000001 upwards, are all different and
            // keep eight digits at the sizes used here.
            for (long i = 1; i <= perceptores; ++i) {
                const std::string nif = nifPersona(10000000 + i);
                base.execute("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('" + nif +
                             "', 'APELLIDO SEGUNDO NOMBRE" + std::to_string(i) + "', '48', 'VIZCAYA')");
                base.execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, "
                             "IMP_PERC_INT, RETEN_PRACT, GAS_SEG_SOC) VALUES (" +
                             std::to_string(i) + ", '" + Declarante + "', '" + nif + "', '0', '48', 'A', 1000, 150, 100)");
            }
            return true;
        });
    }

    // The filing run of the declaration; true when it handed over and the module ended well.
    bool presentar() {
        clsGesPresentacion gestor;
        gestor.strModelo = "190";
        gestor.strBD = carpeta + "/RERARI06.MDB";
        gestor.strConsulta = "LST03";
        gestor.strFicConfiguracion = carpeta + "/TELVO_2006.INI";
        gestor.booCargarConfiguracion(rutaCatalogo);
        ServiciosPresentacion servicios{*s, *catalogo.Dtb(), carpeta + "/programa"};
        ClsPresentacion presentacion(std::move(servicios));
        FilaConsulta fila;
        fila.add(Declarante, "NIF");
        fila.add("2006", "EJERCICIO");
        // Holds the address of fila, which therefore has to live until booRealizarPresentacion
        // returns.
        DatosPresentacion seleccion{&fila};
        std::string tipo = "P";
        bool refresco = false;
        // Accepts the options dialog once it is up.
        auto aceptar = std::make_shared<std::function<void()>>();
        *aceptar = [aceptar] {
            // Called from the event loop while presentar() is blocked in the filing run. Until the
            // options dialog is the active modal window, it schedules itself again every 20 ms;
            // once it has filled in the dialog and clicked, it returns without doing so. The
            // closure holds a pointer to itself, which keeps it alive between calls.
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->objectName() == "F_IMPRESORA" && w->isVisible()) {
                // static_cast checks nothing, so indexes 0 to 3 of "txt" have to be line edits and
                // index 0 of "Cmd" a push button.
                static_cast<QLineEdit*>(qtui::findControl(*w, "txt", 0))->setText("BILBO");
                static_cast<QLineEdit*>(qtui::findControl(*w, "txt", 1))->setText("1");
                static_cast<QLineEdit*>(qtui::findControl(*w, "txt", 2))->setText("1");
                static_cast<QLineEdit*>(qtui::findControl(*w, "txt", 3))->setText("05/03/2007");
                static_cast<QPushButton*>(qtui::findControl(*w, "Cmd", 0))->click();
                return;
            }
            QTimer::singleShot(20, *aceptar);
        };
        // Armed before the call below, because nothing after that call runs until the dialog has
        // been answered.
        QTimer::singleShot(20, *aceptar);
        return presentacion.booRealizarPresentacion(seleccion, tipo, refresco, gestor);
    }

    // The floor: the recipient rows read once and as many 250-character records written.
    long suelo() {
        // Keeps all the rows in memory at once. The LEFT JOIN also keeps a recipient with no
        // matching row in PERSONAS.
        FilasConsulta filas;
        UTL_BAS::booBAS_CargarColeccion(*datos.Dtb(), filas,
                                        std::string("SELECT E.*, P.NOMBRE AS NOMBRE_PERSONA FROM PERCEPTOR AS E LEFT JOIN PERSONAS AS P ON P.NIF = "
                                                    "E.NIF WHERE E.NIF_RET = '") +
                                            Declarante + "' ORDER BY P.NOMBRE",
                                        0);
        // The stream is flushed and closed when the function returns, so that cost is inside the
        // measured floor. Each record takes 252 bytes, which makes 504000 for 2000 recipients.
        std::ofstream salida(carpeta + "/suelo.txt", std::ios::binary | std::ios::trunc);
        const std::string registro(250, '2');
        for (long i = 0; i < filas.count(); ++i) salida << registro << "\r\n";
        return filas.count();
    }

    // The first member, so it is created before carpeta reads its path and destroyed after
    // everything that uses the folder.
    testing_support::TempDir temporal;
    std::string carpeta = temporal.path().string();
    std::string rutaCatalogo;
    clsInterfazAlmacDAO36 catalogo, datos;
    clsgestorObjetos objetos;
    clsGestorConexSQL conexiones;
    std::shared_ptr<clsGestorErrores> errores = std::make_shared<clsGestorErrores>();
    clsGestorMensajes mensajes;
    formats::clsProcesadorFicheros registros;
    colListas listas;
    clsGesVal190 reglas;
    // Declared last and so destroyed first, before the objects it was built from.
    std::unique_ptr<ServiciosModelo> s;
};

double segundos(const auto& desde) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

void BM_FilingPrep(benchmark::State& state) {
    // Filling the database happens here, before the loop, and is not timed.
    Mundo mundo(state.range(0));
    double preparacion = 0, lectura = 0;
    long antes = 0, despues = 0;
    bool correcto = false;
    for (auto _ : state) {
        // The run first: the process's peak then is the run's own (the floor holds every row).
        // The heap a previous iteration's floor freed goes back to the system first: kept,
        // it would stand in the run's peak.
        malloc_trim(0);
        reiniciarPico();
        // Taken after the reset and before the run, as the base from which the growth of the peak
        // is counted.
        antes = memoriaActualKb();
        auto t0 = std::chrono::steady_clock::now();
        correcto = mundo.presentar();
        preparacion = segundos(t0);
        // Read before the floor starts, since the rows that one holds would raise the peak.
        despues = picoMemoriaKb();
        t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(mundo.suelo());
        lectura = segundos(t0);
    }
    state.counters["recipients"] = static_cast<double>(state.range(0));
    // A run that fails still leaves times and memory figures, so the other counters describe a
    // complete filing only where this is 1.
    state.counters["handed_over"] = correcto ? 1 : 0;
    state.counters["floor_s"] = lectura;
    state.counters["filing_s"] = preparacion;
    // The library's own time covers the filing and the floor together, so the comparison rests on
    // these two separate times.
    state.counters["x_floor"] = preparacion / lectura;
    state.counters["run_peak_rss_mb"] = static_cast<double>(despues) / 1024.0;
    state.counters["run_peak_rss_growth_mb"] = static_cast<double>(despues - antes) / 1024.0;
}
// One iteration per size, so each counter describes a single filing and a single floor.
BENCHMARK(BM_FilingPrep)->Arg(2000)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
