#pragma once
// A picture revealed by a percentage: radial (a clock hand sweeping round) or bar.
#include "engine/node.h"
#include "engine/sprite.h"

namespace gx {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percent);
    float getPercentage() const { return percentage_; }
    // Radial: anticlockwise instead of clockwise. Bar: from the other end.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }
    // Where the sweep turns (radial) or the bar starts (bar), in 0..1 of the content.
    void setMidpoint(const Vec2& p) { midpoint_ = p; }
    const Vec2& getMidpoint() const { return midpoint_; }
    // Bar: which axes grow (1, 0) horizontal, (0, 1) vertical.
    void setBarChangeRate(const Vec2& r) { barRate_ = r; }
    const Vec2& getBarChangeRate() const { return barRate_; }

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    float percentage_ = 0.f;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barRate_{1.f, 1.f};
};

} // namespace gx
