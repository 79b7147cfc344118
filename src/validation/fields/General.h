#pragma once
// Facade of the library's utilities (see FuncionesBasicas.h for what each does), plus the
// key test and the splitting of a text into a collection.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Collection.h"
#include "validation/fields/FuncionesBasicas.h"

namespace fields {

class General {
public:
    static void Parar(long p_lngMilliseconds) { FuncionesBasicas::Parar(p_lngMilliseconds); }
    static std::string strGetTempPath() { return FuncionesBasicas::strGetTempPath(); }
    static vb::Variant strGetShortFileName(const std::string& p_strFileName) {
        return FuncionesBasicas::strGetShortFileName(p_strFileName);
    }
    static bool booStrVacio(std::string_view p_strString) { return FuncionesBasicas::booStrVacio(p_strString); }
    static std::string strAddBS(std::string_view p_strPath) { return FuncionesBasicas::strAddBS(p_strPath); }
    static std::string strAlinNumeroDer(std::string_view p_strNumero, std::int16_t p_intLong,
                                        std::string_view p_strCarRelleno = "0") {
        return FuncionesBasicas::strAlinNumeroDer(p_strNumero, p_intLong, p_strCarRelleno);
    }
    static std::string strAlinNumeroIzq(std::string_view p_strNumero, std::int16_t p_intLong,
                                        std::string_view p_strCarRelleno = "0") {
        return FuncionesBasicas::strAlinNumeroIzq(p_strNumero, p_intLong, p_strCarRelleno);
    }
    static std::string strAlinCadenaIzq(std::string_view p_strCadena, std::int16_t p_longitud,
                                        std::string_view p_strCarRelleno = " ") {
        return FuncionesBasicas::strAlinCadenaIzq(p_strCadena, p_longitud, p_strCarRelleno);
    }
    static std::string strAlinCadenaCen(std::string_view p_strCadena, std::int16_t p_longitud,
                                        std::string_view p_strCarRelleno = " ") {
        return FuncionesBasicas::strAlinCadenaCen(p_strCadena, p_longitud, p_strCarRelleno);
    }
    static std::string strAlinCadenaDer(std::string_view p_strCadena, std::int16_t p_longitud,
                                        std::string_view p_strCarRelleno = " ") {
        return FuncionesBasicas::strAlinCadenaDer(p_strCadena, p_longitud, p_strCarRelleno);
    }
    static double dblMax(double a, double b) { return FuncionesBasicas::dblMax(a, b); }
    static double dblMin(double a, double b) { return FuncionesBasicas::dblMin(a, b); }
    static double dblRound(double p_dblNumero, std::int16_t p_intDecimales = 0) {
        return FuncionesBasicas::dblRound(p_dblNumero, p_intDecimales);
    }
    static double dblTruncar(double p_dblNumero, std::int16_t p_intDecimales = 0) {
        return FuncionesBasicas::dblTruncar(p_dblNumero, p_intDecimales);
    }
    static vb::Currency curRound(vb::Currency p_curNumero, std::int16_t p_intDecimales = 0) {
        return FuncionesBasicas::curRound(p_curNumero, p_intDecimales);
    }
    static bool booExisteFile(const std::string& p_strFile) { return FuncionesBasicas::booExisteFile(p_strFile); }
    static std::int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                                           std::vector<std::string>& p_strEntradas) {
        return FuncionesBasicas::INI_intLeerSeccion(p_strFichero, p_strSeccion, p_strEntradas);
    }
    static std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                         const std::string& p_strEntrada, const std::string& p_strDefecto) {
        return FuncionesBasicas::INI_strLeerString(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto);
    }
    static std::int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                              const std::string& p_strEntrada, const std::string& p_strValor) {
        return FuncionesBasicas::INI_intEscribirString(p_strFichero, p_strSeccion, p_strEntrada, p_strValor);
    }
    static std::int16_t intTrocear(std::string_view p_strLinea, std::string_view p_strSeparador,
                                   std::vector<std::string>& p_strDestino) {
        return FuncionesBasicas::intTrocear(p_strLinea, p_strSeparador, p_strDestino);
    }
    static std::string strGetWindowsDirectory() { return FuncionesBasicas::strGetWindowsDirectory(); }
    template <class CollectionPtr>
    static long lngBorrarColeccion(CollectionPtr& p_Col) { return FuncionesBasicas::lngBorrarColeccion(p_Col); }
    template <class T>
    static long lngClearColeccion(vb::Collection<T>& p_Col) { return FuncionesBasicas::lngClearColeccion(p_Col); }
    static std::string strOemToAnsi(std::string_view p_strOEM) { return FuncionesBasicas::strOemToAnsi(p_strOEM); }
    static std::string strAnsiToOem(std::string_view p_strANSI) { return FuncionesBasicas::strAnsiToOem(p_strANSI); }
    static std::string strGetComputerName() { return FuncionesBasicas::strGetComputerName(); }
    static std::string strSustituirString(std::string_view p_strDonde, std::string_view p_strOrigen,
                                          std::string_view p_strDestino, bool p_booCaseSensitive = true,
                                          std::int16_t p_intVeces = 1) {
        return FuncionesBasicas::strSustituirString(p_strDonde, p_strOrigen, p_strDestino, p_booCaseSensitive,
                                                    p_intVeces);
    }

    static bool booBetween(std::int16_t p_intValor, std::int16_t p_intInicio, std::int16_t p_intFinal) {
        return p_intInicio <= p_intValor && p_intValor <= p_intFinal;
    }

    // Whether an item of the collection has the key (compared without regard to case).
    template <class T>
    static bool booExisteClave(const vb::Collection<T>& p_Col, std::string_view p_strClave) {
        return p_Col.contains(p_strClave);
    }

    // Empties `p_Partes` and fills it with the parts of the text between separators (a
    // one-character separator; NUL, tab, line feed, carriage return and escape read as
    // blanks), each trimmed. Empty parts are added only when asked and never as keys; with
    // `p_booUtilizarValorComoClave` each part is its own key. False when a part could not be
    // added (a repeated key), after a box titled "Agregar Parte".
    static bool booDescomponerCadena(std::string_view p_strCadena, vb::Collection<std::string>& p_Partes,
                                     std::string_view p_strSeparador, bool p_booAgregarPartesVacias,
                                     bool p_booUtilizarValorComoClave);

private:
    static bool AgregarParte(const std::string& p_strParte, bool p_booAgregarVacia, bool p_booComoClave,
                             vb::Collection<std::string>& p_Partes);
};

}  // namespace fields
