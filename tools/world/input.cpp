/*
 * Builds test gestures out of single touch and key events sent to the stage's input dispatcher.
 * The gesture helpers go through the touch wrappers, so a gesture is complete only when its down
 * is followed by an up or a cancel with the same id.
 */
#include "tools/world/input.h"

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/stage.h"

namespace gxtest {
namespace {
gx::InputDispatcher& input() { return gx::Stage::instance().input(); }
} // namespace

void touchDown(const gx::Vec2& p, int id) { input().touchDown(id, p); }
void touchMove(const gx::Vec2& p, int id) { input().touchMove(id, p); }
void touchUp(const gx::Vec2& p, int id) { input().touchUp(id, p); }
void touchCancel(const gx::Vec2& p, int id) { input().touchCancel(id, p); }

void tap(const gx::Vec2& p, int id) {
    touchDown(p, id);
    touchUp(p, id);
}

gx::Node* findNode(const std::string& path) {
    gx::Scene* scene = gx::Stage::instance().getRunningScene();
    return scene ? scene->getChildByPath(path) : nullptr;
}

bool tapNode(const std::string& path) { return tapNode(findNode(path)); }

bool tapNode(const gx::Node* node) {
    if (!node) return false;
    const gx::Size& s = node->getContentSize();
    tap(node->convertToWorldSpace(gx::Vec2(s.width / 2.f, s.height / 2.f)));
    return true;
}

namespace {
// Leaves the touch down: the caller must end it with an up or a cancel.
void sweep(const gx::Vec2& from, const gx::Vec2& to, int moves, int id) {
    touchDown(from, id);
    for (int i = 1; i <= moves; ++i) {
        // i starts at 1, so no move repeats `from`: with 4 moves f is 0.25, 0.5, 0.75, 1. With 0
        // moves the loop is skipped and nothing is divided.
        float f = static_cast<float>(i) / static_cast<float>(moves);
        touchMove(from + (to - from) * f, id);
    }
}
} // namespace

void drag(const gx::Vec2& from, const gx::Vec2& to, int moves, int id) {
    sweep(from, to, moves, id);
    touchUp(to, id);
}

void dragCancelled(const gx::Vec2& from, const gx::Vec2& to, int moves, int id) {
    sweep(from, to, moves, id);
    touchCancel(to, id);
}

void pressBack() {
    input().keyPress(gx::KeyCode::KEY_BACK);
    input().keyRelease(gx::KeyCode::KEY_BACK);
}

} // namespace gxtest
