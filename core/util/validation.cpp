/*
 * Pure format checks on the string passed in, with no lookup and no change to it. Each answers
 * false at the first rule broken, and length is tested before fixed positions are read.
 */
#include "core/util/validation.h"

#include "core/util/text_util.h"

bool EfficacyPhoneNumber(std::string& s) {
    if (!IsAllNumber(s) || s.size() != 11) return false;
    return s[0] == '1' && s[1] >= '3' && s[1] <= '9';
}

bool EfficacyPassword(std::string& s) { return s.size() >= 6 && s.size() <= 16; }

bool EfficacyPassPortID(std::string& s) {
    if (s.empty() || (s.size() != 15 && s.size() != 18)) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == 'X' || c == 'x')) return false;

    // The short form leaves two places for the year, so its month starts at 8 instead of 10 and
    // there is no full year to check.
    long long month = 0;
    long long day = 0;
    if (s.size() == 18) {
        const long long year = str2i(s.substr(6, 4));
        if (year < 1900 || year > 2100) return false;
        month = str2i(s.substr(10, 2));
        day = str2i(s.substr(12, 2));
    } else {
        month = str2i(s.substr(8, 2));
        day = str2i(s.substr(10, 2));
    }
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;

    if (s.size() == 18) {
        static const int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
        static const char kCheck[] = "10X98765432";
        int sum = 0;
        for (int i = 0; i < 17; ++i) {
            // Only the check character may be X; an X among the others would add a made-up value
            // and could let a malformed number pass.
            if (s[i] < '0' || s[i] > '9') return false;
            sum += (s[i] - '0') * kWeights[i];
        }
        // The remainder picks the expected character: a sum of 187 leaves 0 and wants 1, a sum of
        // 189 leaves 2 and wants X.
        const char last = s[17] == 'x' ? 'X' : s[17];
        if (last != kCheck[sum % 11]) return false;
    }
    return true;
}
