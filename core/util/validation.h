#pragma once
// Checks of what the player types before it goes to the web API: phone numbers, passwords and resident
// identity card numbers.
#include <string>

// 11 digits beginning with 13 to 19.
bool EfficacyPhoneNumber(std::string& s);
// 6 to 16 bytes.
bool EfficacyPassword(std::string& s);
// A resident identity card number: the 15-digit first-generation form (month and day checked) or the
// 18-character form (year 1900 to 2100, month, day and the check character; x reads as X).
bool EfficacyPassPortID(std::string& s);
