/*
 * Runs SQL on a database passed in by pointer and turns records into rows of texts. A field-list
 * read goes from strConstruirSELECT to booConsulta, which opens a snapshot, and then record by
 * record through booObtenerValores_Extendida; a ready SQL text skips the first step. Exceptions
 * are caught in the method where they arise, shown in a message box and reported as false, so
 * callers up the chain do not show them again. booEjecutarSQL is different: it keeps the error
 * number and text in lngError and strError, and its message can be turned off.
 */
#include "data/db/clsSGBD.h"

#include "platform/db/JetErrors.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

// Turns a null or closed database into an ordinary error. Callers use it inside their try, so it
// ends as their usual failure and not as a null dereference.
db::Database& abierta(db::Database* p_Dtb) {
    if (p_Dtb == nullptr || !p_Dtb->isOpen()) vb::raise(vb::err::ObjectRequired);
    return *p_Dtb;
}

db::OpenMode modo(bool exclusiva, bool soloLectura) {
    if (exclusiva) return soloLectura ? db::OpenMode::ExclusiveReadOnly : db::OpenMode::Exclusive;
    return soloLectura ? db::OpenMode::ReadOnly : db::OpenMode::Shared;
}

const std::string kTituloDiseño = "Comprobación del diseño de la Base de Datos";

// The name without the square brackets around it, as db::unbracket gives it.
std::string_view sinCorchetes(std::string_view name) {
    // The size test comes first because front and back may not be called on an empty view. The
    // result points into the characters of the argument, which must outlive it; "[]" gives an
    // empty view.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') return name.substr(1, name.size() - 2);
    return name;
}

}  // namespace

// p_strSQL, when not empty, takes precedence over tables, condition and order. p_Campos is both
// input and output: names given select the values to read, and an empty list comes back filled
// with the column names, unless the result has no records.
bool clsSGBD::booRecuperarDatos_Extendida(db::Database* p_Dtb, ListaNombres& p_Campos, const ListaNombres& p_Tablas,
                                          const std::string& p_strWhere, const ListaNombres& p_CamposOrdenacion,
                                          ResultadoConsulta& p_Datos, const std::string& p_strSQL, bool p_booIndexar) {
    bool ok = true;
    try {
        p_Datos.clear();
        const std::string sql =
            p_strSQL.empty() ? strConstruirSELECT(p_Campos, p_Tablas, p_strWhere, p_CamposOrdenacion) : p_strSQL;
        // Empty only after strConstruirSELECT failed and showed its message, so nothing more is
        // shown here; the same holds for a false from booConsulta.
        if (sql.empty()) return false;
        std::unique_ptr<db::Recordset> rst;
        if (!booConsulta(p_Dtb, sql, rst)) return false;
        while (!rst->eof()) {
            // Done at the first record only, since the list is no longer empty afterwards. Without
            // names the row reader would have nothing to loop over and give empty rows.
            if (p_Campos.empty())
                for (int i = 0; i < rst->fieldCount(); ++i) p_Campos.add(rst->fieldInfo(i).name);
            FilaConsulta fila;
            const bool leida = booObtenerValores_Extendida(*rst, p_Campos, fila, p_booIndexar);
            // The row is added before the check, so the record that failed is the last one in
            // p_Datos, with empty texts where values could not be read.
            p_Datos.add(std::move(fila));
            if (!leida) {
                ok = false;
                break;
            }
            rst->moveNext();
        }
        rst->close();
    } catch (...) {
        ui::showFailure("booRecuperarDatos", ui::describeCurrentException());
        ok = false;
    }
    return ok;
}

// Rows come without keys, so callers read them by position, in the order of p_Campos.
bool clsSGBD::booRecuperarDatos(db::Database* p_Dtb, ListaNombres& p_Campos, const ListaNombres& p_Tablas,
                                const std::string& p_strWhere, const ListaNombres& p_CamposOrdenacion,
                                ResultadoConsulta& p_Datos, const std::string& p_strSQL) {
    return booRecuperarDatos_Extendida(p_Dtb, p_Campos, p_Tablas, p_strWhere, p_CamposOrdenacion, p_Datos, p_strSQL,
                                       false);
}

std::string clsSGBD::strListaCampos(const ListaNombres& p_Nombres) {
    std::string list;
    for (const auto& name : p_Nombres) {
        try {
            const std::string bracketed = db::bracketName(name);
            // Tests the list and not a counter, so a first name that was refused leaves no comma
            // at the start.
            if (!list.empty()) list += ",";
            list += bracketed;
        } catch (...) {
            ui::showFailure("Lista Campos", ui::describeCurrentException());
        }
    }
    return list;
}

// Fields CODIGO and NOMBRE of table CLIENTES, ordered by NOMBRE, give SELECT DISTINCT
// [CODIGO],[NOMBRE] FROM [CLIENTES] and ORDER BY [NOMBRE]. An absent condition leaves only extra
// blanks in the middle, which SQL ignores. An empty return signals a failure.
std::string clsSGBD::strConstruirSELECT(const ListaNombres& p_Campos, const ListaNombres& p_Tablas,
                                        const std::string& p_strWhere, const ListaNombres& p_CamposOrdenacion) {
    try {
        const std::string columns = strListaCampos(p_Campos);
        const std::string tables = "FROM " + strListaCampos(p_Tablas);
        const std::string condition = vb::Trim(p_strWhere).empty() ? std::string() : "WHERE " + p_strWhere;
        const std::string order =
            p_CamposOrdenacion.empty() ? std::string() : "ORDER BY " + strListaCampos(p_CamposOrdenacion);
        return vb::Trim("SELECT DISTINCT " + columns + " " + tables + " " + condition + " " + order);
    } catch (...) {
        ui::showFailure("Construir SELECT", ui::describeCurrentException());
        return {};
    }
}

// Reads the current record, so the recordset must not be at its end. A field that fails is shown
// and makes the result false, but the loop goes on, so one record can show several messages.
bool clsSGBD::booObtenerValores_Extendida(const db::Recordset& p_Rst, const ListaNombres& p_Campos,
                                          FilaConsulta& p_Valores, bool p_booIndexar) {
    bool ok = true;
    p_Valores.clear();
    p_Valores.reserve(static_cast<std::size_t>(p_Campos.count()));
    const int columnas = p_Rst.fieldCount();
    int position = 0;
    for (const auto& name : p_Campos) {
        std::string value;
        try {
            // A result may hold two columns of one name (T.B, U.B): the name is read at its
            // own position when it stands there, so the second is not read from the first.
            const bool enSuSitio =
                position < columnas && vb::EqualText(p_Rst.fieldInfo(position).name, sinCorchetes(name));
            // Names that do not match the column at their own position, as when the caller lists
            // them in another order than the SQL, are looked up by name.
            const db::Field field = enSuSitio ? p_Rst.field(position) : p_Rst.field(name);
            if (!field.isNull()) {
                // A value that already holds text is trimmed straight from its storage; other
                // types are first converted by the field. Null stays the empty text.
                const std::string* texto = field.value().text();
                value = texto != nullptr ? vb::Trim(*texto) : vb::Trim(field.text());
            }
        } catch (...) {
            ui::showFailure("booObtenerValores '" + name + "'", ui::describeCurrentException());
            ok = false;
        }
        // Apart from the reading try, so that a value that failed to read still adds an empty text
        // and the values after it keep their positions.
        try {
            if (p_booIndexar)
                p_Valores.add(std::move(value), name);
            else
                p_Valores.add(std::move(value));
        } catch (...) {
            ui::showFailure("booObtenerValores '" + name + "'", ui::describeCurrentException());
            ok = false;
        }
        // Advances after failures too, since it must stay in step with the name list for the
        // position test above.
        ++position;
    }
    return ok;
}

bool clsSGBD::booObtenerValores(const db::Recordset& p_Rst, const ListaNombres& p_Campos, FilaConsulta& p_Valores) {
    return booObtenerValores_Extendida(p_Rst, p_Campos, p_Valores, false);
}

// p_Rst is assigned only when the open succeeds; after false it holds what the caller put there.
bool clsSGBD::booConsulta(db::Database* p_Dtb, const std::string& p_strSQL, std::unique_ptr<db::Recordset>& p_Rst) {
    try {
        p_Rst = abierta(p_Dtb).openRecordset(p_strSQL, db::options::Snapshot260);
        return true;
    } catch (...) {
        ui::showFailure("Consulta SQL", ui::describeCurrentException());
        return false;
    }
}

bool clsSGBD::booAbrirBaseDatos(std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strNombre,
                                bool p_booExclusiva, bool p_booSoloLectura, bool p_booSinMensajes) {
    // Leaves the loop on success, on an answer other than Retry, or at the first failure when
    // p_booSinMensajes is set. p_Dtb changes only on success.
    for (;;) {
        try {
            p_Dtb = db::Database::open(p_strNombre, modo(p_booExclusiva, p_booSoloLectura));
            return true;
        } catch (...) {
            if (p_booSinMensajes) return false;
            // Has to be called inside the handler, because it describes the exception being
            // handled.
            const ui::Answer answer = ui::msgBox(ui::describeCurrentException(),
                                                 ui::style::RetryCancel | ui::style::Exclamation, "Base de Datos");
            if (answer != ui::Answer::Retry) return false;
        }
    }
}

// Uses up p_Diseño from the front and stops at the first entry that fails, leaving the later ones
// in the list. An empty list passes, provided the database is open.
bool clsSGBD::booValidarDiseñoBaseDatos(db::Database* p_Dtb, ListaDiseño& p_Diseño) {
    try {
        db::Database& database = abierta(p_Dtb);
        bool ok = true;
        while (ok && !p_Diseño.empty()) {
            // Taken out before the removal, which destroys the element in the collection.
            // Positions count from 1.
            DiseñoTabla entry = std::move(p_Diseño.item(1));
            p_Diseño.remove(1);
            ok = booComprobarDiseñoTabla(database, entry);
        }
        return ok;
    } catch (...) {
        ui::showFailure("Validación del diseño de la base de datos", ui::describeCurrentException());
        return false;
    }
}

// A name is tried as a table first and as a stored query second; kind only words the message. An
// entry without fields checks just that the name exists.
bool clsSGBD::booComprobarDiseñoTabla(db::Database& p_Dtb, DiseñoTabla& p_Tabla) {
    try {
        const std::string& name = p_Tabla.TABLA;
        const std::string plain = db::unbracket(name);
        std::string kind;
        if (p_Dtb.hasTable(plain))
            kind = "Tabla";
        else if (p_Dtb.hasQuery(plain))
            kind = "consulta";
        else {
            ui::msgBox("No existe la tabla ni la consulta '" + name + "' en la base de datos.", ui::style::Information,
                       kTituloDiseño);
            return false;
        }
        const db::TableDef definition = p_Dtb.tableDef(plain);
        while (!p_Tabla.CAMPOS.empty()) {
            // A copy, not a reference: the element is removed on the next line, while the message
            // below still needs the name with its brackets.
            const std::string field = p_Tabla.CAMPOS.item(1);
            p_Tabla.CAMPOS.remove(1);
            const std::string plainField = db::unbracket(field);
            bool found = false;
            for (const auto& info : definition.fields)
                if (vb::EqualText(info.name, plainField)) found = true;
            // The first missing field ends the check, so a table lacking three fields shows one
            // message.
            if (!found) {
                ui::msgBox("No existe el campo '" + field + "' en la " + kind + " '" + name + "' de la base de datos.",
                           ui::style::Information, kTituloDiseño);
                return false;
            }
        }
        return true;
    } catch (...) {
        ui::showFailure(kTituloDiseño, ui::describeCurrentException());
        return false;
    }
}

bool clsSGBD::booEjecutarSQL(const std::string& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                             db::Database* p_Dtb) {
    // Cleared before the attempt, so that a success does not leave the number of an earlier
    // failure behind.
    lngError = 0;
    strError.clear();
    try {
        abierta(p_Dtb).execute(p_strSQL, db::options::FailOnError);
        return true;
    } catch (const vb::Error& e) {
        lngError = static_cast<std::int32_t>(e.number());
        // The engine's own text: the runtime has none for its numbers, and a full disk or a
        // read-only database must say so.
        strError = e.description();
    } catch (...) {
        // Exceptions other than vb::Error carry no number; the generic one gives the caller
        // something to read all the same.
        lngError = db::jet::Generic;
        strError = db::jetErrorText(db::jet::Generic);
    }
    // With p_booMensajeError set and p_booMensajeSiDuplicado not, a duplicate key passes without a
    // message while other errors are shown. The result is false in either case, and lngError tells
    // the two apart.
    if (p_booMensajeError && (p_booMensajeSiDuplicado || lngError != db::jet::DuplicateKey))
        MostrarErrorGrabacion(strError, p_strSQL);
    return false;
}

void clsSGBD::MostrarErrorGrabacion(const std::string& p_strError, const std::string& p_strSQL) {
    ui::msgBox(p_strError + "\r\n\r\n" + p_strSQL, ui::style::Information, "Error de grabación en Base de Datos ");
}

// Rows are keyed by column name and their texts are not trimmed, unlike those of the field-list
// reads. Any failure, also one in the closing steps, makes the result false.
bool clsSGBD::booObtenerDatosQuery(db::Database* p_Dtb, const std::string& p_strNombreQuery,
                                   const ParametrosConsulta& p_colParametros, ResultadoConsulta& p_colResultado) {
    const std::string title = "booObtenerDatosQuery";
    std::unique_ptr<db::QueryDef> query;
    // Declared after query so that it is destroyed before the query it was opened from.
    std::unique_ptr<db::Recordset> rst;
    bool ok = true;
    try {
        query = abierta(p_Dtb).queryDef(p_strNombreQuery);
        // Comes after the lookup of the query, so when that raises, p_colResultado keeps its
        // earlier rows.
        p_colResultado.clear();
        // The values must be set before the open, which runs the query with them.
        for (const auto& parameter : p_colParametros) query->setParameter(parameter.PARAMETRO, parameter.VALOR);
        rst = query->openRecordset(db::options::Snapshot260);
        while (!rst->eof()) {
            FilaConsulta fila;
            for (int i = 0; i < rst->fieldCount(); ++i) {
                const db::Field field = rst->field(i);
                fila.add(field.isNull() ? std::string() : field.text(), field.name());
            }
            p_colResultado.add(std::move(fila));
            rst->moveNext();
        }
    } catch (...) {
        ui::showFailure(title, ui::describeCurrentException());
        ok = false;
    }
    // The closing is always attempted; closing what never opened is a failure of its own.
    try {
        // Reached after a failure above as well. If the query itself could not be obtained, both
        // pointers are null and three messages appear: the cause, then error 91 here and again
        // below.
        if (!rst) vb::raise(91);
        rst->close();
    } catch (...) {
        ui::showFailure(title, ui::describeCurrentException());
        ok = false;
    }
    try {
        if (!query) vb::raise(91);
    } catch (...) {
        ui::showFailure(title, ui::describeCurrentException());
        ok = false;
    }
    return ok;
}
