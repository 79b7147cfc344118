#pragma once
// Reads a submission file line by line, each line ended by CR LF or LF, telling where each
// line starts and how many bytes have been read. Lines come back as UTF-8 (the file is
// Windows-1252).
#include <cstdint>
#include <string>

#include "platform/os/LineReader.h"

class LectorLineas {
public:
    // Raises the system error when the file cannot be opened.
    explicit LectorLineas(const std::string& p_strFichero);

    // False at the end of the file. `p_lngPosicion` is the line's byte offset from 0.
    bool booLeerLinea(std::string& p_strLinea, std::int64_t& p_lngPosicion);
    // Goes to a byte offset that booLeerLinea gave.
    void Situar(std::int64_t p_lngPosicion);
    std::int64_t lngBytesLeidos() const { return lector_.bytesRead(); }
    std::int64_t lngLongitud() const { return lector_.size(); }

private:
    os::LineReader lector_;
    std::string bruto_;
};

// The record of an internet file's line: the text after the first ">" up to the next "<".
// Empty for an empty line or text; a line without a "<" after the ">" raises.
std::string RegistroXML(const std::string& p_strLinea);

// The record a line holds: the line itself, or for an internet file the RegistroXML of a
// line that begins "<SUBREG" (empty for every other line).
std::string strRegistroDeLinea(const std::string& p_strLinea, bool p_booInternet);
