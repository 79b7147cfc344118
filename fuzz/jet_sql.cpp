// The Jet SQL adapter: the text of a query as written by the program or stored in a
// database, turned into SQLite SQL.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/db/JetSqlAdapter.h"
#include "platform/vb/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view jet(reinterpret_cast<const char*>(data), size);
    db::JetContext context;
    context.parameterNames = {"P1", "OBJ", "Desde"};
    context.storedQuery = [](std::string_view name) -> std::optional<db::SqliteSql> {
        if (name != "CONSULTA") return std::nullopt;
        return db::translateJet("SELECT * FROM T WHERE A = [P1] AND F > #1/1/2006#", {{"P1"}, {}});
    };
    try {
        (void)db::splitParameters(jet);
        (void)db::translateJet(jet, context);
    } catch (const vb::Error&) {
        // A refused text is the caller's syntax error; anything else escapes as a finding.
    }
    return 0;
}
