/*
 * Parses JSON text in one recursive descent into a tree's flat arrays and answers lookups on the
 * result. The parser's value() and list() call each other; scalars go straight to values_, while a
 * list's items wait in a shared stack until the list closes and then move to links_ as one run. A
 * reference is only a tree pointer and an index, and a list value holds the start and length of
 * its run. Strings point into the source text or into owned_, so both must stay alive while the
 * tree is used. Reading again clears all three arrays, after which older references no longer mean
 * what they did.
 */
#include "engine/layout_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

namespace gx::layout_detail {

// Anything that is not a number, a missing value included, must be kept away by the caller if it
// may have no tree: tree_ is read before the type is known. Integers beyond 2^53 may be rounded by
// the conversion.
double JsonRef::number() const {
    const auto& v = tree_->values_[index_];
    switch (v.type) {
    case Int: return static_cast<double>(v.i);
    case UInt: return static_cast<double>(v.u);
    case Float: return v.d;
    default: return 0;
    }
}

// A UInt gives 0 here, not a wrapped negative number; number() still gives its approximate value.
int64_t JsonRef::integer() const {
    const auto& v = tree_->values_[index_];
    return v.type == Int ? v.i : 0;
}

bool JsonRef::boolean() const { return type() == Bool && tree_->values_[index_].b; }

std::string_view JsonRef::str() const {
    // type() gives Null for a missing value, so this test also keeps a null tree_ from being
    // followed.
    if (type() != String) return {};
    const auto& v = tree_->values_[index_];
    return std::string_view(v.s, v.n);
}

size_t JsonRef::size() const {
    const Type t = type();
    return t == Array || t == Object ? tree_->values_[index_].n : 0;
}

JsonRef JsonRef::item(size_t k) const {
    // A missing value has size 0, so every index into it ends here and lookups can be chained
    // without testing each step.
    if (k >= size()) return {};
    return JsonRef(tree_, tree_->links_[tree_->values_[index_].first + k].value);
}

std::string_view JsonRef::key(size_t k) const {
    if (!isObject() || k >= size()) return {};
    return tree_->links_[tree_->values_[index_].first + k].key;
}

// Looks up a name by scanning backwards, so the last of several equal names is met first and wins.
JsonRef JsonRef::member(std::string_view name) const {
    if (!isObject()) return {};
    const auto& v = tree_->values_[index_];
    const JsonTree::Member* m = tree_->links_.data() + v.first;
    // The tag packs the length and the first, second and last bytes: "name" gives 0x65616E04.
    // Different names can share a tag, so the key itself is still compared after a match.
    const uint32_t tag = JsonTree::tagOf(name);
    for (size_t k = v.n; k-- > 0;)
        if (m[k].tag == tag && m[k].key == name) return JsonRef(tree_, m[k].value);
    return {};
}

// Compares member k with those after it. It checks neither the tree nor the type, so call it only
// on an object; on an array the keys are all empty and would count as repeats.
bool JsonRef::lastOfName(size_t k) const {
    const auto& v = tree_->values_[index_];
    const JsonTree::Member* m = tree_->links_.data() + v.first;
    for (size_t later = k + 1; later < v.n; ++later)
        if (m[later].key == m[k].key) return false;
    return true;
}

uint32_t JsonTree::addString(std::string s) {
    // A deque keeps its elements in place when it grows at the end, so the pointer stored below
    // outlives later additions, even for short strings kept inside the std::string object.
    owned_.push_back(std::move(s));
    Value v{};
    v.type = JsonRef::String;
    v.n = static_cast<uint32_t>(owned_.back().size());
    v.s = owned_.back().data();
    values_.push_back(v);
    return static_cast<uint32_t>(values_.size() - 1);
}

uint32_t JsonTree::addFloat(double d) {
    Value v{};
    v.type = JsonRef::Float;
    v.d = d;
    values_.push_back(v);
    return static_cast<uint32_t>(values_.size() - 1);
}

uint32_t JsonTree::addInt(int64_t i) {
    Value v{};
    v.type = JsonRef::Int;
    v.i = i;
    values_.push_back(v);
    return static_cast<uint32_t>(values_.size() - 1);
}

uint32_t JsonTree::addArray(const uint32_t* items, size_t n) {
    Value v{};
    v.type = JsonRef::Array;
    v.n = static_cast<uint32_t>(n);
    // The run starts at the present end of links_; it must be noted before the items are appended.
    v.first = static_cast<uint32_t>(links_.size());
    for (size_t k = 0; k < n; ++k)
        links_.push_back({{}, items[k]});
    values_.push_back(v);
    return static_cast<uint32_t>(values_.size() - 1);
}

// The tags are worked out here, so a caller may leave them unset. The key views are stored as they
// are, so their characters must live as long as the tree.
uint32_t JsonTree::addObject(const Member* members, size_t n) {
    Value v{};
    v.type = JsonRef::Object;
    v.n = static_cast<uint32_t>(n);
    v.first = static_cast<uint32_t>(links_.size());
    for (size_t k = 0; k < n; ++k)
        links_.push_back({members[k].key, members[k].value, tagOf(members[k].key)});
    values_.push_back(v);
    return static_cast<uint32_t>(values_.size() - 1);
}

// The state of one read. A method that returns false ends the whole read: p, depth and pending are
// left as they stand and nothing is rolled back. The text has no terminator to rely on, so p is
// compared with end before it is followed.
struct JsonParser {
    const char* p;
    const char* end;
    JsonTree& tree;
    int depth = 0;
    int maxDepth;
    bool tooDeep = false;
    // The items of the lists being read, innermost last; each list's go to the tree's links in one piece
    // once it closes, so a list's items lie together.
    std::vector<JsonTree::Member> pending;

    using Value = JsonTree::Value;

    void space() {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }

    // What follows the word is not looked at: in "trueX" the X is left for the enclosing list or
    // for read() to refuse.
    bool literal(const char* word, size_t n) {
        if (static_cast<size_t>(end - p) < n || std::memcmp(p, word, n) != 0) return false;
        p += n;
        return true;
    }

    // Hands back an index because a pointer into values_ would dangle once the vector grows.
    uint32_t push(const Value& v) {
        tree.values_.push_back(v);
        return static_cast<uint32_t>(tree.values_.size() - 1);
    }

    static bool cont(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

    // One UTF-8 sequence at p (its first byte 0x80 or above), as RFC 3629 allows them.
    bool utf8() {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        const size_t left = static_cast<size_t>(end - p);
        const unsigned char c = u[0];
        size_t n;
        unsigned char lo = 0x80, hi = 0xBF; // the second byte's range
        // C0 and C1 could only start an overlong form and bytes from F5 up lie beyond Unicode, so
        // they fall through to the refusal, as does a stray continuation byte.
        if (c >= 0xC2 && c <= 0xDF)
            n = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            // Narrowing the second byte keeps out overlong forms (E0 A0 80 is U+0800, the least
            // that needs three bytes) and surrogates (ED 9F BF is U+D7FF, the last before them).
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            // The same for four bytes: F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two
            // ends of the range.
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else
            return false;
        // The length is tested first, so no byte beyond the text is read.
        if (left < n || u[1] < lo || u[1] > hi) return false;
        for (size_t k = 2; k < n; ++k)
            if (!cont(u[k])) return false;
        p += n;
        return true;
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Reads four hex digits, high first: "00e9" gives 14 * 16 + 9 = 233. p moves only on success,
    // but out may already hold part of a number on failure.
    bool hex4(unsigned& out) {
        if (end - p < 4) return false;
        out = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = hex(p[k]);
            if (h < 0) return false;
            out = out * 16 + static_cast<unsigned>(h);
        }
        p += 4;
        return true;
    }

    // Writes a code point as UTF-8; 0xE9 becomes C3 A9. escape() has already turned away lone
    // surrogates. Code point 0 becomes a real zero byte, which is why strings are kept with a
    // length.
    static void append(std::string& s, unsigned cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // The escape after a backslash at p, written into s.
    bool escape(std::string& s) {
        if (p == end) return false;
        const char c = *p++;
        switch (c) {
        case '"': s += '"'; return true;
        case '\\': s += '\\'; return true;
        case '/': s += '/'; return true;
        case 'b': s += '\b'; return true;
        case 'f': s += '\f'; return true;
        case 'n': s += '\n'; return true;
        case 'r': s += '\r'; return true;
        case 't': s += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        unsigned cp;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false; // a second half alone
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            unsigned low;
            if (end - p < 2 || p[0] != '\\' || p[1] != 'u') return false;
            p += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        append(s, cp);
        return true;
    }

    // A string at p (past its opening quote): a view of the text, or the tree's own copy once it holds
    // an escape.
    bool string(std::string_view& out) {
        const char* start = p;
        std::string* copy = nullptr;
        for (;;) {
            if (p == end) return false;
            const auto c = static_cast<unsigned char>(*p);
            // The view is taken only at the closing quote, because appending to the copy may move
            // its characters.
            if (c == '"') {
                if (copy)
                    out = *copy;
                else
                    out = std::string_view(start, static_cast<size_t>(p - start));
                ++p;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!copy) {
                    // The first escape copies what was read so far, and from then on each piece is
                    // appended: for ab\ncd the copy starts as "ab", then takes the newline, "c"
                    // and "d".
                    tree.owned_.emplace_back(start, static_cast<size_t>(p - start));
                    copy = &tree.owned_.back();
                }
                ++p;
                if (!escape(*copy)) return false;
                continue;
            }
            const char* from = p;
            if (c < 0x80)
                ++p;
            else if (!utf8())
                return false;
            if (copy) copy->append(from, static_cast<size_t>(p - from));
        }
    }

    static bool digit(const char* q, const char* e) { return q < e && *q >= '0' && *q <= '9'; }

    // Expects p at a minus sign or a digit, as value() makes sure. The grammar is checked by hand
    // first; only then is the text converted.
    bool number(uint32_t& out) {
        const char* start = p;
        const bool negative = *p == '-';
        if (negative) ++p;
        if (!digit(p, end)) return false;
        const char* intStart = p;
        // A leading zero stands alone: "012" ends after the 0, and the 1 left over is refused by
        // whoever reads on.
        if (*p == '0')
            ++p;
        else
            while (digit(p, end))
                ++p;
        const char* intEnd = p;
        bool whole = true;
        if (p < end && *p == '.') {
            ++p;
            if (!digit(p, end)) return false;
            while (digit(p, end))
                ++p;
            whole = false;
        }
        if (p < end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p < end && (*p == '+' || *p == '-')) ++p;
            if (!digit(p, end)) return false;
            while (digit(p, end))
                ++p;
            whole = false;
        }
        Value v{};
        if (whole) {
            uint64_t mag = 0;
            bool fits = true;
            for (const char* q = intStart; q < intEnd && fits; ++q) {
                const auto d = static_cast<uint64_t>(*q - '0');
                // Tests before multiplying, so mag never wraps. With mag at 1844674407370955161, a
                // next digit of 5 just reaches the 64-bit maximum, while 6 does not fit.
                if (mag > (std::numeric_limits<uint64_t>::max() - d) / 10)
                    fits = false;
                else
                    mag = mag * 10 + d;
            }
            constexpr uint64_t kMaxInt = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
            // Negative numbers reach one further than positive ones, to -2^63. That one is named
            // directly, since its magnitude does not fit an int64_t to be negated. "-0" becomes
            // the Int 0.
            if (fits && negative && mag <= kMaxInt + 1) {
                v.type = JsonRef::Int;
                v.i = mag == kMaxInt + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(mag);
                out = push(v);
                return true;
            }
            if (fits && !negative) {
                if (mag <= kMaxInt) {
                    v.type = JsonRef::Int;
                    v.i = static_cast<int64_t>(mag);
                } else {
                    v.type = JsonRef::UInt;
                    v.u = mag;
                }
                out = push(v);
                return true;
            }
            // Beyond 64 bits: a floating-point number, as the web API's reader has it.
        }
        v.type = JsonRef::Float;
        // Takes the sign and stops at p, so it needs no terminator. Out of range it leaves v.d
        // alone, hence the second conversion below to tell too small from too large.
        const auto r = std::from_chars(start, p, v.d);
        // Below a double's least: what the C library makes of it (zero), as the web API's reader has it;
        // beyond its greatest, refused as there.
        if (r.ec == std::errc::result_out_of_range) v.d = std::strtod(std::string(start, p).c_str(), nullptr);
        // A number such as 1e999 arrives here as infinity.
        if (!std::isfinite(v.d)) return false;
        out = push(v);
        return true;
    }

    // Reads one value after any white space and gives its index. It recurses through list(), whose
    // depth limit bounds the stack used.
    bool value(uint32_t& out) {
        space();
        if (p == end) return false;
        switch (*p) {
        case '{': return list(out, true);
        case '[': return list(out, false);
        case '"': {
            ++p;
            std::string_view s;
            if (!string(s)) return false;
            Value v{};
            v.type = JsonRef::String;
            v.n = static_cast<uint32_t>(s.size());
            v.s = s.data();
            out = push(v);
            return true;
        }
        case 't':
        case 'f': {
            const bool b = *p == 't';
            if (!(b ? literal("true", 4) : literal("false", 5))) return false;
            Value v{};
            v.type = JsonRef::Bool;
            v.b = b;
            out = push(v);
            return true;
        }
        case 'n': {
            if (!literal("null", 4)) return false;
            Value v{};
            v.type = JsonRef::Null;
            out = push(v);
            return true;
        }
        default:
            if (*p == '-' || (*p >= '0' && *p <= '9')) return number(out);
            return false;
        }
    }

    bool list(uint32_t& out, bool object) {
        // With maxDepth 2, [[1]] is read and [[[1]]] fails at the third bracket. The flag lets
        // read() tell this from bad syntax.
        if (++depth > maxDepth) {
            tooDeep = true;
            return false;
        }
        ++p;
        // Items below base belong to the lists around this one. In {"a":[1,2],"b":3} the inner
        // list moves its two items to links 0 and 1 and empties its part; then a and b take links
        // 2 and 3.
        const size_t base = pending.size();
        const char close = object ? '}' : ']';
        space();
        // Only an empty list may close here. After a comma the loop demands another item, so [1,]
        // is refused.
        if (p < end && *p == close) {
            ++p;
        } else {
            for (;;) {
                JsonTree::Member m{};
                if (object) {
                    space();
                    if (p == end || *p != '"') return false;
                    ++p;
                    if (!string(m.key)) return false;
                    m.tag = JsonTree::tagOf(m.key);
                    space();
                    if (p == end || *p != ':') return false;
                    ++p;
                }
                if (!value(m.value)) return false;
                // Pushed only after its value is read: nested lists use the same stack meanwhile
                // and must find their own items on top.
                pending.push_back(m);
                space();
                if (p == end) return false;
                if (*p == ',') {
                    ++p;
                    continue;
                }
                if (*p != close) return false;
                ++p;
                break;
            }
        }
        --depth;
        Value v{};
        v.type = object ? JsonRef::Object : JsonRef::Array;
        v.n = static_cast<uint32_t>(pending.size() - base);
        v.first = static_cast<uint32_t>(tree.links_.size());
        tree.links_.insert(tree.links_.end(), pending.begin() + static_cast<std::ptrdiff_t>(base), pending.end());
        pending.resize(base);
        // A list comes after its items in values_, so the outermost one is pushed last.
        out = push(v);
        return true;
    }
};

JsonTree::Read JsonTree::read(std::string_view text, int maxDepth) {
    values_.clear();
    links_.clear();
    owned_.clear();
    // Room for about a value per dozen bytes of a written-out layout.
    values_.reserve(text.size() / 12 + 8);
    links_.reserve(text.size() / 12 + 8);
    // The root first, so that it is value 0 whatever it holds.
    values_.push_back(Value{});
    JsonParser parser{text.data(), text.data() + text.size(), *this, 0, maxDepth, false, {}};
    if (text.size() >= 1 && static_cast<unsigned char>(text[0]) == 0xEF) {
        if (text.size() < 3 || static_cast<unsigned char>(text[1]) != 0xBB ||
            static_cast<unsigned char>(text[2]) != 0xBF)
            return Read::Malformed;
        parser.p += 3;
    }
    uint32_t root;
    // After a failure value 0 is still the Null put there above, so root() reads as Null.
    if (!parser.value(root)) return parser.tooDeep ? Read::TooDeep : Read::Malformed;
    parser.space();
    if (parser.p != parser.end) return Read::Malformed;
    // Copying the entry is enough, as the copy names the same links or characters. The first entry
    // stays behind, so indexes remain as they were.
    values_[0] = values_[root];
    return Read::Ok;
}

} // namespace gx::layout_detail
