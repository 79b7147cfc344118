/*
 * Reads a Windows-1252 settings text into a list of lines, answers lookups from it and writes it
 * back whole. Each line keeps its raw text beside the section and key parsed from it, so comments,
 * blank lines and odd lines survive a save. Changes touch only the lines in memory until a save
 * encodes them and replaces the file. The free functions load the file on each call, and the
 * writing ones do so under a lock on the folder, so that reading, changing and saving form one
 * step among writers that take that lock.
 */
#include "platform/ini/IniFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <filesystem>
#include <unordered_set>

#include "platform/os/Paths.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace ini {

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    // The search from the end must succeed, as a non-blank character was found already: "  a b "
    // gives first 2, last 4 and so the 3 characters "a b".
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The value as the profile call hands it back: trimmed, one pair of enclosing quotes
// removed, cut to the buffer, trimmed again by the reader.
std::string profileValue(std::string_view raw, long maxLength) {
    std::string_view value = trimBlanks(raw);
    // The size test keeps a value that is a lone quote as it is. Only the outer pair goes, so
    // blanks just inside the quotes are exposed to the final trim.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return vb::Trim(vb::Left(value, maxLength));
}

// A line break inside a name or value would turn into extra lines at the next load, so set()
// refuses it.
bool holdsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// The file a write must replace: the target of a symbolic link (followed to its end), so
// the link stays a link and its target gets the new text.
std::filesystem::path writeTarget(const std::string& path) {
    std::filesystem::path target(path);
    std::error_code error;
    // The hop limit ends a cycle of links. A link whose target does not exist yet still resolves
    // to that target, which the write then creates.
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, error); ++hops) {
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error) break;
        // A relative link counts from the folder of the link itself, not from the working
        // directory.
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target;
}

// Serialises every write of our programs in one folder, so two writers of different keys do
// not lose each other's change, and a temporary file of the folder's settings seen under the
// lock belongs to a writer that died. Readers need no lock: the file is replaced whole.
// Where the folder cannot be locked the write goes on without.
class FolderWriteLock {
public:
    explicit FolderWriteLock(const std::filesystem::path& file) {
        const std::filesystem::path folder = file.parent_path();
        // A bare file name has no parent path, so the current folder is locked. O_CLOEXEC matters
        // because a started program that inherited the descriptor would keep the lock after it is
        // closed here.
        fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        int result;
        // A signal can interrupt the wait for another writer; only other errors give up the lock.
        do result = ::flock(fd_, LOCK_EX);
        while (result != 0 && errno == EINTR);
        if (result != 0) {
            ::close(fd_);
            // Makes held() report false and keeps the destructor from closing the descriptor
            // again.
            fd_ = -1;
        }
    }
    ~FolderWriteLock() {
        // Closing the descriptor releases the lock, so it lasts as long as this object.
        if (fd_ >= 0) ::close(fd_);
    }
    FolderWriteLock(const FolderWriteLock&) = delete;
    FolderWriteLock& operator=(const FolderWriteLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Removes the temporary files that writers of `file` killed half-way left beside it
// (".<name>.<number>.tmp", as the atomic write names them).
void removeStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = "." + file.filename().string() + ".";
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The 4 is the length of ".tmp", and the size test demands at least one character between
        // prefix and suffix. For a.ini the prefix has 7 characters, so ".a.ini.42.tmp" with 13
        // leaves the 2 characters "42".
        if (name.size() <= prefix.size() + 4 || !name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
        const std::string_view number(name.data() + prefix.size(), name.size() - prefix.size() - 4);
        if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            // A temporary that cannot be removed does not stop the write.
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    std::string bytes;
    try {
        bytes = os::readFile(path_);
    } catch (const vb::Error& error) {
        // A file that is not there counts as empty and may be created by a save. Any other failure
        // sets unreadable_, which makes saving refuse, so contents that could not be read are not
        // replaced by a nearly empty text.
        unreadable_ = error.number() != vb::err::FileNotFound;
        return;
    }
    const std::string text = vb::decode(bytes, vb::CodePage::Windows1252);
    std::string section;
    bool inSection = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line feed; a line feed at the very end adds no empty line
        // after it.
        if (end == std::string::npos) end = text.size();
        std::string_view raw(text.data() + start, end - start);
        start = end + 1;
        // Both "\r\n" and "\n" endings are read, while saving writes "\r\n" throughout.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

        Line line{std::string(raw), section, {}, false};
        const std::string_view trimmed = trimBlanks(raw);
        if (!trimmed.empty() && trimmed.front() == '[') {
            const auto close = trimmed.find(']');
            // Without a closing bracket the rest of the line is the name: "[Main" and "[ Main ] x"
            // both give "Main".
            section = std::string(trimBlanks(trimmed.substr(1, close == std::string_view::npos ? close : close - 1)));
            inSection = true;
            line.section = section;
            line.header = true;
        } else if (inSection && !trimmed.empty() && trimmed.front() != ';') {
            const auto equals = trimmed.find('=');
            // Comments, lines without "=" and lines before the first header keep an empty key,
            // which lookups skip but saving still writes.
            if (equals != std::string_view::npos) line.key = std::string(trimBlanks(trimmed.substr(0, equals)));
        }
        lines_.push_back(std::move(line));
    }
}

// Gives the half-open range of lines below the first header of that name, or {0, 0} when there is
// none. Later blocks with the same name are not read by findKey() or keys().
std::pair<std::size_t, std::size_t> IniFile::firstBlock(std::string_view section) const {
    const std::string_view wanted = trimBlanks(section);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!lines_[i].header || !vb::EqualText(lines_[i].section, wanted)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !lines_[end].header) ++end;
        return {i + 1, end};
    }
    return {0, 0};
}

std::size_t IniFile::findKey(std::string_view section, std::string_view key) const {
    const std::string_view wantedKey = trimBlanks(key);
    const auto [begin, end] = firstBlock(section);
    // With duplicate keys in the block the first one wins. The empty-key test keeps a blank key
    // from matching comment lines.
    for (std::size_t i = begin; i < end; ++i)
        if (!lines_[i].key.empty() && vb::EqualText(lines_[i].key, wantedKey)) return i;
    return NotFound;
}

std::string IniFile::get(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    return get(section, key, defaultValue, MaxValueLength);
}

std::string IniFile::get(std::string_view section, std::string_view key, std::string_view defaultValue,
                         long maxLength) const {
    const std::size_t found = findKey(section, key);
    // The default is cut and trimmed like a stored value, but its quotes stay.
    if (found == NotFound) return vb::Trim(vb::Left(defaultValue, maxLength));
    const std::string& text = lines_[found].text;
    // A line with a key is sure to hold "=", and the split is at the first one, so "k=a=b" gives
    // "a=b".
    return profileValue(std::string_view(text).substr(text.find('=') + 1), maxLength);
}

bool IniFile::has(std::string_view section, std::string_view key) const { return findKey(section, key) != NotFound; }

// Returns whether a line changed, which tells the caller if a save is needed.
bool IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionName(trimBlanks(section));
    const std::string keyName(trimBlanks(key));
    // Names are refused when they would not read back as the same entry: a key "a=b" would load as
    // "a", a leading ";" would make a comment, a leading "[" a header, and "]" would cut the
    // section name short.
    if (keyName.empty() || holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value) ||
        keyName.find('=') != std::string::npos || keyName.front() == ';' || keyName.front() == '[' ||
        sectionName.find(']') != std::string::npos)
        vb::raise(vb::err::InvalidCall);

    if (const std::size_t found = findKey(sectionName, keyName); found != NotFound) {
        // The key keeps the spelling it has in the file, but blanks around "=" are dropped, so
        // setting "x" over "Name = x" still counts as a change.
        std::string text = lines_[found].key + "=" + std::string(value);
        if (text == lines_[found].text) return false;
        lines_[found].text = std::move(text);
        return true;
    }
    Line entry{keyName + "=" + std::string(value), sectionName, keyName, false};
    // After the last key of the section's first block, or after its header.
    std::size_t insertAt = lines_.size();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!lines_[i].header || !vb::EqualText(lines_[i].section, sectionName)) continue;
        // Inserting after the last key leaves blank lines at the end of the block below the new
        // entry: with [A], x=1, an empty line and [B], the new entry goes to index 2, before the
        // empty line.
        insertAt = i + 1;
        for (std::size_t j = i + 1; j < lines_.size() && !lines_[j].header; ++j)
            if (!lines_[j].key.empty()) insertAt = j + 1;
        // Takes the header's spelling of the name, as the other lines of the block do.
        entry.section = lines_[i].section;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
        return true;
    }
    // A new section is set off by one blank line, unless the file is empty or already ends with a
    // blank one.
    if (!lines_.empty() && !trimBlanks(lines_.back().text).empty()) lines_.push_back(Line{{}, lines_.back().section, {}, false});
    lines_.push_back(Line{"[" + sectionName + "]", sectionName, {}, true});
    lines_.push_back(std::move(entry));
    return true;
}

// Removes every match in all blocks of that name. If only the first went, a duplicate further down
// the first block would become the value that findKey() returns.
void IniFile::removeKey(std::string_view section, std::string_view key) {
    const std::string_view wantedSection = trimBlanks(section), wantedKey = trimBlanks(key);
    std::erase_if(lines_, [&](const Line& line) {
        return !line.key.empty() && vb::EqualText(line.key, wantedKey) && vb::EqualText(line.section, wantedSection);
    });
}

void IniFile::removeSection(std::string_view section) {
    const std::string_view wanted = trimBlanks(section);
    bool inRemoved = false;
    // The flag carries over from line to line, so a matching header takes its comments and blank
    // lines with it until the next header; further blocks of the same name go too, and lines
    // before the first header stay.
    std::erase_if(lines_, [&](const Line& line) {
        if (line.header) inRemoved = vb::EqualText(line.section, wanted);
        return inRemoved;
    });
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    // Names that differ only in what UCase levels are listed once, in the spelling and place of
    // their first appearance.
    for (const Line& line : lines_)
        if (line.header && seen.insert(vb::UCase(line.section)).second) names.push_back(line.section);
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    const auto [begin, end] = firstBlock(section);
    for (std::size_t i = begin; i < end; ++i) {
        const Line& line = lines_[i];
        if (!line.key.empty() && seen.insert(vb::UCase(line.key)).second) names.push_back(line.key);
    }
    return names;
}

bool IniFile::save() const {
    // Links are resolved before locking, so the lock and the temporaries concern the folder of the
    // real file.
    const std::filesystem::path target = writeTarget(path_);
    const FolderWriteLock lock(target);
    return saveTo(target, lock.held());
}

bool IniFile::saveTo(const std::filesystem::path& target, bool folderLocked, Durability durability) const {
    try {
        saveToOrRaise(target, folderLocked, durability);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void IniFile::saveToOrRaise(const std::filesystem::path& target, bool folderLocked, Durability durability) const {
    if (unreadable_) vb::raise(vb::err::PathFileAccess);
    std::string text;
    for (const Line& line : lines_) text += line.text + "\r\n";
    // Encoding the whole text comes before any change on disk, so a text that cannot be encoded
    // leaves the file as it was.
    const std::string bytes = vb::encodeOrRaise(text, vb::CodePage::Windows1252);
    // Without the lock, a matching temporary may belong to a writer still at work, so it is left
    // alone.
    if (folderLocked) removeStaleTemporaries(target);
    if (durability == Durability::Working) os::writeWorkingFile(target, bytes);
    else os::writeFileAtomically(target, bytes);
}

std::string readString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
    return IniFile(path).get(section, key, defaultValue);
}

std::string readString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, long maxLength) {
    return IniFile(path).get(section, key, defaultValue, maxLength);
}

// The default stands in only for a missing key. A value that is there but does not start with a
// number gives 0, and "12abc" gives 12.
long readLong(const std::string& path, std::string_view section, std::string_view key, long defaultValue) {
    const IniFile file(path);
    if (!file.has(section, key)) return defaultValue;
    std::string value = file.get(section, key);
    const char* begin = value.data();
    const char* end = begin + value.size();
    // from_chars accepts a minus sign but not a plus sign.
    if (begin != end && *begin == '+') ++begin;
    long number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Numbers beyond the range of long are clamped to its nearer end.
    if (error == std::errc::result_out_of_range) return *begin == '-' ? LONG_MIN : LONG_MAX;
    return error == std::errc() ? number : 0;
}

bool writeString(const std::string& path, std::string_view section, std::string_view key,
                 std::optional<std::string_view> value, Durability durability) {
    try {
        writeStringOrRaise(path, section, key, value, durability);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A blank key removes the whole section, a missing value removes the key, and anything else sets
// it. Removing what is not there returns without writing.
void writeStringOrRaise(const std::string& path, std::string_view section, std::string_view key,
                        std::optional<std::string_view> value, Durability durability) {
    const std::filesystem::path target = writeTarget(path);
    const FolderWriteLock lock(target);
    // Loaded only after the lock is taken; loaded earlier, it could miss a change another writer
    // saves meanwhile, and the save below would undo that change.
    IniFile file(path);
    if (trimBlanks(key).empty()) {
        const auto sections = file.sections();
        if (std::none_of(sections.begin(), sections.end(),
                         [&](const std::string& name) { return vb::EqualText(name, trimBlanks(section)); }))
            return;  // nothing to remove
        file.removeSection(section);
    } else if (!value) {
        if (!file.has(section, key)) return;
        file.removeKey(section, key);
    } else {
        // A value already there is not written again (the program writes its paths at every start).
        if (!file.set(section, key, *value) && !file.unreadable_) return;
    }
    file.saveToOrRaise(target, lock.held(), durability);
}

// A file that cannot be read gives an empty list here and in keyNames(), with no error raised for
// the failed read.
std::vector<std::string> sectionNames(const std::string& path) { return IniFile(path).sections(); }

std::vector<std::string> keyNames(const std::string& path, std::string_view section) {
    return IniFile(path).keys(section);
}

}  // namespace ini
