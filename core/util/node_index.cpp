#include "core/util/node_index.h"

#include <cstring>
#include <string_view>

#include "core/util/node_search.h"
#include "engine/node.h"

namespace {

// A layout's names mostly differ in their length, their start or their last few characters (User_0 ..
// User_4); a clash only costs a comparison of the names. No loop over the characters, so a key costs
// the same few steps whatever the name.
uint64_t KeyOf(std::string_view name) {
    const size_t n = name.size();
    uint64_t head = 0;
    uint64_t tail = 0;
    std::memcpy(&head, name.data(), n < 8 ? n : 8);
    if (n > 8) std::memcpy(&tail, name.data() + n - 8, 8);
    const uint64_t h = head * 0x9E3779B97F4A7C15ull ^ (tail + n) * 0xC2B2AE3D27D4EB4Full;
    return h ^ (h >> 31);
}

} // namespace

void NodeNameIndex::Take(gx::Node* root) {
    m_Entries.clear();
    m_Slots.clear();
    m_pRoot = root;
    if (!root) return;
    // The same walk as TLSeekNodeByName's: the root, then level by level in child order.
    std::vector<gx::Node*> queue{root};
    for (size_t next = 0; next < queue.size(); ++next)
        for (gx::Node* child : queue[next]->getChildren())
            queue.push_back(child);
    m_Entries.reserve(queue.size());
    for (gx::Node* node : queue)
        if (!node->getName().empty()) m_Entries.push_back({KeyOf(node->getName()), node});
    size_t size = 16;
    while (size < 2 * m_Entries.size())
        size *= 2;
    m_Slots.assign(size, 0);
    const size_t mask = size - 1;
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        size_t slot = m_Entries[i].key & mask;
        while (m_Slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_Slots[slot] = static_cast<uint32_t>(i + 1);
    }
}

bool NodeNameIndex::Under(const gx::Node* node, const gx::Node* below) const {
    for (const gx::Node* n = node; n; n = n->getParent()) {
        if (n == below) return true;
        if (n == m_pRoot) return false;
    }
    return false;
}

gx::Node* NodeNameIndex::Find(const char* name) const { return Find(m_pRoot, name); }

gx::Node* NodeNameIndex::Find(gx::Node* below, const char* name) const {
    if (!below || !name) return nullptr;
    const std::string_view wanted(name, std::strlen(name));
    // The nameless nodes are not taken: the cards and marks added later are nameless too.
    if (wanted.empty() || !Under(below, m_pRoot)) return TLSeekNodeByName(below, name);
    const uint64_t key = KeyOf(wanted);
    const size_t mask = m_Slots.size() - 1;
    // Breadth-first order within below is the tree's own order restricted to it, so the first of the
    // name that hangs under below is the one a walk from below would meet first.
    for (size_t slot = key & mask; m_Slots[slot] != 0; slot = (slot + 1) & mask) {
        const Entry& e = m_Entries[m_Slots[slot] - 1];
        if (e.key == key && std::string_view(e.node->getName()) == wanted && Under(e.node.get(), below))
            return e.node.get();
    }
    return nullptr;
}
