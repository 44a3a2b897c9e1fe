#pragma once
// The JSON reader for the web API's replies: a tree of objects, arrays, strings, integers (64-bit) and
// booleans. Every read takes the caller's default, so a reply that lacks a key or carries the wrong type
// reads as that default and never throws; text that does not parse gives no tree at all.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace gx {

// A view of one value inside a JsonDocument; valid while the document lives. A missing value is a null
// view: every read on it gives the default, and its children are null views too.
class JsonValue {
public:
    JsonValue() = default;
    explicit JsonValue(const nlohmann::json* v) : v_(v) {}
    JsonValue(const nlohmann::json* v, const std::string* key) : v_(v), key_(key) {}

    bool isNull() const { return !v_ || v_->is_null(); }
    bool isObject() const { return v_ && v_->is_object(); }
    bool isArray() const { return v_ && v_->is_array(); }
    bool isString() const { return v_ && v_->is_string(); }
    bool isInt() const { return v_ && (v_->is_number_integer()); }
    bool isBool() const { return v_ && v_->is_boolean(); }

    // Object member (null view when missing or not an object) and array item (null view out of range).
    JsonValue operator[](std::string_view key) const;
    JsonValue at(size_t index) const;
    bool has(std::string_view key) const;
    // Items of an array or members of an object; 0 otherwise.
    size_t size() const;
    std::vector<std::string> keys() const;

    // This value as a scalar. Integers outside int64 and non-integral numbers read as the default.
    int64_t asInt(int64_t defaultValue = 0) const;
    std::string asString(const std::string& defaultValue = "") const;
    bool asBool(bool defaultValue = false) const;

    // Shorthand for (*this)[key].asX(defaultValue).
    int64_t getInt(std::string_view key, int64_t defaultValue = 0) const {
        return (*this)[key].asInt(defaultValue);
    }
    std::string getString(std::string_view key, const std::string& defaultValue = "") const {
        return (*this)[key].asString(defaultValue);
    }
    bool getBool(std::string_view key, bool defaultValue = false) const {
        return (*this)[key].asBool(defaultValue);
    }

    // The member name this view was reached by ("" for the root or an array item).
    std::string_view name() const { return key_ ? std::string_view(*key_) : std::string_view(); }
    // JSON's own name of the value's type ("string", "number", ...; "missing" for a null view).
    const char* typeName() const;

private:
    const nlohmann::json* v_ = nullptr;
    const std::string* key_ = nullptr;
};

// While one is alive on a thread, every read there that meets a value of another type than it asks for
// (a text where a whole number is read) is noted: the read still gives its default, and the holder can
// say the reply was not what was asked for. The web client holds one around the delivery of a reply.
class JsonTypeWatch {
public:
    JsonTypeWatch();
    ~JsonTypeWatch();
    JsonTypeWatch(const JsonTypeWatch&) = delete;
    JsonTypeWatch& operator=(const JsonTypeWatch&) = delete;

    // The first mismatch, as "\"LogonPortEx\" is a string, read as a whole number"; "" when none.
    const std::string& firstMismatch() const { return first_; }
    size_t mismatches() const { return count_; }

    // Notes that `value`, present, is not of the type `wanted` names. Readers that test a type before
    // reading (an array, say) call it themselves.
    static void note(const JsonValue& value, const char* wanted);

private:
    JsonTypeWatch* outer_;
    std::string first_;
    size_t count_ = 0;
};

// Whether the text nests arrays and objects no deeper than `limit` (brackets inside strings do not count).
bool jsonWithinDepth(std::string_view text, int limit);

class JsonDocument {
public:
    // The tree of a text, or null when it is empty, malformed, nested deeper than kMaxDepth, or not
    // valid UTF-8.
    static std::unique_ptr<JsonDocument> parse(std::string_view text);
    static constexpr int kMaxDepth = 128;

    JsonValue root() const { return JsonValue(&root_); }
    std::string dump() const;

private:
    nlohmann::json root_;
};

} // namespace gx
