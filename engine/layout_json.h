#pragma once
// The layout reader's JSON: read in one pass into flat arrays, each string a view of the text unless
// it holds an escape. A table's layout is a few thousand small objects, and a tree of maps of owned
// strings cost more to build and tear down than everything the reader then does with it. It takes
// exactly the texts the web API's reader takes (RFC 8259, UTF-8 checked, a byte order mark skipped);
// of two members of one name the last counts, as there.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace gx::layout_detail {

class JsonTree;

// One value of a JsonTree; valid while the tree lives (values added to it later leave it valid). A
// default one stands for a missing value.
class JsonRef {
public:
    enum Type : uint8_t { Null, Bool, Int, UInt, Float, String, Array, Object };

    JsonRef() = default;
    JsonRef(const JsonTree* tree, uint32_t index) : tree_(tree), index_(index) {}

    explicit operator bool() const { return tree_ != nullptr; }
    Type type() const;
    bool isObject() const { return type() == Object; }
    bool isArray() const { return type() == Array; }
    bool isString() const { return type() == String; }
    bool isBool() const { return type() == Bool; }
    bool isNumber() const { return type() == Int || type() == UInt || type() == Float; }
    // A number written without a fraction or an exponent that fits 64 bits.
    bool isInteger() const { return type() == Int || type() == UInt; }

    double number() const;    // any number
    int64_t integer() const;  // an Int (a UInt is beyond it)
    bool boolean() const;
    std::string_view str() const;

    // Items of an array, members of an object; 0 otherwise.
    size_t size() const;
    JsonRef item(size_t k) const;
    std::string_view key(size_t k) const;
    // The member of that name (the last one written), or a missing value.
    JsonRef member(std::string_view name) const;
    // Whether member k is the last of its name (an earlier one is overridden).
    bool lastOfName(size_t k) const;

    uint32_t index() const { return index_; }
    const JsonTree* tree() const { return tree_; }

private:
    const JsonTree* tree_ = nullptr;
    uint32_t index_ = 0;
};

class JsonTree {
public:
    enum class Read { Ok, Malformed, TooDeep };
    // Reads `text`, which must outlive the tree; arrays and objects may nest `maxDepth` deep.
    Read read(std::string_view text, int maxDepth);
    JsonRef root() const { return JsonRef(this, 0); }

    // Values added after the read (the copies of a repeated node); the members' values may be any of
    // the tree's.
    uint32_t addString(std::string s);
    uint32_t addFloat(double d);
    uint32_t addInt(int64_t i);
    uint32_t addArray(const uint32_t* items, size_t n);
    struct Member {
        std::string_view key;
        uint32_t value;
        uint32_t tag = 0; // of the key (set by the tree): most keys a reader asks for differ in it
    };
    static uint32_t tagOf(std::string_view key) {
        const size_t n = key.size();
        if (n == 0) return 0;
        const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(key[i])); };
        return static_cast<uint32_t>(n & 0xFF) | byte(0) << 8 | byte(n > 1 ? 1 : 0) << 16 | byte(n - 1) << 24;
    }
    uint32_t addObject(const Member* members, size_t n);

private:
    friend class JsonRef;
    friend struct JsonParser;
    struct Value {
        JsonRef::Type type;
        uint32_t n; // a string's length, a list's items
        union {
            double d;
            int64_t i;
            uint64_t u;
            bool b;
            const char* s;
            uint32_t first; // into links_
        };
    };
    std::vector<Value> values_;
    std::vector<Member> links_; // the items of each list together (an array's with no key)
    std::deque<std::string> owned_; // strings that are not the text's own
};

inline JsonRef::Type JsonRef::type() const { return tree_ ? tree_->values_[index_].type : Null; }

} // namespace gx::layout_detail
