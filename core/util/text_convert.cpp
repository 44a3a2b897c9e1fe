#include "core/util/text_convert.h"

#include <iconv.h>

#include <cstring>
#include <vector>

int code_convert(const char* from, const char* to, const char* in, unsigned int inLength, char* out,
                 unsigned int outLength) {
    if (!out || outLength == 0) return -1;
    std::memset(out, 0, outLength);
    if (!from || !to || (!in && inLength > 0)) return -1;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return -1;
    // iconv's interface takes a non-const input pointer but never writes through it.
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = inLength;
    char* outPtr = out;
    size_t outLeft = outLength;
    size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    if (r != static_cast<size_t>(-1)) r = iconv(cd, nullptr, nullptr, &outPtr, &outLeft); // flush state
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || inLeft != 0) {
        std::memset(out, 0, outLength);
        return -1;
    }
    return 0;
}

namespace {

std::string convert(const char* from, const char* to, const char* text) {
    if (!text || !*text) return std::string();
    const size_t len = std::strlen(text);
    // Three times the input plus a terminator holds any valid result both ways: UTF-8 never grows in
    // GBK, and GBK grows at most threefold in UTF-8 (the one-byte euro sign 0x80 becomes three bytes).
    std::vector<char> out(len * 3 + 1);
    if (code_convert(from, to, text, static_cast<unsigned int>(len), out.data(),
                     static_cast<unsigned int>(out.size())) != 0)
        return std::string();
    return std::string(out.data());
}

} // namespace

std::string u2a(const char* text) { return convert("utf-8", "gbk", text); }

std::string a2u(const char* text) { return convert("gbk", "utf-8", text); }
