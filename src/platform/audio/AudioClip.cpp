/*
 * Serialises a clip's samples into an in-memory WAV: a 44-byte header, then the PCM data, written
 * byte by byte in little-endian order whatever the host's own order. A length-only clip yields
 * just the header, with a data size of 0.
 */
#include "platform/audio/AudioClip.h"

namespace platform {
namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> AudioClip::ToWav() const {
    constexpr uint16_t Channels = 1, Bits = 16;
    uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * sizeof(int16_t));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, Channels);
    Put32(out, SampleRate);
    Put32(out, SampleRate * Channels * Bits / 8);
    Put16(out, Channels * Bits / 8);
    Put16(out, Bits);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples_) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace platform
