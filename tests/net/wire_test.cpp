// The bounded wire reader and writer that every handler uses.
#include <gtest/gtest.h>

#include "core/net/wire.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The fields are packed without padding: 1 + 2 + 4 + 4 + 8 + 1 bytes take the first 20 of the 24,
// and the last four are left for the float. The bool byte is 2, so a value other than 1 must read
// as true too.
TEST(WireReader, ReadsLittleEndianFieldsInOrder) {
    const Bytes record = {0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x08,
                          0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x02, 0x00, 0x00, 0x80, 0x3F};
    wire::Reader r(record.data(), record.size());
    uint8_t a = 0;
    uint16_t b = 0;
    uint32_t c = 0;
    int32_t d = 0;
    uint64_t e = 0;
    bool f = false;
    float g = 0;
    ASSERT_TRUE(r.u8(a) && r.u16(b) && r.u32(c) && r.i32(d) && r.u64(e) && r.boolean(f));
    EXPECT_EQ(r.remaining(), 4u);
    ASSERT_TRUE(r.skip(1));
    EXPECT_FALSE(r.f32(g)) << "only 3 bytes left";
    EXPECT_EQ(a, 0x01);
    EXPECT_EQ(b, 0x1234);
    EXPECT_EQ(c, 0x12345678u);
    EXPECT_EQ(d, -2);
    EXPECT_EQ(e, 0x0102030405060708ull);
    EXPECT_TRUE(f);

    // A fresh reader over the last four bytes, because the refused f32 has already put r into its
    // failed state. 00 00 80 3F is 0x3F800000 in little-endian order, the IEEE pattern of 1.0.
    wire::Reader floats(record.data() + 20, 4);
    ASSERT_TRUE(floats.f32(g));
    EXPECT_EQ(g, 1.0f);
}

TEST(WireReader, ShortRecordIsRefusedWithoutChangingAnything) {
    const Bytes record = {1, 0, 2};
    wire::Reader r(record.data(), record.size());
    uint16_t first = 0;
    uint32_t second = 0xDEADBEEF;
    uint8_t third = 0xAA;
    ASSERT_TRUE(r.u16(first));
    EXPECT_FALSE(r.u32(second));
    EXPECT_EQ(second, 0xDEADBEEFu) << "a failed read leaves its output alone";
    // One byte was still unread when u32 failed, so u8 is refused because of the earlier failure
    // and not for lack of data. This lets a caller chain reads and check once.
    EXPECT_FALSE(r.u8(third)) << "after one failure every read fails";
    EXPECT_EQ(third, 0xAA);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);

    wire::Reader none(nullptr, 100);
    EXPECT_FALSE(none.u8(third)) << "no data is an empty record whatever the size says";
    wire::Reader longer(record.data(), record.size());
    EXPECT_TRUE(longer.u16(first)) << "a longer record than the layout is fine";
}

// A field of N bytes yields at most N - 1 characters. With C4 E3 BA C3 in four bytes, three may be
// kept, but BA would then be half a pair, so only C4 E3 remains.
TEST(WireReader, TextFieldsStopAtZeroAtTheFieldAndAtAWholeCharacter) {
    struct Case {
        const char* name;
        Bytes field;
        std::string expected;
    };
    const Case cases[] = {
        {"zero-terminated", {'a', 'b', 'c', 0, 'x', 'y'}, "abc"},
        {"full field keeps room for the terminator", {'a', 'b', 'c', 'd'}, "abc"},
        {"two GBK characters", {0xC4, 0xE3, 0xBA, 0xC3, 0}, "\xC4\xE3\xBA\xC3"},
        {"cut inside a character", {0xC4, 0xE3, 0xBA, 0xC3}, "\xC4\xE3"},
        {"lone lead byte before the zero", {'a', 0xC4, 0, 0}, "a"},
        {"empty", {0, 'z', 'z'}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes record = c.field;
        // A marker behind the field: reading it back shows that text() moved on by the full field
        // width, even where the string ended early.
        record.push_back(0x2A);
        wire::Reader r(record.data(), record.size());
        std::string text;
        ASSERT_TRUE(r.text(text, c.field.size()));
        EXPECT_EQ(text, c.expected);
        uint8_t after = 0;
        ASSERT_TRUE(r.u8(after)) << "the whole field is consumed";
        EXPECT_EQ(after, 0x2A);
    }

    const Bytes wide = {'a', 'b', 'c', 'd', 'e', 'f', 0, 0};
    wire::Reader r(wide.data(), wide.size());
    // Room for two characters and the terminator, while the read still consumes all 8 bytes of the
    // field.
    char small[3];
    ASSERT_TRUE(r.text(small, 8));
    EXPECT_STREQ(small, "ab") << "a C array is cut to its own width";
    EXPECT_EQ(r.remaining(), 0u);
    std::string missing;
    EXPECT_FALSE(r.text(missing, 1));
}

TEST(WireReader, CountsAndChairsFromTheServerAreBounded) {
    const Bytes record = {5, 0, 4, 0, 3, 0, 0xFF, 0xFF};
    {
        wire::Reader r(record.data(), record.size());
        uint16_t n = 99;
        EXPECT_FALSE(r.count16(n, 4)) << "5 entries do not fit in 4";
        EXPECT_EQ(n, 99);
        EXPECT_FALSE(r.ok());
    }
    {
        wire::Reader r(record.data(), record.size());
        uint16_t n = 0, chair = 0, none = 0;
        ASSERT_TRUE(r.count16(n, 5));
        EXPECT_EQ(n, 5);
        uint16_t bad = 7;
        // The probe has its own reader over the field holding 4, so that its failure does not
        // stick to r, which then skips the same field.
        wire::Reader probe(record.data() + 2, 2);
        EXPECT_FALSE(probe.chair(bad, 4)) << "chair 4 of 4 would index past the table";
        EXPECT_EQ(bad, 7);
        ASSERT_TRUE(r.skip(2));
        ASSERT_TRUE(r.chair(chair, 4));
        // 0xFFFF is above the limit of 4 and is still accepted, since it marks an empty chair;
        // callers must test for kNoChair before indexing.
        ASSERT_TRUE(r.chair(none, 4));
        EXPECT_EQ(chair, 3);
        EXPECT_EQ(none, wire::kNoChair);
    }
    {
        wire::Reader r(record.data(), record.size());
        uint16_t values[4] = {};
        ASSERT_TRUE(r.array(values, 4));
        EXPECT_EQ(values[2], 3);
        EXPECT_EQ(values[3], 0xFFFF);
        uint16_t more[1];
        EXPECT_FALSE(r.array(more, 1));
        // Another new reader, as r has failed by now and would refuse any count.
        wire::Reader huge(record.data(), record.size());
        EXPECT_FALSE(huge.array(values, SIZE_MAX / 2)) << "a count that overflows a size is refused";
    }
}

TEST(WireWriter, WritesFieldsAndReadsBack) {
    wire::Writer w;
    w.u8(1)
        .u16(0x1234)
        .i32(-2)
        .u64(7)
        .boolean(true)
        .text("ab", 4)
        .text(std::string("\xC4\xE3\xBA\xC3"), 4)
        .zeros(2);
    ASSERT_TRUE(w.ok());
    const Bytes expected = {1, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 7,    0,    0, 0, 0, 0,
                            0, 0,    1,    'a',  'b',  0,    0,    0xC4, 0xE3, 0, 0, 0, 0};
    EXPECT_EQ(w.buffer(), expected);

    wire::Reader r(w.data(), w.size());
    uint8_t a;
    uint16_t b;
    int32_t c;
    uint64_t d;
    bool e;
    std::string t1, t2;
    ASSERT_TRUE(r.u8(a) && r.u16(b) && r.i32(c) && r.u64(d) && r.boolean(e) && r.text(t1, 4) &&
                r.text(t2, 4));
    EXPECT_EQ(t1, "ab");
    EXPECT_EQ(t2, "\xC4\xE3");
    // The two bytes left are those from zeros(2), so both sides agree on the width of each field.
    EXPECT_EQ(r.remaining(), 2u);
}

TEST(WireWriter, RefusesARecordLargerThanOnePacket) {
    wire::Writer fits;
    fits.zeros(wire::kMaxRecordSize);
    EXPECT_TRUE(fits.ok());
    EXPECT_EQ(fits.size(), wire::kMaxRecordSize);

    wire::Writer over;
    // The record is exactly full before u8, which tips it over; u32 then runs on a failed writer.
    // The whole record is given up, so no truncated one can be sent.
    over.zeros(wire::kMaxRecordSize).u8(1).u32(2);
    EXPECT_FALSE(over.ok());
    EXPECT_EQ(over.size(), 0);
    EXPECT_EQ(over.data(), nullptr);
}

} // namespace
