#pragma once
// Conversion between UTF-8 (the UI's encoding) and GBK (the servers' encoding) through iconv. A failed
// conversion leaves no partial text: the result is empty. Safe from any thread.
#include <string>

// Zero-fills out, then converts inLength bytes of in from the character set `from` to `to`. 0 on
// success; -1 when the conversion cannot be opened, the input is malformed or the output does not fit.
int code_convert(const char* from, const char* to, const char* in, unsigned int inLength, char* out,
                 unsigned int outLength);

// UTF-8 to GBK; "" for a null, empty or malformed text.
std::string u2a(const char* text);
inline std::string u2a(const std::string& text) { return u2a(text.c_str()); }
// GBK to UTF-8; "" for a null, empty or malformed text.
std::string a2u(const char* text);
inline std::string a2u(const std::string& text) { return a2u(text.c_str()); }
