#pragma once
// Interposed, for the executables that add CarpetaTomada.cpp to their sources: a test's action
// run once, just after the program has taken a folder or opened a file of a chosen name (looked
// at it by its path, opened it relative to the folder above, or opened it as a C stream), so that
// the test acts at that moment.
#include <functional>
#include <string>

namespace testing_support {

extern std::string carpetaTomada;  // the folder's or the file's name
extern std::function<void()> alTomarCarpeta;

// The same, run once just before the program opens a file of a chosen name (by a path that ends
// in it, or relative to a folder).
extern std::string ficheroQueSeAbre;  // the file's name
extern std::function<void()> antesDeAbrirFichero;

// Where set, each open relative to a folder (openat) first asks it: an errno to fail that open
// with, or 0 to let it be made.
extern std::function<int(int carpeta, const char* nombre, int flags)> falloAlAbrir;

}  // namespace testing_support
