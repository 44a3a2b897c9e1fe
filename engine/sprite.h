#pragma once
// A picture on the stage. Nothing is drawn: a sprite records which picture (or which piece of one) it
// shows and takes its content size from the picture.
#include <string>

#include "engine/node.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"

namespace gx {

class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the picture does not exist.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    // Null when no frame has that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole picture (the name is kept even when the picture is unknown, and the size then
    // stays as it was).
    virtual void setTexture(const std::string& file);
    const std::string& getTexturePath() const { return texture_; }
    // Shows a piece of the current picture; the content size becomes the piece's.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    virtual void setSpriteFrame(SpriteFrame* frame);
    // Does nothing for an unknown name.
    void setSpriteFrame(const std::string& name);
    // The frame shown now (made from the picture and rectangle when set by file).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    bool restorable() const override;
    void restoreFrom(const Node& fresh) override;

private:
    void showTexture(const std::string& file, const TextureCache::Info& found);
    std::string texture_;
    Rect rect_;
    mutable RefPtr<SpriteFrame> frame_;
};

} // namespace gx
