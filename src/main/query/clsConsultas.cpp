/*
 * Runs a query screen from definition tables: which text boxes filter, which columns come out and
 * how they are shown, printed and summed. booInicializar loads the definitions, checks them
 * against the database and sets up the list, so it has to come first. booCargarListView then turns
 * the filled boxes into a parameterised SELECT through booGenerarConsulta and fills list and
 * totals, which the printing methods read back. Positions tie it together: a column's place in
 * colCamposSalida is also its place in the SELECT, and COL_LIS links it to the visible list
 * column. The sort order lives in colOrden_ and in the INI file, and OrdenarPor edits it and
 * reloads.
 */
#include "main/query/clsConsultas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "common/B_Utilidades_Comun.h"
#include "common/UTL_FOR.h"
#include "common/UTL_STR.h"
#include "common/ui/clsListView.h"
#include "data/catalogs/clsGestorMensajes.h"
#include "data/db/FuncConversionYColecciones.h"
#include "data/objects/clsgestorObjetos.h"
#include "main/model/TELVO_MAIN.h"
#include "main/query/F_MENSAJES.h"
#include "main/query/F_ORDENAR_CONSULTA.h"
#include "platform/print/Printer.h"
#include "platform/qtui/FormControls.h"
#include "platform/qtui/OrdenTextos.h"
#include "platform/qtui/TwipsGeometry.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "screens/runtime/UTL_IMP.h"
#include "screens/runtime/clsGestorPantallas.h"
#include "screens/runtime/ctlTextBox.h"

namespace fc = FuncConversionYColecciones;

namespace {

// Flags in the definitions are set by any non-blank text, so "0" or "N" switches one on just as
// "S" does.
bool marcado(const std::string& texto) { return !vb::Trim(texto).empty(); }
std::string mayus(const std::string& texto) { return vb::UCase(vb::Trim(texto)); }
// A missing column reads as empty text instead of raising an error.
std::string valor(const FilaConsulta& fila, const char* clave) { return fila.contains(clave) ? fila.item(clave) : std::string(); }

// A whole number of a definition column; raises 13 when the text is none.
long entero(const std::string& texto) {
    const std::string t = vb::Trim(texto);
    // Blank counts as 0, which is how an output column without a print width ends up not printed.
    if (t.empty()) return 0;
    std::size_t usado = 0;
    long n = 0;
    try {
        n = std::lround(std::stod(t, &usado));
    } catch (...) {
        vb::raise(13);
    }
    // The whole text has to be a number: for "12cm" just 2 of 4 characters are used, so it is
    // refused, while "12.6" is accepted and rounds to 13.
    if (usado != t.size()) vb::raise(13);
    return n;
}

// Takes a string and not a char because the macron needs two bytes in UTF-8. A count of zero or
// less gives empty text, so a narrow line does no harm here.
std::string repetir(const std::string& caracter, long veces) {
    std::string s;
    for (long i = 0; i < veces; ++i) s += caracter;
    return s;
}

const std::string Macron = "\u00AF";

// Uses the same letters as alineacionQt, so that paper and screen agree: D is right, C is centre,
// and everything else, blank included, is left. A new letter has to be added to both.
int justificacion(const std::string& alineacion) {
    const std::string a = mayus(alineacion);
    return a == "D" ? UTL_STR::JustificarDerecha : a == "C" ? UTL_STR::JustificarCentro : UTL_STR::JustificarIzquierda;
}

Qt::Alignment alineacionQt(const std::string& alineacion) {
    const std::string a = mayus(alineacion);
    return (a == "D" ? Qt::AlignRight : a == "C" ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Cells of a list column drawn with the column's alignment.
class DelegadoAlineacion : public QStyledItemDelegate {
public:
    DelegadoAlineacion(Qt::Alignment alineacion, QObject* parent) : QStyledItemDelegate(parent), alineacion_(alineacion) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base class fills in the option, alignment included, so the column's own alignment
        // has to be written after it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = alineacion_;
    }

private:
    Qt::Alignment alineacion_;
};

std::string celda(const QTreeWidgetItem* item, int columna) { return item->text(columna).toStdString(); }

// The sort key of a cell: amounts and numbers by value, dates by date, texts as shown.
struct ClaveOrden {
    // Filled for numbers, amounts and dates; texto serves text columns. The member not used keeps
    // its default.
    double numero = 0;
    QString texto;
};

// Reads the displayed form of a number: dots are dropped as thousands separators and the comma
// becomes the decimal point, so "1.234,50" is parsed as 1234.50. Blank is 0, and text that is not
// a number throughout gives no value.
std::optional<double> numeroDeCelda(const std::string& texto) {
    const std::string t = vb::Trim(texto);
    if (t.empty()) return 0.0;
    std::string limpio;
    for (char c : t)
        if (c != '.') limpio += (c == ',' ? '.' : c);
    try {
        std::size_t usado = 0;
        const double n = std::stod(limpio, &usado);
        if (usado == limpio.size()) return n;
    } catch (...) {
    }
    return std::nullopt;
}

// LeerOrden and GuardarOrden both get the section name here, one section per form, so that what
// one writes the other finds.
std::string seccionOrden(const std::string& formulario) { return "Consultas_" + formulario; }

}  // namespace

clsConsultas::clsConsultas(clsGestorMensajes& p_GestorMensajes, const clsgestorObjetos& p_GestorObjetos)
    : gestorMensajes_(p_GestorMensajes), gestorObjetos_(p_GestorObjetos) {}

clsConsultas::~clsConsultas() {
    // Each database gets its own try, so a failed close does not keep the other open, and no
    // exception leaves the destructor, which would end the program.
    for (auto* base : {DtbEscritura.get(), DtbLectura.get()}) {
        try {
            if (base) base->CerrarBD();
        } catch (...) {
        }
    }
}

std::string clsConsultas::strMensaje(std::int32_t p_lngNumero) const {
    return TELVO_MAIN::strObtenerMensaje(gestorMensajes_, "PAN", p_lngNumero, strIdioma);
}

std::string clsConsultas::strRutaINI() const {
    return B_Utilidades_Comun::strRutaFicheroINI(strCarpetaPrograma, StrFicheroINI);
}

// The definitions come from DtbLectura and are checked against DtbEscritura, so both have to be
// set before the call, as do strIdioma and strConsultaDatos. The form's control name selects the
// definition rows and the INI section.
bool clsConsultas::booInicializar(QWidget* p_Form, QTreeWidget* p_objListView) {
    ui::StepRunner pasos("Inicializar");
    const std::string formulario = qtui::controlName(*p_Form);
    const std::vector<db::Parameter> pantalla{{"pPantalla", vb::Variant(formulario)}};
    pasos.step([&] {
        const qtui::TwipsRect r = qtui::geometryTwips(*p_Form);
        // Initial and previous size start out equal, so the first Resize moves controls just by
        // the growth since this point. The clamp keeps the value within 16 bits.
        intAltoInicial_ = intAltoAnterior_ = static_cast<std::int16_t>(std::clamp(r.height, -32768, 32767));
        intAnchoInicial_ = intAnchoAnterior_ = static_cast<std::int16_t>(std::clamp(r.width, -32768, 32767));
    });
    FilasConsulta leidos;
    pasos.step([&] {
        DtbLectura->booRecuperarDatosSQL(
            "SELECT NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD, INDICE, ESPECIAL, OPERADOR FROM CONSULTA_CAMPOS_SELECCION "
            "WHERE NOMBRE_PANTALLA = [pPantalla]",
            pantalla, leidos);
    });
    pasos.stepWhileOk([&] {
        // Keyed by the index of the text box each field belongs to. Passing INDICE through entero
        // makes "07" and "7" the same key, K_7, the form in which booExisteCampoSeleccion and
        // booGenerarConsulta ask for it. The member is replaced at the end, so a bad row leaves
        // the former one intact.
        vb::Collection<Fila> claves;
        for (const Fila& f : leidos) claves.add(f, "K_" + std::to_string(entero(valor(f, "INDICE"))));
        colCamposSeleccion = std::move(claves);
    });
    pasos.stepWhileOk([&] {
        colCamposSalida = {};
        FilasConsulta salida;
        DtbLectura->booRecuperarDatosSQL(
            "SELECT NOMBRE_BD, DES_CAS, DES_CAS_ABR, DES_EUS, DES_EUS_ABR, ALINEACION, LONGITUD, TIPO_DATO, "
            "ANCHURA_PAN, ANCHURA_IMP, TOTALIZAR, INVISIBLE, ORDEN FROM CONSULTA_CAMPOS_SALIDA "
            "WHERE NOMBRE_PANTALLA = [pPantalla] ORDER BY ORDEN",
            pantalla, salida);
        // Added without a key: the position, counted from 1 in ORDEN sequence, is what the other
        // methods use to refer to an output column.
        for (const Fila& f : salida) colCamposSalida.add(f);
    });
    pasos.stepWhileOk([&] {
        int columna = 1;
        // Visible columns are numbered from 1 and hidden ones get 0: visible, hidden, visible
        // becomes 1, 0, 2. The counter advances for visible columns alone, which keeps it in step
        // with the columns ConfigurarListView creates.
        for (Fila& f : colCamposSalida) f.add(marcado(valor(f, "INVISIBLE")) ? "0" : std::to_string(columna++), "COL_LIS");
    });
    pasos.stepWhileOk([&] {
        // With the form's booDesarrollo property set, the special boxes stay visible. The return
        // leaves this step, not the method.
        if (p_Form->property("booDesarrollo").toBool()) return;
        for (const Fila& f : colCamposSeleccion)
            if (marcado(valor(f, "ESPECIAL")))
                if (QWidget* caja = qtui::findControl(*p_Form, "Txt", static_cast<int>(entero(valor(f, "INDICE")))))
                    caja->setVisible(false);
    });
    pasos.stepWhileOk([&] {
        if (!booComprobarCampos(p_Form)) pasos.fail();
    });
    pasos.step([&] { ObtenerCamposOrdenarPor(); });
    pasos.step([&] { LeerOrden(formulario); });
    pasos.stepWhileOk([&] { ConfigurarListView(p_Form, p_objListView); });
    return pasos.ok();
}

// Appends the stored pairs to colOrden_ without emptying it; OrdenarPor does that beforehand.
// NumeroCampos = 2 reads Campo_1, Orden_1, Campo_2 and Orden_2. With no section the count defaults
// to 0 and nothing is read.
void clsConsultas::LeerOrden(const std::string& p_strFormulario) {
    const std::string seccion = seccionOrden(p_strFormulario);
    const std::string numero =
        B_Utilidades_Comun::strLeerINI(strCarpetaPrograma, StrFicheroINI, seccion, "NumeroCampos", "0");
    const long n = entero(numero);
    // The count has to fit in 16 bits, otherwise an error is raised before any entry is read.
    if (n < -32768 || n > 32767) vb::raise(6);
    for (long i = 1; i <= n; ++i) {
        Fila entrada;
        entrada.add(B_Utilidades_Comun::strLeerINI(strCarpetaPrograma, StrFicheroINI, seccion,
                                                   "Campo_" + std::to_string(i), "0"),
                    "CAMPO");
        // A missing direction reads as "0"; booGenerarConsulta leaves out entries that are neither
        // ASC nor DESC.
        entrada.add(B_Utilidades_Comun::strLeerINI(strCarpetaPrograma, StrFicheroINI, seccion,
                                                   "Orden_" + std::to_string(i), "0"),
                    "TIPO_ORDEN");
        colOrden_.add(std::move(entrada));
    }
}

// Writes the count and then the numbered pairs. Pairs left over from a longer order are not
// removed here, but LeerOrden stops at the new count and does not see them.
void clsConsultas::GuardarOrden(const std::string& p_strFormulario) {
    const std::string seccion = seccionOrden(p_strFormulario);
    B_Utilidades_Comun::EscribirINI(strCarpetaPrograma, StrFicheroINI, seccion, "NumeroCampos",
                                    std::to_string(colOrden_.count()));
    for (long i = 1; i <= colOrden_.count(); ++i) {
        B_Utilidades_Comun::EscribirINI(strCarpetaPrograma, StrFicheroINI, seccion, "Campo_" + std::to_string(i),
                                        valor(colOrden_.item(i), "CAMPO"));
        B_Utilidades_Comun::EscribirINI(strCarpetaPrograma, StrFicheroINI, seccion, "Orden_" + std::to_string(i),
                                        valor(colOrden_.item(i), "TIPO_ORDEN"));
    }
}

// Probes the table by reading one row instead of looking it up in the schema; an exception from
// that read is reported as a missing table.
bool clsConsultas::booExisteTabla(const std::string& p_strNombre) {
    const std::string mensaje = "No existe la tabla " + vb::UCase(p_strNombre) + " en la Base de Datos de escritura";
    try {
        FilasConsulta filas;
        return DtbEscritura->booRecuperarDatosSQL("SELECT TOP 1 * FROM " + db::bracketName(p_strNombre), {}, filas);
    } catch (...) {
        ui::msgBox(mensaje, ui::style::Exclamation, "Existe Tabla");
        return false;
    }
}

// Checks in order of dependence: the table, the selection fields, the output fields and last the
// text boxes. A failure in the first three ends the checking, because the later results would say
// little.
bool clsConsultas::booComprobarCampos(QWidget* p_Form) {
    if (!booExisteTabla(strConsultaDatos)) return false;
    bool ok = true;
    std::string mensaje;
    // Asks for all fields of a set in one query, so a single wrong name fails the set. After a
    // failure the next set is not tried, which keeps the first message. An empty set passes.
    const auto leer = [&](const vb::Collection<Fila>& campos, const char* textoError) {
        if (!ok || campos.empty()) return;
        bool leido = false;
        try {
            std::string lista;
            for (const Fila& f : campos) lista += (lista.empty() ? "" : ", ") + db::bracketName(valor(f, "NOMBRE_BD"));
            FilasConsulta filas;
            leido = DtbEscritura->booRecuperarDatosSQL(
                "SELECT TOP 1 " + lista + " FROM " + db::bracketName(strConsultaDatos), {}, filas);
        } catch (...) {
        }
        if (!leido) {
            ok = false;
            mensaje = textoError;
        }
    };
    leer(colCamposSeleccion, "Error en la definición de los Campos de Selección o de Acceso a la Base de Datos");
    leer(colCamposSalida, "Error en la definición de los Campos de Salida o de Acceso a la Base de Datos");
    if (ok) {
        for (const Fila& f : colCamposSeleccion) {
            try {
                const std::string indice = vb::Trim(valor(f, "INDICE"));
                // Each defined field needs its box on the form. The loop goes on after a missing
                // one, so that all of them are reported in one run.
                if (!qtui::findControl(*p_Form, "Txt", static_cast<int>(entero(indice)))) {
                    ok = false;
                    ui::msgBox("No existe el TextBox de índice " + indice, ui::style::Exclamation, "Comprobar Campos");
                }
            } catch (...) {
                ok = false;
            }
        }
    }
    if (!mensaje.empty()) ui::msgBox(mensaje, ui::style::Exclamation, "Comprobar Campos");
    return ok;
}

bool clsConsultas::booExisteCampoSeleccion(std::int32_t p_intIndice) const {
    try {
        return colCamposSeleccion.contains("K_" + std::to_string(p_intIndice));
    } catch (...) {
        return false;
    }
}

// Shows the first result column and puts the second, or empty text when there is none, in
// p_colValoresAuxiliares. Combo and vector are both appended to, so they need equal lengths
// beforehand for an index in one to fit the other.
bool clsConsultas::booCargarCombo(QComboBox* p_objComboBox, const std::string& p_strSQL,
                                  std::vector<std::string>* p_colValoresAuxiliares) {
    ui::StepRunner pasos("Cargar Combo");
    FilasConsulta filas;
    pasos.step([&] { DtbEscritura->booRecuperarDatosSQL(p_strSQL, {}, filas); });
    pasos.step([&] {
        const QSignalBlocker bloqueo(p_objComboBox);
        for (const FilaConsulta& f : filas) {
            p_objComboBox->addItem(QString::fromStdString(f.item(1)));
            if (p_colValoresAuxiliares) p_colValoresAuxiliares->push_back(f.count() >= 2 ? f.item(2) : std::string());
        }
        // Signals are still blocked here. Going back to -1 makes the later setCurrentIndex(0) a
        // real change, so listeners hear of the selection once, when the combo is full.
        p_objComboBox->setCurrentIndex(-1);
    });
    pasos.step([&] {
        // A query without rows counts as a failure, because there is no first entry to select.
        if (p_objComboBox->count() == 0) vb::raise(380, "Valor de propiedad no válido");
        p_objComboBox->setCurrentIndex(0);
    });
    return pasos.ok();
}

// Builds the statement in p_strSQL and its values in p_Parametros, both emptied first. What the
// user types travels as a parameter; names and operators come from the definitions.
bool clsConsultas::booGenerarConsulta(QWidget* p_Form, std::string& p_strSQL, std::vector<db::Parameter>& p_Parametros) {
    ui::StepRunner pasos("Generar Consulta");
    p_strSQL.clear();
    p_Parametros.clear();
    std::string columnas;
    pasos.step([&] {
        // Hidden columns are selected too, in definition order, because booCargarListView pairs
        // result field and definition by position and may have to total a column it does not show.
        for (const Fila& f : colCamposSalida) columnas += (columnas.empty() ? "" : ", ") + db::bracketName(valor(f, "NOMBRE_BD"));
        p_strSQL = "SELECT " + columnas + " FROM " + db::bracketName(strConsultaDatos);
    });
    std::vector<std::string> condiciones;
    for (QWidget* control : qtui::controlsOf(*p_Form)) {
        pasos.step([&] {
            if (mayus(qtui::controlName(*control)) != "TXT") return;
            auto* caja = qobject_cast<QLineEdit*>(control);
            if (!caja) return;
            const std::string t = vb::Trim(caja->text().toStdString());
            const int indice = qtui::controlIndex(*control);
            // A blank box adds no condition, and neither does one whose index has no definition.
            if (t.empty() || !booExisteCampoSeleccion(indice)) return;
            const Fila& d = colCamposSeleccion.item("K_" + std::to_string(indice));
            const std::string tipo = mayus(valor(d, "TIPO_DATO_BD")), operador = vb::Trim(valor(d, "OPERADOR"));
            // The parameter is named after the box. For box 3 with type NUM, operator >= and text
            // 18 the condition ends in >= [pTxt3], and pTxt3 carries 18.
            const std::string nombre = "pTxt" + std::to_string(indice);
            std::string marcador = "[" + nombre + "]";
            vb::Variant dato;
            if (tipo == "TXT") {
                dato = vb::Variant(t);
            } else if (tipo == "FEC") {
                dato = vb::Variant(t);
                // The date goes in as text and is converted by the database inside the query.
                marcador = "CDATE(" + marcador + ")";
            } else if (tipo == "IMP") {
                dato = vb::Variant(UTL_FOR::curFic_VAL(t, "E"));
            } else if (tipo == "CUR4") {
                dato = vb::Variant(fc::curPAN_MEM(t, 4));
            } else if (tipo == "NUM") {
                dato = vb::Variant(vb::Val(t));
            } else {
                // An unknown type drops the condition without an error, leaving the query
                // unfiltered by that box.
                return;
            }
            if (mayus(operador) == "LIKE") {
                // Jet's * ? # stay wildcards; a typed % or _ is the character itself.
                std::string patron;
                for (char c : dato.toString()) {
                    if (c == '%' || c == '_')
                        patron += std::string("[") + c + "]";
                    else
                        patron += c;
                }
                // The wildcards at both ends turn LIKE into a search for the text anywhere in the
                // field: typing 50% gives *50[%]*.
                dato = vb::Variant("*" + patron + "*");
            }
            // Parameter and condition are added together, after everything that can fail in the
            // conversion, so neither is left without the other.
            p_Parametros.push_back({nombre, dato});
            condiciones.push_back(db::bracketName(valor(d, "NOMBRE_BD")) + " " + operador + " " + marcador);
        });
    }
    pasos.step([&] {
        // The first condition opens the WHERE and the others follow with AND, so a row has to meet
        // them all. Without conditions the text stays as it is and all rows come back.
        for (std::size_t i = 0; i < condiciones.size(); ++i) p_strSQL += (i == 0 ? " WHERE " : " AND ") + condiciones[i];
    });
    pasos.step([&] {
        std::string orden;
        for (const Fila& e : colOrden_) {
            const std::string campo = valor(e, "CAMPO"), tipo = valor(e, "TIPO_ORDEN");
            if (tipo != "ASC" && tipo != "DESC") continue;
            bool mostrado = false;
            // The stored order may be older than the definitions. A field that is no longer among
            // the visible output columns is left out of the ORDER BY, and the rest keep their
            // precedence.
            for (const Fila& f : colCamposSalida)
                mostrado = mostrado || (valor(f, "NOMBRE_BD") == campo && !marcado(valor(f, "INVISIBLE")));
            if (mostrado) orden += (orden.empty() ? " ORDER BY " : ", ") + campo + " " + tipo;
        }
        p_strSQL += orden;
    });
    return pasos.ok();
}

std::int32_t clsConsultas::lngAnchuraImpresa(long p_lngPosicion) const {
    return static_cast<std::int32_t>(entero(valor(colCamposSalida.item(p_lngPosicion), "ANCHURA_IMP")));
}

// Line capacity in characters, against which the column widths are added up. Letter size matters
// in landscape; portrait has one value for both.
std::int32_t clsConsultas::lngLineaImpresa() const { return booApaisado ? (booLetraGrande ? 152 : 170) : 70; }

// Reads all rows first, then formats and sums them, then publishes list, totals, buttons and
// status text. p_lngCodMen picks the message in front of the count, with -1 standing for message
// 62; p_booOrdenar says whether the sort button follows the result.
bool clsConsultas::booCargarListView(QWidget* p_Form, QTreeWidget* p_objListView, std::int32_t p_lngCodMen,
                                     bool p_booOrdenar) {
    const ui::BusyPointer reloj;
    ui::StepRunner pasos("Cargar ListView");
    pasos.step([&] {
        // Results of the previous load are cleared before anything can fail, so a failed load does
        // not leave old totals for ComponerListado to print. Additional totals go as well and have
        // to be added again after each load.
        booExcesoAnchura_ = false;
        p_objListView->clear();
        colTotalesAdicionales_ = {};
        colTotales_ = {};
    });
    struct Columna {
        std::string tipo, nombre;
        bool mostrada = false, sumada = false;
        vb::Currency total;
    };
    // One element per output definition, hidden ones included: columnas[j] belongs to result field
    // j and to position j + 1 of colCamposSalida.
    std::vector<Columna> columnas;
    pasos.step([&] {
        for (long i = 1; i <= colCamposSalida.count(); ++i) {
            const Fila& f = colCamposSalida.item(i);
            Columna c{mayus(valor(f, "TIPO_DATO")), valor(f, "NOMBRE_BD"), !marcado(valor(f, "INVISIBLE")),
                      marcado(valor(f, "TOTALIZAR")), {}};
            // Registered with a zero amount under the definition's position; the sum replaces it
            // once all rows are through. With the third column summed the key is K_3.
            if (c.sumada)
                colTotales_.add({vb::Currency(), valor(f, strIdioma == "C" ? "DES_CAS_ABR" : "DES_EUS_ABR"), {}},
                                "K_" + std::to_string(i));
            columnas.push_back(std::move(c));
        }
    });
    std::string sql;
    std::vector<db::Parameter> parametros;
    pasos.step([&] {
        if (!booGenerarConsulta(p_Form, sql, parametros)) pasos.fail();
    });
    // The snapshot is read once, so that its count is known before the rows are listed.
    std::vector<db::FieldInfo> campos;
    std::vector<std::vector<vb::Variant>> filas;
    std::unique_ptr<F_MENSAJES> progreso;
    pasos.stepWhileOk([&] {
        auto rs = DtbEscritura->Dtb()->openRecordset(sql, parametros, db::options::Snapshot260);
        const int n = std::min(rs->fieldCount(), static_cast<int>(columnas.size()));
        for (int j = 0; j < n; ++j) campos.push_back(rs->fieldInfo(j));
        for (; !rs->eof(); rs->moveNext()) {
            std::vector<vb::Variant> fila;
            fila.reserve(static_cast<std::size_t>(n));
            // A column neither shown nor summed is not read. The empty value in its place keeps
            // the later indexes aligned with columnas.
            for (int j = 0; j < n; ++j)
                fila.push_back(columnas[static_cast<std::size_t>(j)].mostrada || columnas[static_cast<std::size_t>(j)].sumada
                                   ? rs->field(j).value()
                                   : vb::Variant());
            filas.push_back(std::move(fila));
        }
        rs->close();
    });
    pasos.stepWhileOk([&] {
        lngNumRegistros_ = static_cast<std::int32_t>(filas.size());
        // Finding nothing is not a failure: the user gets message 61, no progress window is
        // created, and the later steps still run and disable the buttons.
        if (lngNumRegistros_ == 0) {
            const std::string mensaje = strMensaje(61);
            if (auto* estado = qobject_cast<QLabel*>(qtui::findControl(*p_Form, "lblEstado", 0)))
                estado->setText(QString::fromStdString(mensaje));
            ui::msgBox(mensaje, ui::style::Information, p_Form->windowTitle().toStdString());
        } else {
            progreso = std::make_unique<F_MENSAJES>(p_Form);
            progreso->strMensaje(strMensaje(63));
            progreso->lngMaximo(lngNumRegistros_);
            progreso->show();
            progreso->repaint();
        }
    });
    // Printed line: one blank, then each printed column and one blank.
    std::int32_t anchuraLinea = 1;
    pasos.stepWhileOk([&] {
        for (int c = 1; c <= p_objListView->columnCount(); ++c) {
            // Columns with printed widths 10, 0 and 20 give 1 + 11 + 21 = 33 characters; a width
            // of 0 takes no room, not even its blank. ComponerListado lays out its lines by the
            // same sum.
            const std::int16_t f = intIdxColSalida(static_cast<std::int16_t>(c));
            const std::int32_t w = f > 0 ? lngAnchuraImpresa(f) : 0;
            if (w > 0) anchuraLinea += w + 1;
        }
    });
    // The rows are collected here and handed over in one call after the loop. Until then the list
    // does not own them.
    QList<QTreeWidgetItem*> items;
    for (std::size_t r = 0; pasos.ok() && r < filas.size(); ++r) {
        pasos.stepWhileOk([&] {
            if (progreso) progreso->Incrementar();
            QStringList textos;
            for (std::size_t j = 0; j < campos.size(); ++j) {
                Columna& c = columnas[j];
                if (!c.mostrada && !c.sumada) continue;
                // The value is moved out of filas, since each cell is needed just once.
                const db::Field campo(campos[j], std::move(filas[r][j]));
                std::string texto;
                vb::Currency importe;
                const bool nulo = campo.isNull();
                if (c.tipo == "IMP" || c.tipo == "CUR4") {
                    // A Currency value is used as it is, other types are parsed from their text,
                    // and null counts as zero.
                    const vb::Variant& v = campo.value();
                    const int decimales = c.tipo == "IMP" ? 2 : 4;
                    if (nulo)
                        importe = vb::Currency();
                    else if (v.type() == vb::VarType::Currency)
                        importe = v.toCurrency();
                    else
                        importe = c.tipo == "IMP" ? UTL_FOR::curBAS_VAL(vb::Trim(campo.text()), "E")
                                                  : fc::curPAN_MEM(vb::Trim(campo.text()), 4);
                    // Rounded before it is summed, so that the total matches the amounts on
                    // screen: 1.004 twice is shown as 1.00 and adds up to 2.00, where the
                    // unrounded sum would show 2.01. CUR4 keeps its four decimals.
                    if (c.tipo == "IMP") importe = importe.rounded(2);
                    if (c.mostrada) texto = fc::strCurrencyMEM_PAN(importe, true, static_cast<std::int16_t>(decimales), true);
                } else {
                    texto = nulo ? (c.tipo == "NUM" ? "0" : "") : vb::Trim(campo.text());
                    if (c.tipo == "NUM" && c.sumada) importe = UTL_FOR::curBAS_VAL(texto, "E");
                }
                // Just these three types are added. A column of another type marked for totals
                // keeps a total of zero.
                if (c.sumada && (c.tipo == "IMP" || c.tipo == "CUR4" || c.tipo == "NUM")) c.total += importe;
                // Appended for shown columns alone, so the cell's index in the list is COL_LIS
                // minus 1.
                if (c.mostrada) textos.append(QString::fromStdString(texto));
            }
            items.append(new QTreeWidgetItem(textos));
            // Set from the first row on, so an empty result does not raise it. booImprimirListView
            // refuses to print while it is set.
            if (!booExcesoAnchura_ && anchuraLinea > lngLineaImpresa()) booExcesoAnchura_ = true;
        });
    }
    pasos.step([&] {
        // From here the list owns the items.
        if (!items.empty()) p_objListView->addTopLevelItems(items);
        items.clear();
        filas.clear();
    });
    pasos.stepWhileOk([&] {
        for (long i = 1; i <= static_cast<long>(columnas.size()); ++i) {
            const std::string clave = "K_" + std::to_string(i);
            if (!colTotales_.contains(clave)) continue;
            // Copied because the element is removed before it is added again with its sum. Each
            // one moves to the end, and as all are visited in ascending order the sequence
            // survives: K_1, K_3 becomes K_3, K_1 and then K_1, K_3.
            TotalConsulta t = colTotales_.item(clave);
            t.VALOR = columnas[static_cast<std::size_t>(i - 1)].total;
            colTotales_.remove(clave);
            colTotales_.add(t, clave);
        }
    });
    pasos.stepWhileOk([&] {
        const bool hay = p_objListView->topLevelItemCount() > 0;
        // Printing and sorting need rows, so both buttons follow the row count. The sort button is
        // left alone unless the caller asked for it.
        if (QWidget* imprimir = qtui::findControl(*p_Form, "Cmd", 1)) imprimir->setEnabled(hay);
        if (p_booOrdenar)
            if (QWidget* ordenar = qtui::findControl(*p_Form, "Cmd", 4)) ordenar->setEnabled(hay);
    });
    pasos.stepWhileOk([&] {
        // With no rows the status label keeps the message set earlier.
        if (lngNumRegistros_ < 1) return;
        std::string linea = strMensaje(p_lngCodMen == -1 ? 62 : p_lngCodMen) + std::to_string(lngNumRegistros_) + "  ";
        for (long i = 1; i <= static_cast<long>(columnas.size()); ++i) {
            const std::string clave = "K_" + std::to_string(i);
            if (!colTotales_.contains(clave)) continue;
            const TotalConsulta& t = colTotales_.item(clave);
            const std::string importe = fc::strCurrencyMEM_PAN(t.VALOR, true, 2, true);
            linea += strIdioma == "C" ? "  Total " + t.DESCRIPCION + ": " + importe + "  "
                                      : "  " + t.DESCRIPCION + " guztira: " + importe + "  ";
        }
        if (auto* estado = qobject_cast<QLabel*>(qtui::findControl(*p_Form, "lblEstado", 0)))
            estado->setText(QString::fromStdString(linea));
    });
    pasos.step([&] { progreso.reset(); });
    pasos.step([&] { ColorLista(p_objListView, ColorListaActual); });
    return pasos.ok();
}

void clsConsultas::ColorLista(QTreeWidget* p_objListView, std::uint32_t p_lngColor) {
    QPalette p = p_objListView->palette();
    // The colour is packed with red in the lowest byte: 0xFFC0A0 means red A0, green C0, blue FF.
    // All three palette groups are set so that the background stays the same when the window loses
    // focus.
    const QColor color(p_lngColor & 0xFF, (p_lngColor >> 8) & 0xFF, (p_lngColor >> 16) & 0xFF);
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(grupo, QPalette::Base, color);
    p_objListView->setPalette(p);
    // The list's style sheet gave its viewport a palette of its own, which is what is drawn.
    p_objListView->viewport()->setPalette(p);
}

void clsConsultas::ConfigurarListView(QWidget* p_Form, QTreeWidget* p_objListView) {
    ui::StepRunner pasos("Configurar List View");
    pasos.step([&] {
        p_objListView->setRootIsDecorated(false);
        p_objListView->setItemsExpandable(false);
        p_objListView->setUniformRowHeights(true);
        p_objListView->setAllColumnsShowFocus(true);
        p_objListView->setSelectionMode(QAbstractItemView::SingleSelection);
        p_objListView->setSelectionBehavior(QAbstractItemView::SelectRows);
        p_objListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        p_objListView->header()->setSectionsClickable(true);
        MostrarCuadricula(*p_objListView);
    });
    pasos.step([&] {
        p_objListView->clear();
        // Drops the columns of an earlier setup; the new number is known after the definitions
        // have been gone through.
        p_objListView->setColumnCount(0);
    });
    QStringList cabeceras;
    std::vector<std::pair<Qt::Alignment, int>> formato;
    const QFontMetrics medida(p_Form->font());
    for (long i = 1; i <= colCamposSalida.count(); ++i) {
        pasos.step([&] {
            const Fila& f = colCamposSalida.item(i);
            if (marcado(valor(f, "INVISIBLE"))) return;
            const std::string titulo = valor(f, strIdioma == "C" ? "DES_CAS" : "DES_EUS");
            // The field at position 1 is left-aligned on screen whatever its definition says; the
            // others follow ALINEACION.
            const Qt::Alignment alineacion = i == 1 ? (Qt::AlignLeft | Qt::AlignVCenter) : alineacionQt(valor(f, "ALINEACION"));
            const std::string ancho = vb::Trim(valor(f, "ANCHURA_PAN"));
            // Without a defined width the column takes the width of its title in the form's font;
            // a defined width is in twips.
            const int pixeles = ancho.empty() ? medida.horizontalAdvance(QString::fromStdString(vb::Trim(titulo)))
                                              : qtui::twipsToPixels(static_cast<double>(entero(ancho)));
            cabeceras.append(QString::fromStdString(titulo));
            formato.emplace_back(alineacion, pixeles);
        });
    }
    pasos.step([&] {
        p_objListView->setColumnCount(static_cast<int>(cabeceras.size()));
        p_objListView->setHeaderLabels(cabeceras);
        for (int c = 0; c < static_cast<int>(formato.size()); ++c) {
            p_objListView->headerItem()->setTextAlignment(c, formato[static_cast<std::size_t>(c)].first);
            // The view does not take ownership of a column delegate, so the list is passed as
            // parent and frees it.
            p_objListView->setItemDelegateForColumn(c, new DelegadoAlineacion(formato[static_cast<std::size_t>(c)].first, p_objListView));
            p_objListView->setColumnWidth(c, formato[static_cast<std::size_t>(c)].second);
        }
    });
}

// Goes back from a list column, counted from 1, to its position in colCamposSalida. With hidden,
// visible, visible, column 1 gives 2. Hidden fields hold 0 in COL_LIS, so 0 must not be passed;
// callers treat a result below 1 as no column.
std::int16_t clsConsultas::intIdxColSalida(std::int16_t p_intColumna) const {
    return ui::trapped<std::int16_t>("intIdxColSalida", -1, [&]() -> std::int16_t {
        for (long i = 1; i <= colCamposSalida.count(); ++i)
            if (entero(valor(colCamposSalida.item(i), "COL_LIS")) == p_intColumna) return static_cast<std::int16_t>(i);
        return -1;
    });
}

// Lays out the whole report as text lines and leaves the printer alone; a line holding just a form
// feed marks a new page. It takes the rows from the list as displayed, in their current order, and
// the totals from the last load.
std::vector<std::string> clsConsultas::ComponerListado(QTreeWidget* p_objListView, const std::string& p_strFecha,
                                                       const std::string& p_strHora, std::int32_t p_intFilas) {
    using UTL_STR::strJustificar;
    constexpr int Texto = UTL_STR::TipoTexto;
    const long L0 = lngLineaImpresa();
    // The printer layer reads no print quality: the header is two characters short of the line.
    const long L = L0 - 2;
    const long filas = p_objListView->topLevelItemCount();
    // At least one row per page, which also keeps the divisions below from dividing by zero.
    const long N = std::max<long>(1, p_intFilas);
    std::vector<std::string> lineas;

    // The printed columns: list column, print width, alignment, whether an amount.
    struct Impresa {
        int columna;
        long ancho;
        int justificacion;
        bool importe;
        std::string cabecera;
    };
    std::vector<Impresa> impresas;
    for (int c = 1; c <= p_objListView->columnCount(); ++c) {
        const std::int16_t i = intIdxColSalida(static_cast<std::int16_t>(c));
        // Columns without a definition or without a print width are left off the paper but stay on
        // screen.
        if (i < 1) continue;
        const Fila& f = colCamposSalida.item(i);
        const long w = lngAnchuraImpresa(i);
        if (w <= 0) continue;
        const std::string tipo = mayus(valor(f, "TIPO_DATO"));
        std::string cabecera = valor(f, strIdioma == "C" ? "DES_CAS_ABR" : "DES_EUS_ABR");
        if (vb::Trim(cabecera).empty()) cabecera = valor(f, strIdioma == "C" ? "DES_CAS" : "DES_EUS");
        impresas.push_back({c - 1, w, justificacion(valor(f, "ALINEACION")), tipo == "IMP" || (c == 1 && tipo == "CUR4"),
                            cabecera});
    }

    // The footer: the totals, then the additional ones.
    std::vector<std::pair<std::string, std::string>> totales;
    for (const TotalConsulta& t : colTotales_) totales.emplace_back(t.DESCRIPCION, fc::strCurrencyMEM_PAN(t.VALOR, true, 2, true));
    for (const TotalConsulta& t : colTotalesAdicionales_)
        totales.emplace_back(t.DESCRIPCION,
                             t.TIPO == "NUM" ? t.VALOR.toString(',') : fc::strCurrencyMEM_PAN(t.VALOR, true, 2, true));
    // Must match the lines pushed at the end: four before the totals, one per total and the
    // closing rule. Two totals make 7.
    const long lineasPie = 4 + static_cast<long>(totales.size()) + 1;
    // The 22 is the same number booImprimirListView subtracts from the lines of a page to get the
    // rows; change both together.
    const long lineasPagina = N + 22;
    // With 40 rows per page, 95 rows leave 15 for the last page and make 3 pages, while 80 leave a
    // full 40 and make 2. An empty list still gets one page.
    const long filasUltima = filas == 0 ? 0 : (filas % N == 0 ? N : filas % N);
    long P = filas % N == 0 ? filas / N : filas / N + 1;
    P = std::max<long>(P, 1);
    // Totals that do not fit after the last rows go to a page of their own, with its header.
    const bool piePropio = 9 + filasUltima + lineasPie > lineasPagina;
    if (piePropio) ++P;

    long p = 0;
    // Starts a page, with a form feed before all but the first. Each header prints the page count
    // P, which is why the pages are worked out before any row is written.
    const auto cabecera = [&] {
        if (p > 0) lineas.push_back("\f");
        ++p;
        const std::string A = strIdioma == "C" ? "Fecha" : "Data", B = strIdioma == "C" ? "Hora" : "Ordua",
                          C = strIdioma == "C" ? "Página" : "Orrialdea";
        lineas.push_back("");
        lineas.push_back(repetir(Macron, L));
        // The title is cut to leave room for the label and 15 more characters: at L = 68 with
        // "Fecha" it gets 48, then come the label, two blanks and the date.
        lineas.push_back(vb::Left(strJustificar(strTituloModelo, Texto, UTL_STR::JustificarIzquierda, L), L - (vb::Len(A) + 15)) +
                         A + "  " + p_strFecha);
        lineas.push_back(vb::Left(strJustificar(strTituloImpreso, Texto, UTL_STR::JustificarCentro, L), L - (vb::Len(B) + 15)) +
                         B + "  " + p_strHora);
        lineas.push_back(strJustificar(C, Texto, UTL_STR::JustificarDerecha, L - 15) + "  " + std::to_string(p) + "/" +
                         std::to_string(P));
        lineas.push_back(repetir("_", L));
        lineas.push_back("");
        std::string titulos = " ";
        for (const Impresa& c : impresas) titulos += strJustificar(c.cabecera, Texto, c.justificacion, c.ancho) + " ";
        lineas.push_back(titulos);
        lineas.push_back(repetir(Macron, L));
    };

    cabecera();
    long enPagina = 0;
    for (long r = 0; r < filas; ++r) {
        // Tested before a row is written, so a row count that fills the page exactly does not open
        // an empty one and the page numbers stay within P.
        if (enPagina == N) {
            cabecera();
            enPagina = 0;
        }
        const QTreeWidgetItem* item = p_objListView->topLevelItem(static_cast<int>(r));
        std::string linea = " ";
        for (const Impresa& c : impresas) {
            const std::string texto = celda(item, c.columna);
            // In a column 8 wide, 1.234.567,00 needs 12 characters and is printed as eight stars.
            if (c.importe)
                // An amount never loses its sign or leading digits: one too wide prints as stars.
                linea += (vb::Len(vb::Trim(texto)) > c.ancho ? repetir("*", c.ancho)
                                                              : strJustificar(texto, Texto, UTL_STR::JustificarDerecha, c.ancho));
            else
                linea += strJustificar(texto, Texto, c.justificacion, c.ancho);
            linea += " ";
        }
        lineas.push_back(linea);
        ++enPagina;
    }
    if (piePropio) cabecera();

    lineas.push_back("");
    lineas.push_back(repetir(Macron, L0));
    lineas.push_back(strTituloNumRegs + " " + std::to_string(lngNumRegistros_));
    lineas.push_back("");
    // Widest description and widest amount, so that the colons and the right edges of all totals
    // line up.
    long D = 0, V = 0;
    for (const auto& [descripcion, importe] : totales) {
        D = std::max(D, vb::Len(descripcion));
        V = std::max(V, vb::Len(importe));
    }
    for (const auto& [descripcion, importe] : totales) {
        if (strIdioma == "C")
            lineas.push_back("Total " + strJustificar(descripcion, Texto, UTL_STR::JustificarIzquierda, D) + ": " +
                             strJustificar(importe, Texto, UTL_STR::JustificarDerecha, V));
        else
            lineas.push_back(strJustificar(descripcion + " guztira", Texto, UTL_STR::JustificarIzquierda, D + 8) + ": " +
                             strJustificar(importe, Texto, UTL_STR::JustificarDerecha, V));
    }
    lineas.push_back(repetir("_", L0));
    return lineas;
}

bool clsConsultas::booImprimirListView(QWidget* p_Form, QTreeWidget* p_objListView) {
    const ui::BusyPointer reloj;
    ui::StepRunner pasos("booImprimirListView");
    print::Printer& impresora = print::printer();
    const double tamaño = booLetraGrande ? 9 : 8;
    try {
        impresora.setOrientation(booApaisado ? 2 : 1);
        // A fixed-pitch font is needed because the columns are aligned by counting characters.
        impresora.setFontName("Courier New");
        impresora.setFontSize(tamaño);
    } catch (...) {
        ui::showFailure("InicializarImpresora", ui::describeCurrentException());
    }
    // The flag comes from the last load. Changed settings for orientation or letter size take
    // effect on it at the next booCargarListView.
    if (booExcesoAnchura_) {
        ui::msgBox("Se ha sobrepasado el máximo de anchura de impresión. "
                   "Debe redefinir el ancho de las columnas de salida impresa.",
                   ui::style::OKCancel | ui::style::Exclamation, p_Form->windowTitle().toStdString());
        return false;
    }
    std::int32_t N = intFilasPorPagina;
    std::string fecha, hora;
    try {
        // A positive intFilasPorPagina is used as given. Otherwise the rows follow from the page
        // and line height, so the font has to be set by now: 68 lines to a page leave 46 rows. If
        // the calculation fails, ComponerListado raises the value to 1.
        if (N <= 0) {
            const double alto = impresora.pageHeight() / impresora.textHeight("W");
            N = static_cast<std::int32_t>(std::nearbyint(alto)) - 22;
        }
        const vb::Date ahora = vb::Now();
        fecha = ahora.format("DD/MM/YYYY");
        hora = ahora.format("hh:mm:ss");
    } catch (...) {
        ui::showFailure("intTotalHojas", ui::describeCurrentException());
    }
    std::vector<std::string> lineas;
    pasos.step([&] { lineas = ComponerListado(p_objListView, fecha, hora, N); });
    pasos.step([&] {
        impresora.setDocumentName(strTituloImpreso.empty() ? "Consulta" : strTituloImpreso);
        for (const std::string& linea : lineas) {
            if (linea == "\f")
                impresora.newPage();
            else
                UTL_IMP::ImprimirCadena(false, linea, static_cast<long>(tamaño));
        }
        impresora.endDoc();
    });
    return pasos.ok();
}

// Sorts the rows already in the list without a new query. The column counts from 1, and a type
// outside the four tested below leaves the list as it is.
void clsConsultas::OrdenarList(QWidget* p_Form, QTreeWidget* p_objList, std::int16_t p_intColumna) {
    const ui::BusyPointer reloj;
    ui::StepRunner pasos("Ordenar Lista");
    (void)p_Form;
    std::string tipo;
    bool hay = false;
    pasos.step([&] {
        const std::int16_t i = intIdxColSalida(p_intColumna);
        if (i < 1) vb::raise(9);
        tipo = mayus(valor(colCamposSalida.item(i), "TIPO_DATO"));
        hay = true;
    });
    if (!hay || (tipo != "NUM" && tipo != "IMP" && tipo != "FEC" && tipo != "TXT")) return;
    pasos.step([&] {
        // The direction is stored on the list itself: the first call sorts ascending, and each
        // further call turns it round, even when it is for another column.
        const bool descendente = p_objList->property("ordenAscendente").isValid() &&
                                 p_objList->property("ordenAscendente").toBool();
        p_objList->setProperty("ordenAscendente", !descendente);
        p_objList->setProperty("ordenColumna", static_cast<int>(p_intColumna));
        const int c = p_intColumna - 1;
        std::vector<std::pair<ClaveOrden, QTreeWidgetItem*>> filas;
        filas.reserve(static_cast<std::size_t>(p_objList->topLevelItemCount()));
        // The items are taken out of the list, and filas is all that holds them until they are
        // added back in the new order. The keys are worked out once here and not in every
        // comparison.
        while (p_objList->topLevelItemCount() > 0) {
            QTreeWidgetItem* item = p_objList->takeTopLevelItem(0);
            ClaveOrden clave;
            const std::string texto = celda(item, c);
            if (tipo == "NUM" || tipo == "IMP") {
                clave.numero = numeroDeCelda(texto).value_or(0);
            } else if (tipo == "FEC") {
                const auto fecha = vb::parseDateText(texto);
                // Year, month and day form one number that sorts by time: day 5 of month 3 in 2000
                // gives 20000305. Text that is not a date gets 0 and comes first in ascending
                // order.
                clave.numero = fecha ? fecha->year() * 10000.0 + fecha->month() * 100 + fecha->day() : 0;
            } else {
                clave.texto = item->text(c);
            }
            filas.emplace_back(std::move(clave), item);
        }
        const bool porTexto = tipo == "TXT";
        std::stable_sort(filas.begin(), filas.end(), [&](const auto& a, const auto& b) {
            // Descending order swaps the operands instead of negating the result, so equal rows
            // still compare as equal and the stable sort keeps their relative order.
            const auto& x = descendente ? b.first : a.first;
            const auto& y = descendente ? a.first : b.first;
            return porTexto ? qtui::compararTextos(x.texto, y.texto) < 0 : x.numero < y.numero;
        });
        QList<QTreeWidgetItem*> ordenadas;
        for (auto& f : filas) ordenadas.append(f.second);
        p_objList->addTopLevelItems(ordenadas);
        p_objList->header()->setSortIndicatorShown(true);
        p_objList->header()->setSortIndicator(c, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

void clsConsultas::VaciarCampos(QWidget* p_Form, QTreeWidget* p_objListView) {
    std::map<std::string, int> mayores;
    for (QWidget* control : qtui::controlsOf(*p_Form)) {
        try {
            const std::string clase = qtui::controlClassName(*control), nombre = qtui::controlName(*control);
            const int indice = qtui::controlIndex(*control);
            if (auto* lista = qobject_cast<QTreeWidget*>(control)) {
                lista->clear();
                ColorLista(lista, ColorListaActual);
            } else if (clase == "ctlTextBox") {
                const std::string clave = "K_" + std::to_string(indice);
                // Boxes of fields marked ESPECIAL keep their text; booInicializar hides them, so
                // the user could not fill them in again.
                const bool especial = booExisteCampoSeleccion(indice) && marcado(valor(colCamposSeleccion.item(clave), "ESPECIAL"));
                if (!especial) static_cast<ctlTextBox*>(control)->Text("");
            } else if (clase == "Label") {
                if (mayus(nombre) == "LBLESTADO") static_cast<QLabel*>(control)->clear();
            } else if (clase == "TextBox") {
                static_cast<QLineEdit*>(control)->clear();
            } else if (clase == "OptionButton") {
                // In each group of equally named buttons the highest index ends up checked: for
                // indexes 0, 2, 1 it checks 0, then 2, and passes over 1.
                int& mayor = mayores[mayus(nombre)];
                if (indice >= mayor) {
                    mayor = indice;
                    static_cast<QRadioButton*>(control)->setChecked(true);
                }
            } else if (clase == "CheckBox") {
                static_cast<QCheckBox*>(control)->setChecked(false);
            }
        } catch (...) {
            ui::showFailure("VaciarCampos", ui::describeCurrentException());
        }
    }
    // Has to follow the loop, which gives every list on the form the current colour; this one is
    // then marked as no longer matching the fields.
    ColorLista(p_objListView, ColorListaVieja);
}

// Empties p_Objeto from the front before the new object is built in it, so that no old value
// remains.
bool clsConsultas::booNUEVO(const std::string& p_strOBJConsulta, ValoresObjeto& p_Objeto) {
    return ui::trapped<bool>("Perceptor NUEVO", false, [&] {
        while (p_Objeto.count() > 0) p_Objeto.remove(1);
        gestorObjetos_.booCrearObjeto(p_strOBJConsulta, p_Objeto);
        return true;
    });
}

void clsConsultas::Resize(QWidget* p_Form) {
    try {
        // Does nothing until booInicializar has recorded a size.
        if (intAnchoInicial_ <= 0 || intAltoInicial_ <= 0) return;  // not set up yet
        const qtui::TwipsRect f = qtui::geometryTwips(*p_Form);
        const bool ancho = f.width >= intAnchoInicial_, alto = f.height >= intAltoInicial_;
        if (!ancho && !alto) return;
        // The shift is measured from the last applied size, not from the initial one. Growing from
        // 9000 to 9600 moves the CMD buttons 600 to the right and widens the list by 600.
        const int dW = f.width - intAnchoAnterior_, dH = f.height - intAltoAnterior_;
        for (QWidget* control : qtui::controlsOf(*p_Form)) {
            try {
                // A tree widget counts as a list view whatever its class name says.
                const std::string clase = qobject_cast<QTreeWidget*>(control) ? "ListView" : qtui::controlClassName(*control);
                const std::string nombre = mayus(qtui::controlName(*control));
                qtui::TwipsRect r = qtui::geometryTwips(*control);
                if (clase == "CommandButton") {
                    if (ancho && nombre == "CMD") r.left += dW;
                } else if (clase == "PictureBox") {
                    if (ancho && r.width + dW > 0) r.width += dW;
                    if (alto && nombre == "PIC") r.top += dH;
                } else if (clase == "Frame" || clase == "ComboBox") {
                    if (ancho && r.width + dW > 0) r.width += dW;
                } else if (clase == "OptionButton") {
                    if (ancho && mayus(qtui::tag(*control)) == "E" && r.width + dW > 0) r.width += dW;
                } else if (clase == "ListView") {
                    if (ancho && r.width + dW > 0) r.width += dW;
                    if (alto && r.height + dH > 0) r.height += dH;
                } else {
                    continue;
                }
                qtui::placeTwips(*control, r.left, r.top, r.width, r.height);
            } catch (...) {
            }
        }
        // Each dimension is recorded just when it was applied. Going from 9600 to 8800 with an
        // initial 9000 changes nothing and keeps 9600, so a later 9300 shifts by -300 and the
        // controls fit again.
        if (ancho) intAnchoAnterior_ = static_cast<std::int16_t>(std::clamp(f.width, -32768, 32767));
        if (alto) intAltoAnterior_ = static_cast<std::int16_t>(std::clamp(f.height, -32768, 32767));
    } catch (...) {
    }
}

// Offers the visible columns alone, the same condition booGenerarConsulta applies to the ORDER BY.
// The description in the current language is the text the dialog lists and looks fields up by.
void clsConsultas::ObtenerCamposOrdenarPor() {
    colCamposOrdenables_ = {};
    for (const Fila& f : colCamposSalida) {
        if (marcado(valor(f, "INVISIBLE"))) continue;
        Fila c;
        c.add(valor(f, "NOMBRE_BD"), "CAMPO");
        c.add(valor(f, strIdioma == "C" ? "DES_CAS" : "DES_EUS"), "DESCRIPCION");
        colCamposOrdenables_.add(std::move(c));
    }
}

// Lets the user edit the stored order and reloads the list if it is accepted. The dialog works on
// copies, so colOrden_ changes after acceptance and not while it is open.
void clsConsultas::OrdenarPor(QWidget* p_Form, QTreeWidget* p_objListView, std::int32_t p_lngCodMen, bool p_booOrdenar) {
    const ui::BusyPointer reloj;
    const auto paso = [](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
        }
    };
    std::unique_ptr<F_ORDENAR_CONSULTA> dialogo;
    const std::string formulario = qtui::controlName(*p_Form);
    paso([&] {
        dialogo = std::make_unique<F_ORDENAR_CONSULTA>(p_Form);
        dialogo->strIdioma = strIdioma;
        dialogo->CamposOrdenables = colCamposOrdenables_;
        if (GestorPantallas && GestorPantallas->Definiciones.contains("F_ORDENAR_CONSULTA"))
            dialogo->Definicion = &GestorPantallas->Definiciones.item("F_ORDENAR_CONSULTA");
    });
    paso([&] {
        // Emptied because LeerOrden appends; without this the stored fields would be in the order
        // twice.
        colOrden_ = {};
        LeerOrden(formulario);
    });
    paso([&] {
        // With nothing stored the flag stays false, and the dialog puts all fields in its
        // available list.
        if (colOrden_.count() >= 1) {
            dialogo->Orden = colOrden_;
            dialogo->booOrdenEstablecido = true;
        }
    });
    paso([&] {
        dialogo->exec();
        QCoreApplication::processEvents();
    });
    paso([&] {
        if (dialogo->booAceptar) {
            // Must come before the reload, since booGenerarConsulta takes the ORDER BY from
            // colOrden_.
            colOrden_ = dialogo->Orden;
            booCargarListView(p_Form, p_objListView, p_lngCodMen, p_booOrdenar);
        }
    });
    // Also runs after a cancel, when it writes back the order read above.
    paso([&] { GuardarOrden(formulario); });
}
