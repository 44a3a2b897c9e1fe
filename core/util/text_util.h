#pragma once
// Number and text helpers that screens and games use to show scores and fill placeholders in texts.
#include <string>

std::string i2str(const long long& v);
// Two decimals.
std::string f2str(const float& v);
// A decimal number with optional leading blanks and sign; parsing stops at the first other character;
// 0 when nothing is read; values beyond the 64-bit range are held at its ends.
long long str2i(const std::string& s);

// Replace the first occurrence of from in s; false (s unchanged) when from does not occur.
bool strRep(std::string& s, const std::string& from, const std::string& to);
bool strRepll(std::string& s, const std::string& from, const long long& v);
bool strRepf(std::string& s, const std::string& from, const float& v);

// Up to 999999 in magnitude the value itself; beyond, the language text "number_fmt_wan" with its first
// "n" replaced by the value in units of ten thousand, one decimal, truncated ("123.4" for 1234567).
std::string TransformToWan(long long v);

// The text as it stands: the limit is not applied (callers cut fields with cutText).
std::string getLimitstring(std::string s, int limit);

// The string value of key in the dictionary file plistFile; "" when the file or the key is missing.
std::string GetPlistText(const char* key, std::string plistFile);

// True for a non-empty text of the digits 0 to 9 only.
bool IsAllNumber(std::string& s);
