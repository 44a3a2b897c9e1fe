#pragma once
// The root of what the stage shows; one scene runs at a time.
#include "engine/node.h"

namespace gx {

class Scene : public Node {
public:
    static Scene* create();
    // Covers the design area.
    bool init() override;
};

} // namespace gx
