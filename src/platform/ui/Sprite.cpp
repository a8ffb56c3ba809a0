/*
 * Turns a text id into a shared, immutable sprite. Sprite::Get looks in the cache, picks a maker
 * by the id's prefix and stores what the maker returns. The makers check the id, split off an
 * optional "@N" and go through Refuse on bad input, which logs the reason and yields null. Only
 * file sprites touch the disk, and then just for the picture's size.
 */
#include "platform/ui/Sprite.h"
#include "platform/BuildPaths.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Side of an emoji sprite whose id carries no "@N".
constexpr float EmojiDefaultPixels = 128.0f;
// Both sides of a shape sprite; a number in the id changes its corner value, not this size.
constexpr float ShapeDefaultPixels = 100.0f;
constexpr float RoundedDefaultCorner = 16.0f;
constexpr float RingDefaultThickness = 12.0f;
// Bounds of the "@N" suffix: a sprite larger than this is a typo, not a picture.
constexpr int MaxSuffixPixels = 2048;

// Built on first use, so it is ready even for a caller that runs during static initialization.
// std::less<> lets find take a string_view without building a string. The map shares ownership, so
// a cached sprite outlives its users.
std::map<std::string, SpriteRef, std::less<>>& Cache() {
    static std::map<std::string, SpriteRef, std::less<>> cache;
    return cache;
}

SpriteRef Refuse(std::string_view id, std::string_view why) {
    Log::Error("Sprite \"" + std::string(id) + "\": " + std::string(why));
    return nullptr;
}

// A well-formed UTF-8 sequence; an emoji id made of broken bytes would render as nothing.
bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: 0xF0 shifted right by 3 is 0x1E, so three. A
        // continuation byte in lead position matches no pattern and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Stops before the loop below could read past the end: a lead byte that wants three more
        // in a three-byte string is refused. The added 1 exempts single-byte characters, which
        // need nothing after them.
        if (extra < 0 || i + extra >= s.size() + (extra == 0)) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += extra + 1;
    }
    return true;
}

// Splits "body@N"; hasSuffix tells whether there was an "@" at all, ok whether N was a size.
struct Suffix {
    std::string_view body;
    bool hasSuffix = false;
    bool ok = true;
    int value = 0;
};
// "ring@12" gives body "ring" and value 12. Without an "@" the whole text is the body and ok stays
// true, so callers must look at hasSuffix before they use value. The last "@" is the one that
// splits.
Suffix SplitSuffix(std::string_view s) {
    Suffix out{s};
    size_t at = s.rfind('@');
    if (at == std::string_view::npos) return out;
    out.body = s.substr(0, at);
    out.hasSuffix = true;
    std::string_view num = s.substr(at + 1);
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), out.value);
    // from_chars stops at the first character that isn't a digit, so the end check is what refuses
    // "12px"; an empty number fails through ec.
    out.ok = ec == std::errc() && end == num.data() + num.size() && out.value > 0 && out.value <= MaxSuffixPixels;
    return out;
}

// Width and height from a PNG's header, without decoding it.
bool PngSize(const std::string& path, Vector2& size) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    // A PNG keeps its width at byte 16 and its height at byte 20, so 24 bytes are enough; a
    // shorter file fails here.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(magic, magic + 8, h)) return false;
    auto be32 = [&](int o) {
        // PNG numbers are big-endian: bytes 0, 0, 1, 0 make 256. The casts come before the shifts
        // because a byte would otherwise be promoted to signed int, which a shift by 24 can
        // overflow.
        return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) | h[o + 3];
    };
    uint32_t w = be32(16), ht = be32(20);
    if (w == 0 || ht == 0 || w > 16384 || ht > 16384) return false;
    size = {float(w), float(ht)};
    return true;
}

// "@N" sets both sides, so an id ending in "@64" gives a 64 x 64 sprite. The suffix is removed
// before the UTF-8 check, which sees the emoji alone.
SpriteRef MakeEmoji(std::string_view id, std::string_view rest) {
    Suffix s = SplitSuffix(rest);
    if (!s.ok) return Refuse(id, "the size after @ must be a whole number of pixels");
    if (s.body.empty()) return Refuse(id, "no emoji after \"emoji:\"");
    if (!ValidUtf8(s.body)) return Refuse(id, "the emoji is not valid UTF-8");
    float px = s.hasSuffix ? float(s.value) : EmojiDefaultPixels;
    return std::make_shared<Sprite>(std::string(id), Sprite::Kind::Emoji, std::string(s.body), Vector2{px, px}, 0.0f);
}

SpriteRef MakeShape(std::string_view id, std::string_view rest) {
    Suffix s = SplitSuffix(rest);
    if (!s.ok) return Refuse(id, "the number after @ must be a whole number of pixels");
    static const char* const names[] = {"rect", "rounded", "circle", "ring", "bar", "gradient"};
    if (std::find(std::begin(names), std::end(names), s.body) == std::end(names))
        return Refuse(id, "unknown shape (rect, rounded, circle, ring, bar, gradient)");
    // The number means a corner radius for rounded panels and a stroke for rings; the others
    // have nothing to size.
    float corner = 0;
    // "rounded@24" gets corner 24 and plain "ring" gets 12, while "circle@24" is refused rather
    // than having its number silently ignored.
    if (s.body == "rounded")
        corner = s.hasSuffix ? float(s.value) : RoundedDefaultCorner;
    else if (s.body == "ring")
        corner = s.hasSuffix ? float(s.value) : RingDefaultThickness;
    else if (s.hasSuffix)
        return Refuse(id, "only rounded and ring take a number");
    return std::make_shared<Sprite>(std::string(id), Sprite::Kind::Shape, std::string(s.body),
                                    Vector2{ShapeDefaultPixels, ShapeDefaultPixels}, corner);
}

SpriteRef MakeFile(std::string_view id, std::string_view rel) {
    if (rel.empty()) return Refuse(id, "no path after \"file:\"");
    std::filesystem::path p{std::string(rel)};
    // The leading slash is tested on its own because Windows doesn't count a path without a drive
    // as absolute. Backslashes are refused because elsewhere they are ordinary characters and
    // wouldn't split the path for the ".." test below.
    if (p.is_absolute() || rel.front() == '/' || rel.find('\\') != std::string_view::npos)
        return Refuse(id, "a sprite file must be a relative path under the assets folder");
    // Compares whole path parts, so a name such as "a..b.png" is still accepted.
    for (auto& part : p)
        if (part == "..") return Refuse(id, "\"..\" may not leave the assets folder");
    std::string assets = BuildAssetsDir();
    // A running engine's folder replaces the build's. Get makes the same choice for its cache key,
    // and the two must agree or a picture would be stored under the wrong folder.
    if (Engine* e = Engine::TryGet()) assets = e->AssetsDir();
    std::string full = assets + "/" + std::string(rel);
    Vector2 size;
    if (!PngSize(full, size)) return Refuse(id, "no readable PNG at " + full);
    return std::make_shared<Sprite>(std::string(id), Sprite::Kind::File, full, size, 0.0f);
}

}  // namespace

// Returns the same object for repeated requests of an id, and null after a logged error. Emoji and
// shape ids are their own cache keys, so a hit needs no string; file ids skip that first lookup
// because they are stored under a longer key.
std::shared_ptr<const Sprite> Sprite::Get(std::string_view id) {
    auto& cache = Cache();
    if (!id.starts_with("file:"))
        if (auto it = cache.find(id); it != cache.end()) return it->second;
    // A file sprite is a different picture under another engine's assets folder.
    std::string key(id);
    if (id.starts_with("file:")) {
        Engine* e = Engine::TryGet();
        // With assets in "game/assets", "file:a.png" is stored as "game/assets|file:a.png".
        key = (e ? e->AssetsDir() : BuildAssetsDir()) + "|" + key;
    }
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    SpriteRef made;
    if (id.starts_with("emoji:"))
        made = MakeEmoji(id, id.substr(6));
    else if (id.starts_with("shape:"))
        made = MakeShape(id, id.substr(6));
    else if (id.starts_with("file:"))
        made = MakeFile(id, id.substr(5));
    else
        return Refuse(id, "expected emoji:, shape: or file:");
    // Failures are not cached: the file may appear later, and each bad request is worth its line.
    if (made) cache.emplace(std::move(key), made);
    return made;
}

}  // namespace platform
