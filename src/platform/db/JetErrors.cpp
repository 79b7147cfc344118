/*
 * Turns failures of SQLite into the layer's numbered errors with their Spanish texts. jetErrorText
 * picks the text of a number and raiseJet throws it. raiseFromSqlite chooses the number from the
 * connection's last error, first by the extended code, then by the primary one, and at last by the
 * words of the message. The helpers before them find the name the text should show, some by
 * querying the schema on the connection that has just failed, so the error has to be copied before
 * they run.
 */
#include "platform/db/JetErrors.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/db/ConnectionGuard.h"
#include "platform/db/Statement.h"
#include "platform/os/SystemError.h"

namespace db {

namespace {

// Puts `name` in place of the first '...' of the text, keeping the quotes; a text without that
// mark comes back as it is.
std::string quoted(std::string_view text, std::string_view name) {
    std::string out(text);
    const auto at = out.find("'...'");
    if (at != std::string::npos) out.replace(at, 5, "'" + std::string(name) + "'");
    return out;
}

// "NOT NULL constraint failed: T.C" -> "C"; "no such table: main.T" -> "T".
std::string lastNamePart(std::string_view message, std::string_view prefix) {
    // The prefix may stand anywhere in the message; without it the result is empty.
    auto at = message.find(prefix);
    if (at == std::string_view::npos) return {};
    std::string_view rest = message.substr(at + prefix.size());
    // Cut at the comma before looking for the last dot: "T.A, T.B" has to give "A", and the last
    // dot of the whole would give "B".
    const auto comma = rest.find(',');
    if (comma != std::string_view::npos) rest = rest.substr(0, comma);
    const auto dot = rest.rfind('.');
    if (dot != std::string_view::npos) rest = rest.substr(dot + 1);
    return std::string(rest);
}

// The first column of the first row of a query of the schema about `name`; empty when there is
// none or it cannot be read.
std::string firstTextAbout(sqlite3* connection, const char* sql, const std::string& name) {
    // This runs while another error is being told. An exception from the lookup would take that
    // error's place, so it is swallowed and the name is just left empty.
    try {
        Statement st(connection, sql);
        st.bind(1, name);
        if (st.step()) return st.text(0);
    } catch (...) {
    }
    return {};
}

// The parent table of the first foreign key of `table`.
std::string parentTableOf(sqlite3* connection, const std::string& table) {
    return firstTextAbout(connection, "SELECT \"table\" FROM pragma_foreign_key_list(?1)", table);
}

// A table whose foreign key names `table` as its parent.
std::string childTableOf(sqlite3* connection, const std::string& table) {
    return firstTextAbout(connection,
                          "SELECT m.name FROM sqlite_schema m, pragma_foreign_key_list(m.name) f "
                          "WHERE m.type = 'table' AND f.\"table\" = ?1 COLLATE NOCASE LIMIT 1",
                          table);
}

// "view", "trigger" or "table" for an object of the schema; empty when it cannot be told.
std::string kindOfObject(sqlite3* connection, const std::string& name) {
    return firstTextAbout(connection, "SELECT type FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE", name);
}

// The file of the connection's database, when it has no other attached that could be the one meant.
std::string databaseFileOf(sqlite3* connection) {
    if (!connection) return {};
    std::string file;
    // The list ends at the first null name. Temporary and in-memory databases have no file name
    // and are skipped.
    for (int k = 0; const char* schema = sqlite3_db_name(connection, k); ++k) {
        const char* name = sqlite3_db_filename(connection, schema);
        if (!name || !*name) continue;
        // With a second file there is no telling which one failed, so none is named rather than
        // perhaps the wrong one.
        if (!file.empty()) return {};
        file = name;
    }
    return file;
}

// The folder of the connection's own database (the one its statements write), empty for one
// held in memory.
std::string databaseFolderOf(sqlite3* connection) {
    const char* name = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    if (!name || !*name) return {};
    return std::filesystem::path(name).parent_path().string();
}

// "Disco lleno: /datos"; the text alone without a folder.
std::string followedBy(std::string text, std::string_view folder) {
    if (folder.empty()) return text;
    // The final period goes before the folder is added: "Error de disco o de red." with "/datos"
    // gives "Error de disco o de red: /datos".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + ": " + std::string(folder);
}

// Reduces the table name of a statement's target to its last part, as the schema lookups compare
// it with bare names.
std::string unqualified(const std::string& name) {
    std::string out = name;
    // "[x].[T]" is cut after "]." and leaves "[T]", while "x.T" is cut at its last dot. A name
    // such as "[a.b]" has a bracket but no "].", so its dot counts as part of the name and stays.
    const auto dot = out.rfind("].");
    if (dot != std::string::npos) out = out.substr(dot + 2);
    else if (out.find('[') == std::string::npos && out.rfind('.') != std::string::npos) out = out.substr(out.rfind('.') + 1);
    return unbracket(out);
}

}  // namespace

// What `name` means depends on the number: mostly an object or a file, but a folder for DiskFull
// and DiskIO, the expected count for TooFewParameters and the whole text for Generic. Numbers
// without a case here get the runtime's own text.
std::string jetErrorText(long number, std::string_view name) {
    switch (number) {
    case jet::InvalidArgument: return "Argumento no válido.";
    case jet::TableExists: return quoted("La tabla '...' ya existe.", name);
    case jet::ObjectExists: return quoted("El objeto '...' ya existe.", name);
    case jet::NoCurrentRecord: return "No hay un registro activo.";
    case jet::DuplicateKey:
        return "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores "
               "duplicados en el índice, clave principal o relación. Cambie los datos en el campo o los campos "
               "que contienen datos duplicados, quite el índice o vuelva a definirlo para permitir entradas "
               "duplicadas e inténtelo de nuevo.";
    case jet::FileNotFound: return quoted("No se encuentra el archivo '...'.", name);
    case jet::DiskFull: return followedBy(vb::runtimeErrorText(vb::err::DiskFull), name);
    case jet::DiskIO: return followedBy("Error de disco o de red.", name);
    case jet::Corrupt:
        return quoted("No se puede abrir la base de datos '...'. Puede que no sea una base de datos que reconozca "
                      "la aplicación o que el archivo esté dañado.",
                      name);
    case jet::ReadOnly: return "No se puede actualizar. Base de datos u objeto de sólo lectura.";
    case jet::NoTransaction: return "Ha intentado confirmar o deshacer una transacción sin haber iniciado ninguna.";
    case jet::FileInUse: return quoted("No se puede usar '...'; el archivo ya está en uso.", name);
    case jet::CannotOpen:
        return quoted("No se puede abrir el archivo '...'. Puede que otro usuario lo esté usando en modo exclusivo "
                      "o que necesite permiso para ver sus datos.",
                      name);
    case jet::TooFewParameters:
        return "Pocos parámetros. Se esperaba " + std::string(name.empty() ? "1" : name) + ".";
    case jet::SyntaxError: return quoted("Error de sintaxis en la expresión de consulta '...'.", name);
    case jet::UnknownObject:
        return quoted("El motor de base de datos no puede encontrar la tabla o consulta de entrada '...'. "
                      "Asegúrese de que existe y de que su nombre está escrito correctamente.",
                      name);
    case jet::Generic: return std::string(name.empty() ? "Error del motor de base de datos." : name);
    case jet::RelatedRecords:
        return quoted("No se puede eliminar o cambiar el registro porque la tabla '...' incluye registros "
                      "relacionados.",
                      name);
    case jet::NoRelatedRecord:
        return quoted("No se puede agregar o cambiar el registro porque se necesita un registro relacionado en "
                      "la tabla '...'.",
                      name);
    case jet::DatabaseExists: return "La base de datos ya existe.";
    case jet::NotSupported: return "La operación no es compatible con este tipo de objeto.";
    case jet::Locked: return "No se puede actualizar; bloqueado por otro usuario o proceso.";
    case jet::ItemNotFound: return "Elemento no encontrado en esta colección.";
    case jet::Required:
        return quoted("El campo '...' no puede contener un valor nulo porque la propiedad Requerido para este "
                      "campo está establecida en True. Escriba un valor en este campo.",
                      name);
    case jet::ValidationRule: return "Uno o varios valores no están permitidos por la regla de validación establecida.";
    case jet::UnrecognizedFormat: return quoted("Formato de base de datos '...' no reconocido.", name);
    case jet::SelectNotExecutable: return "No se puede ejecutar una consulta de selección.";
    case jet::StoredQueryRefused:
        return quoted("La consulta '...' de la base de datos no se ejecuta: sólo se admite una única consulta de "
                      "selección de sólo lectura.",
                      name);
    case jet::ObjectInvalid: return "El objeto no es válido o ya no está definido.";
    case jet::DataTypeMismatch: return "No coinciden los tipos de datos en la expresión de criterios.";
    default: return vb::runtimeErrorText(number);
    }
}

// It throws on every call, which is why the cases below that end in it need no break and do not
// run into the next.
void raiseJet(long number, std::string_view name) { throw DbError(number, jetErrorText(number, name)); }

// Call it before anything else uses the connection, as it reads the error of the connection's
// latest call. It never returns: what no case recognises is thrown at the end as Generic.
void raiseFromSqlite(sqlite3* connection, int resultCode, const StatementTarget& target) {
    // With a connection, `resultCode` is ignored. A caller whose connection no longer holds the
    // failure passes null, and the code alone then decides. The message is copied into a string
    // because the schema queries further down replace the connection's own.
    const int code = connection ? sqlite3_extended_errcode(connection) : resultCode;
    const std::string message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(resultCode);
    const std::string table = unqualified(target.table);
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID: raiseJet(jet::DuplicateKey);
    case SQLITE_CONSTRAINT_NOTNULL: raiseJet(jet::Required, lastNamePart(message, "failed: "));
    case SQLITE_CONSTRAINT_CHECK: raiseJet(jet::ValidationRule);
    // SQLite does not say which key failed or on which side, so the side is worked out from the
    // statement. An insert can only lack a parent; an update counts as a child's write when its
    // table has a foreign key of its own; the rest, a delete among them, is taken as a parent that
    // still has children.
    case SQLITE_CONSTRAINT_FOREIGNKEY: {
        // A child row written without its parent, or a parent row removed under its children.
        const bool writesChild = target.kind == StatementTarget::Kind::Insert ||
                                 (target.kind == StatementTarget::Kind::Update &&
                                  !parentTableOf(connection, table).empty());
        if (writesChild) raiseJet(jet::NoRelatedRecord, parentTableOf(connection, table));
        raiseJet(jet::RelatedRecords, childTableOf(connection, table));
    }
    default: break;
    }
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
    // SQLITE_CONSTRAINT. Constraint codes without a case above, such as a trigger's, therefore
    // still end as ValidationRule.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: raiseJet(jet::Locked);
    case SQLITE_READONLY: raiseJet(jet::ReadOnly);
    case SQLITE_FULL: raiseJet(jet::DiskFull, databaseFolderOf(connection));
    case SQLITE_IOERR:
        // A write that the file system refused for want of room (a quota, a size limit).
        if (connection && os::errorNumberOf(sqlite3_system_errno(connection), false) == vb::err::DiskFull)
            raiseJet(jet::DiskFull, databaseFolderOf(connection));
        // The folder is named and not the file, as the trouble is with the disk that holds it.
        raiseJet(jet::DiskIO, databaseFolderOf(connection));
    case SQLITE_AUTH:
        // What the connection's guard refused: a change on a read-only connection is the
        // database's read-only state; a view's text is refused as a stored query is at its
        // check; anything else (a statement, a trigger's text) in the engine's words.
        if (const auto refusal = takeGuardRefusal()) {
            if (refusal->kind == GuardRefusal::Kind::ReadOnlyChange) raiseJet(jet::ReadOnly);
            if (refusal->kind == GuardRefusal::Kind::InSource) {
                std::string views;
                // The source itself is tried first; if it is no view, the names met are searched
                // from the newest back, and the first that is a view ends the search.
                if (kindOfObject(connection, refusal->source) == "view") views = refusal->source;
                // The last view read before the refusal holds what was refused.
                for (auto name = refusal->met.rbegin(); views.empty() && name != refusal->met.rend(); ++name)
                    if (kindOfObject(connection, *name) == "view") views = *name;
                // Thrown directly, since raiseJet has no room for the engine's words in
                // parentheses after the sentence. When no view is found, the refusal is told as
                // Generic just below.
                if (!views.empty())
                    throw DbError(jet::StoredQueryRefused, jetErrorText(jet::StoredQueryRefused, views) + " (" +
                                                               message + ": " + refusal->what + ")");
            }
            const std::string in = refusal->source.empty() ? std::string() : " ('" + refusal->source + "')";
            raiseJet(jet::Generic, message + ": " + refusal->what + in);
        }
        break;
    case SQLITE_CORRUPT: raiseJet(jet::Corrupt, databaseFileOf(connection));
    case SQLITE_NOTADB: raiseJet(jet::UnrecognizedFormat, databaseFileOf(connection));
    case SQLITE_CANTOPEN: raiseJet(jet::CannotOpen, databaseFileOf(connection));
    case SQLITE_CONSTRAINT: raiseJet(jet::ValidationRule);
    case SQLITE_ERROR:
        // rfind with position 0 matches at the start only, so the same words later in a message do
        // not count.
        if (message.rfind("no such table: ", 0) == 0) raiseJet(jet::UnknownObject, lastNamePart(message, "table: "));
        // A name that is no column is taken for a parameter without a value. The message tells of
        // one name, hence the count of 1.
        if (message.rfind("no such column: ", 0) == 0) raiseJet(jet::TooFewParameters, "1");
        if (message.find("syntax error") != std::string::npos || message.rfind("incomplete input", 0) == 0)
            raiseJet(jet::SyntaxError, message);
        // An error raised with the layer's own text reaches this point as a plain SQLITE_ERROR,
        // and its number is recovered by comparing the words. Both sides have to take them from
        // jetErrorText to match.
        if (message == jetErrorText(jet::DataTypeMismatch)) raiseJet(jet::DataTypeMismatch);
        if (const auto at = message.find(" already exists"); at != std::string::npos) {
            // The name is the word before " already exists". In "table T already exists" `at` is 7
            // and `space` is 5, so one character is taken from position 6: "T".
            const auto space = message.rfind(' ', at - 1);
            raiseJet(jet::TableExists, message.substr(space + 1, at - space - 1));
        }
        break;
    default: break;
    }
    // Reached by codes without a case, by an SQLITE_AUTH with no refusal kept by the guard and by
    // messages not recognised above; the engine's message becomes the whole text.
    throw DbError(jet::Generic, jetErrorText(jet::Generic, message));
}

}  // namespace db
