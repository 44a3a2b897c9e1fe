/*
 * Parses text into a tree and reads it through light views that point into that tree. A missing
 * key, a bad index or a wrong type yields a null view or the caller's default, so lookups can be
 * chained without checks. Scalar reads of a wrong type also report to the thread's innermost
 * JsonTypeWatch, if there is one.
 */
#include "engine/json.h"

#include <limits>

namespace gx {
// Counts nesting before parsing: a hostile reply of a million brackets is refused without building
// (and later tearing down) a tree that deep.
bool jsonWithinDepth(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        // Brackets count only outside strings, and an escaped quote does not end a string. With a
        // limit of 1, "[1]" passes and "[[1]]" is refused at its second bracket.
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return true;
}

namespace {
thread_local JsonTypeWatch* t_watch = nullptr;
} // namespace

// Watches nest as a stack: the newest gets the notes and its destructor puts the outer one back,
// so they must end in reverse order of creation, on the thread that made them.
JsonTypeWatch::JsonTypeWatch() : outer_(t_watch) { t_watch = this; }
JsonTypeWatch::~JsonTypeWatch() { t_watch = outer_; }

void JsonTypeWatch::note(const JsonValue& value, const char* wanted) {
    JsonTypeWatch* w = t_watch;
    // A missing value or a JSON null is an ordinary absence, not a mismatch.
    if (!w || value.isNull()) return;
    // Every mismatch is counted, but only the first is put into words.
    if (w->count_++ == 0) {
        const std::string_view name = value.name();
        w->first_ = (name.empty() ? std::string("a value") : "\"" + std::string(name) + "\"") + " is a " +
                    value.typeName() + ", read as " + wanted;
    }
}

const char* JsonValue::typeName() const { return v_ ? v_->type_name() : "missing"; }

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!isObject()) return {};
    auto it = v_->find(key);
    if (it == v_->end()) return {};
    // The view also points to the key stored in the tree, which lets a mismatch name the member;
    // array items have no key and read as "a value".
    return JsonValue(&*it, &it.key());
}

JsonValue JsonValue::at(size_t index) const {
    if (!isArray() || index >= v_->size()) return {};
    return JsonValue(&(*v_)[index]);
}

bool JsonValue::has(std::string_view key) const { return isObject() && v_->find(key) != v_->end(); }

size_t JsonValue::size() const { return (isArray() || isObject()) ? v_->size() : 0; }

std::vector<std::string> JsonValue::keys() const {
    std::vector<std::string> out;
    if (!isObject()) return out;
    // nlohmann::json keeps members sorted by name, so this is not the order of the text.
    for (auto it = v_->begin(); it != v_->end(); ++it)
        out.push_back(it.key());
    return out;
}

int64_t JsonValue::asInt(int64_t defaultValue) const {
    if (!v_) return defaultValue;
    // The parser stores non-negative integers as unsigned, so they are range-checked first:
    // 9223372036854775808 is one too large and gives the default, without a note.
    if (v_->is_number_unsigned()) {
        const uint64_t u = v_->get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return defaultValue;
        return static_cast<int64_t>(u);
    }
    if (v_->is_number_integer()) return v_->get<int64_t>();
    // Fractions end here too: 1.0 is stored as a floating-point number and gives the default.
    JsonTypeWatch::note(*this, "a whole number");
    return defaultValue;
}

std::string JsonValue::asString(const std::string& defaultValue) const {
    if (!isString()) {
        JsonTypeWatch::note(*this, "a string");
        return defaultValue;
    }
    return v_->get<std::string>();
}

bool JsonValue::asBool(bool defaultValue) const {
    if (!isBool()) {
        JsonTypeWatch::note(*this, "a boolean");
        return defaultValue;
    }
    return v_->get<bool>();
}

std::unique_ptr<JsonDocument> JsonDocument::parse(std::string_view text) {
    if (text.empty() || !jsonWithinDepth(text, kMaxDepth)) return nullptr;
    auto doc = std::make_unique<JsonDocument>();
    // The false turns exceptions off, so malformed text comes back as a discarded value, tested
    // next.
    doc->root_ = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc->root_.is_discarded()) return nullptr;
    return doc;
}

std::string JsonDocument::dump() const {
    // Writes compact text; bytes that are not valid UTF-8 are replaced, where the default handler
    // would throw.
    return root_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace gx
