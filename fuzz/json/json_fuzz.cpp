// Reply bodies in: a tree or no tree, and every read on it answers without a crash.
#include "engine/json.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void walk(const gx::JsonValue& v, int depth) {
    if (depth > gx::JsonDocument::kMaxDepth + 1) return;
    (void)v.asInt(-1);
    (void)v.asString("d");
    (void)v.getInt("ErrorCode", -1);
    (void)v.getString("ErrorMsg");
    for (size_t i = 0; i < v.size() && i < 64; ++i)
        walk(v.at(i), depth + 1);
    for (const auto& k : v.keys())
        walk(v[k], depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto doc = gx::JsonDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (doc) {
        walk(doc->root(), 0);
        (void)doc->dump();
    }
    return 0;
}
