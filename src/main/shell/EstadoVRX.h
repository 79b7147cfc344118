#pragma once
// What VRX tells the main program by its exit status; anything but Hecha has its reason on
// standard error, in one line, and may have the engine's own report on a second one.

namespace vrx {

inline constexpr int Hecha = 0;            // the copy is in the archive
inline constexpr int Fallida = 1;          // nothing done, for any reason not below
inline constexpr int ArchivoApartado = 2;  // the archive was damaged: set aside, a new one holds the copy
inline constexpr int BaseDañada = 3;       // the database is damaged: not archived, the archive as it was
// Another workstation kept the database or the archive past the wait: the copy is left for the next start.
inline constexpr int EnUso = 4;
inline constexpr int DiscoLleno = 5;       // no room for the copy in the folder named
inline constexpr int ErrorDisco = 6;       // the disk failed a read or a write

}  // namespace vrx
