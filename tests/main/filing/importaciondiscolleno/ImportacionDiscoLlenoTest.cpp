// An import whose rejection log cannot be written, its folder on a full disk: the box names
// the folder and opens over the progress window, the list of rejected records holds every
// record the counter counts, and the records kept are imported into a whole database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>
#include <regex>

#include "main/filing/AsistenteImportacion.h"
#include "platform/qtui/FormControls.h"
#include "platform/vb/Strings.h"
#include "support/discolleno/CarpetaLlena.h"
#include "tools/import/F_IMPORTAR.h"
#include "tools/import/ProcesoImportacion.h"
#include "tools/import/clsVorEduortacion.h"

namespace {

using namespace filing_test;
using testing_support::CarpetaLlena;

// Hands every box on to the scripted dialogs, noting the window that was active when it opened.
class CajasConPropietario : public ui::DialogService {
public:
    // Takes the service that was installed before it and passes every request on, so the
    // expectations set on the scripted dialogs still apply.
    explicit CajasConPropietario(std::shared_ptr<ui::DialogService> siguiente) : siguiente_(std::move(siguiente)) {}
    std::vector<std::string> propietarios;

    ui::Answer message(const ui::MessageBoxRequest& box) override {
        const QWidget* activa = QApplication::activeWindow();
        // Noted before the request is passed on, while the window that asked is still the active
        // one. An empty name means that no window of the program was active.
        propietarios.push_back(activa ? activa->objectName().toStdString() : std::string());
        return siguiente_->message(box);
    }
    std::optional<std::string> inputBox(const std::string& p, const std::string& t, const std::string& d) override {
        return siguiente_->inputBox(p, t, d);
    }
    std::optional<std::string> openFile(const ui::FileDialogRequest& r) override { return siguiente_->openFile(r); }
    std::optional<std::string> saveFile(const ui::FileDialogRequest& r) override { return siguiente_->saveFile(r); }
    std::optional<std::string> chooseFolder(const std::string& t, const std::string& i) override {
        return siguiente_->chooseFolder(t, i);
    }
    std::optional<std::string> choosePrinter(const std::string& p) override { return siguiente_->choosePrinter(p); }
    void setBusy(bool busy) override { siguiente_->setBusy(busy); }

private:
    std::shared_ptr<ui::DialogService> siguiente_;
};

// The wizard's callback, whose database's folder fills once it has been handed `tras` records
// to store.
class LlenaTras : public InterfazImportacion {
public:
    LlenaTras(std::shared_ptr<InterfazImportacion> real, fs::path carpeta, long tras)
        : real_(std::move(real)), carpeta_(std::move(carpeta)), tras_(tras) {}
    // Gives the folder its room back, so that the database can be examined after the import.
    void vaciar() { llena_.reset(); }

    void CargarFormato(std::string& f) override { real_->CargarFormato(f); }
    bool booIdentificarRegistrosEspeciales(std::string& r, std::string& f, bool p, std::string& t) override {
        return real_->booIdentificarRegistrosEspeciales(r, f, p, t);
    }
    bool booValidar(DatosImportacion& d, const std::string& o, clsVorEduortacion& g, std::string& c, std::string& p,
                    bool& r, bool& e, formats::Valores& m) override {
        return real_->booValidar(d, o, g, c, p, r, e, m);
    }
    void AntesDeImportar(clsVorEduortacion& g) override { real_->AntesDeImportar(g); }
    bool booImportar(DatosImportacion& d, const std::string& o, DatosImportacion& s, std::string& e, bool& t,
                     bool& r, bool i, std::vector<std::string>& errores) override {
        // The old value is compared: with 0 the disk is full before the first record is stored,
        // with 100 it fills as the 101st arrives. The counter passes the value just once, so the
        // folder does not fill again after vaciar.
        if (entregados_++ == tras_) llena_.emplace(carpeta_);
        const bool hecho = real_->booImportar(d, o, s, e, t, r, i, errores);
        // The wizard holds this wrapper and not the real callback, so a stop noted by the real one
        // has to be copied here to be seen.
        booImportacionDetenida = real_->booImportacionDetenida;
        return hecho;
    }
    bool booConfirmarImportacion() override { return real_->booConfirmarImportacion(); }

private:
    std::shared_ptr<InterfazImportacion> real_;
    fs::path carpeta_;
    long tras_;
    long entregados_ = 0;
    std::optional<CarpetaLlena> llena_;
};

// A company's NIF: A, seven digits and their control digit.
std::string cif(long numero) {
    // Adding 1000000 gives seven digits, leading zeros included, for numbers from 0 to 8999999.
    const std::string cifras = std::to_string(1000000 + numero);
    int suma = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        const int d = cifras[i] - '0';
        // Digits at even indexes are doubled and the digits of the product added: 7 gives 14 and
        // counts 5. The others count as they are.
        suma += i % 2 ? d : (2 * d) / 10 + (2 * d) % 10;
    }
    // For number 1 the digits 1000001 add up to 2 + 2 = 4, so the result is A10000016. The outer
    // remainder turns 10 into 0 when the sum is a multiple of ten.
    return "A" + cifras + std::to_string((10 - suma % 10) % 10);
}

// The entries of a rejection log's lines: each begins with its number, right-aligned in 7.
std::vector<std::string> entradas(const std::vector<std::string>& lineas) {
    static const std::regex numero(R"(^ {0,6}[0-9]{1,7}  )");
    std::vector<std::string> encontradas;
    // Lines that do not begin with an entry number, such as headings, are left out.
    for (const std::string& l : lineas)
        if (std::regex_search(l, numero)) encontradas.push_back(l);
    return encontradas;
}

std::vector<std::string> lineasDe(const std::string& texto) {
    std::vector<std::string> lineas = vb::Split(texto, "\r\n");
    // A text that ends in CRLF splits into one empty piece too many; only that last one is
    // dropped, and blank lines in between stay.
    if (!lineas.empty() && lineas.back().empty()) lineas.pop_back();
    return lineas;
}

class ImportacionDiscoLleno : public ::testing::Test {
protected:
    ImportacionDiscoLleno() {
        // The folder must exist before the wizard is prepared with it.
        fs::create_directory(carpetaLog);
        prepararAsistente(asistente, w, carpetaLog);
        previas_ = ui::installDialogs(cajas);
    }
    // Runs before the members are destroyed, so the recording service is no longer installed when
    // the scripted dialogs beneath it go away.
    ~ImportacionDiscoLleno() override { ui::installDialogs(previas_); }

    std::string declarante(const std::string& nif, const std::string& nombre) {
        return filing_test::declarante(w, nif, nombre);
    }
    std::string fichero(const std::vector<std::string>& lineas) { return ficheroImportacion(w, lineas); }
    std::string integridad() { return w.base().openRecordset("PRAGMA integrity_check")->field(0).text(); }

    EntornoFiling w;
    const fs::path carpetaLog = w.e.dir.path() / "log";
    clsVorEduortacion asistente;
    testing_support::ScopedScriptedDialogs dialogos;
    // Must stay declared after dialogos: members are built in order, and installDialogs returns
    // the service installed until then, which has to be the scripted one. The constructor body
    // then installs this object in its place.
    std::shared_ptr<CajasConPropietario> cajas = std::make_shared<CajasConPropietario>(ui::installDialogs(nullptr));

private:
    std::shared_ptr<ui::DialogService> previas_;
};

TEST_F(ImportacionDiscoLleno, TheWizardTellsTheFullFolderOverItsProgressAndListsTheRejectedRecord) {
    const std::string datos = fichero({declarante("A13585625", "INDUSTRIAS DEL NORTE SA"), "9BASURA"});
    F_IMPORTAR ventana(asistente);
    ventana.show();
    qobject_cast<QLineEdit*>(qtui::findControl(ventana, "txt", 0))->setText(QString::fromStdString(datos));
    auto* siguiente = qobject_cast<QPushButton*>(qtui::findControl(ventana, "cmd", 1));
    dialogos->expectMessage("Disco lleno: " + carpetaLog.string()).titled("Procesar Fichero");
    {
        // The folder is full just while the file is processed; the pages that follow, import
        // included, run with room again.
        CarpetaLlena llena(carpetaLog);
        siguiente->click();
    }
    ASSERT_EQ(ventana.paso(), 1);
    ASSERT_EQ(cajas->propietarios.size(), 1u);
    // The box was opened while the progress window was active, and not over the wizard behind it.
    EXPECT_EQ(cajas->propietarios[0], "F_AVANCE");
    EXPECT_EQ(qobject_cast<QLabel*>(qtui::findControl(ventana, "lblRechazados", 99))->text(), "1");

    std::vector<std::string> lista;
    // Armed before the click, which opens the list as a modal window: the text is taken out first
    // and the window then closed, so that click can return.
    auto visor = testing_support::NextModalWindow::act([&](QWidget& v) {
        if (auto* texto = v.findChild<QPlainTextEdit*>()) lista = lineasDe(texto->toPlainText().toStdString());
        v.close();
    });
    auto* rechazados = qobject_cast<QPushButton*>(qtui::findControl(ventana, "cmd", 3));
    // The list is offered even though its log could not be written, because it is filled from the
    // entries held in memory.
    ASSERT_TRUE(rechazados->isEnabled());
    rechazados->click();
    const std::vector<std::string> listadas = entradas(lista);
    ASSERT_EQ(listadas.size(), 1u);
    EXPECT_NE(listadas[0].find("9BASURA"), std::string::npos) << listadas[0];

    siguiente->click();
    siguiente->click();
    ASSERT_EQ(ventana.paso(), 3);
    EXPECT_EQ(w.e.filas("RETENEDOR"), 1);
    EXPECT_EQ(integridad(), "ok");
    ventana.close();
}

// 2,000 declarants imported with the database's disk full from the start, or full once 100
// were handed over: one box at most tells the full disk, with the database's folder, and no
// other follows; the wizard reaches its last page saying that nothing was kept, and the
// database holds what it held before, whole.
TEST_F(ImportacionDiscoLleno, AFullDiskEndsTheImportAtOneBoxAndLeavesTheDatabaseAsItWas) {
    // Gives the database something to lose, so that the comparison of the dumps at the end is not
    // one of two empty databases.
    w.declarante("A48265169", "BEBIDAS DEL SUR SA", {{"30000032M", "ZUBIRI LASA ANE", "2000", "300"}});
    std::vector<std::string> lineas;
    for (long k = 1; k <= 2000; ++k) lineas.push_back(declarante(cif(k), "EMPRESA " + std::to_string(k) + " SA"));
    const std::string datos = fichero(lineas);
    const std::string antes = w.e.volcado();
    // Resolved to its canonical form, since the expected box names the folder by this exact text.
    const fs::path carpeta = fs::canonical(w.e.rutaDatos).parent_path();
    for (const long tras : {0L, 100L}) {
        SCOPED_TRACE(tras);
        clsVorEduortacion otro;
        otro.strIdioma = tras == 0 ? "C" : "E";  // the closing status in either language
        prepararAsistente(otro, w, carpetaLog);
        F_IMPORTAR ventana(otro);
        ventana.show();
        qobject_cast<QLineEdit*>(qtui::findControl(ventana, "txt", 0))->setText(QString::fromStdString(datos));
        auto* siguiente = qobject_cast<QPushButton*>(qtui::findControl(ventana, "cmd", 1));
        // Processes the whole file while there is still room. The full disk therefore meets only
        // the import, with all 2000 records already accepted.
        siguiente->click();
        ASSERT_EQ(qobject_cast<QLabel*>(qtui::findControl(ventana, "lblProcesados", 0))->text(), "2000");
        // Put in place after processing and before the click that imports; it wraps the callback
        // the wizard was using, so the records are still handled by the real one.
        auto llena = std::make_shared<LlenaTras>(otro.objAppImportacion, carpeta, tras);
        otro.objAppImportacion = llena;
        siguiente->click();
        // Expected only from here on, so a box opened by the clicks before would not match it.
        dialogos->expectMessage("Disco lleno: " + carpeta.string());
        siguiente->click();
        // Room is given back before the checks that read the database.
        llena->vaciar();
        // An expectation still unused would mean that the import ended without telling the full
        // disk.
        EXPECT_TRUE(dialogos->unused().empty());
        EXPECT_EQ(ventana.paso(), 3);
        const QLabel* estado = qobject_cast<QLabel*>(qtui::findControl(ventana, "lbl", 9));
        // The count is 2000 in both cases: the 100 records handed over before the disk filled are
        // undone and reported as not imported as well.
        EXPECT_EQ(estado->text().toStdString(), otro.objGestorMensajes.strMensaje("M_IMPORTACION_NO_GUARDADA") + " " +
                                                    otro.objGestorMensajes.strMensaje("M_NO_IMPORTADOS") + " 2000");
        // Shown whole, the count included.
        const QRect texto = estado->fontMetrics().boundingRect(
            estado->contentsRect(), estado->wordWrap() ? Qt::TextWordWrap : 0, estado->text());
        // Measured with the label's own wrapping mode and font, so a translation too long for the
        // space fails here in either language.
        EXPECT_LE(texto.width(), estado->contentsRect().width());
        EXPECT_LE(texto.height(), estado->contentsRect().height());
        EXPECT_EQ(integridad(), "ok");
        EXPECT_EQ(w.e.volcado(), antes);
        ventana.close();
    }
}

// The disk fills after the first rejected record: that entry stays whole in the log, the
// second's box is the only one, and the held list carries all three in their order.
TEST_F(ImportacionDiscoLleno, TheListHoldsEveryEntryAndTheLogOnlyWholeOnes) {
    struct Avance : AvanceImportacion {
        fs::path carpeta;
        long lineas = 0;
        std::optional<CarpetaLlena> llena;
        void avanzar(long, const std::string&, const std::string&) override {
            // The third call belongs to the third line, "9DOS". By then the entry of "9UNO" is
            // already in the log, and the folder is full before the entry of "9DOS" is written.
            if (++lineas == 3) llena.emplace(carpeta);
        }
        bool cancelado() override { return false; }
    } avance;
    avance.carpeta = carpetaLog;
    const std::string datos =
        fichero({declarante("A13585625", "INDUSTRIAS DEL NORTE SA"), "9UNO", "9DOS", "9TRES"});
    // Expected once, although "9TRES" meets the full folder too: after the first failure the log
    // is given up without a further box.
    dialogos->expectMessage("Disco lleno: " + carpetaLog.string()).titled("Procesar Fichero");
    ProcesoImportacion proceso(asistente);
    proceso.ProcesarFichero(datos, "ANSI", 1, avance);
    // Releases the folder before the log is read back and the import is run.
    avance.llena.reset();
    EXPECT_EQ(proceso.lngTotalRechazados(), 3);
    ASSERT_TRUE(proceso.booLogIncompleto());
    const std::vector<std::string> listadas = entradas(proceso.lineasLog());
    ASSERT_EQ(listadas.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(listadas[i].substr(0, 9), std::string(6, ' ') + std::to_string(i + 1) + "  ") << listadas[i];
    EXPECT_NE(listadas[1].find("9DOS"), std::string::npos);
    const std::vector<std::string> enDisco = lineasDe(leer(proceso.strFicheroLog()));
    // Of the three entries just the first reached the disk, and nothing of the second, not even a
    // part that would still be recognised by its number.
    EXPECT_EQ(entradas(enDisco), std::vector<std::string>{listadas[0]});
    // The whole log file, headings included, must equal the beginning of the held list, so the two
    // differ only in where they end.
    EXPECT_EQ(enDisco, std::vector<std::string>(proceso.lineasLog().begin(),
                                                proceso.lineasLog().begin() + static_cast<long>(enDisco.size())));
    // The incomplete log does not prevent the import: the one valid record is still stored.
    proceso.RealizarImportacion(false, avance);
    EXPECT_TRUE(proceso.booImportacionGuardada());
    EXPECT_EQ(integridad(), "ok");
}

}  // namespace
