#pragma once
// Tags and element lines of the internet declaration file. Names and values are written as
// they are: the file's readers expect its own grammar, so nothing is escaped ("<" and "&"
// inside a value stay as they are).
#include <string>
#include <utility>
#include <vector>

namespace xml {

using Atributos = std::vector<std::pair<std::string, std::string>>;

std::string EtiquetaApertura(const std::string& nombre, const Atributos& atributos = {});
std::string EtiquetaCierre(const std::string& nombre);
std::string EtiquetaVacia(const std::string& nombre, const Atributos& atributos = {});

// The plain form <NAME>value</NAME>, or <NAME /> for a blank value.
std::string FormarLineaXML(const std::string& nombre, const std::string& valor);
// The attribute form <CMP ID='NAME' IMP='S' PRC='N'>value</CMP>, or the empty tag.
std::string FormarLineaXML(const std::string& nombre, const std::string& valor, bool imprimible, bool tratable);

}  // namespace xml
