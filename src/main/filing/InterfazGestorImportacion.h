#pragma once
// What the import callback uses of the import wizard that calls it: its error tree and its
// yes/no question.
#include <string>

class clsArbolErrores;

class InterfazGestorImportacion {
public:
    virtual ~InterfazGestorImportacion() = default;
    virtual clsArbolErrores& objArbolErrores() = 0;
    // 6 for yes, 7 for no, 0 when the question could not be shown.
    virtual long PreguntaSiNo(const std::string& p_strPregunta) = 0;
};
