#pragma once
// A diskette-road run of the form-190 module in process, in a folder of its own: the data file
// QVDDAT.TXT there, the diskette drive its "disco" folder, printed documents in its "impresos"
// folder.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "outside/wrappers/clsGestorMarImpMI.h"
#include "platform/db/Database.h"
#include "printmodule/support/clsGestorProgreso.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

class EjecucionEnProceso : public ::testing::Test {
protected:
    EjecucionEnProceso();

    // The run on a parameter file of the folder's files, Castilian, with these copies (and any
    // other parameter given); the codes of its error file, in order, without its file lines.
    std::vector<std::string> ejecutar(const std::string& interesado, const std::string& administracion,
                                      const std::map<std::string, std::string>& otros = {});
    // The error file as it stands, for a failure's message.
    std::string errores() const;

    const bool aplicacion;  // before the progress window
    const std::string catalogo;
    testing_support::ScopedScriptedDialogs dialogos;
    testing_support::TempDir dir;
    std::unique_ptr<db::Database> base;
    wrappers::clsGestorMarImpMI marcas;
    mi::clsGestorProgreso progreso;
};
