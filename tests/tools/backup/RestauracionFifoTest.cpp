// A FIFO another account of the group puts at the journal of the database a restore replaces
// never stalls the restore: it ends with its message naming the FIFO, and the current data stay.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "VentanasPrueba.h"
#include "platform/db/Database.h"
#include "platform/os/Paths.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "tools/backup/clsGestorCopiaSeguridad.h"

namespace {

namespace fs = std::filesystem;

// After a few seconds, lets go an open that waits on the FIFO (a writer comes and goes), again
// and again until it ends; whether it had to.
class Vigilante {
public:
    explicit Vigilante(std::string fifo)
        : fifo_(std::move(fifo)), hilo_([this] {
              const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
              while (!fin_) {
                  if (std::chrono::steady_clock::now() >= limite) {
                      const int fd = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK);
                      if (fd >= 0) ::close(fd);
                      solto_ = true;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          }) {}
    ~Vigilante() {
        fin_ = true;
        hilo_.join();
    }
    bool solto() const { return solto_; }

private:
    std::string fifo_;
    std::atomic<bool> fin_{false}, solto_{false};
    std::thread hilo_;
};

struct Gestor {
    explicit Gestor(const fs::path& trabajo, std::shared_ptr<copia_test::VentanasPrueba> ventanas)
        : g(ventanas) {
        g.strClave = "PDA_190_2006";
        g.strModelo = "190";
        g.intEjercicio = 2006;
        g.strCarpetaTrabajo = trabajo.string();
        g.booAgregarFichero("", "RERARI06.MDB");
        g.colConsultas = {"RESUMEN_DECLARANTES", "RESUMEN_PRESENTADOR"};
    }
    copia::clsGestorCopiaSeguridad g;
};

TEST(RestauracionFifo, AFifoAtTheJournalOfTheDatabaseReplacedEndsTheRestoreWithItsMessage) {
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    const fs::path trabajo = dir.path() / "Trabajo";
    fs::create_directories(trabajo);
    fs::copy_file(fs::path(TELVO_DATA_DIR) / "RERARI06.MDB", trabajo / "RERARI06.MDB");
    auto ventanas = std::make_shared<copia_test::VentanasPrueba>();
    ventanas->guardar = (dir.path() / "copia.QVD").string();
    std::string archivo;
    bool cancelado = true;
    ASSERT_TRUE(Gestor(trabajo, ventanas).g.booSalvar(archivo, cancelado));
    const std::string antes = os::readFile(trabajo / "RERARI06.MDB");

    const std::string fifo = (trabajo / "RERARI06.MDB-journal").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    for (const bool conversor : {false, true}) {
        SCOPED_TRACE(conversor ? "through the version transfer" : "a plain copy");
        const std::size_t antesDeEsta = cuadros->messages().size();
        // Told as what it is, at its own name.
        cuadros->expectMessage("Error de acceso a la ruta o al archivo: " + fifo).anyTimes();
        ventanas->restaurar = archivo;
        bool restaurado = true;
        {
            const Vigilante vigilante(fifo);
            restaurado = Gestor(trabajo, ventanas).g.booRestaurar(cancelado, conversor);
            EXPECT_FALSE(vigilante.solto()) << "the restore waited on the FIFO";
        }
        EXPECT_GT(cuadros->messages().size(), antesDeEsta) << "the restore failed without a word";
        EXPECT_FALSE(restaurado);
        EXPECT_EQ(os::readFile(trabajo / "RERARI06.MDB"), antes);
        EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    }
}

}  // namespace
