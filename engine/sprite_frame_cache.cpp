/*
 * Makes sprite frames and keeps them by name, filled from atlas plists or one at a time from code.
 * Loading a plist first settles the picture's path, then turns each entry into a frame that
 * carries that path; the picture itself is not opened here. A later frame of the same name
 * replaces the earlier one in the map, while anyone holding a reference to the earlier one keeps
 * it.
 */
#include "engine/sprite_frame_cache.h"

#include <cstdio>

#include "engine/plist.h"

namespace gx {

SpriteFrame* SpriteFrame::create(const std::string& texturePath, const Rect& rect) {
    return create(texturePath, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& texturePath, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    auto* f = new SpriteFrame();
    f->texture_ = texturePath;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->original_ = originalSize;
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::clone() const { return create(texture_, rect_, rotated_, offset_, original_); }

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

namespace {

// "{{x,y},{w,h}}", "{x,y}" and "{w,h}" as the atlas tools write them.
Rect parseRect(const std::string& s) {
    float x = 0, y = 0, w = 0, h = 0;
    // Blanks in the format match any white space or none, so "{{2,4},{30,20}}" and "{ {2, 4}, {30,
    // 20} }" read alike. Fewer than four numbers gives the zero rectangle, never a half-filled
    // one.
    if (std::sscanf(s.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return Rect::ZERO;
    return {x, y, w, h};
}
Vec2 parsePair(const std::string& s) {
    float a = 0, b = 0;
    if (std::sscanf(s.c_str(), " { %f , %f }", &a, &b) != 2) return Vec2::ZERO;
    return {a, b};
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // The slash is kept: "ui/cards.plist" gives "ui/", and a bare name gives "".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    ValueMap root = getValueMapFromFile(plist);
    auto framesIt = root.find("frames");
    // Returning here leaves the frames, the loaded set and the generation as they were.
    if (framesIt == root.end() || framesIt->second.asValueMap().empty()) return false;

    std::string texture;
    auto meta = root.find("metadata");
    if (meta != root.end()) {
        const ValueMap& m = meta->second.asValueMap();
        auto t = m.find("textureFileName");
        if (t != m.end()) texture = t->second.asString();
    }
    if (texture.empty()) {
        size_t dot = plist.rfind('.');
        texture = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    } else if (texture.find('/') == std::string::npos) {
        // A bare name is looked for beside the plist: "cards.png" named in "ui/cards.plist"
        // becomes "ui/cards.png". A name with a slash in it is used as it stands.
        texture = folderOf(plist) + texture;
    }

    for (const auto& [name, value] : framesIt->second.asValueMap()) {
        const ValueMap& f = value.asValueMap();
        auto get = [&f](const char* key) {
            auto it = f.find(key);
            return it == f.end() ? Value() : it->second;
        };
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size original;
        // Entries come in two layouts: brace strings under either of two sets of key names, or one
        // number per key. Each brace key falls back on its own, so an entry mixing both sets still
        // reads.
        if (f.count("frame") || f.count("textureRect")) {
            rect = parseRect(get(f.count("frame") ? "frame" : "textureRect").asString());
            rotated = get(f.count("rotated") ? "rotated" : "textureRotated").asBool();
            offset = parsePair(get(f.count("offset") ? "offset" : "spriteOffset").asString());
            Vec2 src = parsePair(get(f.count("sourceSize") ? "sourceSize" : "spriteSourceSize").asString());
            original = Size(src.x, src.y);
        } else {
            rect =
                Rect(get("x").asFloat(), get("y").asFloat(), get("width").asFloat(), get("height").asFloat());
            offset = Vec2(get("offsetX").asFloat(), get("offsetY").asFloat());
            original = Size(get("originalWidth").asFloat(), get("originalHeight").asFloat());
        }
        // Sprites take their content size from the original size, so an absent or unreadable one
        // falls back to the piece: a 30 by 20 rectangle gives 30 by 20.
        if (original.width <= 0 || original.height <= 0) original = rect.size;
        frames_[name] = SpriteFrame::create(texture, rect, rotated, offset, original);
    }
    ++generation_;
    // The path is kept as given, so another spelling of the same file does not count as loaded.
    loaded_.insert(plist);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
    ++generation_;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    // The pointer is borrowed from the cache: a caller that keeps it beyond the frame's removal
    // needs a reference of its own.
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The plist the frame came from stays marked as loaded; only removeSpriteFrames() clears those
    // marks.
    frames_.erase(name);
    ++generation_;
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loaded_.clear();
    ++generation_;
}

} // namespace gx
