#pragma once
// File-to-file compression in the PKWARE DCL format: text literals, 4096-byte dictionary on
// compressing; extraction reads mode and dictionary from the stream's own header.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace os {
class OpenedFile;
}

namespace wrappers {

class clsCompresorPkware {
public:
    // False without a message when the source cannot be read, the destination cannot be
    // written or the source is not a valid stream; an unexpected failure is shown.
    bool bPKWExtract(const std::string& sSource, const std::string& sDestiny) const;
    // The same, refusing a stream that expands past `maxBytes` at its first byte beyond them.
    bool bPKWExtract(const std::string& sSource, const std::string& sDestiny, std::uint64_t maxBytes) const;
    // The same, giving in `causa` the description of the error that kept it from reading the
    // source or writing the destination, with the folder where a full disk or a failed device
    // stopped it ("Disco lleno: <folder>"); empty for a stream that is not a valid one.
    bool bPKWExtract(const std::string& sSource, const std::string& sDestiny, std::uint64_t maxBytes,
                     std::string& causa) const;
    // The source is opened as os::OpenedFile opens it: a plain file, a link only in a folder of
    // the account's own.
    bool bPKWCompress(const std::string& sSource, const std::string& sDestiny) const;
    // The same, giving in `causa` the description of the error that made it fail ("Disco
    // lleno: <folder>"; a name refused: "Error de acceso a la ruta o el archivo: <file>"), empty
    // when there was none.
    bool bPKWCompress(const std::string& sSource, const std::string& sDestiny, std::string& causa) const;
    // The same with the source already open: read through its descriptor from its first byte.
    bool bPKWCompress(const os::OpenedFile& sSource, const std::string& sDestiny, std::string& causa) const;
    // The same compression of bytes already in memory.
    std::vector<std::uint8_t> PKWCompress(std::span<const std::uint8_t> datos) const;
};

}  // namespace wrappers
