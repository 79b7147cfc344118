#pragma once
// A test host of the packed document classes: a forms library with two SVG backgrounds, the
// form-190 catalogue for the container layouts, the zip service, and packed files made the
// way an outside system makes them (coded with the private alphabet, then zipped).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "print/packed/clsGesDocQVD.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace packed_test {

class AnfitrionPrueba {
public:
    AnfitrionPrueba();
    ~AnfitrionPrueba();

    // The print records of a document of code M190, version V1, with `paginas` pages.
    static std::vector<std::string> registros(int paginas);
    // A QVX file holding those documents, made as an outside system makes it.
    std::string qvx(const std::vector<std::vector<std::string>>& documentos, const std::string& nombre = "doc.qvx");
    // Codes `bytes` with the private alphabet and zips them into `nombre`.
    std::string empaquetar(const std::string& bytes, const std::string& nombre);
    // The bytes inside a packed file, unzipped and decoded.
    std::string desempaquetar(const std::string& ruta);
    std::string log(const std::string& nombre);  // QVD-LOAD or QVD-SAVE, decoded

    std::string biblioteca() const { return (dir.path() / "LIB").string(); }
    std::string imagen(const std::string& nombre) const;

    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    std::unique_ptr<db::Database> catalogo;
    clsGesDocQVD gestor;
};

}  // namespace packed_test
