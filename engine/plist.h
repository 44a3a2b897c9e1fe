#pragma once
// Property lists (sound tables, result texts, phrase folders, frame-animation data) read through libplist
// into a small value tree. Accessors convert between scalars the way the resource files need: a number
// written as a string still reads as a number, and a missing or mistyped entry reads as empty / zero.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace gx {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Bool, Integer, Double, String, Vector, Map };

    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int v) : v_(static_cast<int64_t>(v)) {}
    Value(int64_t v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v ? v : "")) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(ValueVector v) : v_(std::move(v)) {}
    Value(ValueMap v) : v_(std::move(v)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }

    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    // The container, or an empty one when the value is something else.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, ValueVector, ValueMap> v_;
};

// Parses XML plist bytes. False (and *root untouched) when they are not a plist.
bool parsePlist(const char* data, size_t size, Value* root);

// The root dictionary of a plist file found through FileUtils; empty, with a log line, when the file is
// missing, malformed or its root is not a dictionary.
ValueMap getValueMapFromFile(const std::string& name);
// The same dictionary as the reader keeps it, shared instead of copied (never null).
std::shared_ptr<const ValueMap> sharedValueMapFromFile(const std::string& name);
ValueMap getValueMapFromData(const char* data, size_t size);

} // namespace gx
