/*
 * Sets up an isolated installation for each journey and drives the program's windows as a user
 * would. Recorrido copies the program into a temporary folder and points the environment at a
 * private user folder until it is destroyed. Piloto polls the visible windows from a timer and
 * hands each to a callback until the callback takes it. entrarDeclarante builds on both teclear
 * and Piloto: it arms a pilot for a screen, presses the button that opens it, and lets the pilot
 * fill and accept it from the event loop.
 */
#include "Recorrido.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "main/entry/F_PERCEPTOR_LISTA.h"
#include "main/entry/F_RETENEDOR_LISTA.h"
#include "main/shell/Mdi.h"
#include "platform/ini/IniFile.h"
#include "platform/qtui/FormControls.h"
#include "support/qt/QtTestApplication.h"
#include "support/qt/Teclado.h"

namespace e2e {

namespace fs = std::filesystem;

// Copies the entries of TELVO_DATA_DIR, folders with their contents. rfind with position 0 can
// match only at the start, so test_x is left out while my_test_x would be copied.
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
        // The lock beside a database that a test running meanwhile holds open comes and goes.
        if (e.path().extension() == ".lck") continue;
        // Without an overwrite option fs::copy throws on a file that already exists, so the target
        // must not hold these names yet.
        fs::copy(e.path(), fs::path(p_strCarpeta) / nombre, fs::copy_options::recursive);
    }
}

// The environment is changed here, before the caller builds a program, so that the program reads
// the private folders from its start. The output folder is emptied first, so a picture left by an
// earlier run cannot pass for this one's.
Recorrido::Recorrido(const std::string& p_strNombre) {
    testing_support::qtApplication();
    // The output lies beside the data folder: with data in build/bin, the journey primera_vez
    // writes to build/e2e/primera_vez.
    salida_ = (fs::path(TELVO_DATA_DIR).parent_path() / "e2e" / p_strNombre).string();
    fs::remove_all(salida_);
    fs::create_directories(salida_);
    instalarPrograma(programa());
    fs::create_directories(usuario("windows"));
    fs::create_directories(usuario(".config"));
    for (const auto& [variable, valor] : std::vector<std::pair<std::string, std::string>>{
             {"TELVO_WINDIR", usuario("windows")}, {"HOME", usuario()}, {"XDG_CONFIG_HOME", usuario(".config")}}) {
        // The old value is copied before setenv, which may invalidate the pointer. nullopt records
        // a variable that was not set, so the destructor removes it instead of leaving it empty.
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

// What the timer's callback keeps between ticks. The timer lives here, so destroying the Piloto
// also ends the callbacks that use its address.
struct Piloto::Estado {
    QTimer temporizador;
    std::vector<QPointer<QWidget>> atendidas;  // a deleted one reads null
    bool actuando = false;
};

namespace {

// The windows shown: the top-level ones, each followed by the child windows of its MDI area.
std::vector<QWidget*> ventanasVisibles() {
    std::vector<QWidget*> ventanas;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        ventanas.push_back(w);
        // MDI child windows are not top-level widgets, so they are looked up separately. The inner
        // widget is listed rather than its QMdiSubWindow frame, because callbacks recognise a
        // screen by its own class or object name.
        for (const QMdiArea* area : w->findChildren<QMdiArea*>())
            for (const QMdiSubWindow* hija : area->subWindowList())
                if (hija->isVisible() && hija->widget()) ventanas.push_back(hija->widget());
    }
    return ventanas;
}

}  // namespace

// The callback captures this, so a Piloto must stay at its address; the unique_ptr member and the
// declared destructor leave it neither copyable nor movable.
Piloto::Piloto(std::function<bool(QWidget&)> p_Actuar) : estado_(std::make_unique<Estado>()) {
    QObject::connect(&estado_->temporizador, &QTimer::timeout, [this, actuar = std::move(p_Actuar)] {
        // An action that waits runs the event loop: no second action meanwhile.
        if (estado_->actuando) return;
        estado_->actuando = true;
        // Clears the flag on each way out, including the early return and an exception; otherwise
        // the pilot would stay idle from then on.
        const struct Fin {
            bool& b;
            ~Fin() { b = false; }
        } fin{estado_->actuando};
        for (QWidget* w : ventanasVisibles()) {
            // The entry of a deleted window is null and matches nothing, so a new window created
            // at the same address is still offered to the callback.
            const auto atendida = [w](const auto& a) { return a == w; };
            if (std::any_of(estado_->atendidas.begin(), estado_->atendidas.end(), atendida))
                continue;
            // One action per tick. The action may have closed or deleted other windows of this
            // list, so the rest wait for a fresh list at the next tick.
            if (actuar(*w)) {
                estado_->atendidas.emplace_back(w);
                ++vistas_;
                return;
            }
        }
    });
    estado_->temporizador.start(20);
}

// Defined here because the unique_ptr needs the complete Estado to delete it.
Piloto::~Piloto() = default;

// A control that is missing is reported and skipped, and the remaining keys are still typed.
// Events run after each click so that what it changes on the screen is in place before the next
// control is looked up.
void teclear(QWidget& p_Pantalla, const Teclas& p_Teclas) {
    for (const auto& [control, indice] : p_Teclas.pulsar) {
        auto* boton = qobject_cast<QAbstractButton*>(qtui::findControl(p_Pantalla, control, indice));
        EXPECT_NE(boton, nullptr) << control << "(" << indice << ")";
        if (boton) boton->click();
        testing_support::processEvents();
    }
    for (const auto& [indice, texto] : p_Teclas.campos) {
        auto* caja = qobject_cast<QLineEdit*>(qtui::findControl(p_Pantalla, "txt", indice));
        EXPECT_NE(caja, nullptr) << "txt(" << indice << ")";
        if (caja) testing_support::escribir(*caja, texto);
    }
}

namespace {

// The main window's child window of type T, once shown.
template <class T>
T* hija(Mdi& p_Ventana) {
    // Null if nothing of type T shows up within the default 5000 ms. With several shown, the last
    // in the list is returned.
    T* encontrada = nullptr;
    esperarA([&] {
        for (QMdiSubWindow* s : p_Ventana.mdiArea().subWindowList())
            if (auto* f = dynamic_cast<T*>(s->widget()); f && s->isVisible()) encontrada = f;
        return encontrada != nullptr;
    });
    return encontrada;
}

// Opens a screen by `p_Abrir` and, once shown, types it and accepts it: it must close.
void rellenarYAceptar(const std::string& p_strPantalla, const Tecleo& p_Tecleo, const std::function<void()>& p_Abrir) {
    SCOPED_TRACE(p_strPantalla);
    // Armed before p_Abrir, because a modal screen keeps that call from returning until the screen
    // closes; only the timer can act on it meanwhile.
    Piloto piloto([&](QWidget& w) {
        if (w.objectName().toStdString() != p_strPantalla) return false;
        teclear(w, p_Tecleo);
        if (p_Tecleo.antesDeAceptar) p_Tecleo.antesDeAceptar(w);
        auto* aceptar = qobject_cast<QAbstractButton*>(qtui::findControl(w, "cmd", 0));
        EXPECT_NE(aceptar, nullptr);
        if (aceptar) aceptar->click();
        testing_support::processEvents();
        EXPECT_FALSE(w.isVisible()) << "not stored: the screen stayed open";
        return true;
    });
    // The count is read as soon as p_Abrir returns, so the screen has to be filled and accepted
    // within that call.
    p_Abrir();
    EXPECT_EQ(piloto.vistas(), 1) << "the screen was not shown";
}

}  // namespace

// Returns null when either list fails to appear, since the later steps press buttons on it. In the
// declarant list button 0 is New, 3 the summary and 6 the recipients; the summary is entered
// before the recipients.
F_PERCEPTOR_LISTA* entrarDeclarante(Mdi& p_Ventana, const DeclaranteTecleado& p_Declarante) {
    if (!p_Declarante.presentador.campos.empty())
        rellenarYAceptar("F_PRESENTADOR", p_Declarante.presentador, [&] { p_Ventana.Ejecutar("MnuPresentador"); });
    p_Ventana.Ejecutar("MnuRet", 1);
    F_RETENEDOR_LISTA* declarantes = hija<F_RETENEDOR_LISTA>(p_Ventana);
    EXPECT_NE(declarantes, nullptr) << "Declarante > Abrir showed no declarant list";
    if (!declarantes) return nullptr;
    rellenarYAceptar("F_RETENEDOR", p_Declarante.declarante, [&] { declarantes->Cmd[0]->click(); });
    rellenarYAceptar("F_DECLARACION190", p_Declarante.resumen, [&] { declarantes->Cmd[3]->click(); });
    declarantes->Cmd[6]->click();
    F_PERCEPTOR_LISTA* perceptores = hija<F_PERCEPTOR_LISTA>(p_Ventana);
    EXPECT_NE(perceptores, nullptr) << "Perceptores showed no recipient list";
    if (!perceptores) return nullptr;
    for (const Tecleo& perceptor : p_Declarante.perceptores)
        rellenarYAceptar("F_PERCEPTOR", perceptor, [&] { perceptores->cmd[0]->click(); });
    return perceptores;
}

// The condition is tried once more after a timeout, so it may run many times and should have no
// side effects that matter.
bool esperarA(const std::function<bool()>& p_Condicion, int p_intMilisegundos) {
    return testing_support::processEventsUntil(p_Condicion, p_intMilisegundos) || p_Condicion();
}

}  // namespace e2e
