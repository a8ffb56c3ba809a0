// Pictures from the web: the declared size is read before decoding, big ones never decode, and
// the kept pictures do not pile up.
#include <gtest/gtest.h>

#include <SDL.h>
#include "platform/ImageLibrary.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdk/WebPicture.h"

using namespace platform;

namespace {

// Gets the encoded bytes by saving a blank surface to a temporary file and reading it back. The
// file name is fixed and overwritten by each call, so only the returned string may be kept.
std::string Png(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::string path = (std::filesystem::temp_directory_path() / "picture-test.png").string();
    platform::ImageLibrary::SavePng(surface, path);
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(WebPicture, HeaderSizeIsReadWithoutDecoding) {
    struct Case {
        const char* what;
        std::string bytes;
        bool known;
        int width, height;
    };
    std::string png = Png(33, 7);
    std::string huge = png;
    // In a PNG the width and height are four big-endian bytes each from offset 16, and 0x9C40 is
    // 40000. The length 8 is passed because the text contains zero bytes that would otherwise end
    // it. The header's checksum is left as it was, so the size has to be read without verifying
    // it.
    huge.replace(16, 8, std::string("\x00\x00\x9c\x40\x00\x00\x9c\x40", 8));
    // A JPEG whose frame header follows an application segment.
    std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x02\x58\x03\x20", 17);
    // GIF stores its sizes low byte first: 40 01 is 0x0140, or 320. JPEG stores them high byte
    // first with the height in front: 02 58 is 600 and 03 20 is 800. The PNG cut at 20 bytes still
    // has its full width but no height, so it counts as unknown. A JPEG segment length of zero
    // would never move the reader forward and has to end the search.
    const Case cases[] = {
        {"png", png, true, 33, 7},
        {"png declaring 40000 px", huge, true, 40000, 40000},
        {"gif", std::string("GIF89a\x40\x01\xF0\x00", 10), true, 320, 240},
        {"jpeg", jpeg, true, 800, 600},
        {"png cut in its header", png.substr(0, 20), false, 0, 0},
        {"jpeg without a frame", std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8), false, 0, 0},
        {"jpeg with a zero length", std::string("\xFF\xD8\xFF\xE0\x00\x00\x00\x00", 8), false, 0, 0},
        {"html", "<html>hello</html>", false, 0, 0},
        {"empty", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(WebPicture::HeaderSize(c.bytes, w, h), c.known) << c.what;
        // The sizes are compared only for a known header; on failure the test asks nothing of
        // them.
        if (c.known) {
            EXPECT_EQ(w, c.width) << c.what;
            EXPECT_EQ(h, c.height) << c.what;
        }
    }
}

TEST(WebPicture, AHugeDeclaredSizeIsRefusedBeforeDecoding) {
    Engine engine{EngineOptions{}};
    std::string huge = Png(8, 8);
    // The picture really is 8 x 8, so the refusal can only rest on the size its header declares.
    huge.replace(16, 8, std::string("\x00\x00\x9c\x40\x00\x00\x9c\x40", 8));
    LogCapture log;
    auto pending = WebPicture::Decode(huge, "huge");
    EXPECT_TRUE(pending->IsDone()) << "refused at once, no worker";
    EXPECT_EQ(pending->Result(), nullptr);
    EXPECT_TRUE(log.Contains("40000x40000 is dropped before decoding"));
    EXPECT_EQ(WebPicture::InFlight(), 0);
}

// The side limit holds to the pixel: a side of exactly the limit decodes, one pixel more is refused
// before any decoding, in either direction.
TEST(WebPicture, TheSideLimitAcceptsItsLastPixelAndRefusesTheNext) {
    EngineOptions options;
    options.dataDir = (std::filesystem::temp_directory_path() / "picture-limit-data").string();
    Engine engine{options};
    struct Case {
        int width, height;
        bool accepted;
    };
    const int side = WebPicture::MaxSide;
    for (Case c : {Case{side, 4, true}, Case{4, side, true}, Case{side + 1, 4, false}, Case{4, side + 1, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        LogCapture log;
        // The name uses the width alone, so the two rows of width 4 share "limit-4". The taller
        // one must be refused even though that name has just produced a picture.
        auto pending = WebPicture::Decode(Png(c.width, c.height), "limit-" + std::to_string(c.width));
        if (!c.accepted) {
            EXPECT_TRUE(pending->IsDone()) << "refused at once, no worker";
            EXPECT_TRUE(log.Contains("is dropped before decoding"));
        }
        // No frame runs between Decode and Result, so Result has to deliver the finished sprite
        // without the test driving the engine.
        SpriteRef sprite = pending->Result();
        EXPECT_EQ(sprite != nullptr, c.accepted);
        if (sprite) EXPECT_EQ(sprite->PixelSize().x, c.width);
    }
    EXPECT_EQ(WebPicture::InFlight(), 0);
    std::filesystem::remove_all(options.dataDir);
}

TEST(WebPicture, AnAcceptedPictureDecodesOffTheFrameAndKeptPicturesArePruned) {
    EngineOptions options;
    options.dataDir = (std::filesystem::temp_directory_path() / "picture-data").string();
    Engine engine{options};
    std::string bytes = Png(WebPicture::MaxSide, 16);
    // The bytes are the same each time but the names differ, so five more pictures are decoded
    // than may be kept.
    for (int i = 0; i < WebPicture::MaxKeptPictures + 5; ++i) {
        auto pending = WebPicture::Decode(bytes, "https://example.com/" + std::to_string(i) + ".png");
        SpriteRef sprite = pending->Result();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->PixelSize().x, WebPicture::MaxSide);
    }
    int kept = 0;
    // Counts the files left on disk after the last decode, so pruning must have caught up by then
    // without a further call.
    for (auto& entry : std::filesystem::directory_iterator(options.dataDir + "/web-pictures"))
        kept += entry.is_regular_file();
    EXPECT_LE(kept, WebPicture::MaxKeptPictures);
    EXPECT_EQ(WebPicture::InFlight(), 0);
}

// The frame the picture arrives in gets it finished: decoded and in the texture's pixel format,
// so the renderer neither reads the file back nor converts it there.
TEST(WebPicture, TheDecodedPictureIsHandedOverReadyToDraw) {
    EngineOptions options;
    options.dataDir = (std::filesystem::temp_directory_path() / "picture-handed").string();
    Engine engine{options};
    auto pending = WebPicture::Decode(Png(300, 200), "https://example.com/handed.png");
    SpriteRef sprite = pending->Result();
    ASSERT_NE(sprite, nullptr);
    // Taking the surface passes its ownership to the caller, which is why the test frees it. A
    // second take for the same source gives null.
    SDL_Surface* handed = platform::ImageLibrary::TakeHanded(sprite->Source());
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->w, 300);
    EXPECT_EQ(handed->h, 200);
    EXPECT_EQ(handed->format->format, SDL_PIXELFORMAT_ARGB8888);
    SDL_FreeSurface(handed);
    EXPECT_EQ(platform::ImageLibrary::TakeHanded(sprite->Source()), nullptr) << "handed over once";
    std::filesystem::remove_all(options.dataDir);
}

}  // namespace
