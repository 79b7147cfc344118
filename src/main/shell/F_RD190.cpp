/*
 * Offers to bring the previous year's data into the current database and carries out the copy. Two
 * of the three buttons lead to booCopiarDatosAnterior, for an exact or a reduced copy, and the
 * third closes the window with nothing copied. The copy keeps both databases open: the previous
 * one tells which columns exist, while the statements run on the destination. The window closes
 * after a failed copy as well, so the caller learns of it from booCopiaFallida.
 */
#include "main/shell/F_RD190.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/db/clsInterfazAlmacDAO36.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/clsDefinicionPantalla.h"

namespace {

// Naming the columns makes the copy go by name, whatever their order in the two databases.
std::string columnas(const db::TableDef& tabla) {
    std::string lista;
    for (const auto& campo : tabla.fields) lista += (lista.empty() ? "" : ", ") + db::bracketName(campo.name);
    return lista;
}

}  // namespace

// False means only that the previous database could not be opened. An empty path is true, as there
// is nothing to copy; a destination that does not open and statements that fail are reported to
// the user and still give true.
bool booCopiarDatosAnterior(const std::string& p_strBaseDatosAnterior, const std::string& p_strBaseDestino,
                            bool p_booCopiaExacta) {
    ui::BusyPointer reloj;
    if (p_strBaseDatosAnterior.empty()) return true;
    clsInterfazAlmacDAO36 anterior;  // a failed open asks Retry or Cancel
    if (!anterior.booConectar(p_strBaseDatosAnterior, false, true)) return false;
    std::unique_ptr<db::Database> destino;
    if (!ui::trappedBool("Recuperar Datos Ejercicio Anterior", [&] {
            destino = db::Database::open(p_strBaseDestino, db::OpenMode::Shared);
            return true;
        }))
        return true;  // the copy itself did not fail: the previous data could be read
    // The previous database is read through IN on the current one. Each statement stands on
    // its own: one that fails changes nothing, is shown, and the next one runs.
    const std::string origen = " IN " + db::quoteText(p_strBaseDatosAnterior);
    // Takes a function and not a finished text so that building the statement falls under the same
    // try: a table missing from the previous database fails in tableDef, is shown, and the next
    // table still gets its turn.
    const auto ejecutar = [&](const std::function<std::string()>& sentencia) {
        try {
            destino->execute(sentencia());
        } catch (...) {
            ui::showFailure("Recuperar Año Anterior", ui::describeCurrentException());
        }
    };
    // Only this table is emptied beforehand, so the copied rows replace its own. In the other
    // three the copied rows are added to what is there.
    ejecutar([] { return std::string("DELETE * FROM [PRESENTADOR]"); });
    for (const std::string tabla : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR"}) {
        ejecutar([&] {
            std::string campos, seleccion;
            // The same four columns in both kinds of copy; the UPDATE after it sets the exercise
            // and the state of the declaration.
            if (tabla == "RETENEDOR") {
                campos = seleccion = "NIF, NOM_CONTACTO, TEL_CONTACTO, TIPO_CONTACTO";
            } else if (tabla == "PERCEPTOR" && !p_booCopiaExacta) {
                // The reduced copy of the recipients. INSERT matches the two lists by position, so
                // they must keep the same length and order: the literal 'N' stands eighth and
                // fills MARCAGASTOS in place of the old value.
                campos = "NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, PRO_COD_REP, PRO_DES_REP, MARCAGASTOS";
                seleccion = "NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, PRO_COD_REP, PRO_DES_REP, 'N'";
            } else {
                // The columns are those of the previous database. One that the destination lacks
                // makes the whole statement for that table fail.
                campos = seleccion = columnas(anterior.Dtb()->tableDef(tabla));
            }
            return "INSERT INTO [" + tabla + "] (" + campos + ") SELECT " + seleccion + " FROM [" + tabla + "]" + origen;
        });
        // Whether the declarants came or not.
        if (tabla == "RETENEDOR")
            ejecutar([] {
                // With no WHERE, this touches every declarant in the destination, those already
                // present included.
                return std::string("UPDATE [RETENEDOR] SET EJERCICIO = 2006, FECHA = NULL, HORA = NULL, "
                                   "DESTINO = '-', ACCESO = NULL, TIPO = 'N'");
            });
    }
    destino->close();
    anterior.CerrarBD();
    return true;
}

F_RD190::F_RD190(QWidget* parent) : QDialog(parent) {
    qtui::setControlName(*this, "F_RD190");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    // The object outlives its window, so the caller can still read booCopiaFallida.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* capa = new QVBoxLayout(this);
    cabecera_ = new QLabel("Modelo 190 - Ejercicio 2006");
    qtui::setControlName(*cabecera_, "LblDat", 0);
    cabecera_->setStyleSheet("background:#00005a; color:white; font-size:14pt; font-weight:bold; padding:10px;");
    capa->addWidget(cabecera_);
    auto* pregunta = new QLabel("¿ Desea recuperar los datos del ejercicio anterior ?");
    qtui::setControlName(*pregunta, "Lbl", 0);
    QFont negrita = pregunta->font();
    negrita.setBold(true);
    pregunta->setFont(negrita);
    capa->addWidget(pregunta);
    auto* rejilla = new QGridLayout;
    const QString nota =
        "NOTA: Los importes del resumen anual de retenciones e ingresos a cuenta ingresados del ejercicio anterior no "
        "se recuperan.";
    struct Opcion {
        int boton;
        QString texto;
        std::vector<std::pair<int, QString>> detalles;
    };
    // The number of an option is at once the index of its button and the choice acted on in the
    // click handler; each detail brings its own "Lbl" index.
    const std::vector<Opcion> opciones{
        {0, "SÍ, deseo recuperar una copia exacta de los datos que introduje el ejercicio anterior.", {{5, nota}}},
        {1,
         "SÍ, deseo recuperarlos, pero: ",
         {{4, "A) De los perceptores (trabajadores) solo me interesa recuperar sus datos identificativos, ya que los "
              "datos económicos serán distintos."},
          {6, nota}}},
        {2, "NO deseo recuperarlos.", {}}};
    // Gives buttons 0, 1 and 2 the labels 1, 2 and 3. With the question at 0 and the details at 4,
    // 5 and 6, no "Lbl" index is used twice.
    const int indiceTexto[] = {1, 2, 3};
    int fila = 0;
    for (const Opcion& opcion : opciones) {
        auto* boton = new QPushButton("...");
        boton->setFixedWidth(32);
        qtui::setControlName(*boton, "Cmd", opcion.boton);
        auto* texto = new QLabel(opcion.texto);
        texto->setWordWrap(true);
        texto->setStyleSheet("color:#00005a;");
        qtui::setControlName(*texto, "Lbl", indiceTexto[opcion.boton]);
        rejilla->addWidget(boton, fila, 0, Qt::AlignTop);
        rejilla->addWidget(texto, fila++, 1);
        // Details go under their option in the text column, one row each: the first option takes
        // rows 0 and 1, the second 2 to 4, the third row 5.
        for (const auto& [indice, detalle] : opcion.detalles) {
            auto* etiqueta = new QLabel(detalle);
            etiqueta->setWordWrap(true);
            qtui::setControlName(*etiqueta, "Lbl", indice);
            rejilla->addWidget(etiqueta, fila++, 1);
        }
        // The option is captured by value, because the list it comes from ends with the
        // constructor and the click comes later.
        connect(boton, &QPushButton::clicked, this, [this, opcion] {
            if (opcion.boton == 2)
                accept();
            else
                Elegir(opcion.boton == 0);
        });
    }
    capa->addLayout(rejilla);
    setMinimumWidth(560);
}

void F_RD190::Elegir(bool p_booCopiaExacta) {
    // While the copy runs, clicks on this window cannot start a second one.
    setEnabled(false);
    const bool ok = booCopiarDatosAnterior(strBaseDatosAnterior, strBaseDestino, p_booCopiaExacta);
    setEnabled(true);
    if (ok) {
        accept();
        return;
    }
    // Without a strMensajeFallo function the box has no text of its own, only the heading as its
    // title.
    ui::msgBox(strMensajeFallo ? strMensajeFallo(strIdioma) : std::string(),
               ui::style::Information | ui::style::OKOnly, cabecera_->text().toStdString());
    booCopiaFallida = true;
    accept();
}

void F_RD190::showEvent(QShowEvent* evento) {
    // A window may be shown more than once; the definition is applied only the first time. With no
    // Definicion, the texts set in the constructor remain.
    if (!cargado_) {
        cargado_ = true;
        ui::trapped<bool>("Form Load", false, [&] {
            return Definicion ? Definicion->booInicializarPantalla(this, strIdioma, false) : true;
        });
        setFixedSize(size());  // as loaded; a fixed border: no resizing, no maximise
    }
    QDialog::showEvent(evento);
}

// Both accept and reject pass through here, so booActivo is cleared however the window is closed.
void F_RD190::done(int resultado) {
    booActivo = false;
    QDialog::done(resultado);
}
