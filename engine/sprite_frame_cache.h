#pragma once
// Named pieces of pictures: atlas frames loaded from a plist, and frames made in code (animation
// strips). A sprite can be made from a frame by name.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/ref.h"
#include "engine/types.h"

namespace gx {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& texturePath, const Rect& rect);
    static SpriteFrame* create(const std::string& texturePath, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    const std::string& getTexturePath() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return original_; }
    SpriteFrame* clone() const;

private:
    std::string texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size original_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Reads an atlas plist ("frames" and "metadata"/"textureFileName"); the picture defaults to the
    // plist's name with ".png". False when the file is missing or holds no frames.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const { return loaded_.count(plist) != 0; }
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // Counts the changes of what the cache holds, for keepers of what was made from it.
    unsigned generation() const { return generation_; }

private:
    unsigned generation_ = 0;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_set<std::string> loaded_;
};

} // namespace gx
