// The viewer's own extension rule beside the general library's.
#include "tools/viewer/UTL_FIC.h"

#include <gtest/gtest.h>

#include "common/UTL_FIC.h"

namespace {

TEST(UTL_FIC_Visor, ANameWithoutADotIsItsOwnExtensionInTheViewerOnly) {
    struct Caso {
        const char* ruta;
        const char* visor;
        const char* general;
    };
    // A dot in a folder name does not count: C:\A.B\FICHERO has no extension for the general
    // library and is FICHERO for the viewer. A final dot gives an empty extension in both, and
    // with several dots the last one decides.
    for (const Caso& c : {Caso{"C:\\DATOS\\X.190", "190", "190"}, Caso{"RT2006", "RT2006", ""},
                          Caso{"C:\\DATOS\\FICHERO.", "", ""}, Caso{"C:\\A.B\\FICHERO", "FICHERO", ""},
                          Caso{"/home/ana/envio.tar.190", "190", "190"}, Caso{"*.190", "190", "190"}}) {
        EXPECT_EQ(visor::UTL_FIC::strExtraerExtension(c.ruta), c.visor) << c.ruta;
        EXPECT_EQ(UTL_FIC::strExtraerExtension(c.ruta), c.general) << c.ruta;
    }
}

}  // namespace
