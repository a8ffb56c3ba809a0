#include "platform/sdk/WebPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <system_error>
#include <unistd.h>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Decoded pictures are written out as PNG so that the renderer draws them like any picture file.
std::string CacheFolder() {
    std::filesystem::path dir;
    Engine* engine = Engine::TryGet();
    if (engine && !engine->Options().dataDir.empty())
        dir = std::filesystem::path(engine->Options().dataDir) / "web-pictures";
    else
        dir = std::filesystem::temp_directory_path() / ("veltrana-web-pictures-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return ec ? "" : dir.string();
}

}  // namespace

SpriteRef WebPicture::FromBytes(std::string_view bytes, const std::string& key) {
    if (bytes.empty() || bytes.size() > MaxBytes) {
        Log::Warning("WebPicture: a picture of " + std::to_string(bytes.size()) + " bytes is dropped");
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        Log::Warning("WebPicture: the picture does not decode");
        return nullptr;
    }
    int width = surface->w, height = surface->h;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) {
        SDL_FreeSurface(surface);
        Log::Warning("WebPicture: a picture of " + std::to_string(width) + "x" + std::to_string(height) + " is dropped");
        return nullptr;
    }
    std::string folder = CacheFolder();
    std::string path = folder + "/" + std::to_string(std::hash<std::string>{}(key)) + ".png";
    bool saved = !folder.empty() && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        Log::Warning("WebPicture: cannot keep the picture in " + folder);
        return nullptr;
    }
    return std::make_shared<Sprite>("web:" + key, Sprite::Kind::File, path,
                                    Vector2{static_cast<float>(width), static_cast<float>(height)}, 0.0f);
}

}  // namespace platform
