// WebPicture: turns the bytes of a picture fetched from the web into a sprite the renderer can
// draw. Server data is not trusted: the size is read from the file's header before anything is
// decoded, a picture over the caps or one that does not decode gives no sprite (one log line), and
// decoding runs on a worker thread so that no frame waits for it. Kept pictures are pruned.
#pragma once
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Routine.h"
#include "platform/ui/Sprite.h"

namespace platform {

class WebPicture {
public:
    static constexpr std::size_t MaxBytes = 2 * 1024 * 1024;
    // Larger than any offer picture; a bigger one is a broken or hostile file (a 40000 px square
    // compresses to 200 KB and decodes to 1.6 GB).
    static constexpr int MaxSide = 1024;
    // Pictures kept in the data folder; older ones are removed when a new one arrives.
    static constexpr int MaxKeptPictures = 16;

    // The pixel size a PNG, JPEG or GIF header declares; false for anything else or a header
    // that is cut short.
    static bool HeaderSize(std::string_view bytes, int& width, int& height);

    // A decode under way; IsDone() turns true on the frame thread's next look once the worker
    // has finished, and Result() then gives the sprite or nullptr.
    class Pending : public AsyncOperation {
    public:
        bool IsDone() const override;
        SpriteRef Result();

    private:
        friend class WebPicture;
        struct Decoded {
            std::string path;  // "" when the picture was refused
            int width = 0, height = 0;
            bool refused = false;  // already logged before decoding
        };
        std::string key_;
        std::future<Decoded> work_;
        bool taken_ = false;
        bool counted_ = false;
        SpriteRef sprite_;

    public:
        ~Pending() override;
    };

    // Checks the header at once (a refused picture is done immediately) and decodes on a worker.
    static std::shared_ptr<Pending> Decode(std::string bytes, const std::string& key);

    // Decodes started and not yet taken by Result(), like Http::Pending() for requests.
    static int InFlight();

    // The same, waiting for the result: for tools and tests off the frame path.
    static SpriteRef FromBytes(std::string_view bytes, const std::string& key);
};

}  // namespace platform
