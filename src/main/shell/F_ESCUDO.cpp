/*
 * Builds a frameless notice with two columns of text, one for each language, and fills it from the
 * public string fields when it is run. The constructor creates empty labels with a name and an
 * index, and Cargar finds them again by that pair, so the numbering of both must agree. The same
 * window can be run again with other texts.
 */
#include "main/shell/F_ESCUDO.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qtui/Escudo.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/Placement.h"

namespace {

// The bold flag also decides the alignment: a title is centred, a message starts at the top left.
// The label gets its owner when a layout takes it.
QLabel* etiqueta(QWidget& forma, const char* nombre, int indice, bool negrita) {
    auto* l = new QLabel;
    qtui::setControlName(*l, nombre, indice);
    l->setWordWrap(true);
    l->setAlignment(negrita ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

}  // namespace

F_ESCUDO::F_ESCUDO(QWidget* parent) : QDialog(parent) {
    qtui::setControlName(*this, "F_ESCUDO");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // With the width fixed, the wrapped texts decide the height, which exec adjusts once they are
    // loaded.
    setFixedWidth(640);
    auto* capa = new QVBoxLayout(this);
    auto* emblema = new QLabel;
    qtui::setControlName(*emblema, "Picture2");
    emblema->setFixedSize(80, 96);
    qtui::mostrarEscudo(*emblema);
    capa->addWidget(emblema, 0, Qt::AlignHCenter);
    auto* titulos = new QHBoxLayout;
    titulos->addWidget(etiqueta(*this, "lblTitulo", 0, true));
    titulos->addWidget(etiqueta(*this, "lblTitulo", 1, true));
    capa->addLayout(titulos);
    auto* paneles = new QHBoxLayout;
    // Each side takes two consecutive messages: side 0 holds lblMsg 0 and 1, side 1 holds 2 and 3.
    for (int lado = 0; lado < 2; ++lado) {
        auto* panel = new QFrame;
        qtui::setControlName(*panel, "Picture1", lado);
        panel->setFrameShape(QFrame::StyledPanel);
        auto* dentro = new QVBoxLayout(panel);
        dentro->addWidget(etiqueta(*this, "lblMsg", lado * 2, false));
        dentro->addWidget(etiqueta(*this, "lblMsg", lado * 2 + 1, false));
        // Keeps the texts at the top when the other panel is taller.
        dentro->addStretch();
        paneles->addWidget(panel);
    }
    capa->addLayout(paneles);
    auto* aceptar = new QPushButton("Onartu/Aceptar");
    qtui::setControlName(*aceptar, "cmd");
    aceptar->setDefault(true);
    capa->addWidget(aceptar, 0, Qt::AlignHCenter);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
}

// The order matters: the texts set the height, and the window can be centred only when its size is
// known.
int F_ESCUDO::exec() {
    Cargar();
    adjustSize();
    qtui::centrarEnPantalla(*this);
    return QDialog::exec();
}

void F_ESCUDO::Cargar() {
    // A control that is not found, or is not a label, is skipped without notice.
    const auto poner = [this](const char* nombre, int indice, const std::string& texto) {
        if (auto* l = qobject_cast<QLabel*>(qtui::findControl(*this, nombre, indice)))
            l->setText(QString::fromStdString(texto));
    };
    // Index 0 of the titles and messages 0 and 1 are the left side; title 1 and messages 2 and 3
    // are the right one.
    poner("lblTitulo", 0, strTituloEus);
    poner("lblMsg", 0, strMsgEus1);
    poner("lblMsg", 1, strMsgEus2);
    poner("lblTitulo", 1, strTituloCas);
    poner("lblMsg", 2, strMsgCas1);
    poner("lblMsg", 3, strMsgCas2);
}
