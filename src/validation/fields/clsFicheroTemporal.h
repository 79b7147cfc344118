#pragma once
// Names of temporary files: "<first three characters of the prefix><number>.TMP" in a
// folder (the user's temporary folder unless one is given; the first folder used stays).
// With index 0 the name is new and its file is created empty, readable by the owner only;
// with another index the name is formed from the index and no file is created. The
// object deletes a file only through Borrar.
#include <cstdint>
#include <optional>
#include <string>

namespace fields {

class clsFicheroTemporal {
public:
    // Deletes the current file and forgets its name.
    void Borrar();
    bool booCreado() const { return booCreado_; }
    // Empties (or creates) the current file; False when there is none or it cannot be opened.
    bool booReCrear();
    // A new current name; the previous file is left in place. Empty on failure, but a full
    // disk raises the runtime's error 61 naming the folder.
    std::string strCrear(std::optional<std::string> p_strPath = std::nullopt,
                         std::optional<std::string> p_strPrefijo = std::nullopt,
                         std::optional<std::int16_t> p_intIndice = std::nullopt);
    std::string strNF_Temporal() const { return booCreado_ ? strNF_Temporal_ : std::string(); }
    void strPath(const std::string& path) { strPath_ = path; }
    const std::string& strPath() const { return strPath_; }

private:
    void forget();

    std::string strPath_;
    std::string strNF_Temporal_;
    bool booCreado_ = false;
};

}  // namespace fields
