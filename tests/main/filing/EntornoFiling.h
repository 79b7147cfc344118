/*
 * Builds a database and a program folder for a test, then drives a filing through them. Rows are
 * first stored with declarante, then chosen by NIF with filas and handed to presentar, which
 * creates a manager, runs the filing and keeps that manager in g. errores reads its messages from
 * g, so it depends on an earlier presentar, while destino and conservado look at what is left in
 * the database and in the folder. The window helpers answer the dialogs that a run opens.
 */
#pragma once
// A filing run's world: the model's managers on copies of the built databases, a program
// folder whose print modules are the stand-in, a filing manager over the user database, and
// a few declarants that pass the form-190 rules.
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "filing/manager/clsGesPresentacion.h"
#include "main/filing/ClsPresentacion.h"
#include "platform/db/Database.h"
#include "platform/qtui/FormControls.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/main/EntornoModelo.h"
#include "support/qt/NextModalWindow.h"
#include "support/qt/QtTestApplication.h"

namespace filing_test {

namespace fs = std::filesystem;

// Reads the bytes unchanged, line endings included. A file that cannot be opened gives an empty
// string, just as an empty file does.
inline std::string leer(const fs::path& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class EntornoFiling {
public:
    EntornoFiling() {
        testing_support::qtApplication();
        setenv("TELVO_WINDIR", e.dir.path().c_str(), 1);
        // The environment belongs to the whole process, so a value set by an earlier test would
        // otherwise still be there for this one.
        unsetenv("SIMULADO_ERRORES");
        unsetenv("SIMULADO_ESTADO");
        unsetenv("SIMULADO_COPIA_DATOS");
        unsetenv("SIMULADO_MODOS");
        programa = e.dir.path() / "programa";
        for (const char* modulo : {"MODIMP/KQM19006", "M10T/KQM10T06"}) {
            // copy_file does not create folders, so MODIMP and M10T must exist before the copies.
            // It also throws if the target is already there.
            fs::create_directories((programa / modulo).parent_path());
            fs::copy_file(TELVO_MODULO_SIMULADO, programa / modulo);
        }
        base().execute("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_COD, PRO_DES, CP) VALUES "
                       "('B64717838', 'ASESORIA FISCAL SL', 'CL', 'MAYOR', 3, '48', 'VIZCAYA', '48001')");
        base().execute("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO) "
                       "VALUES ('PRESENTADOR', 'B64717838', 'O', 'ANA LOPEZ', '944000000')");
    }

    // A declarant of 2006 with its recipients (NIF, name, payments, withholdings).
    struct Perceptor {
        std::string nif, nombre, pagos, retenciones;
    };
    // Stores the declarant's person row, its RETENEDOR row and then two rows for each recipient.
    // With an empty list the declarant is stored with totals of zero and no recipients.
    void declarante(const std::string& nif, const std::string& nombre, const std::vector<Perceptor>& perceptores,
                    const std::string& acceso = "S", int ejercicio = 2006) {
        base().execute("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, MUNICIPIO, PRO_COD, PRO_DES, CP) "
                       "VALUES ([N], [M], 'AV', 'LEHENDAKARI AGIRRE', 10, 'BILBAO', '48', 'VIZCAYA', '48014')",
                       {{"N", nif}, {"M", nombre}});
        // The sum goes into both ENERO and TOTAL, so January carries the whole year: withholdings
        // of 150 and 50.5 give 200.5 in each. std::stod throws on a text that does not start with
        // a number.
        double total = 0;
        for (const auto& p : perceptores) total += std::stod(p.retenciones);
        base().execute("INSERT INTO RETENEDOR (NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO, EJERCICIO, ACCESO, "
                       "ENERO, TOTAL) VALUES ([N], 'O', 'JON ETXEBARRIA', '944111111', " +
                           std::to_string(ejercicio) + ", [A], " + std::to_string(total) + ", " +
                           std::to_string(total) + ")",
                       {{"N", nif}, {"A", acceso}});
        for (const auto& p : perceptores) {
            // OR IGNORE lets a recipient share a person row that would conflict with the new one;
            // the stored row then keeps its own name and province.
            base().execute("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ([N], [M], '48', 'VIZCAYA')",
                           {{"N", p.nif}, {"M", p.nombre}});
            // pagos and retenciones enter the statement as written, so they must be numeric
            // literals such as 1000 or 1000.50. codPer rises before use and is not reset between
            // declarants, so codes run 1, 2, 3 across the fixture.
            base().execute("INSERT INTO PERCEPTOR (COD_PER, NIF_RET, NIF, COD_REP, PRO_COD_REP, CLAVE_PER, "
                           "IMP_PERC_INT, RETEN_PRACT, GAS_SEG_SOC) VALUES (" +
                               std::to_string(++codPer) + ", [R], [N], '0', '48', 'A', " + p.pagos + ", " +
                               p.retenciones + ", 100)",
                           {{"R", nif}, {"N", p.nif}});
        }
    }

    std::unique_ptr<clsGesPresentacion> gestor() {
        auto g = std::make_unique<clsGesPresentacion>();
        g->strModelo = "190";
        g->strBD = e.rutaDatos;
        g->strConsulta = "LST03";
        g->strFicConfiguracion = e.dir.file("TELVO_2006.INI");
        // Append mode creates the settings file when it is absent and leaves the content alone
        // when it exists.
        std::ofstream(g->strFicConfiguracion, std::ios::app).flush();
        // A failed load marks the test as failed, but the manager is still returned and the test
        // goes on.
        EXPECT_TRUE(g->booCargarConfiguracion(e.rutaCatalogo));
        return g;
    }

    ServiciosPresentacion servicios() {
        ServiciosPresentacion s{*e.s, *e.catalogo.Dtb(), programa.string()};
        s.strBDUsuario = e.rutaDatos;
        s.strBDCatalogo = e.rutaCatalogo;
        return s;
    }

    // Rows of the selection: NIF and year.
    std::vector<FilaConsulta> filas(const std::vector<std::string>& nifs, const std::string& ejercicio = "2006") {
        std::vector<FilaConsulta> lista;
        for (const auto& nif : nifs) {
            FilaConsulta fila;
            fila.add(nif, "NIF");
            fila.add(ejercicio, "EJERCICIO");
            lista.push_back(std::move(fila));
        }
        return lista;
    }

    // The rows of a 10T run over one recipient of declarant A13585625: GARCIA PEREZ LUIS,
    // 54362315K, no representative; no row at all without `conFila`.
    static ClsPresentacion::FilasRecipientes filas10T(bool conFila = true) {
        ClsPresentacion::FilasRecipientes filas;
        // The empty collection stands for a run without recipients.
        if (!conFila) return filas;
        vb::Collection<std::string> fila;
        fila.add("54362315K", "NIF_PER");
        fila.add("0", "COD_REP");
        fila.add("GARCIA PEREZ LUIS", "NOMBRE");
        fila.add("A13585625", "NIF_RET");
        filas.add(std::move(fila));
        return filas;
    }

    // Accepts the options dialog with place, date and copies (printed forms).
    static testing_support::NextModalWindow opciones(const std::string& interesado = "2",
                                                     const std::string& administracion = "1") {
        // The texts are captured by value because the callback runs after this function has
        // returned.
        return testing_support::NextModalWindow::act([=](QWidget& w) {
            auto caja = [&](int i) { return static_cast<QLineEdit*>(qtui::findControl(w, "txt", i)); };
            // A dialog that does not show the place field is accepted without filling anything in.
            if (caja(0)->isVisibleTo(&w)) {
                caja(0)->setText("BILBO");
                caja(1)->setText(QString::fromStdString(interesado));
                // A disabled administration field keeps the number the dialog gave it.
                if (caja(2)->isEnabled()) caja(2)->setText(QString::fromStdString(administracion));
                caja(3)->setText("05/03/2007");
            }
            static_cast<QPushButton*>(qtui::findControl(w, "Cmd", 0))->click();
        });
    }
    static testing_support::NextModalWindow cancelar() {
        return testing_support::NextModalWindow::act(
            [](QWidget& w) { static_cast<QPushButton*>(qtui::findControl(w, "Cmd", 1))->click(); });
    }

    // The run over the rows, as the selection screen makes it.
    bool presentar(std::vector<FilaConsulta>& lista, const std::string& tipo, bool& refresco) {
        // Replaces the manager of the previous run, so errores tells only of the latest one.
        g = gestor();
        ClsPresentacion presentacion(servicios());
        DatosPresentacion datos;
        // Stores pointers to the caller's rows, not copies, hence the loop by reference; lista
        // must not grow or shrink during the run.
        for (const auto& f : lista) datos.push_back(&f);
        // The run gets a local copy, so a change it makes to the type does not reach the caller,
        // whereas refresco does.
        std::string t = tipo;
        return presentacion.booRealizarPresentacion(datos, t, refresco, *g);
    }
    // The lines of the last run's error tree, "group key: description" each.
    std::vector<std::string> errores() const {
        std::vector<std::string> lineas;
        // Needs a previous presentar, since g is null until then. The inner e is an error of the
        // group and hides the fixture's member e. Items 1, 2 and 3 of an error form "key: first
        // second=third".
        for (const auto& grupo : g->objArbolErrores->colErrores)
            for (const ErrorArbol& e : grupo->colErrores) lineas.push_back(grupo->strClave + ": " + e.item(1) + " " + e.item(2) + "=" + e.item(3));
        return lineas;
    }
    // Closes the error tree window the next invalid run shows.
    static testing_support::NextModalWindow arbol() {
        return testing_support::NextModalWindow::act([](QWidget& w) { w.close(); });
    }

    std::string destino(const std::string& nif) {
        // COALESCE keeps one null column from making the whole text null: no destination with date
        // 05/03/2007 gives "|05/03/2007", and neither gives "|".
        return e.consulta("SELECT COALESCE(DESTINO, '') || '|' || COALESCE(FECHA, '') FROM RETENEDOR WHERE NIF = " +
                          db::quoteText(nif));
    }
    fs::path conservado(const char* nombre) const { return programa / nombre; }
    db::Database& base() { return e.base(); }

    // Declared first, so it is built before the other members and destroyed after them; the
    // manager in g goes while the databases are still there.
    modelo_test::EntornoModelo e;
    fs::path programa;
    long codPer = 0;
    std::unique_ptr<clsGesPresentacion> g;  // the manager of the last run
};

}  // namespace filing_test
