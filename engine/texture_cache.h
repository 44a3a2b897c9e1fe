#pragma once
// What the engine knows of pictures without drawing them: whether one exists and its size. Sizes come
// from the picture file's own header (PNG, JPEG) or, for pictures that are not shipped, from the
// optional manifest resources/texture_manifest.json ({"name.png": [width, height], ...}).
#include <string>
#include <unordered_map>

#include "engine/types.h"

namespace gx {

class TextureCache {
public:
    static TextureCache& instance();

    // A picture exists when its file is found (search paths, overlay) or the manifest names it.
    bool exists(const std::string& path);
    // True with the size when it is known; false (size untouched) for a missing or unreadable picture.
    bool sizeOf(const std::string& path, Size* size);
    // Both answers from one look-up, for callers that ask both of every picture they show, with the
    // cache's own copy of the name: it stays as long as the program (clearing forgets what was learnt of
    // a name, not the name), so the thousands of widgets that show the same few hundred long names can
    // point at it rather than each keep a copy.
    struct Info {
        bool exists = false;
        bool sized = false;
        Size size;
        const std::string* name = nullptr;
    };
    Info info(const std::string& path) { return lookup(path); }
    // Records a size for a picture (a file made at run time, a test's picture).
    void addPicture(const std::string& path, const Size& size);
    // Forgets what was learnt; the manifest is read again on the next question.
    void clear();
    // Counts the pictures added and the clearings, for keepers of what was made from the answers.
    unsigned generation() const { return generation_; }

private:
    struct Entry {
        Info info;
        bool known = true; // false once cleared: asked again, the name is looked up afresh
    };
    const Info& lookup(const std::string& path);
    Info probe(const std::string& path);
    void loadManifest();

    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Size> manifest_;
    bool manifestLoaded_ = false;
    unsigned generation_ = 0;
};

// Width and height from the first bytes of a PNG (IHDR) or JPEG (first SOF marker).
bool probePictureSize(const std::string& bytes, Size* size);

} // namespace gx
