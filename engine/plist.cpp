#include "engine/plist.h"

#include "engine/files.h"
#include "engine/files_log.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace gx {
namespace {

// Deeper trees than this are refused: no resource file comes close, and the conversion recurses.
constexpr int kMaxDepth = 64;

bool convert(plist_t node, Value* out, int depth) {
    if (!node || depth > kMaxDepth) return false;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        *out = Value(b != 0);
        return true;
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        // libplist keeps negative integers as their two's complement in the unsigned slot.
        *out = Value(static_cast<int64_t>(u));
        return true;
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        *out = Value(d);
        return true;
    }
    case PLIST_STRING: {
        uint64_t len = 0;
        const char* s = plist_get_string_ptr(node, &len);
        *out = Value(s ? std::string(s, static_cast<size_t>(len)) : std::string());
        return true;
    }
    case PLIST_DATA: {
        uint64_t len = 0;
        const char* d = plist_get_data_ptr(node, &len);
        *out = Value(d ? std::string(d, static_cast<size_t>(len)) : std::string());
        return true;
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        *out = Value(static_cast<int64_t>(sec));
        return true;
    }
    case PLIST_UID: {
        uint64_t u = 0;
        plist_get_uid_val(node, &u);
        *out = Value(static_cast<int64_t>(u));
        return true;
    }
    case PLIST_ARRAY: {
        ValueVector vec;
        const uint32_t n = plist_array_get_size(node);
        vec.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            Value item;
            if (!convert(plist_array_get_item(node, i), &item, depth + 1)) return false;
            vec.push_back(std::move(item));
        }
        *out = Value(std::move(vec));
        return true;
    }
    case PLIST_DICT: {
        ValueMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        bool ok = true;
        for (;;) {
            char* key = nullptr;
            plist_t val = nullptr;
            plist_dict_next_item(node, it, &key, &val);
            if (!val) {
                std::free(key);
                break;
            }
            Value item;
            if (!convert(val, &item, depth + 1)) {
                std::free(key);
                ok = false;
                break;
            }
            map.emplace(key ? key : "", std::move(item));
            std::free(key);
        }
        std::free(it);
        if (!ok) return false;
        *out = Value(std::move(map));
        return true;
    }
    default:
        return false;
    }
}

const ValueVector& emptyVector() {
    static const ValueVector v;
    return v;
}

const ValueMap& emptyMap() {
    static const ValueMap m;
    return m;
}

// libplist asserts (aborting the process) on a text holding a zero character, which XML can spell as a raw
// byte or a character reference such as "&#0;" or "&#x00;". Such a file is refused before it gets there.
bool holdsZeroCharacter(const char* data, size_t size) {
    if (std::memchr(data, 0, size)) return true;
    for (size_t i = 0; i + 2 < size; ++i) {
        if (data[i] != '&' || data[i + 1] != '#') continue;
        size_t j = i + 2;
        const bool hex = j < size && (data[j] == 'x' || data[j] == 'X');
        if (hex) ++j;
        uint64_t value = 0;
        size_t digits = 0;
        for (; j < size; ++j, ++digits) {
            const char c = data[j];
            int d = -1;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            if (d < 0) break;
            if (value < (1ull << 40)) value = value * (hex ? 16 : 10) + static_cast<uint64_t>(d);
        }
        if (digits > 0 && value == 0) return true;
    }
    return false;
}

bool looksLikeXml(const char* data, size_t size) {
    size_t i = 0;
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) i = 3;
    while (i < size && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return i < size && data[i] == '<';
}

// False, with a log line, when the bytes are not a property list with a dictionary at its root.
bool readRootMap(const char* data, size_t size, const std::string& what, ValueMap* out) {
    Value root;
    if (!parsePlist(data, size, &root)) {
        log("plist: %s is not a property list", what.c_str());
        return false;
    }
    if (root.type() != Value::Type::Map) {
        log("plist: the root of %s is not a dictionary", what.c_str());
        return false;
    }
    *out = root.asValueMap();
    return true;
}

ValueMap rootMap(const char* data, size_t size, const std::string& what) {
    ValueMap map;
    readRootMap(data, size, what, &map);
    return map;
}

// The client reads the same few lists again and again (the face count at every seat filled, a table's
// animations and sound tables at every start), so a file's dictionary is kept with the stamp it was read
// under and handed out again while the stamp holds. A file changed too recently for its stamp to tell a
// rewrite from it, or one that did not read, is read again each time.
class KeptMaps {
public:
    static KeptMaps& instance() {
        static KeptMaps* kept = new KeptMaps(); // never destroyed: a reader may run at exit
        return *kept;
    }
    // Shared, not copied: most readers want a key or two of a dictionary of hundreds.
    std::shared_ptr<const ValueMap> find(const std::string& name, const FileStamp& stamp) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = maps_.find(name);
        if (it == maps_.end() || !(it->second.stamp == stamp)) return nullptr;
        return it->second.map;
    }
    void keep(const std::string& name, FileStamp stamp, std::shared_ptr<const ValueMap> map) {
        std::lock_guard<std::mutex> lock(mutex_);
        maps_.insert_or_assign(name, Kept{std::move(stamp), std::move(map)});
    }

private:
    struct Kept {
        FileStamp stamp;
        std::shared_ptr<const ValueMap> map;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Kept> maps_;
};

} // namespace

bool Value::asBool() const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(v_);
    case Type::Integer:
        return std::get<int64_t>(v_) != 0;
    case Type::Double:
        return std::get<double>(v_) != 0.0;
    case Type::String: {
        const auto& s = std::get<std::string>(v_);
        return !(s.empty() || s == "0" || s == "false" || s == "NO");
    }
    default:
        return false;
    }
}

int64_t Value::asInt64() const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(v_) ? 1 : 0;
    case Type::Integer:
        return std::get<int64_t>(v_);
    case Type::Double: {
        const double d = std::get<double>(v_);
        if (!(d > -9.2e18 && d < 9.2e18)) return 0;
        return static_cast<int64_t>(d);
    }
    case Type::String:
        return std::strtoll(std::get<std::string>(v_).c_str(), nullptr, 10);
    default:
        return 0;
    }
}

int Value::asInt() const {
    const int64_t v = asInt64();
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(v_) ? 1.0 : 0.0;
    case Type::Integer:
        return static_cast<double>(std::get<int64_t>(v_));
    case Type::Double:
        return std::get<double>(v_);
    case Type::String:
        return std::strtod(std::get<std::string>(v_).c_str(), nullptr);
    default:
        return 0.0;
    }
}

std::string Value::asString() const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(v_) ? "true" : "false";
    case Type::Integer:
        return std::to_string(std::get<int64_t>(v_));
    case Type::Double: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", std::get<double>(v_));
        return buf;
    }
    case Type::String:
        return std::get<std::string>(v_);
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const {
    return type() == Type::Vector ? std::get<ValueVector>(v_) : emptyVector();
}

const ValueMap& Value::asValueMap() const {
    return type() == Type::Map ? std::get<ValueMap>(v_) : emptyMap();
}

bool parsePlist(const char* data, size_t size, Value* root) {
    if (!data || size == 0 || size > std::numeric_limits<uint32_t>::max()) return false;
    // Only the XML form: every plist the client ships is XML, and the binary reader is the part of
    // libplist that trusts its input least.
    if (!looksLikeXml(data, size) || holdsZeroCharacter(data, size)) return false;
    plist_t node = nullptr;
    plist_from_xml(data, static_cast<uint32_t>(size), &node);
    if (!node) return false;
    Value v;
    const bool ok = convert(node, &v, 0);
    plist_free(node);
    if (!ok) return false;
    *root = std::move(v);
    return true;
}

ValueMap getValueMapFromData(const char* data, size_t size) { return rootMap(data, size, "data"); }

std::shared_ptr<const ValueMap> sharedValueMapFromFile(const std::string& name) {
    FileUtils& files = FileUtils::instance();
    // Stamped before the read: a change in between is seen as a change next time.
    std::optional<FileStamp> stamp = files.stampOf(name);
    if (stamp)
        if (std::shared_ptr<const ValueMap> kept = KeptMaps::instance().find(name, *stamp)) return kept;
    auto text = files.getContents(name);
    if (!text) {
        log("plist: %s is missing", name.c_str());
        return std::make_shared<const ValueMap>();
    }
    auto map = std::make_shared<ValueMap>();
    if (readRootMap(text->data(), text->size(), name, map.get()) && stamp &&
        !FileUtils::isRecent(*stamp, FileUtils::nowNs()))
        KeptMaps::instance().keep(name, std::move(*stamp), map);
    return map;
}

ValueMap getValueMapFromFile(const std::string& name) { return *sharedValueMapFromFile(name); }

} // namespace gx
