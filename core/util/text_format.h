#pragma once
// Formatting with patterns that come from outside the code (the language table, the base
// configuration): such a pattern may be missing or hold more or other conversions than the caller
// supplies, so it is never handed to printf. formatText() treats a null pattern as "", fills each
// conversion in turn from the given arguments, formatting each by the argument's own type, and leaves a
// conversion for which no argument is left exactly as it is written.
//
//   formatText(language("roomFull"), roomName, count)
//
// Flags, width and precision are honoured ("%05d", "%-8s", "%.2f"); "%%" is a percent sign.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// One argument of formatText; built implicitly from numbers and texts.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Floating, Text };

    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    FormatArg(T v) : kind_(Kind::Signed), i_(static_cast<long long>(v)) {}
    template <
        class T,
        std::enable_if_t<std::is_integral_v<T> && !std::is_signed_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : kind_(Kind::Unsigned), u_(static_cast<unsigned long long>(v)) {}
    FormatArg(bool v) : kind_(Kind::Signed), i_(v ? 1 : 0) {}
    FormatArg(double v) : kind_(Kind::Floating), d_(v) {}
    FormatArg(float v) : kind_(Kind::Floating), d_(v) {}
    FormatArg(const char* s) : kind_(Kind::Text), s_(s ? s : "") {}
    FormatArg(char* s) : FormatArg(static_cast<const char*>(s)) {}
    FormatArg(const std::string& s) : kind_(Kind::Text), s_(s) {}
    FormatArg(std::string_view s) : kind_(Kind::Text), s_(s) {}

    Kind kind() const { return kind_; }
    long long asSigned() const;
    unsigned long long asUnsigned() const;
    double asDouble() const;
    std::string_view text() const { return s_; }

private:
    Kind kind_;
    long long i_ = 0;
    unsigned long long u_ = 0;
    double d_ = 0;
    std::string_view s_;
};

// The pattern with its conversions filled from args (see above).
std::string formatTextArgs(const char* pattern, const FormatArg* args, std::size_t count);

inline std::string formatText(const char* pattern) { return formatTextArgs(pattern, nullptr, 0); }

template <class... Args> std::string formatText(const char* pattern, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)...};
    return formatTextArgs(pattern, list, sizeof...(Args));
}

// A text that may be null (a missing language key) as a string: null reads as "".
inline std::string safeText(const char* text) { return text ? std::string(text) : std::string(); }
