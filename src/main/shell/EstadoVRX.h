#pragma once
// What VRX tells the main program by its exit status.

namespace vrx {

inline constexpr int Hecha = 0;            // the copy is in the archive
inline constexpr int Fallida = 1;          // nothing done: the reason is on standard error
inline constexpr int ArchivoApartado = 2;  // the archive was damaged: set aside, a new one holds the copy
inline constexpr int BaseDañada = 3;       // the database failed its check: not archived, the archive as it was

}  // namespace vrx
