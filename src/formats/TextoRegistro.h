#pragma once
// A record text with character positions: records are UTF-8 inside the program and
// their positions count characters. Records of plain ASCII (nearly all) are sliced by
// byte offsets; others through the character-counting helpers, going on from the last
// slice (so one object serves one thread). Slices are views into the text given, which
// must outlive them.
#include <string>
#include <string_view>

namespace formats {

class TextoRegistro {
public:
    TextoRegistro(std::string_view texto);  // NOLINT: implicit on purpose, from any record text
    TextoRegistro(const std::string& texto) : TextoRegistro(std::string_view(texto)) {}
    TextoRegistro(const char* texto) : TextoRegistro(std::string_view(texto)) {}

    std::string_view texto() const { return texto_; }
    bool ascii() const { return ascii_; }  // positions are then byte offsets
    long longitud() const { return longitud_; }
    // The `largo` characters from 1-based `inicio`, as a view into the record; shorter where
    // the record ends first, empty when it ends before `inicio` or `inicio` < 1.
    std::string_view extraer(long inicio, long largo) const {
        if (ascii_ && inicio >= 1 && largo > 0 && inicio <= longitud_)
            return texto_.substr(static_cast<std::size_t>(inicio - 1), static_cast<std::size_t>(largo));
        return extraerPorCaracteres(inicio, largo);
    }

private:
    std::string_view extraerPorCaracteres(long inicio, long largo) const;

    std::string_view texto_;
    bool ascii_ = true;
    long longitud_ = 0;
    // Where the last slice of a record of other characters ended, in characters and bytes.
    mutable long caracterVisto_ = 0;
    mutable std::size_t byteVisto_ = 0;
};

}  // namespace formats
