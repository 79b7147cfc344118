#pragma once
// MD5 digest of a file or a text as 32 upper-case hexadecimal digits. The block transform is
// RFC 1321's; the file digest may put a 64-byte key block in front of the bytes and leave a
// trailing mark out. How the last block is finished departs from RFC 1321 in a few cases
// that stored seals depend on (see MD5Final).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wrappers {

class clsMD5 {
public:
    const std::string& strMarcaFichero() const { return strMarcaFichero_; }
    std::int16_t intError() const { return intError_; }
    std::string strError() const;
    bool booProcesoOK() const { return intError_ == 0; }
    std::string RegisterA() const { return std::to_string(static_cast<std::int32_t>(estado_[0])); }
    std::string RegisterB() const { return std::to_string(static_cast<std::int32_t>(estado_[1])); }
    std::string RegisterC() const { return std::to_string(static_cast<std::int32_t>(estado_[2])); }
    std::string RegisterD() const { return std::to_string(static_cast<std::int32_t>(estado_[3])); }

    // The digest of the file: the key block (when a key is given, even an empty one), then
    // every byte but the last `p_lngLongitudMarca`, which are read back as the mark (its
    // characters from the second to the third-last). Never raises: failures go to intError.
    std::string DigestFileToHexStr(const std::string& FileName, std::int32_t p_lngLongitudMarca,
                                   const std::string* p_strClave = nullptr);
    // The digest of the text's ANSI bytes.
    std::string DigestStrToHexStr(const std::string& SourceString);
    std::string GetValues() const;

    void MD5Init();
    // Finishes the digest. The last block holds the length bytes at positions 56 to 63; when
    // 56 to 63 bytes are buffered and at least 121 bytes were fed, they overwrite the
    // buffered bytes there; with exactly 56 no 0x80 byte is added. Raises error 6 when the
    // bit length does not fit a signed 32-bit integer.
    void MD5Final();
    // Feeds bytes 0 to InputLen - 1; raises error 9 past the end of the buffer.
    void MD5Update(std::int32_t InputLen, const std::vector<std::uint8_t>& InputBuffer);
    static std::int32_t LongLeftRotate(std::int32_t& value, std::int32_t& bits);

private:
    void transformar(const std::uint8_t* bloque);

    std::array<std::uint32_t, 4> estado_{};
    std::int64_t lngBytes_ = 0;
    std::array<std::uint8_t, 64> bloque_{};
    std::int16_t intError_ = 0;
    std::string strMarcaFichero_;
};

}  // namespace wrappers
