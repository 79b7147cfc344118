#pragma once
// How a printed or previewed text value treats "#": the form-190 and documents programs
// draw it as an apostrophe (their field files store quotes as "#"), the form-10T program
// draws it as it stands. The program chooses the policy on its print processor.
#include <string>

namespace print_engine {

enum class HashSign { AsApostrophe, AsIs };

inline std::string valueAsDrawn(std::string text, HashSign policy) {
    if (policy == HashSign::AsApostrophe)
        for (char& c : text)
            if (c == '#') c = '\'';
    return text;
}

}  // namespace print_engine
