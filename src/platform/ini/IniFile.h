#pragma once
// Settings files with the semantics of the Windows profile calls: sections and keys
// without regard to case, the default when absent, values trimmed and cut to 255
// characters, Windows-1252 on disk with CR LF line ends, unknown lines kept when the file
// is rewritten. A value enclosed in a pair of double (or single) quotes reads without them.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ini {

inline constexpr long MaxValueLength = 255;

// Reads one value; `defaultValue` when the file, section or key is absent.
std::string readString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue = {});
// The same with another read limit (callers whose original buffer was larger).
std::string readString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, long maxLength);
// A missing value gives the default; a value that does not begin with a number gives 0.
long readLong(const std::string& path, std::string_view section, std::string_view key, long defaultValue);
// Whether a write is forced to the disk: settings are; a working file that the program
// makes again when it is lost (a hand-over file in a temporary folder) is only replaced whole.
enum class Durability { Durable, Working };

// Writes one value (creating file and section as needed); false when the file cannot be
// written or a name or value cannot be stored (a line break, a character that
// Windows-1252 lacks). An empty `key` removes the section, an absent `value` removes the key.
bool writeString(const std::string& path, std::string_view section, std::string_view key,
                 std::optional<std::string_view> value, Durability durability = Durability::Durable);
// The same, raising vb::Error with the reason instead of answering false: the file's own
// failure (61 disk full, 70 a folder or file that may not be written, 76 no such folder),
// 5 for a name or value that cannot be stored, 75 for a file that could not be read.
void writeStringOrRaise(const std::string& path, std::string_view section, std::string_view key,
                        std::optional<std::string_view> value, Durability durability = Durability::Durable);
std::vector<std::string> sectionNames(const std::string& path);
std::vector<std::string> keyNames(const std::string& path, std::string_view section);

// A file loaded once for many reads and writes; save() writes it back atomically.
class IniFile {
public:
    explicit IniFile(std::string path);  // loads it when it exists
    const std::string& path() const { return path_; }
    std::string get(std::string_view section, std::string_view key, std::string_view defaultValue = {}) const;
    std::string get(std::string_view section, std::string_view key, std::string_view defaultValue,
                    long maxLength) const;
    bool has(std::string_view section, std::string_view key) const;
    // Raises vb::Error 5 for an empty key, a line break anywhere, a key that holds "=" or
    // begins with ";" or "[", or a section that holds "]". False when the file already held
    // the key with that value, written the same way.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    void removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;
    // False when the file cannot be written, a text has no Windows-1252 form, or the file
    // existed but could not be read (writing it would lose what it holds). A symbolic link
    // stays a link: its target is written.
    bool save() const;

private:
    friend void writeStringOrRaise(const std::string& path, std::string_view section, std::string_view key,
                                   std::optional<std::string_view> value, Durability durability);
    // Writes to `target`; with the folder locked, first removes what killed writers left.
    bool saveTo(const std::filesystem::path& target, bool folderLocked,
                Durability durability = Durability::Durable) const;
    // The same, raising vb::Error as writeStringOrRaise says.
    void saveToOrRaise(const std::filesystem::path& target, bool folderLocked, Durability durability) const;

    struct Line {
        std::string text;     // the line as read (or as written)
        std::string section;  // the section it belongs to
        std::string key;      // empty for comments, blanks and headers
        bool header = false;
    };
    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);
    // Lines [first, end) of the section's first block: as in the profile call, a repeated
    // section and a repeated key are not read.
    std::pair<std::size_t, std::size_t> firstBlock(std::string_view section) const;
    std::size_t findKey(std::string_view section, std::string_view key) const;  // line index
    std::string path_;
    std::vector<Line> lines_;
    bool unreadable_ = false;
};

}  // namespace ini
