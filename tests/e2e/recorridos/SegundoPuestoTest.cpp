// A second workstation: two main programs on one shared work folder, this test's and one
// started as a process. A declarant locked by one cannot be locked for a change by the other
// (the lock the declarant screen takes), and the commands that need the data to themselves
// are refused on both while both run.
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "../Programas.h"
#include "Recorrido.h"
#include "main/shell/Mdi.h"
#include "main/shell/ProgramaPrincipal.h"
#include "platform/os/HeldFile.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "tools/backup/F_GUARDAR.h"

namespace {

namespace fs = std::filesystem;

const std::string Exclusivo = "Hay otros puestos conectados a los datos.";

std::string leer(const std::string& fichero) {
    std::ifstream f(fichero);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST(SegundoPuesto, LocksAndExclusiveCommandsHoldBetweenTwoProgramsOnOneWorkFolder) {
    e2e::Recorrido r("segundo_puesto");
    const std::string trabajo = r.dir.file("Compartida/Datos");
    fs::create_directories(trabajo);
    for (const char* base : {"RERARI06.MDB", "TELVON06.MDB"}) fs::copy_file(r.programa(base), trabajo + "/" + base);
    const std::string otro = r.otroPrograma("PuestoB");
    for (const std::string& carpeta : {r.programa(), otro}) {
        r.escribirIni("Instalacion", "PrimeraVez", "N", carpeta);
        r.escribirIni("Instalacion", "TipoInstalacion", "RED", carpeta);
        r.escribirIni("Instalacion", "CarpetaRed", trabajo, carpeta);
    }
    testing_support::ScopedScriptedDialogs cuadros;
    ProgramaPrincipal programa(r.programa());
    programa.booMostrarEscudo = false;
    ASSERT_TRUE(programa.Main());
    Mdi& ventana = *programa.ventana();
    auto& datos = *programa.goBDEscritura->Dtb();
    datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'ASESORIA ÑANDU SL')");
    datos.execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', 'B95000001')");
    for (const char* nif : {"A48000001", "B20000002"}) {
        datos.execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + std::string(nif) + "', 'DECLARANTE')");
        datos.execute("INSERT INTO RETENEDOR (NIF) VALUES ('" + std::string(nif) + "')");
    }

    const std::string errores = r.salida("puesto_b.err");
    e2e::Conversacion b(PUESTO_TELVO, {otro}, errores);
    ASSERT_EQ(b.leer(), "listo") << leer(errores);
    EXPECT_TRUE(os::isHeld(trabajo + "/_Usuarios/Usuario_0001.TXT"));
    EXPECT_TRUE(os::isHeld(trabajo + "/_Usuarios/Usuario_0002.TXT"));

    // Each keeps the declarant it locked from the other.
    EXPECT_TRUE(programa.goGestorRed->booBloquear("RETENEDOR", "A48000001"));
    EXPECT_EQ(b.pedir("bloquear RETENEDOR A48000001"), "no");
    EXPECT_EQ(b.pedir("bloquear RETENEDOR B20000002"), "si");
    EXPECT_FALSE(programa.goGestorRed->booBloquear("RETENEDOR", "B20000002"));

    // Neither may take the data to itself.
    for (const char* comando : {"MnuHacerCopia", "MnuRecuperarCopia", "mnuImpresion"}) {
        cuadros->expectMessage(Exclusivo).titled(ventana.windowTitle().toStdString());
        ventana.Ejecutar(comando);
        EXPECT_EQ(b.pedir(std::string("menu ") + comando), "ok");
    }
    const std::string cuadrosB = leer(errores);
    std::size_t negativas = 0;
    for (auto p = cuadrosB.find(Exclusivo); p != std::string::npos; p = cuadrosB.find(Exclusivo, p + 1)) ++negativas;
    EXPECT_EQ(negativas, 3u) << cuadrosB;
    // The locks survived the refused attempts.
    EXPECT_EQ(b.pedir("bloquear RETENEDOR A48000001"), "no");

    // Given back, the declarant can be locked by the other.
    programa.goGestorRed->Desbloquear("RETENEDOR", "A48000001");
    EXPECT_EQ(b.pedir("bloquear RETENEDOR A48000001"), "si");

    // Once the other has ended, the backup may start (its window is cancelled here).
    EXPECT_EQ(b.terminar(), 0) << leer(errores);
    EXPECT_FALSE(os::isHeld(trabajo + "/_Usuarios/Usuario_0002.TXT"));
    EXPECT_TRUE(programa.goGestorRed->booBloquear("RETENEDOR", "A48000001"));
    e2e::Piloto piloto([](QWidget& w) {
        auto* guardar = dynamic_cast<copia::F_GUARDAR*>(&w);
        if (!guardar) return false;
        qobject_cast<QPushButton*>(qtui::findControl(*guardar, "cmd", 1))->click();
        return true;
    });
    ventana.Ejecutar("MnuHacerCopia");
    EXPECT_EQ(piloto.vistas(), 1);
    EXPECT_TRUE(programa.goGestorRed->booConectado());
}

}  // namespace
