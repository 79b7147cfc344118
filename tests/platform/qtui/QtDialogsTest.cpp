/*
 * Calls the dialog service as a program would and checks what each box or chooser shows and gives
 * back. A modal call blocks until its window closes, so a NextModalWindow is prepared before the
 * call and acts on the window while the call is still waiting: it clicks an answer, accepts the
 * dialog or runs the test's own function. Afterwards done() says whether the window came and
 * seen() what a message box held. The service under test is installed for the whole process by the
 * fixture, which also puts the former one back.
 */
#include "platform/qtui/QtDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "platform/qtui/TraduccionQt.h"
#include "support/TempDir.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace {

using testing_support::NextModalWindow;

// Each test gets a new service, so a language set in one doesn't reach the next. TearDown runs
// even when an ASSERT ends the test early, which keeps the former service from being lost.
class QtDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::qtApplication();
        auto dialogs = std::make_shared<qtui::QtDialogs>();
        dialogs->setDefaultTitle("Narvesko Foru Aldundia");
        previous = ui::installDialogs(dialogs);
    }
    void TearDown() override { ui::installDialogs(previous); }

    std::shared_ptr<ui::DialogService> previous;
};

TEST_F(QtDialogsTest, MessageBoxesShowTheirButtonsIconDefaultAndTitle) {
    // A style is a sum of a button set, an icon and the position of the default button. In the
    // first row DefaultButton2 points at the second of Sí, No and Cancelar, so No is the default.
    // Rows without a DefaultButton value get the first button, and an empty title gives way to the
    // default set in SetUp.
    struct Case {
        int style;
        const char* title;
        ui::Answer click;
        QStringList buttons;
        const char* defaultButton;
        QMessageBox::Icon icon;
        const char* shownTitle;
    } cases[] = {
        {ui::style::YesNoCancel + ui::style::Question + ui::style::DefaultButton2, "Borrar", ui::Answer::No,
         {"Sí", "No", "Cancelar"}, "No", QMessageBox::Question, "Borrar"},
        {ui::style::AbortRetryIgnore + ui::style::Critical + ui::style::DefaultButton3, "Disco", ui::Answer::Ignore,
         {"Anular", "Reintentar", "Omitir"}, "Omitir", QMessageBox::Critical, "Disco"},
        {ui::style::OKCancel + ui::style::Exclamation, "", ui::Answer::Cancel, {"Aceptar", "Cancelar"}, "Aceptar",
         QMessageBox::Warning, "Narvesko Foru Aldundia"},
        {ui::style::RetryCancel + ui::style::Information, "Impresora", ui::Answer::Retry, {"Reintentar", "Cancelar"},
         "Reintentar", QMessageBox::Information, "Impresora"},
        {ui::style::OKOnly, "", ui::Answer::OK, {"Aceptar"}, "Aceptar", QMessageBox::NoIcon, "Narvesko Foru Aldundia"},
    };
    for (const Case& c : cases) {
        const auto next = NextModalWindow::answerMessageBox(c.click);
        EXPECT_EQ(ui::msgBox("Mensaje de prueba", c.style, c.title), c.click) << c.style;
        // The checks below read what was recorded from the box, so they make sense only once it
        // has been shown.
        ASSERT_TRUE(next.done()) << c.style;
        const auto* seen = &next.seen();
        EXPECT_EQ(seen->text, "Mensaje de prueba");
        EXPECT_EQ(seen->buttons, c.buttons) << c.style;
        EXPECT_EQ(seen->defaultButton, c.defaultButton) << c.style;
        EXPECT_EQ(seen->icon, c.icon) << c.style;
        EXPECT_EQ(seen->title, c.shownTitle) << c.style;
    }
}

// Basque for "E" (blanks and letter case aside), Castilian for any other code; one service
// switched back and forth.
TEST_F(QtDialogsTest, MessageBoxButtonsSpeakTheServicesLanguage) {
    using namespace ui::style;
    // Rows for Basque and Castilian are mixed on purpose of the check: a caption kept from an
    // earlier row would show in a later one. The default button is compared by its translated
    // caption, as in the second row, where DefaultButton2 gives "Ezeztatu".
    struct Case {
        const char* language;
        int style;
        const char* buttons;
        const char* defaultButton;
    } cases[] = {
        {"E", OKOnly, "Onartu", "Onartu"},
        {"E", OKCancel + DefaultButton2, "Onartu, Ezeztatu", "Ezeztatu"},
        {"E", AbortRetryIgnore, "Eten, Berriro saiatu, Ez ikusi", "Eten"},
        {"C", AbortRetryIgnore, "Anular, Reintentar, Omitir", "Anular"},
        {"E", YesNoCancel + DefaultButton3, "Bai, Ez, Ezeztatu", "Ezeztatu"},
        {"C", YesNoCancel, "Sí, No, Cancelar", "Sí"},
        {" e ", YesNo + DefaultButton2, "Bai, Ez", "Ez"},
        {"X", YesNo, "Sí, No", "Sí"},
        {"E", RetryCancel, "Berriro saiatu, Ezeztatu", "Berriro saiatu"},
        {"", OKCancel, "Aceptar, Cancelar", "Aceptar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("language '") + c.language + "', style " + std::to_string(c.style));
        ui::dialogs().setLanguage(c.language);
        // The answer to click is the last of the set, found without its caption: YesNoCancel gives
        // Yes, No, Cancel, hence Cancel in either language.
        const ui::Answer last = ui::answersOf(ui::fromStyle("", c.style, "").buttons).back();
        const auto next = NextModalWindow::answerMessageBox(last);
        EXPECT_EQ(ui::msgBox("Mezua", c.style, "Proba"), last);
        ASSERT_TRUE(next.done());
        EXPECT_EQ(next.seen().buttons.join(", ").toStdString(), c.buttons);
        EXPECT_EQ(next.seen().defaultButton, c.defaultButton);
    }
}

// The buttons of the input box, the file and folder choosers and the printer choice.
TEST_F(QtDialogsTest, DialogButtonsSpeakTheServicesLanguage) {
    testing_support::TempDir dir;
    ui::FileDialogRequest request;
    request.initialFolder = dir.path().string();
    // Each entry opens one dialog and blocks until it is closed. The results are dropped because
    // only the buttons matter here. A row of the table finds its entry by name, and at() throws if
    // the two spellings differ.
    const std::map<std::string, std::function<void()>> open = {
        {"input box", [] { ui::dialogs().inputBox("Kopia kopurua", "", "1"); }},
        {"open file", [&] { ui::dialogs().openFile(request); }},
        {"save file", [&] { ui::dialogs().saveFile(request); }},
        {"folder", [&] { ui::dialogs().chooseFolder("Karpeta", dir.path().string()); }},
        {"printer", [] { ui::dialogs().choosePrinter("PDF"); }},
    };
    struct Case {
        const char* language;
        const char* dialog;
        const char* buttons;
    } cases[] = {
        {"E", "input box", "Onartu, Ezeztatu"}, {"E", "open file", "Ireki, Ezeztatu"},
        {"E", "save file", "Gorde, Ezeztatu"},  {"E", "folder", "Onartu, Ezeztatu"},
        {"E", "printer", "Onartu, Ezeztatu"},   {"C", "input box", "Aceptar, Cancelar"},
        {"C", "open file", "Abrir, Cancelar"},  {"C", "save file", "Guardar, Cancelar"},
        {"C", "folder", "Aceptar, Cancelar"},   {"C", "printer", "Aceptar, Cancelar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.dialog);
        ui::dialogs().setLanguage(c.language);
        QStringList shown;
        const auto next = NextModalWindow::act([&](QWidget& window) {
            // Only visible buttons count, as a button box can hold hidden ones. A dialog without a
            // button box leaves the list empty and fails the comparison. The reject that follows
            // is what lets the blocked call return.
            if (auto* buttons = window.findChild<QDialogButtonBox*>())
                for (const QAbstractButton* button : buttons->buttons())
                    if (button->isVisible()) shown << button->text();
            dynamic_cast<QDialog&>(window).reject();
        });
        open.at(c.dialog)();
        ASSERT_TRUE(next.done());
        EXPECT_EQ(shown.join(", ").toStdString(), c.buttons);
    }
}

TEST_F(QtDialogsTest, CarriageReturnsBreakTheLinesOfAPrompt) {
    // A lone carriage return, a CR LF pair and a line feed each make one break. The pair must
    // count once: turning every \r into \n by itself would make "uno\r\ndos" into "uno\n\ndos",
    // with a blank line between.
    for (const auto& [prompt, shown] : {std::pair{"Campo: NIF\rError: El NIF no es correcto.", "Campo: NIF\nError: El NIF no es correcto."},
                                        {"uno\r\ndos\nfin", "uno\ndos\nfin"}}) {
        const auto next = NextModalWindow::answerMessageBox(ui::Answer::OK);
        ui::msgBox(prompt, ui::style::OKOnly, "");
        ASSERT_TRUE(next.done());
        EXPECT_EQ(next.seen().text, shown);
    }
}

// A box never reaches past the screen's available area: a text that would make it taller or
// wider scrolls inside it, whole, and its button stays on the screen. A short text is left as it is.
TEST_F(QtDialogsTest, ABoxFitsOnTheScreenAndALongTextScrollsInsideIt) {
    // The heading and sixty paths make 61 lines, to exceed the height; the folder name of 300
    // letters has no blank to wrap at, to exceed the width. Each of the two has to bring up the
    // scroll area by itself.
    std::string sesentaFicheros = "Se han generado los siguientes ficheros:";
    for (int i = 1; i <= 60; ++i)
        sesentaFicheros += "\r\n/home/asesoria/TELVO_2006/PDF/10T_2006_B4800000" + std::to_string(i) + ".pdf";
    const std::string lineaLarga = "No se ha podido crear la carpeta /" + std::string(300, 'C') + "/DATOS";
    struct Case {
        std::string prompt;
        bool scrolls;
    } cases[] = {{"Proceso terminado.", false}, {sesentaFicheros, true}, {lineaLarga, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt.substr(0, 40));
        QRect area, box, button;
        QString text;
        bool scrolls = false;
        // All measures are taken while the box is on the screen and copied out, since it is gone
        // when msgBox returns. The click comes last because it closes the box.
        const auto next = NextModalWindow::act([&](QWidget& window) {
            area = window.screen()->availableGeometry();
            box = window.frameGeometry();
            auto* ok = window.findChild<QPushButton*>();
            // A widget's own position is relative to its parent; mapping its corner to global
            // coordinates makes it comparable with the screen's area.
            button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            text = static_cast<QMessageBox&>(window).text();
            scrolls = window.findChild<QScrollArea*>() != nullptr;
            ok->click();
        });
        EXPECT_EQ(ui::msgBox(c.prompt, ui::style::Information, "10T"), ui::Answer::OK);
        ASSERT_TRUE(next.done());
        EXPECT_TRUE(area.contains(box)) << box.width() << "x" << box.height() << " in " << area.width() << "x"
                                        << area.height();
        EXPECT_TRUE(area.contains(button));
        EXPECT_EQ(scrolls, c.scrolls);
        // The box shows its prompt with plain line feeds, so the expected text is converted the
        // same way before checking that nothing was cut.
        QString whole = QString::fromStdString(c.prompt);
        whole.replace("\r\n", "\n");
        EXPECT_EQ(text, whole);
    }
}

TEST_F(QtDialogsTest, ClosingABoxGivesCancelWhereItHasOne) {
    {
        const auto next = NextModalWindow::act([](QWidget& window) { window.close(); });
        EXPECT_EQ(ui::msgBox("¿Guardar?", ui::style::YesNoCancel), ui::Answer::Cancel);
    }
    // With no Cancel to give, a dismissed OK box answers OK, so a caller never gets an answer that
    // its box didn't offer.
    const auto next = NextModalWindow::act([](QWidget& window) { static_cast<QMessageBox&>(window).reject(); });
    EXPECT_EQ(ui::msgBox("Hecho"), ui::Answer::OK);
}

// A form whose button asks before it acts, as the entry screens do.
TEST_F(QtDialogsTest, FormAsksThroughAMessageBoxAndActsOnTheAnswer) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* remove = new QPushButton("Eliminar");
    auto* status = new QLabel("sin cambios");
    layout->addWidget(remove);
    layout->addWidget(status);
    // The question is asked inside the slot, so click() returns only after the box has been
    // answered and the label, if need be, changed. The checks can therefore follow the click at
    // once.
    QObject::connect(remove, &QPushButton::clicked, [status] {
        if (ui::msgBox("¿Desea eliminar el perceptor?", ui::style::YesNo + ui::style::Question) == ui::Answer::Yes)
            status->setText("eliminado");
    });
    form.show();

    auto next = NextModalWindow::answerMessageBox(ui::Answer::No);
    remove->click();
    EXPECT_TRUE(next.done());
    EXPECT_EQ(status->text(), "sin cambios");

    next = NextModalWindow::answerMessageBox(ui::Answer::Yes);
    remove->click();
    EXPECT_EQ(next.seen().text, "¿Desea eliminar el perceptor?");
    EXPECT_EQ(status->text(), "eliminado");
}

TEST_F(QtDialogsTest, InputBoxGivesTheTextOrNothingWhenCancelled) {
    // The function sees the dialog as it opened, with the proposed "1" and the default title in
    // place of the empty one. It then changes the text before the dialog is accepted, so the "3"
    // returned comes from the field and not from the proposal.
    auto next = NextModalWindow::acceptDialog([](QDialog& dialog) {
        auto& input = dynamic_cast<QInputDialog&>(dialog);
        EXPECT_EQ(input.labelText(), "Número de copias");
        EXPECT_EQ(input.textValue(), "1");
        EXPECT_EQ(input.windowTitle(), "Narvesko Foru Aldundia");
        input.setTextValue("3");
    });
    EXPECT_EQ(ui::dialogs().inputBox("Número de copias", "", "1"), "3");

    next = NextModalWindow::act([](QWidget& window) { dynamic_cast<QDialog&>(window).reject(); });
    // Cancelling gives no value at all, not the proposed text, so a caller can tell it from an
    // accepted entry.
    EXPECT_EQ(ui::dialogs().inputBox("Número de copias", "Copias", "1"), std::nullopt);
}

TEST_F(QtDialogsTest, FileChooserOffersTheFiltersAndGivesTheChosenFile) {
    testing_support::TempDir dir;
    // The upper-case ending is matched by the *.TXT pattern that the chooser adds to the *.txt
    // requested.
    const std::string file = dir.file("DATOS.TXT");
    std::ofstream(file) << "x";
    ui::FileDialogRequest request;
    request.title = "Importar";
    request.initialFolder = dir.path().string();
    // The patterns are rewritten for Qt: "*.txt;*.dat" is split at the semicolon and each part is
    // given in both cases, which yields "(*.txt *.TXT *.dat *.DAT)" in place of the label's own
    // brackets. "*.*" becomes "*", which also takes names without a dot. filterIndex counts from
    // 1, so 2 preselects the second filter.
    request.filters = {{"Todos los ficheros (*.*)", "*.*"}, {"Ficheros de datos (*.txt)", "*.txt;*.dat"}};
    request.filterIndex = 2;
    auto next = NextModalWindow::acceptDialog([&](QDialog& dialog) {
        auto& chooser = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(chooser.windowTitle(), "Importar");
        EXPECT_EQ(chooser.nameFilters(),
                  (QStringList{"Todos los ficheros (*)", "Ficheros de datos (*.txt *.TXT *.dat *.DAT)"}));
        EXPECT_EQ(chooser.selectedNameFilter(), "Ficheros de datos (*.txt *.TXT *.dat *.DAT)");
        chooser.selectFile(QString::fromStdString(file));
    });
    EXPECT_EQ(ui::dialogs().openFile(request), file);

    next = NextModalWindow::act([](QWidget& window) { dynamic_cast<QDialog&>(window).reject(); });
    EXPECT_EQ(ui::dialogs().chooseFolder("Carpeta de copias", dir.path().string()), std::nullopt);
}

// Qt's own words in its file chooser come in Castilian, those its catalogue holds and the few
// it lacks (the type of a folder).
TEST_F(QtDialogsTest, QtsOwnWordsInTheFileChooserAreCastilian) {
    qtui::instalarTraduccionQt();
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir.path() / "Copias");
    ui::FileDialogRequest request;
    request.initialFolder = dir.path().string();
    QString tipo;
    auto next = NextModalWindow::act([&](QWidget& window) {
        auto& chooser = dynamic_cast<QFileDialog&>(window);
        auto* modelo = chooser.findChild<QFileSystemModel*>();
        const QString carpeta = QString::fromStdString((dir.path() / "Copias").string());
        // QFileSystemModel reads folders in the background, so the type may be empty at first. It
        // is asked for every 20 ms, for about two seconds at most, and the index is looked up
        // afresh each time because rows can move as the model fills.
        for (int esperado = 0; esperado < 2000 && tipo.isEmpty(); esperado += 20) {
            testing_support::processEvents(20);
            const QModelIndex i = modelo->index(carpeta);
            // Column 2 of the model holds the type; the row and parent are those of the folder
            // found by its path.
            tipo = modelo->data(modelo->index(i.row(), 2, i.parent())).toString();
        }
        chooser.reject();
    });
    EXPECT_EQ(ui::dialogs().openFile(request), std::nullopt);
    EXPECT_EQ(tipo, "Carpeta");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&New Folder"), "&Nueva carpeta");
}

TEST_F(QtDialogsTest, PrinterChoiceListsTheInstalledPrinters) {
    const auto next = NextModalWindow::acceptDialog([](QDialog& dialog) {
        auto& input = dynamic_cast<QInputDialog&>(dialog);
        // This holds only where PDF is the one printer offered; another printer on the machine
        // would lengthen the list.
        EXPECT_EQ(input.comboBoxItems(), QStringList{"PDF"});
    });
    EXPECT_EQ(ui::dialogs().choosePrinter("PDF"), "PDF");
}

TEST_F(QtDialogsTest, AnExpectedWindowThatNeverComesFailsTheTest) {
    // The handler is destroyed at the end of the block without having met a window, and reports
    // that as a failure, which the macro expects. Other tests rely on this: a box that fails to
    // appear is noticed even where done() isn't checked.
    EXPECT_NONFATAL_FAILURE({ const auto next = NextModalWindow::answerMessageBox(ui::Answer::OK); },
                            "never shown");
}

TEST_F(QtDialogsTest, BusyPointerShowsWhileItLives) {
    {
        // The pointer is tied to the object's life, so the inner block decides when it ends. Qt
        // stacks override cursors, and a null cursor afterwards shows that the one set was also
        // taken off.
        ui::BusyPointer busy;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ui::dialogs().setBusy(false);  // unbalanced: ignored
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
