#include "core/util/text_format.h"

#include <cstdio>
#include <cstring>
#include <vector>

long long FormatArg::asSigned() const {
    switch (kind_) {
    case Kind::Signed:
        return i_;
    case Kind::Unsigned:
        return static_cast<long long>(u_);
    case Kind::Floating:
        return static_cast<long long>(d_);
    case Kind::Text:
        break;
    }
    return 0;
}

unsigned long long FormatArg::asUnsigned() const {
    switch (kind_) {
    case Kind::Signed:
        return static_cast<unsigned long long>(i_);
    case Kind::Unsigned:
        return u_;
    case Kind::Floating:
        return static_cast<unsigned long long>(static_cast<long long>(d_));
    case Kind::Text:
        break;
    }
    return 0;
}

double FormatArg::asDouble() const {
    switch (kind_) {
    case Kind::Signed:
        return static_cast<double>(i_);
    case Kind::Unsigned:
        return static_cast<double>(u_);
    case Kind::Floating:
        return d_;
    case Kind::Text:
        break;
    }
    return 0;
}

namespace {

// The printf result of one conversion whose spec we built ourselves, so the format is always known.
template <class T> std::string printOne(const std::string& spec, T value) {
    const int n = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (n <= 0) return std::string();
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::snprintf(buf.data(), buf.size(), spec.c_str(), value);
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

bool isFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLength(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}
bool isConversion(char c) { return std::strchr("diouxXeEfFgGaAcsp", c) != nullptr; }

// Formats one argument for a conversion character, by the argument's own type where the two disagree.
std::string formatOne(const std::string& flags, char conv, const FormatArg& arg) {
    const bool integral = std::strchr("diouxXc", conv) != nullptr;
    const bool floating = std::strchr("eEfFgGaA", conv) != nullptr;
    switch (arg.kind()) {
    case FormatArg::Kind::Text:
        // A text where a number was expected is shown as the text: the pattern, not the caller, is wrong.
        return printOne(flags + "s", std::string(arg.text()).c_str());
    case FormatArg::Kind::Floating:
        if (integral && conv != 'c') return printOne(flags + "lld", arg.asSigned());
        return printOne(flags + (floating ? std::string(1, conv) : std::string("g")), arg.asDouble());
    case FormatArg::Kind::Signed:
    case FormatArg::Kind::Unsigned:
        if (floating) return printOne(flags + std::string(1, conv), arg.asDouble());
        if (conv == 'c') return printOne(flags + "c", static_cast<int>(arg.asSigned()));
        if (conv == 'u' || conv == 'x' || conv == 'X' || conv == 'o')
            return printOne(flags + "ll" + std::string(1, conv), arg.asUnsigned());
        if (arg.kind() == FormatArg::Kind::Unsigned) return printOne(flags + "llu", arg.asUnsigned());
        return printOne(flags + "lld", arg.asSigned());
    }
    return std::string();
}

} // namespace

std::string formatTextArgs(const char* pattern, const FormatArg* args, std::size_t count) {
    std::string out;
    if (!pattern) return out;
    std::size_t next = 0;
    const char* p = pattern;
    while (*p) {
        if (*p != '%') {
            out.push_back(*p++);
            continue;
        }
        if (p[1] == '%') {
            out.push_back('%');
            p += 2;
            continue;
        }
        // Parse %[flags][width][.precision][length]conversion; '*' widths are not accepted, since their
        // value would have to come from the arguments the pattern does not know about.
        const char* q = p + 1;
        std::string flags = "%";
        while (*q && isFlag(*q))
            flags.push_back(*q++);
        while (*q && isDigit(*q))
            flags.push_back(*q++);
        if (*q == '.') {
            flags.push_back(*q++);
            while (*q && isDigit(*q))
                flags.push_back(*q++);
        }
        while (*q && isLength(*q))
            ++q;
        if (!*q || !isConversion(*q) || *q == 'p' || next >= count) {
            // Not a conversion we fill, or no argument left for it: keep the text as written.
            const char* end = (*q && isConversion(*q)) ? q + 1 : q;
            out.append(p, static_cast<std::size_t>(end - p));
            p = end;
            continue;
        }
        out += formatOne(flags, *q, args[next++]);
        p = q + 1;
    }
    return out;
}
