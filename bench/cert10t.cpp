// The form-10T certificates of a declarant with 20,000 recipients, derived and written to
// the data file as the collective run does it (row number, years, certificate of each
// year, dependent amounts, data-file records), against reading those recipient rows once.
// Certificates/s is reported; RatioToRead times both in one iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "common/UTL_BAS.h"
#include "main/cert10t/ClsM10T.h"
#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Owner of every PERCEPTOR row that llenar inserts, so the filter in leer selects that whole set.
constexpr const char* Declarante = "A13585625";

// The managers of the main program on a user database of `recipients` recipients.
class Mundo {
public:
    // The order matters: the connections come first because the object tables, messages, formats
    // and connections are loaded through them or from the same catalogue file. The services are
    // then bundled from the managers already set up, and the rows and the OTROS values come last.
    explicit Mundo(long recipients) {
        fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", carpeta + "/RERARI06.MDB");
        catalogo.booConectar(std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB", false, true);
        catalogo10T.booConectar(std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB", false, true);
        datos.booConectar(carpeta + "/RERARI06.MDB", false, false);
        objetos.booCargarGestorObjetos(*catalogo.Dtb(), "OBJETOS");
        conexiones.booCargarConexiones(catalogo);
        // The table names and the database path are set before booInicializar runs; the path in
        // strBDL also serves the message manager below.
        errores->strTablaErrores = "LISTA_ERRORES";
        errores->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        errores->strTablaObjetos = "OBJETOS";
        errores->strBDL = std::string(TELVO_DATA_DIR) + "/DIVIVE06.MDB";
        errores->booInicializar();
        mensajes.booInicializar(errores->strBDL, "CLS", "");
        registros.booFormatos_Cargar(*catalogo.Dtb(), "MI_FORMATO_ENTRADA");
        registros10T.booFormatos_Cargar(*catalogo10T.Dtb(), "MI_FORMATO_ENTRADA");
        reglas.booInicializar(objetos, listas, "PRESENTADOR", "RETENEDOR", "DEC_190", "PERCEPTOR", "DEC_10T", "OTROS",
                              "Titulo");
        s = std::unique_ptr<ServiciosModelo>(new ServiciosModelo{objetos, conexiones, datos, reglas, errores, mensajes,
                                                                 registros, listas, {}, "Narvesko Foru Aldundia", carpeta});
        llenar(recipients);
        // One OTROS object for the whole run: certificados adds this same otros to each
        // certificate it derives.
        objetos.booCrearObjeto("OTROS", otros);
        objetos.AsignarValor("OTROS", "MODELO", std::string("10T"), otros);
        objetos.AsignarValor("OTROS", "IDIOMA", std::string("C"), otros);
    }
    // Closes the user database before any member is destroyed, and so before the temporary folder
    // that contains its file is removed.
    ~Mundo() { datos.CerrarBD(); }

    // One recipient in three has a second row of an earlier year with social-security
    // expenses, so it has two certificates.
    void llenar(long recipients) {
        db::Database& base = *datos.Dtb();
        // All rows go in as one transaction, which spares a commit per INSERT: 20,000 recipients
        // take over 46,000 statements.
        db::inTransaction(base, [&] {
            base.execute(std::string("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('") + Declarante + "', 'EMPRESA SA')");
            base.execute(std::string("INSERT INTO RETENEDOR (NIF) VALUES ('") + Declarante + "')");
            long codPer = 0;
            for (long i = 0; i < recipients; ++i) {
                char nif[16];
                // Eight digits and a letter, so i = 7 gives 00000007X. The list kept in nifs is
                // what certificados later walks, in the same order.
                std::snprintf(nif, sizeof nif, "%08ldX", i);
                nifs.push_back(nif);
                base.execute(std::string("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('") + nif + "', 'PERCEPTOR " +
                             std::to_string(i) + "')");
                base.execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, CLAVE_PER, IMP_PERC_INT, "
                             "RETEN_PRACT, GAS_SEG_SOC) VALUES (" + std::to_string(++codPer) + ", '" + Declarante +
                             "', '" + nif + "', '0', 'A', 21000.50, 3150.08, 1200)");
                // COD_PER keeps counting across both kinds of row: recipient 0 takes 1 and 2,
                // recipient 1 takes 3, recipient 2 takes 4 and recipient 3 takes 5 and 6. With 500
                // recipients, 167 get the second row, which makes 667 rows.
                if (i % 3 == 0)
                    base.execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, CLAVE_PER, EJ_DEVENGO, "
                                 "IMP_PERC_INT, GAS_SEG_SOC) VALUES (" + std::to_string(++codPer) + ", '" + Declarante +
                                 "', '" + nif + "', '0', 'A', 2005, 800, 50)");
            }
            return true;
        });
    }

    // The collective run's derivation; the number of certificates written.
    long certificados(ClsM10T& m10t, const std::string& fichero) {
        // Starts each run without the previous data file; removing one that does not exist is no
        // error.
        fs::remove(fichero);
        // Not used by name again: it lives until the function returns, so every recipient is
        // derived within the same Lote.
        ClsM10T::Lote lote(m10t);
        long escritos = 0;
        for (const std::string& nif : nifs) {
            std::int32_t codPer = 0;
            m10t.booCodPer(Declarante, nif, "0", codPer);
            // Filled by the next call with the recipient's years; each year then gives one pass of
            // the inner loop.
            vb::Collection<std::int32_t> anos;
            m10t.booObtenerEjerciciosII(Declarante, nif, "0", anos);
            for (std::int32_t ano : anos) {
                // A new set for each year, so no object or amount of one certificate is carried
                // into the next.
                DatosObjetos certificado;
                m10t.booCalcularDeclaraciones10T(Declarante, nif, "0", codPer, ano, certificado);
                m10t.Calcular(certificado);
                certificado.add(otros, "OTROS");
                // Counts only the certificates whose write reports success, so the figure can be
                // checked against the rows inserted.
                if (m10t.booCrearFicheroDatosM10T(certificado, fichero)) ++escritos;
            }
        }
        return escritos;
    }

    // The floor for BM_RatioToRead: loads the declarant's rows into a collection in one query and
    // returns their number, 26,667 for 20,000 recipients.
    long leer() {
        FilasConsulta filas;
        UTL_BAS::booBAS_CargarColeccion(*datos.Dtb(), filas,
                                        std::string("SELECT * FROM PERCEPTOR WHERE NIF_RET = '") + Declarante +
                                            "' ORDER BY COD_PER",
                                        0);
        return filas.count();
    }

    // Declared first because carpeta is initialised from it; members are destroyed in reverse
    // order, so the folder outlasts everything that works on files in it.
    testing_support::TempDir temporal;
    std::string carpeta = temporal.path().string();
    std::vector<std::string> nifs;
    clsInterfazAlmacDAO36 catalogo, catalogo10T, datos;
    clsgestorObjetos objetos;
    clsGestorConexSQL conexiones;
    std::shared_ptr<clsGestorErrores> errores = std::make_shared<clsGestorErrores>();
    clsGestorMensajes mensajes;
    formats::clsProcesadorFicheros registros, registros10T;
    colListas listas;
    clsGesVal190 reglas;
    // Filled in the constructor body once the managers are ready. Being declared after them, it is
    // destroyed before them.
    std::unique_ptr<ServiciosModelo> s;
    ValoresObjeto otros;
};

// Expects a steady_clock time point; that clock never goes back, so the result is not negative.
double segundos(const auto& desde) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

void BM_Certificados(benchmark::State& state) {
    // Built outside the timed loop, so copying and filling the database do not count.
    Mundo mundo(state.range(0));
    ClsM10T m10t(*mundo.s, mundo.registros10T);
    long escritos = 0;
    for (auto _ : state) escritos = mundo.certificados(m10t, mundo.carpeta + "/QVDDAT.TXT");
    state.counters["certificates"] = static_cast<double>(escritos);
    // The total over all iterations, which kIsRate divides by the measured time: 667 certificates
    // in half a second show as 1,334 per second.
    state.counters["certificates_per_s"] =
        benchmark::Counter(static_cast<double>(escritos) * state.iterations(), benchmark::Counter::kIsRate);
}
// One pass per size. Comparing the rate at 500, 5,000 and 20,000 recipients shows whether the cost
// of a certificate grows with the size of the database.
BENCHMARK(BM_Certificados)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RatioToRead(benchmark::State& state) {
    Mundo mundo(20000);
    ClsM10T m10t(*mundo.s, mundo.registros10T);
    double derivacion = 0, lectura = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(mundo.leer());
        // Assigned, not added up, which fits the single iteration registered below; with more,
        // only the last would be reported.
        lectura = segundos(t0);
        t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(mundo.certificados(m10t, mundo.carpeta + "/QVDDAT.TXT"));
        derivacion = segundos(t0);
    }
    state.counters["read_s"] = lectura;
    state.counters["certificates_s"] = derivacion;
    // How many times the plain read the derivation takes: 0.1 s of reading and 2 s of deriving
    // give 20.
    state.counters["x_floor"] = derivacion / lectura;
}
BENCHMARK(BM_RatioToRead)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
