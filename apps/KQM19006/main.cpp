// The form-190 print module: its whole command line is the path of the parameter file.
#include "printmodule/m190/Principal.h"
#include "printmodule/support/ArranqueModulo.h"

int main(int argc, char** argv) { return mi::ArrancarModulo(argc, argv, m190::Principal::Iniciar); }
