#pragma once
// The key-or-position argument of the keyed readers: a text key or a 1-based position.
#include <string>
#include <string_view>
#include <variant>

namespace fields {

class Clave {
public:
    Clave(long position) : v_(position) {}
    Clave(int position) : v_(static_cast<long>(position)) {}
    Clave(std::string_view key) : v_(std::string(key)) {}
    Clave(const char* key) : v_(std::string(key)) {}
    Clave(const std::string& key) : v_(key) {}

    bool isKey() const { return std::holds_alternative<std::string>(v_); }
    const std::string& key() const { return std::get<std::string>(v_); }
    long position() const { return std::get<long>(v_); }

private:
    std::variant<long, std::string> v_;
};

}  // namespace fields
