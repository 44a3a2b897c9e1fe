#include "core/util/md5.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5, RfcVectorsInUpperCase) {
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& c : cases) {
        std::string digest = "previous";
        md5Value(c.input, digest);
        EXPECT_EQ(digest, c.digest) << c.input;
        char buf[33];
        md5Value(c.input, buf);
        EXPECT_STREQ(buf, c.digest) << c.input;
    }
}

TEST(Md5, DigestsBytesIncludingZeros) {
    std::string a, b;
    md5Value(std::string("a\0b", 3), a);
    md5Value(std::string("a"), b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 32u);
}

} // namespace
