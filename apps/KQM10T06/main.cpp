// The form-10T print module: its whole command line is the path of the parameter file.
#include "printmodule/m10t/Principal.h"
#include "printmodule/support/ArranqueModulo.h"

int main(int argc, char** argv) { return mi::ArrancarModulo(argc, argv, m10t::Principal::Iniciar); }
