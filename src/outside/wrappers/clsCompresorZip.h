#pragma once
// Packs files into a zip archive and unpacks every entry of one into a folder, optionally
// with a password (AES-256 when packing; unprotected archives still open with one). Entries
// are stored under the files' own names, case kept; extraction writes each entry at the path
// strArchivo reports for it, and refuses a name that is absolute or leaves the destination
// folder as it stands or as reported.
#include <cstdint>
#include <string>

#include "platform/vb/Collection.h"

namespace wrappers {

class clsCompresorZip {
public:
    std::string strPassword;
    std::int32_t lngFiles = 0;
    // Before a zip: the paths to pack (the zip empties it). After an unzip: the entry names.
    vb::Collection<std::string> colFiles;

    void AddFile(const std::string& p_strFile);
    // Creates the archive anew from the listed files, in place of any archive of that name
    // once the new one is whole; False when it could not be made, the earlier file as it was.
    // A failure to write the archive is shown under "Comprimir" with its cause and folder;
    // other failures (a listed file missing) show nothing.
    bool booComprimir(const std::string& p_strFile);
    // Extracts every entry into the folder (created when missing), each streamed to its file;
    // False, without a message, when an entry could not be listed or extracted, or the
    // entries expand to more than any filing holds.
    bool booDescomprimir(const std::string& p_strFileZip, const std::string& p_strCarpetaDestino);
    // Folder and name of the extracted entry number p_lngNumArchivo (from 1); empty otherwise.
    std::string strArchivo(std::int32_t p_lngNumArchivo) const;

private:
    std::string strCarpetaExtraccion_;
};

}  // namespace wrappers
