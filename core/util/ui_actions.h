#pragma once
// Ready-made animations that screens and games start on a node with one call: dialogs popping in and
// out, a button that shakes, drops, a floating score, and frame animations played from a folder of
// numbered pictures. Unless noted, each does nothing for a null node and first stops every action
// running on the node.
#include "engine/types.h"

namespace gx {
class LayoutTimeline;
class Node;
class ParticleSystemQuad;
class Sprite;
namespace ui {
class ImageView;
class Widget;
} // namespace ui
} // namespace gx

// Pops in: from scale 0.2 and opacity 50, over 1.05 and 0.95 to 1 in 0.3 s, fading in.
void UIScaleShowAction(gx::Node* node);
// Pops out: from scale 1 and opacity 255, over 1.05 down to 0.2 in 0.3 s, fading out; then hidden with
// its former opacity and scale 1 again.
void UIScaleHideAction(gx::Node* node);
// A short press-like shrink to 0.97 and back.
void UIShakeAction(gx::Node* node);
// After delay, shakes three times by a couple of units (the moves add up to nothing) and swells to 1.01
// for 0.75 s.
void UIShockAction(gx::Node* node, float delay);
// Falls from height above into place with a back-out ease over duration, fading in from 50.
void UIDropShowAction(gx::Node* node, float height, float duration);
// Rises height with a back-in ease over duration, then hides and is put back in place at scale 1 and
// opacity 255.
void UIDropHideAction(gx::Node* node, float height, float duration);
// Falls from height above into place with a back-out ease, squashing to (1.2, 0.9) and back.
void UIDropGiftAction(gx::Node* node, float height, float duration);
// Shows value at position under node as glyphs cut from the picture digits (12 equal columns: plus,
// minus, 0 to 9): pops up, waits 1 s, drifts by (100, 100) while fading out, and is removed. Nothing for
// a value of 0 or a null node; running actions are left alone.
void UIScoreAction(gx::Node* node, gx::Vec2 position, long long value, const char* digits);
// Turns a card: shows front, turns it away with the orbit camera over duration / 2, switches to back and
// turns it in over the other half. Running actions are left alone.
void UITurnCardAction(gx::ui::ImageView* view, const char* front, const char* back, float duration);
// Moves widget to target over duration with a trail: ten copies tinted colour, one z-order step behind it
// (the widget is raised to 1 when below), at opacities 230, 205, ..., 5, each starting 0.02 s after the one
// before, removed when they arrive. The copies carry no name, tag or touch, so lookups and taps still
// reach the widget only.
void UIShadowMoveTo(gx::ui::Widget* widget, gx::Vec2 target, float duration, gx::Color3B colour);
// Loads the layout file under node at position and plays its timeline from frame 0 in a loop. Returns
// the layout's root, or null (nothing added) for a null node or a layout that does not load.
gx::Node* UILoopAnimation(gx::Node* node, const char* layoutFile, gx::Vec2 position);
// The layout file's timeline, autoreleased and not yet started, or null: the layout loader's (kept with
// the file's tree while the file stays as it was), for a null name too.
gx::LayoutTimeline* UILayoutTimeline(const char* layoutFile);

// Starts the particle effect of file at position inside a container added to node at z-order z and
// scaled by scale. Returns the effect, or null (nothing added) for a null node or a missing file.
gx::ParticleSystemQuad* UIplayParticle(gx::Node* node, const char* file, gx::Vec2 position, float scale,
                                       float z);

// Plays the pictures "<folder>/1.png".."<folder>/<Frames>.png" named by "<folder>/data.plist" on a new
// sprite under parent at position (z-order 99, scaled by scale), frameDelay seconds a picture. The anchor
// is the given one, or the plist's ("AnchorPointX", "AnchorPointY") for (-1, -1). Looping: show, play,
// hide, wait pause seconds, for ever; otherwise played once and removed. Returns the sprite, or null
// (nothing added) for a null parent or a folder without pictures.
gx::Sprite* RunAtionIn(gx::Node* parent, const char* folder, gx::Vec2 position, float scale, float pause,
                       float frameDelay, bool loop, gx::Vec2 anchor);
// As RunAtionIn, except when looping: the animation repeats without a pause while the sprite fades in
// over pause seconds (starting fully shown when pause is 0).
gx::Sprite* PlazaRunAtionIn(gx::Node* parent, const char* folder, gx::Vec2 position, float scale, float pause,
                            float frameDelay, bool loop, gx::Vec2 anchor);
