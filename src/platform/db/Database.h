#pragma once
// A DAO-like database layer over SQLite: one engine per process, databases opened shared,
// exclusive or read-only, action statements with fail-on-error, snapshots, stored queries
// with parameters, table and field definitions. Failures raise DbError with the engine
// error numbers the program tests for.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

namespace db {

// Engine error numbers.
namespace jet {
inline constexpr long NoCurrentRecord = 3021;     // "No hay un registro activo."
inline constexpr long DuplicateKey = 3022;        // duplicate value in a unique index or primary key
inline constexpr long FileNotFound = 3024;        // "No se encuentra el archivo '...'."
inline constexpr long FileInUse = 3045;           // "No se puede usar '...'; el archivo ya está en uso."
inline constexpr long TooFewParameters = 3061;    // "Pocos parámetros. Se esperaba 1."
inline constexpr long UnknownObject = 3078;       // table or query not found
inline constexpr long SyntaxError = 3075;         // syntax error in an expression / statement
inline constexpr long NoRelatedRecord = 3201;     // a related record is required
inline constexpr long RelatedRecords = 3200;      // the record has related records
inline constexpr long ItemNotFound = 3265;        // "Elemento no encontrado en esta colección."
inline constexpr long DiskFull = 3026;            // no room left on the disk
inline constexpr long DiskIO = 3043;              // "Error de disco o de red."
inline constexpr long Corrupt = 3049;             // the file may be damaged (a page that is no page, cut short)
inline constexpr long ReadOnly = 3027;            // database or object is read-only
inline constexpr long Locked = 3260;              // locked by another user (busy timeout ran out)
inline constexpr long Required = 3314;            // a required field is empty
inline constexpr long Generic = 3146;             // other engine failure
inline constexpr long InvalidArgument = 3001;     // "Argumento no válido."
inline constexpr long TableExists = 3010;         // "La tabla '...' ya existe."
inline constexpr long ObjectExists = 3012;        // "El objeto '...' ya existe."
inline constexpr long NoTransaction = 3034;       // commit or rollback without a transaction
inline constexpr long CannotOpen = 3051;          // the file cannot be opened (permissions, folder)
inline constexpr long DatabaseExists = 3204;      // "La base de datos ya existe."
inline constexpr long NotSupported = 3251;        // operation not supported by this kind of recordset
inline constexpr long ValidationRule = 3317;      // a CHECK constraint refused the values
inline constexpr long UnrecognizedFormat = 3343;  // "Formato de base de datos '...' no reconocido."
inline constexpr long SelectNotExecutable = 3065;  // "No se puede ejecutar una consulta de selección."
inline constexpr long StoredQueryRefused = 3129;   // a stored query's text that is not one read-only SELECT
inline constexpr long ObjectInvalid = 3420;       // "El objeto no es válido o ya no está definido."
inline constexpr long DataTypeMismatch = 3464;    // "No coinciden los tipos de datos en la expresión de criterios."

// A failure of the storage itself, which every later write meets too: a full disk or quota, a
// disk that failed, a database that cannot be written.
inline bool isStorageFailure(long number) { return number == DiskFull || number == DiskIO || number == ReadOnly; }
}  // namespace jet

class DbError : public vb::Error {
public:
    DbError(long number, std::string description) : vb::Error(number, std::move(description), "DAO") {}
};

// Field data types, numbered as the original engine numbered them.
enum class FieldType : int {
    Boolean = 1,   // YESNO
    Byte = 2,
    Integer = 3,   // 16-bit
    Long = 4,      // 32-bit
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,      // DATETIME
    Text = 10,     // TEXT(n)
    Memo = 12,
};

// Recordset options (values of the original engine where they matter).
namespace options {
inline constexpr int None = 0;
inline constexpr int ForwardOnly = 256;
inline constexpr int ReadOnly = 4;
inline constexpr int Snapshot260 = ForwardOnly | ReadOnly;  // the read-only forward-only snapshot
inline constexpr int FailOnError = 128;
}  // namespace options

struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Text;
    long size = 0;        // characters of a text field
    bool required = false;
};

class Field {
public:
    const std::string& name() const { return info_.name; }
    FieldType type() const { return info_.type; }
    long size() const { return info_.size; }
    const vb::Variant& value() const { return value_; }
    bool isNull() const { return value_.isNull(); }
    // NULL reads as the empty text; any other value as the runtime converts it to text
    // (vb::Variant::toString): numbers with the regional decimal separator, dates in the
    // regional short date form.
    std::string text() const;

    Field(FieldInfo info, vb::Variant value) : info_(std::move(info)), value_(std::move(value)) {}

private:
    FieldInfo info_;
    vb::Variant value_;
};

class Recordset {
public:
    virtual ~Recordset() = default;

    virtual bool eof() const = 0;
    virtual bool bof() const = 0;
    virtual void moveNext() = 0;
    // Scrollable snapshots only (forward-only ones raise 3251-like DbError).
    virtual void movePrevious() = 0;
    virtual void moveFirst() = 0;
    virtual void moveLast() = 0;
    virtual void move(long rows) = 0;               // relative to the current record
    virtual long recordCount() const = 0;           // rows visited so far; all of them after moveLast
    virtual long absolutePosition() const = 0;      // 0-based, -1 without a current record
    virtual void setAbsolutePosition(long position) = 0;
    // Scrollable snapshots: moves to the first record that meets a criterion (a Jet WHERE
    // condition on the result's columns); false, with the position unchanged, when none does.
    // (Not pure, so that test doubles need not implement it: raises 3251 unless overridden.)
    virtual bool findFirst(std::string_view criterion);

    virtual int fieldCount() const = 0;
    virtual const FieldInfo& fieldInfo(int index) const = 0;
    // The current record's field; raises 3021 without a current record, 3265 for an unknown name.
    virtual Field field(int index) const = 0;
    virtual Field field(std::string_view name) const = 0;
    std::string text(std::string_view name) const { return field(name).text(); }
    vb::Variant value(std::string_view name) const { return field(name).value(); }
    virtual void close() = 0;
};

struct TableDef {
    std::string name;
    std::vector<FieldInfo> fields;
};

struct Parameter {
    std::string name;
    vb::Variant value;
};

class Database;

// A stored query: a view, or a parameterised statement kept by the layer.
class QueryDef {
public:
    virtual ~QueryDef() = default;
    virtual const std::string& name() const = 0;
    virtual const std::string& sql() const = 0;
    virtual std::vector<std::string> parameterNames() const = 0;
    // Raises 3265 for a name the query does not have. Names match without regard to
    // case and with or without brackets.
    virtual void setParameter(std::string_view name, vb::Variant value) = 0;
    // Raises 3061 while a parameter has no value.
    virtual std::unique_ptr<Recordset> openRecordset(int options = options::Snapshot260) = 0;
    virtual long execute(int options = options::FailOnError) = 0;
};

enum class OpenMode { Shared, Exclusive, ReadOnly, ExclusiveReadOnly };

class Database {
public:
    virtual ~Database() = default;

    // Opens an existing file. Raises 3024 when it does not exist, 3045 when the lock
    // conflicts (exclusive while others have it open, shared while one holds it exclusive).
    static std::unique_ptr<Database> open(const std::string& path, OpenMode mode = OpenMode::Shared);
    // Creates a new, empty database file (raises when it exists).
    static std::unique_ptr<Database> create(const std::string& path);

    virtual const std::string& path() const = 0;
    virtual OpenMode mode() const = 0;

    // Runs an action statement (Jet SQL accepted) as a whole or not at all; returns the
    // records affected. Constraint failures raise 3022 / 3201 / 3200 / 3314.
    virtual long execute(std::string_view sql, int options = options::FailOnError) = 0;
    // The same with bound values: "[name]" placeholders (or a PARAMETERS clause) in the
    // text take the values of the parameters of that name, never pasted into the text.
    // (Not pure, so that test doubles need not implement it: raises 3251 unless overridden.)
    virtual long execute(std::string_view sql, const std::vector<Parameter>& parameters,
                         int options = options::FailOnError);
    virtual long recordsAffected() const = 0;

    // SQL text, or the name of a table or stored query (with or without brackets).
    // options::ForwardOnly gives a forward-only snapshot; without it the snapshot scrolls.
    virtual std::unique_ptr<Recordset> openRecordset(std::string_view sqlOrName,
                                                     int options = options::Snapshot260) = 0;
    // The same with bound values, as execute takes them (not pure, like that one).
    virtual std::unique_ptr<Recordset> openRecordset(std::string_view sql, const std::vector<Parameter>& parameters,
                                                     int options = options::Snapshot260);

    // Stored queries. Raises 3265 for an unknown name.
    virtual std::unique_ptr<QueryDef> queryDef(std::string_view name) = 0;
    virtual void createQueryDef(std::string_view name, std::string_view sql) = 0;  // "PARAMETERS" prefix allowed
    virtual void deleteQueryDef(std::string_view name) = 0;

    // Introspection. Names come back as stored.
    virtual std::vector<std::string> tableNames() const = 0;
    virtual std::vector<std::string> queryNames() const = 0;
    virtual bool hasTable(std::string_view name) const = 0;
    virtual bool hasQuery(std::string_view name) const = 0;
    // A table's, or a stored query's result, columns. Raises 3078 for an unknown name.
    virtual TableDef tableDef(std::string_view name) const = 0;

    virtual void beginTrans() = 0;
    virtual void commitTrans() = 0;
    virtual void rollback() = 0;
    // Whether the engine undid the open transaction by itself (a full disk, a disk that failed):
    // every change and the commit are refused until the caller rolls back.
    virtual bool transactionLost() const = 0;

    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

// Removes the brackets of "[name]".
std::string unbracket(std::string_view name);
// "[name]" for a table or column name built into SQL text; a name holding "]" would close its
// own brackets and raises 5.
std::string bracketName(std::string_view name);

// SQL literals built from outside text: quotes doubled, numbers checked.
std::string quoteText(std::string_view text);               // 'O''Brien'
std::optional<std::string> quoteNumber(std::string_view text);  // the number as SQL, empty when it is not one

// Runs `body` inside a transaction: commits on return, rolls back and rethrows on a raise.
template <class F>
auto inTransaction(Database& database, F&& body) {
    database.beginTrans();
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            database.commitTrans();
        } else {
            auto result = body();
            database.commitTrans();
            return result;
        }
    } catch (...) {
        database.rollback();
        throw;
    }
}

}  // namespace db
