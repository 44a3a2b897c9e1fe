#include "core/util/md5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstring>

void md5Value(const std::string& input, char* digest) {
    if (!digest) return;
    unsigned char raw[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    digest[0] = '\0';
    if (EVP_Digest(input.data(), input.size(), raw, &len, EVP_md5(), nullptr) != 1 || len != 16) return;
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned int i = 0; i < len; ++i) {
        digest[2 * i] = kHex[raw[i] >> 4];
        digest[2 * i + 1] = kHex[raw[i] & 0x0F];
    }
    digest[32] = '\0';
}

void md5Value(const std::string& input, std::string& digest) {
    char buf[33];
    md5Value(input, buf);
    digest = buf;
}
