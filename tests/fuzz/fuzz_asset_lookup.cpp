// Fuzz target: any name looked up in the embedded asset table. The lookup must never crash,
// and whatever row it answers with has the same file name as the request (after backslashes
// become slashes): every pass matches on a whole final path part.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assets/embedded_assets.h"

namespace {
std::string_view fileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string name(reinterpret_cast<const char*>(data), size);
    name = name.substr(0, name.find('\0'));  // the lookup takes a NUL-terminated name
    const EmbeddedAsset* row = findEmbeddedAsset(name.c_str());
    if (row == nullptr) {
        return 0;
    }
    const auto table = embeddedAssetTable();
    if (row < table.data() || row >= table.data() + table.size()) {
        std::abort();
    }
    std::string request = name;
    for (char& c : request) {
        if (c == '\\')
            c = '/';
    }
    if (fileName(request) != fileName(row->name)) {
        std::abort();
    }
    return 0;
}
