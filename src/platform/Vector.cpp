/*
 * Parses hex colour text into float channels.
 */
#include "platform/Vector.h"

#include <cstring>

namespace platform {

static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Color::FromHex(const char* text, Color& out) {
    size_t n = text ? std::strlen(text) : 0;
    if ((n != 7 && n != 9) || text[0] != '#') return false;
    // Alpha keeps this 1 when the text has only six digits.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < (n - 1) / 2; ++i) {
        int hi = Hex(text[1 + 2 * i]), lo = Hex(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Assigned only once all digits are valid, so a failed parse leaves the caller's colour as it
    // was.
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace platform
