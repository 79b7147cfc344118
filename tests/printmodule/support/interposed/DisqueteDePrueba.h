#pragma once
// The diskette writer as the tests over interposed calls use it: the messages it tells its drive's
// failures with, and a diskette file of ten lines to write to a drive's folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/db/Database.h"
#include "printmodule/support/clsFicherosSalida.h"
#include "printmodule/support/clsGestorMensajes.h"
#include "support/TablaPrueba.h"
#include "support/TempDir.h"

namespace testing_support {

class DisqueteDePrueba {
public:
    DisqueteDePrueba() {
        auto base = db::Database::create(dir_.file("cat.db"));
        fixture::crearTabla(*base, "MI_MENSAJES", {"CODIGO", "TIPO", "DES_CAS", "DES_EUS"},
                            {{"300", "MEN", "Generando disquete", "Disketea sortzen"},
                             {"305", "MEN", "Disco lleno", "Disko betea"},
                             {"306", "MEN", "Disco no preparado", "Diskoa ez dago prest"},
                             {"307", "MEN", "No se encuentra la ruta", "Ez da bidea aurkitu"}});
        EXPECT_TRUE(mensajes_.booCargarMensajes(*base, "MI_MENSAJES"));
    }

    // A writer of the volumes RT2006 in Castilian, its diskette file `fichero` written anew.
    mi::clsFicherosSalida ficheros(const std::string& fichero) {
        mi::clsFicherosSalida ficheros;
        ficheros.m_GestorMensajes = &mensajes_;
        ficheros.strFicheroDisco = fichero;
        ficheros.strFicheroSalida = "RT2006";
        ficheros.strIdioma = "C";
        std::ofstream disco(fichero, std::ios::binary);
        for (int i = 0; i < 10; ++i) disco << std::string(250, 'x') << "\r\n";
        return ficheros;
    }

private:
    TempDir dir_;
    mi::clsGestorMensajes mensajes_;
};

}  // namespace testing_support
