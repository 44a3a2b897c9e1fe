#pragma once
// Input for tests, in design coordinates, through the stage's dispatcher (as the platform would feed it).
#include <string>

#include "engine/node.h"
#include "engine/types.h"

namespace gxtest {

void touchDown(const gx::Vec2& p, int id = 0);
void touchMove(const gx::Vec2& p, int id = 0);
void touchUp(const gx::Vec2& p, int id = 0);
void touchCancel(const gx::Vec2& p, int id = 0);
// Down and up at one point.
void tap(const gx::Vec2& p, int id = 0);
// The node at a path of direct-child names from the running scene ("Panel/Button_ok"), or null.
gx::Node* findNode(const std::string& path);
// Taps the centre of the node's content in world coordinates. False (nothing sent) for a missing node.
bool tapNode(const std::string& path);
bool tapNode(const gx::Node* node);
// Down at `from`, `moves` evenly spaced moves ending at `to`, up at `to`.
void drag(const gx::Vec2& from, const gx::Vec2& to, int moves = 10, int id = 0);
// The same gesture taken back by the system at `to` instead of lifted.
void dragCancelled(const gx::Vec2& from, const gx::Vec2& to, int moves = 10, int id = 0);
// The back key: pressed and released.
void pressBack();

} // namespace gxtest
