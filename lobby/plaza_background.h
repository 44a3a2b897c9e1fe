#pragma once
// The animated day and night backgrounds of the lobby and the room selection: one picture per mode
// (scale 2, at the origin) carrying its pieces (pictures with a looping movement, frame animations, the
// night stars). Shown at once, the pictures shown before go at once; animated, the new picture and its
// pieces fade in, and the pictures shown before go (and the stars start) when the picture is in.
#include <functional>
#include <vector>

#include "engine/types.h"

namespace gx {
class Action;
class Node;
class Sprite;
} // namespace gx

namespace plaza_bg {

struct Piece {
    const char* file = ""; // a picture, or a frame folder
    bool frames = false;   // a looping frame animation (z-order 99) instead of a picture (z-order 100)
    gx::Vec2 position;
    gx::Vec2 anchor;
    float rotation = 0.f;
    float fadeIn = 5.f;                  // seconds, when animated
    std::function<gx::Action*()> motion; // repeated for ever; none when empty
};

struct Mode {
    const char* picture = "";
    int tag = 0;
    float scale = 2.f;
    std::vector<Piece> pieces;
    bool stars = false;
};

constexpr const char* kStars = "ParticleSystem/Parstarbig.plist";

// Adds the picture of `mode` to panel and removes every background shown before it, of either mode (at
// once, or once the new picture has faded in); a picture tagged otherTag still fading in then removes
// nothing when it is in, so the last picture shown is the only one that stays. Returns the new picture;
// null for a null panel.
gx::Sprite* Show(gx::Node* panel, const Mode& mode, int otherTag, bool animate);

// A sprite that records its picture even when the picture is not shipped.
gx::Sprite* MakePicture(const char* file);

// Movements the backgrounds share.
gx::Action* Drift(gx::Vec2 from, gx::Vec2 to, float seconds); // to and back, for ever
gx::Action* Bob();                                            // up 1.5 and down in 2 s each
gx::Action* Sway();                                           // rotate to 2 and -2 degrees in 2 s each

} // namespace plaza_bg
