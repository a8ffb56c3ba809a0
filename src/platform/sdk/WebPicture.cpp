/*
 * Turns picture bytes into a sprite in two stages. Decode checks the size and header on the
 * calling thread, then hands the bytes to a worker that decodes them, saves a PNG in the cache
 * folder and prunes old ones. Pending carries the outcome back through a future, and its Result
 * makes the sprite on the thread that asks. The threads share only the inFlight counter and that
 * future, so the worker never touches the Pending itself.
 */
#include "platform/sdk/WebPicture.h"

#include <SDL.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "platform/Engine.h"
#include "platform/ImageLibrary.h"
#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Decoded pictures are written out as PNG so that the renderer draws them like any picture file.
std::string CacheFolder() {
    fs::path dir;
    Engine* engine = Engine::TryGet();
    // Without an engine or a data folder, the temporary folder carries the process id, so two
    // running processes do not prune each other's pictures.
    if (engine && !engine->Options().dataDir.empty())
        dir = fs::path(engine->Options().dataDir) / "web-pictures";
    else
        dir = fs::temp_directory_path() / ("veltrana-web-pictures-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::create_directories(dir, ec);
    // An empty string tells Decode that there is nowhere to write, and it refuses the picture.
    return ec ? "" : dir.string();
}

// Oldest first, beyond the newest `keep`.
void Prune(const std::string& folder, const std::string& except, int keep) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
        files.emplace_back(it->last_write_time(ec), it->path());
    }
    if (static_cast<int>(files.size()) <= keep) return;
    std::sort(files.begin(), files.end());
    // With 18 files and keep at 16, only i = 0 and 1 pass the test, the two oldest. The file named
    // by except is skipped even then, so one more than keep can remain.
    for (size_t i = 0; i + keep < files.size(); ++i)
        if (files[i].second.string() != except) fs::remove(files[i].second, ec);
}

// Raised in Decode and lowered once per picture, by Result or by the destructor; counted_ records
// which pictures still owe the decrement.
std::atomic<int> inFlight{0};

// The caller must have checked that four bytes exist at this offset. Each goes through uint8_t
// first, because a signed char of 0x80 or more would spread its sign over the higher bits. Bytes
// 00 00 02 D0 give 720.
uint32_t BigEndian32(std::string_view b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}
uint32_t BigEndian16(std::string_view b, size_t at) { return (uint32_t(uint8_t(b[at])) << 8) | uint8_t(b[at + 1]); }

}  // namespace

bool WebPicture::HeaderSize(std::string_view b, int& width, int& height) {
    auto fits = [&](uint32_t w, uint32_t h) {
        // The upper limit keeps the casts to int positive. On failure width and height are left as
        // they were.
        if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    };
    // PNG: signature, then the IHDR chunk with width and height.
    static constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);
    // The signature takes 8 bytes and the chunk length 4, so the chunk name is at 12, the width at
    // 16 and the height at 20; 24 bytes cover it all.
    if (b.size() >= 24 && b.substr(0, 8) == PngSignature && b.substr(12, 4) == "IHDR")
        return fits(BigEndian32(b, 16), BigEndian32(b, 20));
    // GIF: the logical screen, little-endian.
    if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"))
        return fits(uint8_t(b[6]) | (uint8_t(b[7]) << 8), uint8_t(b[8]) | (uint8_t(b[9]) << 8));
    // JPEG: walk the segments to the first start-of-frame marker.
    if (b.size() >= 4 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8) {
        size_t at = 2;
        // Four bytes are needed for a marker and its length; a file that ends before a frame
        // header falls out of the loop and gives false.
        while (at + 4 <= b.size()) {
            if (uint8_t(b[at]) != 0xFF) return false;
            uint8_t marker = uint8_t(b[at + 1]);
            // Extra 0xFF bytes may pad the space before a marker, so step one byte and look again.
            if (marker == 0xFF) {
                ++at;
                continue;
            }
            // These markers stand alone with no length field; reading one would take picture data
            // for a length.
            if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
                at += 2;
                continue;
            }
            uint32_t length = BigEndian16(b, at + 2);
            if (length < 2) return false;
            // C4, C8 and CC lie in the same range but do not start a frame, so their contents must
            // not be read as a size.
            bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (startOfFrame) {
                // After the marker and length come one precision byte, the height at +5 and the
                // width at +7, so the last byte read is at +8.
                if (at + 9 > b.size()) return false;
                return fits(BigEndian16(b, at + 7), BigEndian16(b, at + 5));
            }
            // The length counts its own two bytes but not the marker. A segment at 2 with length
            // 16 puts the next marker at 20.
            at += 2 + length;
        }
    }
    return false;
}

std::shared_ptr<WebPicture::Pending> WebPicture::Decode(std::string bytes, const std::string& key) {
    auto pending = std::make_shared<Pending>();
    pending->key_ = key;
    std::promise<Pending::Decoded> refused;
    // A refusal is delivered as a future that is already fulfilled, so callers handle it just like
    // a finished decode.
    auto refuse = [&](const std::string& why) {
        Log::Warning("WebPicture: " + why);
        Pending::Decoded none;
        none.refused = true;
        refused.set_value(none);
        pending->work_ = refused.get_future();
        return pending;
    };
    if (bytes.empty() || bytes.size() > MaxBytes)
        return refuse("a picture of " + std::to_string(bytes.size()) + " bytes is dropped");
    int width = 0, height = 0;
    if (!HeaderSize(bytes, width, height)) return refuse("the picture is not a PNG, JPEG or GIF");
    if (width > MaxSide || height > MaxSide)
        return refuse("a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                      " is dropped before decoding (at most " + std::to_string(MaxSide) + " a side)");
    std::string folder = CacheFolder();
    if (folder.empty()) return refuse("no folder to keep the picture in");
    std::string path = folder + "/" + std::to_string(std::hash<std::string>{}(key)) + ".png";
    ++inFlight;
    // Set before the launch, so that the destructor still lowers the counter if std::async throws.
    pending->counted_ = true;
    pending->work_ = std::async(std::launch::async, [bytes = std::move(bytes), path, folder]() -> Pending::Decoded {
        SDL_Surface* surface = ImageLibrary::LoadFromMemory(bytes.data(), bytes.size());
        // The default result has an empty path and refused false, which makes Result log the
        // failure.
        if (!surface) {
            SDL_TLSCleanup();
            return {};
        }
        Pending::Decoded out;
        // The header may lie: the decoded size is the one that counts.
        if (surface->w > 0 && surface->h > 0 && surface->w <= MaxSide && surface->h <= MaxSide &&
            ImageLibrary::SavePng(surface, path)) {
            out = {path, surface->w, surface->h, false};
            // The renderer draws it from this surface, already in the texture's pixel format, so
            // the frame it arrives in neither reads the file back nor converts it.
            ImageLibrary::Hand(path, SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        }
        SDL_FreeSurface(surface);
        // The new file is exempt from pruning, since its sprite is about to be made from that
        // path.
        if (!out.path.empty()) Prune(folder, path, MaxKeptPictures);
        // SDL keeps an error text per thread; this thread is not SDL's, so free it here.
        SDL_TLSCleanup();
        return out;
    });
    return pending;
}

bool WebPicture::Pending::IsDone() const {
    // A zero wait polls without blocking. taken_ is tested first because get() leaves the future
    // invalid.
    return taken_ || (work_.valid() && work_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

SpriteRef WebPicture::Pending::Result() {
    if (taken_) return sprite_;
    if (!work_.valid()) return nullptr;
    // Blocks while the worker is still running, so frame code should see IsDone() first. Later
    // calls return the stored sprite_, which stays null after a failure.
    Decoded decoded = work_.get();
    taken_ = true;
    if (counted_) --inFlight;
    counted_ = false;
    if (decoded.path.empty()) {
        if (!decoded.refused) Log::Warning("WebPicture: the picture does not decode");
        return nullptr;
    }
    sprite_ =
        std::make_shared<Sprite>("web:" + key_, Sprite::Kind::File, decoded.path,
                                 Vector2{static_cast<float>(decoded.width), static_cast<float>(decoded.height)}, 0.0f);
    return sprite_;
}

// A picture dropped before Result still has to leave the count. The future comes from std::async,
// so destroying it afterwards waits for the worker to finish.
WebPicture::Pending::~Pending() {
    if (counted_) --inFlight;
}

int WebPicture::InFlight() { return inFlight.load(); }

SpriteRef WebPicture::FromBytes(std::string_view bytes, const std::string& key) {
    // The copy gives the worker bytes of its own; the wait happens inside Result.
    auto pending = Decode(std::string(bytes), key);
    return pending->Result();
}

}  // namespace platform
