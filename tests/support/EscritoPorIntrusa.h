#pragma once
// What the office's third account writes into a database of the shared work folder with an
// engine of its own: rows, stored queries' texts, views and triggers, as they stand.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/ProcesoLimitado.h"

namespace testing_support {

// Shares the folder of `base` and the file with the office's group, as the work folder is, and
// runs `sql` on it as the intruding account: "ok", or what its engine said. The administrator only.
inline std::string escribirComoIntrusa(const std::filesystem::path& base, const std::string& sql) {
    compartirEntreCuentas(base.parent_path());
    if (::chown(base.c_str(), 0, GrupoPuestos) != 0 || ::chmod(base.c_str(), 0660) != 0) return "not shared";
    return comoCuenta(CuentaIntrusa, [&] {
        sqlite3* engine = nullptr;
        std::string said = "ok";
        if (sqlite3_open_v2(base.c_str(), &engine, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_exec(engine, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            said = sqlite3_errmsg(engine);
        sqlite3_close(engine);
        return said;
    });
}

}  // namespace testing_support
