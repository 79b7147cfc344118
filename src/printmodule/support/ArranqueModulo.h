#pragma once
// The start of a print-module program: its whole command line is the path of the parameter
// file. Without a display (or under Qt's offscreen platform) the run goes on without windows
// and every message box is written to standard error with its default answer.
#include <functional>
#include <string>

namespace mi {

int ArrancarModulo(int argc, char** argv, const std::function<int(const std::string& lineaComandos)>& iniciar);

}  // namespace mi
