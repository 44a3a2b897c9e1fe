#include "core/util/node_search.h"

#include "engine/node.h"
#include "tests/support/test_stage.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>

namespace {

gx::Node* make(gx::Node* parent, const std::string& name, int tag) {
    gx::Node* n = gx::Node::create();
    n->setName(name);
    n->setTag(tag);
    parent->addChild(n);
    return n;
}

TEST(NodeSearch, BreadthFirstFindsTheShallowestMatch) {
    gxtest::TestStage stage;
    gx::Node* root = stage.scene();
    root->setName("root");
    root->setTag(1);
    // root
    //   first (10)         -> deep "Button" (99), under it "Label" (7)
    //   Button (99)
    gx::Node* first = make(root, "first", 10);
    gx::Node* grandchild = make(first, "Button", 99);
    gx::Node* deepest = make(grandchild, "Label", 7);
    gx::Node* child = make(root, "Button", 99);

    EXPECT_EQ(TLSeekNodeByName(root, "Button"), child);
    EXPECT_EQ(TLSeekNodeByTag(root, 99), child);
    EXPECT_EQ(TLSeekNodeByName(first, "Button"), grandchild);
    EXPECT_EQ(TLSeekNodeByName(root, "Label"), deepest);
    EXPECT_EQ(TLSeekNodeByTag(root, 7), deepest);
    EXPECT_EQ(TLSeekNodeByName(root, std::string("first")), first);

    // A matching root is returned without looking further.
    EXPECT_EQ(TLSeekNodeByName(root, "root"), root);
    EXPECT_EQ(TLSeekNodeByTag(root, 1), root);
    grandchild->setName("first");
    EXPECT_EQ(TLSeekNodeByName(first, "first"), first);

    EXPECT_EQ(TLSeekNodeByName(root, "missing"), nullptr);
    EXPECT_EQ(TLSeekNodeByTag(root, 12345), nullptr);
    EXPECT_EQ(TLSeekNodeByName(nullptr, "Button"), nullptr);
    EXPECT_EQ(TLSeekNodeByTag(nullptr, 99), nullptr);
    EXPECT_EQ(TLSeekNodeByName(root, static_cast<const char*>(nullptr)), nullptr);
}

TEST(NodeSearch, WithinALevelChildOrderDecides) {
    gxtest::TestStage stage;
    gx::Node* root = stage.scene();
    gx::Node* a = make(root, "a", 0);
    gx::Node* b = make(root, "b", 0);
    gx::Node* underB = make(b, "x", 5);
    gx::Node* underA = make(a, "x", 5);
    EXPECT_EQ(TLSeekNodeByName(root, "x"), underA);
    EXPECT_EQ(TLSeekNodeByTag(root, 5), underA);
    // The z-order is the child order: b drawn first makes its child the first found.
    b->setLocalZOrder(-1);
    EXPECT_EQ(TLSeekNodeByName(root, "x"), underB);
}

TEST(NodeSearch, AChildByNameIsTheFirstDirectChildOfThatName) {
    gxtest::TestStage stage;
    gx::Node* root = stage.scene();
    gx::Node* a = make(root, "Panel_LeftCardCnt", 0);
    make(a, "Panel_Text", 0);
    gx::Node* text = make(root, "Panel_Text", 1);
    make(root, "Panel_Text", 2);
    const std::string_view names[] = {"Panel_LeftCardCnt", "Panel_Text", "Panel_Tex", "Panel_Text2", "",
                                      "missing", "Panel_Text"};
    gx::Node* batch[std::size(names)];
    TLNamedChildren(root, names, std::size(names), batch);
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string name(names[i]);
        EXPECT_EQ(TLChildByName(root, name), root->getChildByName(name)) << name;
        EXPECT_EQ(batch[i], root->getChildByName(name)) << name;
    }
    EXPECT_EQ(TLChildByName(root, "Panel_Text"), text);
    // The z-order is the child order, as the search by name takes it.
    root->getChildren().back()->setLocalZOrder(-1);
    EXPECT_EQ(TLChildByName(root, "Panel_Text"), root->getChildByName("Panel_Text"));
    EXPECT_NE(TLChildByName(root, "Panel_Text"), text);
    EXPECT_EQ(TLChildByName(nullptr, "Panel_Text"), nullptr);
    batch[0] = text;
    TLNamedChildren(nullptr, names, 1, batch);
    EXPECT_EQ(batch[0], nullptr);
}

// Many names sought in one walk find what a search of each finds: the shallowest, the first in child
// order within a level, the root itself, a name asked twice, a nameless node for an empty name, and
// nothing for a name missing or null.
TEST(NodeSearch, ManyNamesAtOnceFindWhatEachSearchFinds) {
    gxtest::TestStage stage;
    gx::Node* root = stage.scene();
    root->setName("root");
    gx::Node* a = make(root, "a", 0);
    gx::Node* b = make(root, "b", 0);
    make(b, "x", 0);
    make(a, "x", 0);
    gx::Node* deep = make(make(a, "y", 0), "b", 0);
    make(deep, "z", 0);
    make(deep, "", 0);
    make(root, "y", 0);
    b->setLocalZOrder(-1);

    const char* const names[] = {"x", "z", "missing", "root", "b", nullptr, "x", "y", "a", ""};
    constexpr size_t n = sizeof names / sizeof names[0];
    gx::Node* found[n];
    for (gx::Node* from : {root, a, b, deep, static_cast<gx::Node*>(nullptr)}) {
        TLSeekNodesByName(from, names, n, found);
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(found[i], TLSeekNodeByName(from, names[i]))
                << (names[i] ? names[i] : "null") << " " << i;
    }
    TLSeekNodesByName(root, names, 0, found);
}

// A row of numbered places binds each number to the child a search by its name finds.
TEST(NodeSearch, NumberedPlacesAreTheChildrenTheirNamesSay) {
    gx::RefPtr<gx::Node> row(gx::Node::create());
    auto add = [&row](const char* name) {
        gx::Node* n = gx::Node::create();
        n->setName(name);
        row->addChild(n);
        return n;
    };
    for (const char* other : {"H", "H0", "H01", "Hx", "H2a", "H-1", "H+3", "H99999999999", "h3", "Card"})
        add(other);
    gx::Node* h1 = add("H1");
    gx::Node* h3 = add("H3");
    add("H3"); // a second of a name is never found
    gx::Node* h12 = add("H12");
    gx::Node* h13 = add("H13"); // beyond the row
    gx::Node* found[12];
    TLNumberedChildren(row.get(), "H", 1, 12, found);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(found[i], row->getChildByName("H" + std::to_string(i + 1))) << "H" << i + 1;
    EXPECT_EQ(found[0], h1);
    EXPECT_EQ(found[2], h3);
    EXPECT_EQ(found[11], h12);
    EXPECT_EQ(found[1], nullptr);

    gx::Node* from13[2] = {h1, h1};
    TLNumberedChildren(row.get(), "H", 13, 2, from13);
    EXPECT_EQ(from13[0], h13);
    EXPECT_EQ(from13[1], nullptr);
    gx::Node* none[2] = {h1, h1};
    TLNumberedChildren(nullptr, "H", 1, 2, none);
    EXPECT_EQ(none[0], nullptr);
    EXPECT_EQ(none[1], nullptr);
}

// Numbered places sought through a whole tree find what a search of each name finds: the root itself,
// the shallowest, the first in child order within a level (after a change of z-order), and nothing for a
// place the tree lacks or a name only like one.
TEST(NodeSearch, NumberedPlacesInATreeAreWhatASearchOfEachFinds) {
    gxtest::TestStage stage;
    gx::Node* root = stage.scene();
    root->setName("H4");
    gx::Node* row = make(root, "row", 0);
    gx::Node* deep = make(make(row, "x", 0), "H2", 0);
    make(deep, "H1", 0);
    make(deep, "H3", 0);
    make(row, "H1", 0);
    gx::Node* late = make(row, "H3", 0);
    make(row, "H3", 0);
    late->setLocalZOrder(-1);
    for (const char* other : {"H", "H03", "H5x", "h2", "H-2"})
        make(row, other, 0);
    make(root, "H2", 0);

    constexpr int n = 6;
    gx::Node* found[n];
    for (gx::Node* from : {root, row, deep, static_cast<gx::Node*>(nullptr)}) {
        TLSeekNumbered(from, "H", 0, n, found);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(found[i], TLSeekNodeByName(from, "H" + std::to_string(i))) << "H" << i;
    }
    EXPECT_EQ(found[0], nullptr);
    TLSeekNumbered(row, "H", 1, 0, found);
}

} // namespace
