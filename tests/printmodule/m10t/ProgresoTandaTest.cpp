// The progress bar of a form-10T run of several certificates follows the run: it never goes
// back from one certificate to the next, and it ends full.
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "common/UTL_FINI.h"
#include "e2e/Datos10T.h"
#include "platform/db/Database.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/vb/CodePage.h"
#include "printmodule/m10t/clsMain.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "printmodule/support/frmProgreso.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/qt/QtTestApplication.h"

namespace {

// The widths the bar takes, in order.
class AnchosBarra : public QObject {
public:
    explicit AnchosBarra(QLabel& barra) : barra_(barra) { barra.installEventFilter(this); }
    std::vector<int> anchos;

protected:
    // Qt sends the resize event once the label has its new geometry, so width() already gives the
    // width just set. Returning false passes the event on to the label, which behaves as it would
    // without the filter.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == &barra_ && evento->type() == QEvent::Resize) anchos.push_back(barra_.width());
        return false;
    }

private:
    QLabel& barra_;
};

TEST(ProgresoTanda, TheBarOfARunOfSeveralCertificatesNeverGoesBackAndEndsFull) {
    testing_support::qtApplication();
    testing_support::ScopedScriptedDialogs dialogos;
    dialogos->expectMessage("").anyTimes();  // where the printed documents went
    testing_support::TempDir dir;
    // The variable has to be set before the run prints, so that the documents go to the temporary
    // folder. It belongs to the whole process, hence the unsetenv once the run is over.
    setenv("TELVO_PRINT_DIR", dir.path().c_str(), 1);
    const std::string catalogo = std::string(TELVO_DATA_DIR) + "/TELKAR06.MDB";
    e2e::Datos10T datos(catalogo);
    // The first certificate keeps the default recipient; the other two get a NIF and a name of
    // their own, so the run has three different recipients.
    e2e::Certificado10T a, b, c;
    b.nif = "12345678Z";
    b.nombre = "GARCIA LOPEZ ANE";
    c.nif = "11111111H";
    c.nombre = "ZUBIRI LASA MIKEL";
    {
        // The block closes the file, and so flushes it, before the run reads it. Binary mode keeps
        // the "\r\n" as written on any platform.
        std::ofstream f(dir.file("DATOS.TXT"), std::ios::binary);
        for (const auto& linea : datos.fichero({a, b, c}))
            f << vb::encodeOrRaise(linea, vb::CodePage::Windows1252) << "\r\n";
    }
    const std::string ini = dir.file("PARAM.INI");
    for (const auto& [clave, valor] : std::map<std::string, std::string>{{"FICHERODATOS", dir.file("DATOS.TXT")},
                                                                         {"FICHEROERRORES", dir.file("ERR.TXT")},
                                                                         {"IDIOMA", "E"},
                                                                         {"COPIASINTERESADO", "1"}})
        UTL_FINI::GuardarValorINI(ini, "Parametros", clave, valor);
    auto base = db::Database::open(catalogo, db::OpenMode::ReadOnly);

    mi::clsGestorProgreso progreso;
    progreso.strIdioma("E");
    // Declared after progreso, so it is destroyed first and its reference to the label never
    // outlives the window. It must also exist before the run, or the first widths would be missed.
    AnchosBarra barra(*progreso.Ventana().lblProgreso);
    m10t::clsMain run;
    EXPECT_TRUE(run.booRealizarDeclaraciones(progreso, *base, std::string(TELVO_DATA_DIR) + "/M10T", ini));
    unsetenv("TELVO_PRINT_DIR");
    EXPECT_EQ(run.intEstadoSalida(), 0);

    // An empty list would let the loop below pass without comparing anything, and back() needs at
    // least one element.
    ASSERT_FALSE(barra.anchos.empty());
    // Each width is compared with the one before it, from the second on. Equal neighbours pass:
    // the bar may stand still but not shrink.
    for (std::size_t i = 1; i < barra.anchos.size(); ++i)
        EXPECT_GE(barra.anchos[i], barra.anchos[i - 1]) << "step " << i << " of " << ::testing::PrintToString(barra.anchos);
    EXPECT_EQ(barra.anchos.back(), qtui::twipsToPixels(mi::frmProgreso::AnchoBarra)) << "the bar full";
}

}  // namespace
