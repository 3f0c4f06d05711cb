/*
 * Wraps bodies in masked WebSocket frames, passes the stream through TextFragments in pieces of
 * different sizes, and unwraps what comes out. Frame and Frames undo each other, so expectations
 * can be written as plain bodies. Bytes of a character that a text fragment cuts must turn up at
 * the start of that message's next fragment, while frames that need no such change must come out
 * byte for byte.
 */
#include <gtest/gtest.h>

#include "backend/TextFragments.h"

namespace orvale::backend {
namespace {

/// A client's frame of that opcode, masked with this key.
std::string Frame(std::string_view body, int opcode, bool final, std::string_view key = "\x01\x02\x03\x04") {
    std::string bytes(1, static_cast<char>((final ? 0x80 : 0) | opcode));
    // The top bit says that the body is masked. A length below 126 fits beside it; otherwise 126
    // stands there and two bytes follow, high byte first, so 200 is written as 0x00 0xC8. Bodies
    // must stay below 65536 bytes.
    if (body.size() < 126) {
        bytes += static_cast<char>(0x80 | body.size());
    } else {
        bytes += static_cast<char>(0x80 | 126);
        bytes += static_cast<char>(body.size() >> 8);
        bytes += static_cast<char>(body.size() & 0xff);
    }
    bytes += key;
    // The key starts over at its first byte in each frame, so a byte that moves to another frame
    // has to be masked anew for its new position.
    for (size_t i = 0; i < body.size(); ++i) bytes += static_cast<char>(body[i] ^ key[i % 4]);
    return bytes;
}

struct Read {
    int opcode;
    bool final;
    std::string body;
};

/// The frames of a stream, unmasked.
std::vector<Read> Frames(std::string_view stream) {
    std::vector<Read> frames;
    while (stream.size() >= 2) {
        const auto first = static_cast<uint8_t>(stream[0]);
        const auto second = static_cast<uint8_t>(stream[1]);
        size_t at = 2, length = second & 0x7f;
        if (length == 126) length = static_cast<uint8_t>(stream[2]) << 8 | static_cast<uint8_t>(stream[3]), at = 4;
        const std::string_view key = stream.substr(at, 4);
        std::string body(stream.substr(at + 4, length));
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(body[i] ^ key[i % 4]);
        frames.push_back({first & 0x0f, (first & 0x80) != 0, body});
        // The stream must end with a whole frame, since removing more than is left is undefined.
        stream.remove_prefix(at + 4 + length);
    }
    return frames;
}

TEST(TextFragments, AFragmentCutInsideACharacterHandsItsBytesToTheNextOfTheMessage) {
    const std::string text = "caf\u00e9 \u20ac!";
    // A byte offset, 6 here: the accented letter takes two bytes and the euro sign three, so cuts
    // at euro + 1 and euro + 2 both fall inside the sign.
    const size_t euro = text.find("\u20ac");
    struct Case {
        const char* name;
        std::string stream;
        std::vector<std::string> bodies;
    };
    const Case cases[] = {
        {"cut inside the euro sign",
         Frame(text.substr(0, euro + 1), 1, false) + Frame(text.substr(euro + 1), 0, true),
         {"caf\u00e9 ", "\u20ac!"}},
        {"a byte a fragment",
         [&] {
             std::string stream;
             // Ten bytes make ten frames. Those that end inside a character come out empty rather
             // than vanish, so the count of frames stays the same.
             for (size_t i = 0; i < text.size(); ++i)
                 stream += Frame(text.substr(i, 1), i == 0 ? 1 : 0, i + 1 == text.size());
             return stream;
         }(),
         {"c", "a", "f", "", "\u00e9", " ", "", "", "\u20ac", "!"}},
        {"a ping between the halves",
         Frame(text.substr(0, euro + 2), 1, false) + Frame("p", 9, true) + Frame(text.substr(euro + 2), 0, true),
         {"caf\u00e9 ", "p", "\u20ac!"}},
        {"a binary message is left as it is",
         Frame(text.substr(0, euro + 1), 2, false) + Frame(text.substr(euro + 1), 0, true),
         {text.substr(0, euro + 1), text.substr(euro + 1)}},
        {"a cut at the message's end is left for the socket to judge",
         Frame(text.substr(0, euro + 1), 1, true),
         {text.substr(0, euro + 1)}},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.name);
        // However the stream comes in.
        for (const size_t piece : {sent.stream.size(), size_t(1), size_t(3)}) {
            TextFragments fragments(1 << 16);
            std::string out;
            for (size_t at = 0; at < sent.stream.size(); at += piece)
                out += fragments.Take(std::string_view(sent.stream).substr(at, piece));
            // Nothing may stay behind once a message has ended, even one that ends in half a
            // character.
            EXPECT_EQ(fragments.Held(), 0u);
            std::vector<std::string> bodies;
            for (const Read& frame : Frames(out)) bodies.push_back(frame.body);
            EXPECT_EQ(bodies, sent.bodies) << piece;
            // Frames that need no mending are handed on as they came.
            if (sent.bodies.front() == text.substr(0, euro + 1)) EXPECT_EQ(out, sent.stream);
        }
    }
}

TEST(TextFragments, AFrameBeyondTheLargestIsHandedOnAsItComes) {
    TextFragments fragments(100);
    const std::string big = Frame(std::string(200, 'a'), 1, true);
    // The whole frame is 208 bytes. Its first ten must come out at once, not wait for the rest.
    EXPECT_EQ(fragments.Take(big.substr(0, 10)), big.substr(0, 10));
    EXPECT_EQ(fragments.Take(big.substr(10)), big.substr(10));
}

}  // namespace
}  // namespace orvale::backend
