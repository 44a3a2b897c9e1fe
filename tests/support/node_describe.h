#pragma once
// Everything a tree shows through the nodes' own getters, one line a node, for tests that a tree made
// again (a kept layout tree handed out anew) is what a new one would be. Arrival among siblings is told
// as a rank, since the counter itself only ever grows.
#include <string>

#include "engine/node.h"

namespace gxtest {

std::string describeTree(gx::Node* root);

} // namespace gxtest
