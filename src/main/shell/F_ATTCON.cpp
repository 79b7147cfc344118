/*
 * Builds a window of contact details from small tables of labels and opens the mail program when
 * an address is clicked. The constructor only lays out placeholders with their control names and
 * tags; exec has the screen definition initialise them, fits the window to the result and then
 * runs it modally. The event filter serves the two e-mail labels alone.
 */
#include "main/shell/F_ATTCON.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "platform/os/Process.h"
#include "platform/qtui/FormControls.h"
#include "platform/ui/Trap.h"
#include "screens/runtime/clsDefinicionPantalla.h"

namespace {

// Name and index are the key by which Cargar finds a label again; the tag is set on the label for
// the screen runtime.
struct Etiqueta {
    const char* nombre;
    int indice;
    const char* tag;
};

// The rows of a group, in the order they stand: hours, Friday hours, telephone, e-mail.
constexpr Etiqueta GrupoImpuesto[] = {{"Lbl", 5, "LUNES"}, {"Lbl", 6, "VIERNES"}, {"Lbl", 2, "TELEFONO"}, {"Lbl", 3, "EMAIL"}};
// Runs parallel to GrupoImpuesto: the entries at the same position form one row, so position 1
// pairs Lbl 6 with LblDat 1. The builder reads exactly four entries from each table and takes
// position 3 for the e-mail, so length and order must hold in all four tables.
constexpr Etiqueta DatosImpuesto[] = {
    {"LblDat", 0, "QVD_HOR_LJ"}, {"LblDat", 1, "QVD_HOR_V"}, {"LblDat", 2, "QVD_TEL"}, {"LblDat", 3, "QVD_EMAIL"}};
constexpr Etiqueta GrupoPrograma[] = {{"Lbl", 9, "LUNES"}, {"Lbl", 8, "VIERNES"}, {"Lbl", 11, "TELEFONO"}, {"Lbl", 10, "EMAIL"}};
constexpr Etiqueta DatosPrograma[] = {
    {"LblDat", 4, "ASISTE_HOR_LJ"}, {"LblDat", 5, "ASISTE_HOR_V"}, {"LblDat", 6, "ASISTE_TEL"}, {"LblDat", 7, "ASISTE_EMAIL"}};

// Returned without a parent; it belongs to the dialog once the layout takes it.
QLabel* etiqueta(const Etiqueta& e) {
    auto* l = new QLabel("#");
    qtui::setControlName(*l, e.nombre, e.indice);
    qtui::setTag(*l, e.tag);
    return l;
}

QFrame* linea(int indice) {
    auto* f = new QFrame;
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    qtui::setControlName(*f, "Line1", indice);
    return f;
}

}  // namespace

F_ATTCON::F_ATTCON(const clsDefinicionPantalla& p_Definicion, QWidget* parent)
    : QDialog(parent), definicion_(p_Definicion) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* rejilla = new QGridLayout(this);
    int fila = 0;
    auto* intro = etiqueta({"Lbl", 0, "INFORMACION"});
    intro->setAlignment(Qt::AlignCenter);
    intro->setWordWrap(true);
    rejilla->addWidget(intro, fila++, 0, 1, 2);
    rejilla->addWidget(linea(0), fila++, 0, 1, 2);
    // The row counter is captured by reference, so each block goes on where the last one ended:
    // the first group has its title in row 2 and data in rows 3 to 6, the line takes row 7, and
    // the second group starts at row 8.
    const auto grupo = [&](const Etiqueta& cabecera, const char* color, const Etiqueta* nombres, const Etiqueta* datos) {
        auto* titulo = etiqueta(cabecera);
        titulo->setStyleSheet(QString("font-weight:bold; color:%1;").arg(color));
        rejilla->addWidget(titulo, fila++, 0, 1, 2);
        for (int i = 0; i < 4; ++i) {
            auto* nombre = etiqueta(nombres[i]);
            nombre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* dato = etiqueta(datos[i]);
            dato->setAlignment(Qt::AlignCenter);
            dato->setMinimumWidth(260);
            dato->setStyleSheet(QString("background:white; color:%1;%2").arg(color, i == 3 ? " font-weight:bold; text-decoration:underline;" : ""));
            if (i == 3) {
                dato->setCursor(Qt::PointingHandCursor);
                // A plain QLabel has no click signal, so the dialog watches its events instead.
                dato->installEventFilter(this);
            }
            rejilla->addWidget(nombre, fila, 0);
            rejilla->addWidget(dato, fila++, 1);
        }
    };
    grupo({"Lbl", 4, "IMPUESTO"}, "#00005a", GrupoImpuesto, DatosImpuesto);
    rejilla->addWidget(linea(1), fila++, 0, 1, 2);
    grupo({"Lbl", 7, "PROGRAMA"}, "#005a00", GrupoPrograma, DatosPrograma);
    rejilla->addWidget(linea(2), fila++, 0, 1, 2);
    auto* costo = etiqueta({"Lbl", 1, "COSTO"});
    QFont pequeña = costo->font();
    pequeña.setItalic(true);
    pequeña.setPointSizeF(pequeña.pointSizeF() * 0.85);
    costo->setFont(pequeña);
    costo->setAlignment(Qt::AlignRight);
    rejilla->addWidget(costo, fila++, 0, 1, 2);
}

// The texts are loaded here and not in the constructor, so that the caller can set strIdioma in
// between.
int F_ATTCON::exec() {
    Cargar();
    return QDialog::exec();
}

void F_ATTCON::Cargar() {
    ui::trapped<bool>("Form load", false, [&] {
        // This goes first because the steps below depend on it: the window is measured with its
        // final texts, and rows hidden before that take up no height.
        definicion_.booInicializarPantalla(this, strIdioma, false);
        // Each group shows one line of hours: the Friday line is not shown.
        for (const auto& [nombre, indice] : {std::pair{"Lbl", 6}, {"LblDat", 1}, {"Lbl", 8}, {"LblDat", 5}})
            if (QWidget* w = qtui::findControl(*this, nombre, indice)) w->hide();
        // Sized to its texts, then centred on the screen.
        adjustSize();
        setFixedSize(size());  // a fixed border: no resizing, no maximise
        // Moves the top left corner so that both centres meet. On a 1920x1080 screen with centre
        // (959, 539), a 400x300 window with centre (199, 149) goes to (760, 390).
        if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
            move(pantalla->geometry().center() - rect().center());
        return true;
    });
}

// Release of any mouse button counts, and the address is whatever text the label shows at that
// moment. The event is not consumed: it still goes on to the base class.
bool F_ATTCON::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease)
        if (auto* etiqueta = qobject_cast<QLabel*>(objeto))
            os::shellOpen("mailto:" + etiqueta->text().toStdString());
    return QDialog::eventFilter(objeto, evento);
}
