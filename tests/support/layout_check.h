#pragma once
// Checks a layout file against the names its screen binds, each where the code looks for it:
//
//     EXPECT_TRUE(gxtest::layoutHasNames("ChatLayer.csb", {
//         gxtest::direct("Image_1/ListView_jl"),     // a chain of direct children from the root
//         gxtest::seek("Button_Send"),               // breadth-first anywhere below the root
//         gxtest::seek("Button_FastStart/Sprite_1"), // breadth-first, then breadth-first again below it
//     }));
//
// Breadth-first search starts with the node itself, so a root named like the target matches. Children of
// a scroll view are found through its inner container, as the scroll view's own lookups do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"

namespace gxtest {

struct NameLookup {
    enum class How { Direct, Seek };
    How how;
    std::string path;
};

inline NameLookup direct(const std::string& path) { return {NameLookup::How::Direct, path}; }
inline NameLookup seek(const std::string& path) { return {NameLookup::How::Seek, path}; }

// Breadth-first search by name from (and including) a node.
gx::Node* seekByName(gx::Node* root, const std::string& name);
// The node a lookup finds from a root, or null.
gx::Node* findByLookup(gx::Node* root, const NameLookup& lookup);

// One line per lookup that finds nothing (or "cannot load ..." when the layout does not load).
std::vector<std::string> missingNames(const std::string& layoutName, const std::vector<NameLookup>& lookups);
std::vector<std::string> missingNames(gx::Node* root, const std::vector<NameLookup>& lookups);

::testing::AssertionResult layoutHasNames(const std::string& layoutName,
                                          const std::vector<NameLookup>& lookups);

} // namespace gxtest
