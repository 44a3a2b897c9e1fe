#include "core/util/node_search.h"

#include "engine/node.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Breadth-first through a queue that only grows: a seek runs for every widget a screen binds, over
// trees of hundreds of nodes, so it copies nothing and reuses the queue of the thread's last seek (a
// match only reads the node, so no seek starts inside another).
template <class Match> gx::Node* seek(gx::Node* root, Match matches) {
    if (!root) return nullptr;
    if (matches(root)) return root;
    thread_local std::vector<gx::Node*> queue;
    queue.clear();
    queue.push_back(root);
    for (size_t next = 0; next < queue.size(); ++next) {
        for (gx::Node* child : queue[next]->getChildren()) {
            if (matches(child)) return child;
            if (child->getChildrenCount() != 0) queue.push_back(child);
        }
    }
    return nullptr;
}

} // namespace

gx::Node* TLSeekNodeByName(gx::Node* root, const char* name) {
    if (!name) return nullptr;
    const std::string_view wanted(name, std::strlen(name));
    return seek(root, [wanted](gx::Node* n) { return std::string_view(n->getName()) == wanted; });
}

namespace {
// The prefixes of numbered places are a character or a few: compared in place rather than by a call.
bool StartsWith(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (name[i] != prefix[i]) return false;
    return true;
}

// Names of one size mostly differ in their last characters (numbered siblings, "Panel_Start" beside
// "Panel_Touch"): those are compared first, and the whole only for a likely match.
struct Wanted {
    const char* data;
    size_t size;
    char last;
};
Wanted WantedOf(std::string_view name) { return {name.data(), name.size(), name.empty() ? '\0' : name.back()}; }
bool Matches(const Wanted& w, const char* data, size_t size) {
    return size == w.size && (size == 0 || (data[size - 1] == w.last && std::memcmp(data, w.data, size) == 0));
}
} // namespace

void TLSeekNodesByName(gx::Node* root, const char* const* names, size_t count, gx::Node** out) {
    // A node's name is looked at once, through a filter of the names' lengths and end letters, rather
    // than against every name still sought: a walk meets a few thousand nodes. Most of them (the slots,
    // their pictures) have a length no name sought has, and are passed by their length alone.
    thread_local std::vector<std::string_view> wanted;
    wanted.assign(count, std::string_view());
    uint64_t lengths = 0; // bit n: a name of length n is sought; bit 63: one of 63 or more
    uint64_t filter[16] = {};
    auto bit = [](std::string_view n) {
        return static_cast<unsigned>(n.size() * 31 + static_cast<unsigned char>(n.front()) * 7 +
                                     static_cast<unsigned char>(n.back())) &
               1023u;
    };
    size_t left = 0;
    for (size_t i = 0; i < count; ++i) {
        out[i] = nullptr;
        if (!names[i]) continue;
        wanted[i] = std::string_view(names[i], std::strlen(names[i]));
        ++left;
        if (wanted[i].empty()) continue; // no node is nameless and named
        lengths |= uint64_t{1} << std::min<size_t>(wanted[i].size(), 63);
        const unsigned b = bit(wanted[i]);
        filter[b / 64] |= uint64_t{1} << (b % 64);
    }
    if (left == 0) return;
    seek(root, [&](gx::Node* n) {
        const std::string_view name(n->getName());
        if (name.empty()) {
            // Only an empty name matches an empty name.
            for (size_t i = 0; i < count; ++i)
                if (!out[i] && names[i] && wanted[i].empty()) {
                    out[i] = n;
                    --left;
                }
            return left == 0;
        }
        if (!(lengths >> std::min<size_t>(name.size(), 63) & 1)) return false;
        const unsigned b = bit(name);
        if (!(filter[b / 64] >> (b % 64) & 1)) return false;
        for (size_t i = 0; i < count; ++i)
            if (!out[i] && names[i] && wanted[i] == name) {
                out[i] = n;
                --left;
            }
        return left == 0;
    });
}

int TLNumberedPlace(std::string_view name, std::string_view prefix, int first, int count) {
    if (name.size() <= prefix.size() || !StartsWith(name, prefix)) return -1;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 9 || (digits[0] == '0' && digits.size() > 1)) return -1;
    long n = 0;
    for (char d : digits) {
        if (d < '0' || d > '9') return -1;
        n = n * 10 + (d - '0');
    }
    return n >= first && n - first < count ? static_cast<int>(n - first) : -1;
}

void TLNumberedChildren(gx::Node* parent, std::string_view prefix, int first, int count, gx::Node** out) {
    for (int i = 0; i < count; ++i)
        out[i] = nullptr;
    if (!parent) return;
    // Siblings mostly share the start of their names ("Panel_"): the prefix's last character tells most
    // of them apart before the whole name is read.
    const bool quick = !prefix.empty();
    const size_t end = quick ? prefix.size() - 1 : 0;
    const char last = quick ? prefix[end] : '\0';
    for (gx::Node* child : parent->getChildren()) {
        const std::string& name = child->getName();
        if (quick && (name.size() <= prefix.size() || name.data()[end] != last)) continue;
        const int i = TLNumberedPlace(name, prefix, first, count);
        if (i >= 0 && !out[i]) out[i] = child; // the first of a name, as a search finds it
    }
}

void TLSeekNumbered(gx::Node* root, std::string_view prefix, int first, int count, gx::Node** out) {
    for (int i = 0; i < count; ++i)
        out[i] = nullptr;
    if (count <= 0) return;
    int left = count;
    // Breadth-first, the first node met of each place is the one a search of its name finds.
    seek(root, [&](gx::Node* n) {
        const int i = TLNumberedPlace(n->getName(), prefix, first, count);
        if (i < 0 || out[i]) return false;
        out[i] = n;
        return --left == 0;
    });
}

gx::Node* TLChildByName(gx::Node* parent, std::string_view name) {
    if (!parent) return nullptr;
    const Wanted wanted = WantedOf(name);
    for (gx::Node* child : parent->getChildren()) {
        const std::string& have = child->getName();
        if (Matches(wanted, have.data(), have.size())) return child;
    }
    return nullptr;
}

void TLNamedChildren(gx::Node* parent, const std::string_view* names, size_t count, gx::Node** out) {
    for (size_t i = 0; i < count; ++i)
        out[i] = nullptr;
    if (!parent || count == 0) return;
    constexpr size_t kInline = 32;
    Wanted inlineWanted[kInline];
    std::vector<Wanted> more;
    Wanted* wanted = inlineWanted;
    if (count > kInline) {
        more.resize(count);
        wanted = more.data();
    }
    for (size_t i = 0; i < count; ++i)
        wanted[i] = WantedOf(names[i]);
    size_t left = count;
    for (gx::Node* child : parent->getChildren()) {
        const std::string& have = child->getName();
        const char* data = have.data();
        const size_t size = have.size();
        for (size_t i = 0; i < count; ++i)
            if (!out[i] && Matches(wanted[i], data, size)) {
                out[i] = child; // the first of a name, as a search finds it
                if (--left == 0) return;
            }
    }
}

gx::Node* TLSeekNodeByTag(gx::Node* root, int tag) {
    return seek(root, [tag](gx::Node* n) { return n->getTag() == tag; });
}
