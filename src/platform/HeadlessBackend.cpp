/*
 * Advances its clock by the fixed FrameSeconds each frame and leaves screenshots to the software
 * renderer.
 */
#include "platform/Backend.h"

#include "platform/Engine.h"
#include "platform/Renderer.h"

namespace platform {

void HeadlessBackend::BeginFrame(Engine&) { now_ += FrameSeconds; }

bool HeadlessBackend::Screenshot(Engine& engine, const std::string& path) { return Renderer::SoftwareScreenshot(engine, path); }

}  // namespace platform
