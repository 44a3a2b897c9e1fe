#pragma once
// Small lookups shared by the commerce screens (shop, offers, exchange, bag, activities, records).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/node_search.h"
#include "core/util/safe_math.h"
#include "core/util/text_cut.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/widgets/widget.h"

namespace shop_ui {

// The first node of that name below root (breadth-first) when it is a T; else null.
template <class T> T* seek(gx::Node* root, const char* name) {
    return dynamic_cast<T*>(TLSeekNodeByName(root, name));
}

// Shows text on a text or atlas widget; anything else is left alone.
inline void setLabel(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setString(text);
}

inline void setLabel(gx::Node* root, const char* name, const std::string& text) {
    setLabel(TLSeekNodeByName(root, name), text);
}

inline void setVisible(gx::Node* root, const char* name, bool visible) {
    if (gx::Node* node = TLSeekNodeByName(root, name)) node->setVisible(visible);
}

// Routes a widget's touch-end to a handler; other phases are dropped here.
template <class F> void onTouchEnd(gx::Node* node, F handler) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node))
        widget->addTouchEventListener([handler](gx::Ref* sender, gx::ui::TouchEventType type) {
            if (type == gx::ui::TouchEventType::ENDED) handler(sender);
        });
}

// A 32-bit field of a web reply; the default when missing or when the number does not fit.
inline int32_t int32Of(const gx::JsonValue& v, std::string_view key, int32_t defaultValue = 0) {
    const int64_t n = v.getInt(key, defaultValue);
    return n < INT32_MIN || n > INT32_MAX ? defaultValue : static_cast<int32_t>(n);
}

// A text of a web reply into a fixed field, cut at a character boundary.
template <size_t N> void textInto(char (&field)[N], const gx::JsonValue& v, std::string_view key) {
    copyTextToField(field, N, v.getString(key), TextEncoding::Utf8);
}

// A server amount added to a 64-bit total, stopping at the type's limits instead of wrapping.
inline int64_t addSaturated(int64_t total, int64_t amount) { return qm::addSaturated(total, amount); }

// Every web reply's status: 0 success, a missing key counts as a failure.
inline bool succeeded(const gx::JsonValue& v) { return v.getInt("ErrorCode", -1) == 0; }

} // namespace shop_ui
