// Every label shows a value as written, whichever way it got its text and whoever made it (a
// form, Qt's tooltips and message boxes): markup is never rendered and no file it names is
// opened.
#include "platform/qtui/TextoPlano.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QToolTip>
#include <QWidget>

#include <memory>

#include "support/qt/QtTestApplication.h"
#include "support/qt/ValoresConMarcas.h"

namespace {

using testing_support::FifoVigilado;
using testing_support::muestraComoSeEscribe;

class TextoPlanoTest : public ::testing::Test {
protected:
    TextoPlanoTest() { testing_support::qtApplication(); }
    static std::unique_ptr<QWidget> ventana() {
        auto w = std::make_unique<QWidget>();
        w->resize(400, 200);
        return w;
    }
    static QLabel* etiqueta(QWidget& padre, const char* nombre, int arriba) {
        auto* l = new QLabel(&padre);
        l->setObjectName(nombre);
        l->setGeometry(10, arriba, 380, 30);
        return l;
    }
    FifoVigilado fifo;
};

TEST_F(TextoPlanoTest, ALabelShowsTheValueAsWrittenHoweverItGetsItsText) {
    for (const auto& [caso, valor] : testing_support::valoresConMarcas(fifo)) {
        SCOPED_TRACE(caso);
        const QString texto = QString::fromStdString(valor);
        auto w = ventana();
        // Before the window shows: in its constructor, set later, and measured before it shows.
        new QLabel(texto, w.get());
        etiqueta(*w, "puesta", 40)->setText(texto);
        QLabel* medida = etiqueta(*w, "medida", 80);
        medida->setWordWrap(true);
        medida->setText(texto);
        medida->ensurePolished();
        medida->setFixedHeight(std::max(30, medida->heightForWidth(medida->width())));
        w->show();
        testing_support::processEvents();
        // Once it shows: an existing label's new text, and a label made then.
        w->findChild<QLabel*>("puesta")->setText(texto + " ");
        etiqueta(*w, "nueva", 120)->setText(texto);
        w->findChild<QLabel*>("nueva")->show();
        testing_support::processEvents(20);
        EXPECT_EQ(testing_support::etiquetasCon(*w, valor).size(), 4u);
        muestraComoSeEscribe(*w, valor);
    }
    EXPECT_FALSE(fifo.abierto()) << "a label opened the image it names";
}

TEST_F(TextoPlanoTest, QtsOwnTooltipsAndMessageBoxesShowTheValueAsWritten) {
    for (const auto& [caso, valor] : testing_support::valoresConMarcas(fifo)) {
        SCOPED_TRACE(caso);
        const QString texto = QString::fromStdString(valor);
        auto w = ventana();
        w->setToolTip(texto);
        w->show();
        testing_support::processEvents();
        QToolTip::showText(w->mapToGlobal(QPoint(20, 20)), w->toolTip(), w.get());
        testing_support::processEvents(20);
        QWidget* consejo = nullptr;
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v->inherits("QTipLabel") && v->isVisible()) consejo = v;
        ASSERT_NE(consejo, nullptr) << "no tooltip shows";
        muestraComoSeEscribe(*consejo, valor);
        QToolTip::hideText();

        QMessageBox caja(QMessageBox::Information, "Caja", texto, QMessageBox::Ok, w.get());
        caja.setInformativeText(texto);
        caja.show();
        testing_support::processEvents(20);
        EXPECT_EQ(testing_support::etiquetasCon(caja, valor).size(), 2u);
        muestraComoSeEscribe(caja, valor);
    }
    EXPECT_FALSE(fifo.abierto()) << "a tooltip or a box opened the image it names";
}

}  // namespace
