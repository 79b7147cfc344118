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
    // once the new one is whole; False, without a message, when it could not be made, the
    // earlier file as it was.
    bool booComprimir(const std::string& p_strFile);
    // The same, giving in `causa` why the archive could not be made, with the file or folder it
    // met ("Disco lleno: <folder>"); empty where a listed file cannot be read.
    bool booComprimir(const std::string& p_strFile, std::string& causa);
    // Extracts every entry into the folder (created when missing), each streamed to its file;
    // False, without a message, when an entry could not be listed or extracted, or the
    // entries expand to more than any filing holds.
    bool booDescomprimir(const std::string& p_strFileZip, const std::string& p_strCarpetaDestino);
    // The same, giving in `causa` the error that kept an entry from being written, with its
    // folder ("Disco lleno: <folder>"); empty for an archive that is not a sound one.
    bool booDescomprimir(const std::string& p_strFileZip, const std::string& p_strCarpetaDestino, std::string& causa);
    // Folder and name of the extracted entry number p_lngNumArchivo (from 1); empty otherwise.
    std::string strArchivo(std::int32_t p_lngNumArchivo) const;

private:
    std::string strCarpetaExtraccion_;
};

}  // namespace wrappers
