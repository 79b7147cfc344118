#include "Recorrido.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <algorithm>
#include <filesystem>

#include "platform/ini/IniFile.h"
#include "support/qt/QtTestApplication.h"

namespace e2e {

namespace fs = std::filesystem;

void instalarPrograma(const std::string& p_strCarpeta) {
    fs::create_directories(p_strCarpeta);
    for (const auto& e : fs::directory_iterator(TELVO_DATA_DIR)) {
        const std::string nombre = e.path().filename().string();
        // Test, benchmark and build helpers are not part of an installation, nor the lock files
        // that programs running from bin/ meanwhile hold beside its databases.
        if (nombre.rfind("test_", 0) == 0 || nombre.rfind("bench_", 0) == 0 || nombre.rfind("fuzz_", 0) == 0 ||
            nombre == "catalog_build" || nombre == "restaurar_copia" || nombre == "puesto_telvo" ||
            e.path().extension() == ".lck")
            continue;
        fs::copy(e.path(), fs::path(p_strCarpeta) / nombre, fs::copy_options::recursive);
    }
}

Recorrido::Recorrido(const std::string& p_strNombre) {
    testing_support::qtApplication();
    salida_ = (fs::path(TELVO_DATA_DIR).parent_path() / "e2e" / p_strNombre).string();
    fs::remove_all(salida_);
    fs::create_directories(salida_);
    instalarPrograma(programa());
    fs::create_directories(usuario("windows"));
    fs::create_directories(usuario(".config"));
    for (const auto& [variable, valor] : std::vector<std::pair<std::string, std::string>>{
             {"TELVO_WINDIR", usuario("windows")}, {"HOME", usuario()}, {"XDG_CONFIG_HOME", usuario(".config")}}) {
        const char* antes = std::getenv(variable.c_str());
        entornoAnterior_.emplace_back(variable, antes ? std::optional<std::string>(antes) : std::nullopt);
        setenv(variable.c_str(), valor.c_str(), 1);
    }
}

Recorrido::~Recorrido() {
    for (const auto& [variable, valor] : entornoAnterior_) {
        if (valor)
            setenv(variable.c_str(), valor->c_str(), 1);
        else
            unsetenv(variable.c_str());
    }
}

std::string Recorrido::programa(const std::string& p_strFichero) const {
    return (dir.path() / "Programa" / p_strFichero).string();
}

std::string Recorrido::usuario(const std::string& p_strFichero) const {
    return (dir.path() / "Usuario" / p_strFichero).string();
}

std::string Recorrido::salida(const std::string& p_strFichero) const { return (fs::path(salida_) / p_strFichero).string(); }

std::string Recorrido::otroPrograma(const std::string& p_strNombre) const {
    const std::string carpeta = (dir.path() / p_strNombre).string();
    instalarPrograma(carpeta);
    return carpeta;
}

void Recorrido::escribirIni(const std::string& p_strSeccion, const std::string& p_strClave,
                            const std::string& p_strValor, const std::string& p_strCarpeta) const {
    const std::string carpeta = p_strCarpeta.empty() ? programa() : p_strCarpeta;
    ini::writeString((fs::path(carpeta) / "TELVO_2006.INI").string(), p_strSeccion, p_strClave, p_strValor);
}

std::string Recorrido::leerIni(const std::string& p_strSeccion, const std::string& p_strClave) const {
    return ini::readString(programa("TELVO_2006.INI"), p_strSeccion, p_strClave, "");
}

struct Piloto::Estado {
    QTimer temporizador;
    std::vector<QPointer<QWidget>> atendidas;  // a deleted one reads null
    bool actuando = false;
};

Piloto::Piloto(std::function<bool(QWidget&)> p_Actuar) : estado_(std::make_unique<Estado>()) {
    QObject::connect(&estado_->temporizador, &QTimer::timeout, [this, actuar = std::move(p_Actuar)] {
        // An action that waits runs the event loop: no second action meanwhile.
        if (estado_->actuando) return;
        estado_->actuando = true;
        const struct Fin {
            bool& b;
            ~Fin() { b = false; }
        } fin{estado_->actuando};
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() ||
                std::any_of(estado_->atendidas.begin(), estado_->atendidas.end(), [w](const auto& a) { return a == w; }))
                continue;
            if (actuar(*w)) {
                estado_->atendidas.emplace_back(w);
                ++vistas_;
                return;
            }
        }
    });
    estado_->temporizador.start(20);
}

Piloto::~Piloto() = default;

bool esperarA(const std::function<bool()>& p_Condicion, int p_intMilisegundos) {
    for (int t = 0; t < p_intMilisegundos; t += 20) {
        if (p_Condicion()) return true;
        testing_support::processEvents(20);
    }
    return p_Condicion();
}

}  // namespace e2e
