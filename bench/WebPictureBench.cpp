// The frame thread while the largest accepted promotion picture decodes: the slowest frame of the
// decode's span, next to a frame with nothing decoding.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include "platform/ImageLibrary.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>
#include <thread>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/SceneLoader.h"
#include "platform/sdk/WebPicture.h"
#include "platform/ui/Image.h"

namespace {

using namespace platform;

// A square with some noise: as slow to decode as a picture under the download cap gets.
std::string LargestPicture() {
    int side = WebPicture::MaxSide;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    // The fixed seed gives the same noise, and so the same picture, on every run.
    std::mt19937 rng(3);
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    // The mask leaves four random bits in each of the three low bytes, and the column number
    // shifted by four adds a ramp along the row: column 1 adds 0x10, column 16 adds 0x100. The top
    // byte is always full. One index can run over the whole surface because rows of 32-bit pixels
    // have no padding.
    for (int i = 0; i < side * side; ++i) pixels[i] = (rng() & 0x0f0f0fu) | (uint32_t(i % side) << 4) | 0xff000000u;
    std::string path = (std::filesystem::temp_directory_path() / "bench-picture.png").string();
    platform::ImageLibrary::SavePng(surface, path);
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // An empty string tells the caller that the encoded file is over the cap.
    if (bytes.str().size() > WebPicture::MaxBytes) return {};
    return bytes.str();
}

// Runs engine frames for as long as the decode is pending and keeps the longest, then counts
// taking the result as one more frame. What is reported is that worst frame, not how long the
// decode took.
void BM_SlowestFrameWhileTheLargestPictureDecodes(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    std::string bytes = LargestPicture();
    if (bytes.empty()) return state.SkipWithError("the picture is over the download cap");
    int n = 0;
    for (auto _ : state) {
        // Each pass uses a new name, so it cannot pick up the picture of an earlier one.
        auto pending = WebPicture::Decode(bytes, "bench-" + std::to_string(n++));
        double slowest = 0;
        // If the decode is done before the first check, no frame runs and only the taking of the
        // result is measured.
        while (!pending->IsDone()) {
            auto start = std::chrono::steady_clock::now();
            engine.Frame();
            slowest =
                std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        // The frame that takes the result builds only the sprite record.
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(pending->Result());
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(slowest);
    }
}

// The reference: what one frame would pay if it decoded the same picture itself.
void BM_DecodingTheLargestPictureOnTheFrame(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    std::string bytes = LargestPicture();
    int n = 0;
    // The whole call is the cost here, so the library's own timing serves and no manual time is
    // set.
    for (auto _ : state) benchmark::DoNotOptimize(WebPicture::FromBytes(bytes, "bench-sync-" + std::to_string(n++)));
}

// The frame the decoded picture arrives in: it is drawn for the first time. `fromFile` is the
// reference of that frame reading and converting the picture file itself.
void FirstDrawOfTheLargestPicture(benchmark::State& state, bool fromFile) {
    Engine engine{EngineOptions{}};
    std::string bytes = LargestPicture();
    if (bytes.empty()) return state.SkipWithError("the picture is over the download cap");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, Renderer::DesignWidth, Renderer::DesignHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner scope ends the renderer before the SDL renderer under it is destroyed by hand
        // below.
        Renderer renderer(sdl);
        // The icon starts without a sprite, so the first Prepare and Draw get the rest of the
        // setup out of the way and leave the picture's own first draw to the loop.
        GameObject* canvas = SceneLoader::BuildObject(
            {{"name", "Canvas"},
             {"rect", {{"anchor", "stretch"}}},
             {"components", nlohmann::json::array({{{"type", "Canvas"}}})},
             {"children", nlohmann::json::array({{{"name", "Icon"},
                                                  {"rect", {{"size", {160, 160}}}},
                                                  {"components", nlohmann::json::array({{{"type", "Image"}}})}}})}},
            nullptr, "bench");
        auto* image = canvas->Find("Icon")->GetComponent<Image>();
        renderer.Prepare(engine);
        renderer.Draw();
        int n = 0;
        for (auto _ : state) {
            // The new name makes every pass a first draw, and the two prefixes keep the variants
            // apart when both run in one process.
            auto pending =
                WebPicture::Decode(bytes, (fromFile ? "bench-file-" : "bench-handed-") + std::to_string(n++));
            while (!pending->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The clock starts only after the wait, so the decode is left out, while taking the
            // result, collecting the list and drawing are counted.
            auto start = std::chrono::steady_clock::now();
            image->sprite = pending->Result();
            // Takes away the decoded pixels kept under the sprite's source and frees them, so the
            // draw below has to go to the file for them.
            if (fromFile && image->sprite) SDL_FreeSurface(ImageLibrary::TakeHanded(image->sprite->Source()));
            renderer.Prepare(engine);
            renderer.Draw();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // The software renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

void BM_FrameTheLargestPictureArrivesIn(benchmark::State& state) { FirstDrawOfTheLargestPicture(state, false); }
void BM_FrameTheLargestPictureArrivesInReadingItsFile(benchmark::State& state) {
    FirstDrawOfTheLargestPicture(state, true);
}

}  // namespace

// The count is fixed because only a small part of each pass is reported: left to choose from the
// reported time, the library could run many more passes, each with a full decode. UseManualTime
// makes it read what SetIterationTime stores.
BENCHMARK(BM_FrameTheLargestPictureArrivesIn)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTheLargestPictureArrivesInReadingItsFile)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlowestFrameWhileTheLargestPictureDecodes)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodingTheLargestPictureOnTheFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
