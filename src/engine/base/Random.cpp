/*
 * Produces repeatable numbers by mixing a 64-bit counter, with doubles and ranges derived from
 * NextBits, while identifiers take their bytes from Crypto instead.
 */
#include "engine/base/Random.h"

#include "engine/base/Crypto.h"

#include <random>

namespace orvale {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53 and none rounds up
// to 1.
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

int Random::Range(int min, int max) {
    // Taken in double because max - min can overflow an int, as from -2000000000 to 2000000000.
    const double width = static_cast<double>(max) - min;
    return static_cast<int>(min + static_cast<int64_t>(NextDouble() * width));
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + NextDouble() * (static_cast<double>(max) - min));
}

std::string Guid::New() {
    std::string bytes = Crypto::RandomBytes(16);
    // Byte 6 carries the version and byte 8 the variant, so the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = Crypto::ToHex(bytes);
    // The positions count the hyphens already inserted, so they must stay in ascending order.
    for (const size_t at : {8, 13, 18, 23}) {
        text.insert(at, "-");
    }
    return text;
}

}  // namespace orvale
