#pragma once
// Bounded little-endian reading and writing of wire records. Every handler reads server records with a
// Reader and builds requests with a Writer; nothing casts raw message bytes to a struct.
//
// Reading (a record shorter than its layout is refused, a longer one accepted):
//
//     bool OnSubUserScore(void* data, unsigned short size)
//     {
//         wire::Reader r(data, size);
//         uint32_t userId; int64_t score; uint16_t chair; std::string nick;
//         if (!r.u32(userId) || !r.i64(score) || !r.chair(chair, kChairCount) || !r.text(nick, 32))
//             return false;                // nothing changed yet: refuse the whole record
//         ...use the values...
//     }
//
// - A read either fills its output and moves on, or fails and leaves the output untouched. After one
//   failure every later read fails too, so a chain can also be checked once at the end with ok().
// - Read into locals, then commit: a refused record must change no state.
// - Counts from the server go through count16/count32 with the capacity of the array they fill.
// - A chair goes through chair(): below the chair count, or 0xFFFF ("none", never an index).
// - text() reads a fixed-width GBK field: up to the first zero byte, at most field - 1 bytes (as a C
//   array of that width keeps its terminator), cut at a whole character.
//
// Writing:
//
//     wire::Writer w;
//     w.u32(userId).text(nickGbk, 32).u16(table);
//     TCPSocketManager::getInstance()->SendData(2, main, sub, w.data(), w.size());
//
// A Writer refuses (ok() false, size() 0) a record above the largest data of one packet (16376 bytes).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace wire {

constexpr uint16_t kNoChair = 0xFFFF;
constexpr size_t kMaxRecordSize = 16376;

// Length of the longest prefix of text[0, n) that ends on a whole GBK character.
size_t gbkCut(const char* text, size_t n);

class Reader {
public:
    Reader(const void* data, size_t size)
        : m_data(static_cast<const unsigned char*>(data)), m_size(data ? size : 0) {}

    bool ok() const { return m_ok; }
    size_t remaining() const { return m_ok ? m_size - m_pos : 0; }
    size_t offset() const { return m_pos; }
    // True when at least n more bytes are there (does not fail the reader).
    bool has(size_t n) const { return m_ok && m_size - m_pos >= n; }

    bool u8(uint8_t& out) { return scalar(out); }
    bool i8(int8_t& out) { return scalar(out); }
    bool u16(uint16_t& out) { return scalar(out); }
    bool i16(int16_t& out) { return scalar(out); }
    bool u32(uint32_t& out) { return scalar(out); }
    bool i32(int32_t& out) { return scalar(out); }
    bool u64(uint64_t& out) { return scalar(out); }
    bool i64(int64_t& out) { return scalar(out); }
    bool f32(float& out) {
        uint32_t bits;
        if (!scalar(bits)) return false;
        std::memcpy(&out, &bits, sizeof out);
        return true;
    }
    // One byte, any non-zero value is true.
    bool boolean(bool& out) {
        uint8_t b;
        if (!scalar(b)) return false;
        out = b != 0;
        return true;
    }

    bool bytes(void* out, size_t n) {
        if (!take(n)) return false;
        if (n) std::memcpy(out, m_data + m_pos - n, n);
        return true;
    }
    bool skip(size_t n) { return take(n); }

    bool text(std::string& out, size_t field) {
        if (!take(field)) return false;
        const char* start = reinterpret_cast<const char*>(m_data + m_pos - field);
        out.assign(start, fieldLength(start, field, field));
        return true;
    }
    // Into a fixed C array, always zero-terminated.
    template <size_t N> bool text(char (&out)[N], size_t field) {
        static_assert(N > 0);
        if (!take(field)) return false;
        const char* start = reinterpret_cast<const char*>(m_data + m_pos - field);
        size_t n = fieldLength(start, field, N < field ? N : field);
        std::memcpy(out, start, n);
        std::memset(out + n, 0, N - n);
        return true;
    }

    // A count that must not exceed the capacity of what it fills.
    bool count16(uint16_t& out, size_t capacity) { return counted(out, capacity); }
    bool count32(uint32_t& out, size_t capacity) { return counted(out, capacity); }
    bool count8(uint8_t& out, size_t capacity) { return counted(out, capacity); }

    // A chair number: below chairCount, or kNoChair.
    bool chair(uint16_t& out, unsigned chairCount) {
        uint16_t c;
        if (!peekScalar(c)) return false;
        if (c != kNoChair && c >= chairCount) return fail();
        return scalar(out);
    }

    // n scalars of one type.
    template <class T> bool array(T* out, size_t n) {
        static_assert(std::is_arithmetic_v<T>);
        if (!m_ok || n > remaining() / sizeof(T)) return fail();
        for (size_t i = 0; i < n; ++i)
            scalar(out[i]);
        return true;
    }

private:
    bool fail() {
        m_ok = false;
        return false;
    }
    bool take(size_t n) {
        if (!has(n)) return fail();
        m_pos += n;
        return true;
    }
    template <class T> bool peekScalar(T& out) const {
        if (!has(sizeof(T))) return false;
        std::make_unsigned_t<T> v = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            v = static_cast<std::make_unsigned_t<T>>(
                v | static_cast<std::make_unsigned_t<T>>(m_data[m_pos + i]) << (8 * i));
        out = static_cast<T>(v);
        return true;
    }
    template <class T> bool scalar(T& out) {
        if (!peekScalar(out)) return fail();
        m_pos += sizeof(T);
        return true;
    }
    template <class T> bool counted(T& out, size_t capacity) {
        T n;
        if (!peekScalar(n)) return fail();
        if (n > capacity) return fail();
        return scalar(out);
    }
    // Length of the text in a field: up to the first zero, at most limit - 1 bytes, a whole character.
    static size_t fieldLength(const char* start, size_t field, size_t limit) {
        size_t n = 0;
        while (n < field && start[n] != '\0')
            ++n;
        if (limit == 0) return 0;
        if (n > limit - 1) n = limit - 1;
        return gbkCut(start, n);
    }

    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

class Writer {
public:
    Writer& u8(uint8_t v) { return scalar(v); }
    Writer& i8(int8_t v) { return scalar(v); }
    Writer& u16(uint16_t v) { return scalar(v); }
    Writer& i16(int16_t v) { return scalar(v); }
    Writer& u32(uint32_t v) { return scalar(v); }
    Writer& i32(int32_t v) { return scalar(v); }
    Writer& u64(uint64_t v) { return scalar(v); }
    Writer& i64(int64_t v) { return scalar(v); }
    Writer& f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return scalar(bits);
    }
    Writer& boolean(bool v) { return scalar(uint8_t(v ? 1 : 0)); }
    Writer& bytes(const void* p, size_t n) {
        if (n && grow(n)) std::memcpy(m_bytes.data() + m_bytes.size() - n, p, n);
        return *this;
    }
    Writer& zeros(size_t n) {
        grow(n);
        return *this;
    }
    // A fixed-width GBK field: at most field - 1 bytes, cut at a whole character, zero-filled.
    Writer& text(const std::string& gbk, size_t field) { return text(gbk.data(), gbk.size(), field); }
    Writer& text(const char* gbk, size_t field) { return text(gbk, gbk ? std::strlen(gbk) : 0, field); }

    bool ok() const { return m_ok; }
    // The record, or nothing when it was refused.
    const unsigned char* data() const { return m_ok && !m_bytes.empty() ? m_bytes.data() : nullptr; }
    unsigned char* data() { return m_ok && !m_bytes.empty() ? m_bytes.data() : nullptr; }
    unsigned short size() const { return m_ok ? static_cast<unsigned short>(m_bytes.size()) : 0; }
    const std::vector<unsigned char>& buffer() const { return m_bytes; }

private:
    bool grow(size_t n) {
        if (!m_ok || n > kMaxRecordSize - m_bytes.size()) {
            m_ok = false;
            return false;
        }
        m_bytes.resize(m_bytes.size() + n, 0);
        return true;
    }
    template <class T> Writer& scalar(T v) {
        if (!grow(sizeof(T))) return *this;
        auto u = static_cast<std::make_unsigned_t<T>>(v);
        unsigned char* at = m_bytes.data() + m_bytes.size() - sizeof(T);
        for (size_t i = 0; i < sizeof(T); ++i)
            at[i] = static_cast<unsigned char>(u >> (8 * i));
        return *this;
    }
    Writer& text(const char* s, size_t len, size_t field) {
        if (field == 0) return *this;
        size_t n = len < field - 1 ? len : field - 1;
        n = s ? gbkCut(s, n) : 0;
        if (!grow(field)) return *this;
        if (n) std::memcpy(m_bytes.data() + m_bytes.size() - field, s, n);
        return *this;
    }

    std::vector<unsigned char> m_bytes;
    bool m_ok = true;
};

} // namespace wire
