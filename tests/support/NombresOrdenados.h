#pragma once
// Names as a Spanish list sorts them: accents and case weigh nothing and Ñ is a letter of its
// own after N. Some are in lower case. The tests of the lists sorted by a column load them in
// the other order given here, where no name stands in its sorted place.
#include <array>

namespace testing_support {

inline constexpr std::array<const char*, 6> NombresOrdenados = {
    "ÁLVAREZ MUÑOZ JOSÉ", "barrio lopez iker", "NUNO ARRIETA JON",
    "nuñez perez ane",    "ÑANDU ETXEA SL",    "SANCHEZ ZABALA ANA"};

inline constexpr std::array<const char*, 6> NombresDesordenados = {
    "SANCHEZ ZABALA ANA", "ÑANDU ETXEA SL",   "nuñez perez ane",
    "ÁLVAREZ MUÑOZ JOSÉ", "NUNO ARRIETA JON", "barrio lopez iker"};

}  // namespace testing_support
