#pragma once
// Base64 coding of texts and files (RFC 4648 bit layout, "=" padding) with the standard
// alphabet, the system's private one (selected at creation) or a table the caller gives.
// Never shows a message: failures are collected in colErrores as "<operation>: <text>".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class clsB64 {
public:
    clsB64();

    std::vector<std::string> colErrores;

    bool booInicializarModoAsiste();
    bool booInicializarModoStandard();
    bool booInicializarModoPersonalizado(const std::string& p_strTabla);

    // Texts are coded as their Windows-1252 bytes.
    bool booCodificarCadena(const std::string& p_strCadena, std::string& p_strCadenaB64,
                            bool p_booGenerarRetornosCarro);
    bool booDecodificarCadena(const std::string& p_strCadenaB64, std::string& p_strCadena);
    // Files are coded as raw bytes; with line breaks the coded file has 76-character lines
    // separated by CR LF and no break after the last one.
    bool booCodificarFichero(const std::string& p_strFichero, const std::string& p_strFicB64,
                             bool p_booInsertarSaltosLinea);
    bool booDecodificarFichero(const std::string& p_strFicB64, const std::string& p_strFic);

    // Raw byte forms of the coder, for callers that hold bytes.
    bool booCodificarBytes(std::string_view bytes, std::string& b64, bool saltos, const char* operacion);
    bool booDecodificarBytes(std::string_view b64, std::string& bytes, const char* operacion);

private:
    bool booInicializar(std::string_view alfabeto);
    void AgregarError(const std::string& operacion, const std::string& texto);

    std::array<std::uint8_t, 64> simbolos_{};
    std::array<std::uint8_t, 256> valores_{};
};
