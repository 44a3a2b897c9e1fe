/*
 * Answers whether a picture exists and how large it is, and remembers each answer by path.
 * Questions go through lookup, which on a new or forgotten path calls probe: the file's own header
 * is tried first, then the manifest, which is read on first need. Entries are marked unknown
 * rather than erased, because Info::name points at the map's own keys. addPicture and clear both
 * raise generation_, so results derived from older answers can be told apart.
 */
#include "engine/texture_cache.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace gx {
namespace {

// Each byte is widened before the shift; as a promoted int, a first byte of 0x80 or more shifted
// by 24 would not fit.
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t be16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | uint32_t(p[1]); }

} // namespace

bool probePictureSize(const std::string& bytes, Size* size) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach the end of the height: signature 8, chunk length 4, chunk type 4, width 4,
    // height 4.
    if (n >= 24 && std::equal(kPng, kPng + 8, p)) {
        if (be32(p + 8) < 8 || std::string(bytes, 12, 4) != "IHDR") return false;
        uint32_t w = be32(p + 16), h = be32(p + 20);
        // Up to 2^24 a float holds every whole number exactly, so the conversion to Size loses
        // nothing.
        if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) return false;
        *size = Size(static_cast<float>(w), static_cast<float>(h));
        return true;
    }
    if (n >= 4 && p[0] == 0xFF && p[1] == 0xD8) {
        size_t i = 2;
        while (i + 4 <= n) {
            if (p[i] != 0xFF) return false;
            unsigned char marker = p[i + 1];
            // Extra 0xFF bytes may pad the space before a marker; step over one at a time.
            if (marker == 0xFF) {
                ++i;
                continue;
            }
            // These markers stand alone, with no length field to read.
            if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
                i += 2;
                continue;
            }
            uint32_t len = be16(p + i + 2);
            if (len < 2) return false;
            // C4, C8 and CC lie in the SOF range but are not frame headers.
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                if (i + 9 > n) return false;
                uint32_t h = be16(p + i + 5), w = be16(p + i + 7);
                if (w == 0 || h == 0) return false;
                *size = Size(static_cast<float>(w), static_cast<float>(h));
                return true;
            }
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 puts the next marker at 20.
            i += 2 + len;
        }
    }
    return false;
}

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache(); // never destroyed: widgets point at its names
    return *cache;
}

void TextureCache::loadManifest() {
    // Set before reading, so a missing or malformed manifest is not tried again until clear.
    manifestLoaded_ = true;
    manifest_.clear();
    auto text = FileUtils::instance().getContents("texture_manifest.json");
    if (!text) return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) return;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) continue;
        manifest_[it.key()] = Size(v[0].get<float>(), v[1].get<float>());
    }
}

TextureCache::Info TextureCache::probe(const std::string& path) {
    if (!manifestLoaded_) loadManifest();
    Info e;
    if (!path.empty()) {
        FileUtils& files = FileUtils::instance();
        if (files.isFileExist(path)) {
            e.exists = true;
            if (auto bytes = files.getContents(path)) e.sized = probePictureSize(*bytes, &e.size);
        }
        if (!e.sized) {
            auto m = manifest_.find(path);
            if (m != manifest_.end()) {
                e.exists = true;
                e.sized = true;
                e.size = m->second;
            }
        }
    }
    return e;
}

const TextureCache::Info& TextureCache::lookup(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        it = entries_.emplace(path, Entry{probe(path), true}).first;
    } else if (!it->second.known) {
        it->second = Entry{probe(path), true};
    } else {
        return it->second.info;
    }
    // Set after the entry is stored, since probe leaves it null; map keys keep their address when
    // the table grows.
    it->second.info.name = &it->first;
    return it->second.info;
}

bool TextureCache::exists(const std::string& path) { return lookup(path).exists; }

bool TextureCache::sizeOf(const std::string& path, Size* size) {
    const Info& e = lookup(path);
    if (!e.sized) return false;
    if (size) *size = e.size;
    return true;
}

void TextureCache::addPicture(const std::string& path, const Size& size) {
    auto it = entries_.try_emplace(path).first;
    Info& e = it->second.info;
    e.exists = e.sized = true;
    e.size = size;
    e.name = &it->first;
    it->second.known = true;
    ++generation_;
}

void TextureCache::clear() {
    for (auto& [path, entry] : entries_)
        entry.known = false;
    manifest_.clear();
    manifestLoaded_ = false;
    ++generation_;
}

} // namespace gx
