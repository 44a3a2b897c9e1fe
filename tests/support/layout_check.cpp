#include "tests/support/layout_check.h"

#include "engine/layout.h"
#include "engine/widgets/scroll_view.h"

#include <deque>

namespace gxtest {
namespace {

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

gx::Node* directChild(gx::Node* n, const std::string& name) {
    if (auto* sv = dynamic_cast<gx::ui::ScrollView*>(n)) return sv->getChildByName(name);
    return n->getChildByName(name);
}

} // namespace

gx::Node* seekByName(gx::Node* root, const std::string& name) {
    if (!root) return nullptr;
    std::deque<gx::Node*> queue{root};
    while (!queue.empty()) {
        gx::Node* n = queue.front();
        queue.pop_front();
        if (n->getName() == name) return n;
        for (gx::Node* c : n->getChildren())
            queue.push_back(c);
    }
    return nullptr;
}

gx::Node* findByLookup(gx::Node* root, const NameLookup& lookup) {
    gx::Node* n = root;
    for (const auto& part : split(lookup.path)) {
        if (!n) return nullptr;
        n = lookup.how == NameLookup::How::Direct ? directChild(n, part) : seekByName(n, part);
    }
    return n;
}

std::vector<std::string> missingNames(gx::Node* root, const std::vector<NameLookup>& lookups) {
    std::vector<std::string> missing;
    for (const auto& l : lookups)
        if (!findByLookup(root, l))
            missing.push_back((l.how == NameLookup::How::Direct ? "no direct path " : "nothing found for ") +
                              l.path);
    return missing;
}

std::vector<std::string> missingNames(const std::string& layoutName, const std::vector<NameLookup>& lookups) {
    gx::RefPtr<gx::Node> root(gx::LayoutLoader::createNode(layoutName));
    if (!root) return {"cannot load " + layoutName};
    return missingNames(root.get(), lookups);
}

::testing::AssertionResult layoutHasNames(const std::string& layoutName,
                                          const std::vector<NameLookup>& lookups) {
    const auto missing = missingNames(layoutName, lookups);
    if (missing.empty()) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << layoutName << ":";
    for (const auto& m : missing)
        r << "\n  " << m;
    return r;
}

} // namespace gxtest
