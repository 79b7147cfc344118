// The form-10T print module's run on N certificates printed into one PDF (one print job for the
// run), against the floor of drawing the same texts, box lines and one barcode image per page, at
// the geometry the module chose, with a bare QPainter on a QPdfWriter in the same iteration.
// Reports certificates/s, the ratio to the floor and the process's peak memory (100 certificates
// come before 1,000, so a peak that does not grow shows memory independent of the count).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "common/UTL_FINI.h"
#include "e2e/Datos10T.h"
#include "e2e/Datos190.h"
#include "platform/db/Database.h"
#include "platform/ui/BatchDialogs.h"
#include "outside/wrappers/clsPDF.h"
#include "platform/ui/DialogService.h"
#include "printmodule/m10t/clsMain.h"
#include "printmodule/support/CopiasPrivadas.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::string Catalogo = std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB";

void escribirDatos(const fs::path& fichero, long certificados) {
    e2e::Datos10T datos(Catalogo);
    const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    std::vector<e2e::Certificado10T> lista;
    for (long i = 0; i < certificados; ++i) {
        e2e::Certificado10T c;
        const long numero = 10000000 + i;
        c.nif = std::to_string(numero) + letras[numero % 23];
        c.importes = {{1, 1200000 + i}, {3, 1200000 + i}, {4, 180000}, {13, 50000}, {14, 5000}, {36, 90000}, {37, 13500}};
        lista.push_back(c);
    }
    e2e::Datos190::escribir(fichero.string(), datos.fichero(lista));
}

std::string parametros(const fs::path& dir) {
    const std::string ini = (dir / "QVDPAR.TXT").string();
    UTL_FINI::GuardarValorINI(ini, "Parametros", "FICHERODATOS", (dir / "QVDDAT.TXT").string());
    UTL_FINI::GuardarValorINI(ini, "Parametros", "FICHEROERRORES", (dir / "QVDERR.TXT").string());
    UTL_FINI::GuardarValorINI(ini, "Parametros", "COPIASADMINISTRACION", "1");
    UTL_FINI::GuardarValorINI(ini, "Parametros", "SOLOUNDOCUMENTO", "X");
    UTL_FINI::GuardarValorINI(ini, "Parametros", "IDIOMA", "C");
    return ini;
}

long picoMemoriaKB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// The barcode of the run's last certificate drawn as the module draws it, from the payload copy
// the module leaves: the floor's image has the module's geometry.
QImage barrasDelModulo() {
    wrappers::clsPDF pdf;
    pdf.intNum_Maximo_Bloques(1);
    pdf.intFormato(24);
    pdf.strNF_Origen(mi::strCarpetaCopias("KQM10T06") + "/QVDPDF.TXT");
    bool control = true;
    QImage imagen;
    if (pdf.booGenerar(control)) imagen.load(QString::fromStdString(pdf.strNF_Bloque(1)));
    return imagen.convertToFormat(QImage::Format_Mono);
}

// The same page drawn bare: 60 box lines, 120 short texts and the module's barcode image, a
// different one on each page as each certificate's is (the PDF writer stores an image it was
// given before only once), placed at the module's size.
double suelo(long paginas, QImage barras, const fs::path& salida) {
    const auto inicio = std::chrono::steady_clock::now();
    {
        QPdfWriter pdf(QString::fromStdString(salida.string()));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(1440);
        QPainter p(&pdf);
        p.setFont(QFont("Courier New", 8));
        for (long n = 0; n < paginas; ++n) {
            if (n > 0) pdf.newPage();
            for (int i = 0; i < 60; ++i) p.drawRect(700 + (i % 4) * 2580, 1700 + (i / 4) * 900, 2400, 420);
            for (int i = 0; i < 120; ++i)
                p.drawText(780 + (i % 4) * 2580, 2000 + (i / 4) * 450, QStringLiteral("1.200.000,00"));
            barras.setPixel(static_cast<int>(n % barras.width()), 0, static_cast<uint>(n / barras.width()) % 2);
            const double twips = 1440.0 / (barras.dotsPerMeterX() * 0.0254);
            p.drawImage(QRect(900, 13850, static_cast<int>(barras.width() * twips), static_cast<int>(barras.height() * twips)),
                        barras);
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void BM_Certificados(benchmark::State& state) {
    const long certificados = state.range(0);
    testing_support::TempDir carpeta;
    // Written by a child process, so that the data builder's memory is not counted as the run's.
    if (const pid_t hijo = fork(); hijo == 0) {
        escribirDatos(carpeta.path() / "QVDDAT.TXT", certificados);
        _exit(0);
    } else {
        int estado = 0;
        waitpid(hijo, &estado, 0);
    }
    setenv("TELVO_PRINT_DIR", carpeta.path().c_str(), 1);
    auto catalogo = db::Database::open(Catalogo, db::OpenMode::ReadOnly);
    double tiempoRun = 0, tiempoSuelo = 0;
    bool correcto = true;
    for (auto _ : state) {
        const std::string ini = parametros(carpeta.path());
        mi::clsGestorProgreso progreso;
        m10t::clsMain run;
        const auto inicio = std::chrono::steady_clock::now();
        run.booRealizarDeclaraciones(progreso, *catalogo, std::string(TELVO_DATA_DIR) + "/M10T", ini);
        tiempoRun += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        correcto = correcto && run.intEstadoSalida() == 0;
        const QImage barras = barrasDelModulo();
        if (barras.isNull()) correcto = false;
        else tiempoSuelo += suelo(certificados, barras, carpeta.path() / "suelo.pdf");
    }
    if (!correcto) state.SkipWithError("the run had a serious entry");
    state.counters["certificates/s"] =
        benchmark::Counter(static_cast<double>(certificados) * state.iterations() / tiempoRun);
    state.counters["RatioToFloor"] = tiempoRun / tiempoSuelo;
    state.counters["PeakMemoryKB"] = static_cast<double>(picoMemoriaKB());
}

BENCHMARK(BM_Certificados)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacion(argc, argv);
    ui::installDialogs(std::make_shared<ui::BatchDialogs>(std::cerr));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
