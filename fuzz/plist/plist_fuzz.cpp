// Property-list bytes in: a value tree or a refusal, never a crash.
#include "engine/plist.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gx::Value root;
    if (gx::parsePlist(reinterpret_cast<const char*>(data), size, &root)) {
        for (const auto& [k, v] : root.asValueMap()) {
            (void)k;
            (void)v.asString();
            (void)v.asInt();
        }
    }
    return 0;
}
