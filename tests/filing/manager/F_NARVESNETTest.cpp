/*
 * Runs the Narvesnet question as a real modal dialog and checks the returned answer, the setting
 * left in the ini and the address passed to the opener. The call under test blocks until the
 * dialog closes, so a timer started beforehand finds the visible dialog and acts on it from inside
 * its event loop. A small shell script takes the place of the program that opens addresses and
 * notes what it receives in a text file, which the tests read back. Each test gets its own ini and
 * text file in a temporary directory.
 */
#include "filing/manager/F_NARVESNET.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/ini/IniFile.h"
#include "platform/os/Process.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

namespace {

class Narvesnet : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::qtApplication();
        ini = carpeta.file("TELVO_2006.INI");
        abiertas = carpeta.file("abiertas.txt");
        const std::string abridor = carpeta.file("abrir.sh");
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before it is made executable. It appends one line per opened address, so the text
        // file does not exist until something has been opened.
        std::ofstream(abridor) << "#!/bin/sh\necho \"$1\" >> '" << abiertas << "'\n";
        std::filesystem::permissions(abridor, std::filesystem::perms::owner_all);
        os::setOpener(abridor);
    }
    // The opener outlives the fixture, so it is reset here to keep a later test from running a
    // script in this test's directory.
    void TearDown() override { os::setOpener(""); }

    // Answers the prompt once it is shown: `accion` gets the dialog.
    bool preguntar(const std::string& idioma, std::function<void(F_NARVESNET&)> accion) {
        auto* temporizador = new QTimer();
        temporizador->setInterval(10);
        QObject::connect(temporizador, &QTimer::timeout, [temporizador, accion] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* prompt = dynamic_cast<F_NARVESNET*>(w); prompt && prompt->isVisible()) {
                    // Stopped before the action runs, so that events processed during the action
                    // cannot fire it a second time.
                    temporizador->stop();
                    temporizador->deleteLater();
                    accion(*prompt);
                    return;
                }
        });
        temporizador->start();
        F_NARVESNET prompt;
        const bool resultado = prompt.booConectarNarvesnet(idioma, "", "", "", ini);
        if (temporizador->isActive()) delete temporizador;  // never shown
        return resultado;
    }
    std::string abierto() {
        // The opener writes from a process of its own, so the file may appear late. The wait is at
        // most 100 times 20 ms, about two seconds; if the file never appears, the result is an
        // empty string.
        for (int i = 0; i < 100 && !std::filesystem::exists(abiertas); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream f(abiertas);
        std::string linea;
        std::getline(f, linea);
        return linea;
    }
    // Button 0 answers yes and button 1 answers no.
    static void pulsar(F_NARVESNET& p, int i) { static_cast<QPushButton*>(qtui::findControl(p, "cmd", i))->click(); }

    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::TempDir carpeta;
    std::string ini, abiertas;
};

TEST_F(Narvesnet, NotAskedWhenTheSettingSaysNo) {
    for (const char* valor : {"N", "", "x"}) {
        ini::writeString(ini, "Narvesnet", "Mostrar", valor);
        // The action reports the failure but still presses No, because an unanswered modal dialog
        // would block the test run.
        EXPECT_FALSE(preguntar("C", [](F_NARVESNET& p) { ADD_FAILURE() << "shown"; pulsar(p, 1); }));
    }
    EXPECT_EQ(ini::readString(ini, "Narvesnet", "Mostrar"), "x");
}

TEST_F(Narvesnet, YesOpensTheLoginPageOfTheLanguage) {
    // The section name is written here in capitals and read back below in mixed case, and the
    // padded lower-case value still counts as yes. The answer then stores it in its normal form,
    // "S".
    ini::writeString(ini, "NARVESNET", "Mostrar", " s ");
    std::string si, no;
    EXPECT_TRUE(preguntar(" e ", [&](F_NARVESNET& p) {
        si = static_cast<QPushButton*>(qtui::findControl(p, "cmd", 0))->text().toStdString();
        no = static_cast<QPushButton*>(qtui::findControl(p, "cmd", 1))->text().toStdString();
        pulsar(p, 0);
    }));
    EXPECT_EQ(si, "&Bai");
    EXPECT_EQ(no, "&Ez");
    EXPECT_EQ(abierto(), F_NARVESNET::strPaginaDefectoEus());
    // rfind with start position 0 can match only at the beginning, which makes this a prefix
    // check.
    EXPECT_EQ(abierto().rfind("https://", 0), 0u);
    EXPECT_EQ(ini::readString(ini, "Narvesnet", "Mostrar"), "S");
}

TEST_F(Narvesnet, TheBoxStopsTheQuestionForGood) {
    EXPECT_FALSE(preguntar("C", [](F_NARVESNET& p) {
        static_cast<QCheckBox*>(qtui::findControl(p, "chk"))->setChecked(true);
        pulsar(p, 1);
    }));
    EXPECT_EQ(ini::readString(ini, "Narvesnet", "Mostrar"), "N");
    EXPECT_FALSE(preguntar("C", [](F_NARVESNET& p) { pulsar(p, 1); }));  // not shown again
}

TEST_F(Narvesnet, TheCloseBoxAnswersNothingAndWritesNothing) {
    EXPECT_FALSE(preguntar("C", [](F_NARVESNET& p) {
        static_cast<QCheckBox*>(qtui::findControl(p, "chk"))->setChecked(true);
        p.close();
    }));
    // The default comes back because the key was never written, although the box was ticked before
    // closing.
    EXPECT_EQ(ini::readString(ini, "Narvesnet", "Mostrar", "missing"), "missing");
}

TEST_F(Narvesnet, OnlySecureAddressesAreOpened) {
    for (const char* direccion : {"http://narvesnet.example/login", "file:///etc/passwd", "/usr/bin/xterm"}) {
        ini::writeString(ini, "Narvesnet", "WWWCas", direccion);
        dialogos->expectMessage("Solo se abren direcciones seguras").titled("Abrir con programa asociado");
        // A refused address changes only what is opened: the answer is still yes, after one
        // message per address.
        EXPECT_TRUE(preguntar("C", [](F_NARVESNET& p) { pulsar(p, 0); })) << direccion;
    }
    // That nothing happens cannot be waited for, so a started opener gets 200 ms to write its file
    // before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(abiertas));
    ini::writeString(ini, "Narvesnet", "WWWCas", "");  // empty: nothing to open, no message
    EXPECT_TRUE(preguntar("C", [](F_NARVESNET& p) { pulsar(p, 0); }));
}

TEST_F(Narvesnet, AnAddressNoProgramOpensStillAnswersYesWithoutAMessage) {
    // The path names a file that was never created, so starting the opener fails while the address
    // itself is acceptable.
    os::setOpener(carpeta.file("no_hay_abridor"));
    EXPECT_TRUE(preguntar("C", [](F_NARVESNET& p) { pulsar(p, 0); }));
    EXPECT_TRUE(dialogos->shown().empty());
    EXPECT_EQ(ini::readString(ini, "Narvesnet", "Mostrar"), "S");
}

}  // namespace
