#include "platform/compress/ZipUpdate.h"

#include <stdexcept>

namespace compress {

namespace {

std::string reason(zip_t* zip) { return zip_strerror(zip); }

}  // namespace

ZipUpdate::ZipUpdate(const std::string& archive) : archive_(archive) {
    int error = 0;
    zip_ = zip_open(archive.c_str(), ZIP_CREATE, &error);
    if (!zip_) {
        zip_error_t detail;
        zip_error_init_with_code(&detail, error);
        const std::string text = zip_error_strerror(&detail);
        zip_error_fini(&detail);
        throw std::runtime_error(archive + ": " + text);
    }
}

ZipUpdate::~ZipUpdate() {
    if (zip_) zip_discard(zip_);
}

std::vector<std::string> ZipUpdate::members() const {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS)) names.emplace_back(name);
    return names;
}

void ZipUpdate::add(const std::string& file, const std::string& name, const std::string& password) {
    zip_source_t* source = zip_source_file(zip_, file.c_str(), 0, -1);
    if (!source) throw std::runtime_error(file + ": " + reason(zip_));
    const zip_int64_t index = zip_file_add(zip_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw std::runtime_error(archive_ + ": " + reason(zip_));
    }
    if (zip_set_file_compression(zip_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0)
        throw std::runtime_error(archive_ + ": " + reason(zip_));
    if (!password.empty() &&
        zip_file_set_encryption(zip_, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password.c_str()) != 0)
        throw std::runtime_error(archive_ + ": " + reason(zip_));
}

void ZipUpdate::remove(const std::string& name) {
    const zip_int64_t index = zip_name_locate(zip_, name.c_str(), 0);
    if (index < 0 || zip_delete(zip_, static_cast<zip_uint64_t>(index)) != 0)
        throw std::runtime_error(archive_ + ": " + reason(zip_));
}

void ZipUpdate::commit() {
    if (zip_close(zip_) != 0) throw std::runtime_error(archive_ + ": " + reason(zip_));
    zip_ = nullptr;
}

}  // namespace compress
