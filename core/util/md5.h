#pragma once
// MD5 digests as 32 uppercase hexadecimal digits: the machine id, the logon credential, picture-cache
// keys. A caller that compares with a lowercase digest must convert first.
#include <string>

void md5Value(const std::string& input, std::string& digest);
// digest must hold at least 33 bytes (32 digits and a terminating zero).
void md5Value(const std::string& input, char* digest);
