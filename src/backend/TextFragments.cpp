#include "backend/TextFragments.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace orvale::backend {
namespace {

constexpr uint8_t Final = 0x80;
constexpr uint8_t Masked = 0x80;
constexpr uint8_t Control = 0x08;
constexpr int Continuation = 0, Text = 1, Binary = 2;

uint8_t At(std::string_view bytes, size_t i) { return static_cast<uint8_t>(bytes[i]); }

/// The bytes at the end of the text that begin a character and do not finish it: none for a text that ends whole, or
/// ends in bytes that are not UTF-8 at all, which the socket judges.
size_t CutTail(std::string_view text) {
    for (size_t back = 1; back <= std::min<size_t>(4, text.size()); ++back) {
        const uint8_t c = At(text, text.size() - back);
        if ((c & 0xc0) == 0x80) continue;
        const size_t length = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

struct Head {
    size_t size = 0;
    uint64_t length = 0;
};

/// The frame's header, once all of it has come.
std::optional<Head> HeadOf(std::string_view bytes) {
    if (bytes.size() < 2) return std::nullopt;
    const uint8_t second = At(bytes, 1);
    const size_t extra = (second & 0x7f) == 126 ? 2 : (second & 0x7f) == 127 ? 8 : 0;
    const size_t size = 2 + extra + ((second & Masked) ? 4 : 0);
    if (bytes.size() < size) return std::nullopt;
    uint64_t length = second & 0x7f;
    if (extra > 0) {
        length = 0;
        for (size_t i = 0; i < extra; ++i) length = length << 8 | At(bytes, 2 + i);
    }
    return Head{size, length};
}

}  // namespace

std::string TextFragments::Take(std::string_view bytes) {
    _held.append(bytes);
    std::string out;
    while (!_passing) {
        const size_t size = WholeFrame();
        if (size == 0) break;
        out += Mended(std::string_view(_held).substr(0, size));
        _held.erase(0, size);
    }
    // From a frame's start, what comes is handed on as it is.
    if (_passing) out += std::exchange(_held, {});
    return out;
}

size_t TextFragments::WholeFrame() {
    const auto head = HeadOf(_held);
    if (!head) return 0;
    if (head->length > _largest) {
        _passing = true;
        return 0;
    }
    const size_t size = head->size + static_cast<size_t>(head->length);
    return _held.size() >= size ? size : 0;
}

std::string TextFragments::Mended(std::string_view frame) {
    const uint8_t first = At(frame, 0);
    const int opcode = first & 0x0f;
    const bool last = first & Final;
    if (opcode & Control) return std::string(frame);
    if (opcode == Text || opcode == Binary) {
        // A new message while one is under way breaks the protocol: the socket closes the connection for it.
        if (_inMessage) return std::string(frame);
        _inText = opcode == Text;
        _carried.clear();
    } else if (opcode != Continuation || !_inMessage) {
        return std::string(frame);
    }
    _inMessage = !last;
    const bool masked = At(frame, 1) & Masked;
    if (!_inText || !masked) return std::string(frame);

    const Head head = *HeadOf(frame);
    const std::string_view key = frame.substr(head.size - 4, 4);
    std::string text(frame.substr(head.size));
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ key[i % 4]);
    text = std::exchange(_carried, {}) + text;
    const size_t tail = last ? 0 : CutTail(text);
    if (tail == 0 && text.size() == head.length) return std::string(frame);
    _carried = text.substr(text.size() - tail);
    text.resize(text.size() - tail);

    std::string mended(1, static_cast<char>(first));
    const uint64_t length = text.size();
    if (length < 126) {
        mended += static_cast<char>(Masked | length);
    } else if (length <= 0xffff) {
        mended += static_cast<char>(Masked | 126);
        for (int shift = 8; shift >= 0; shift -= 8) mended += static_cast<char>(length >> shift);
    } else {
        mended += static_cast<char>(Masked | 127);
        for (int shift = 56; shift >= 0; shift -= 8) mended += static_cast<char>(length >> shift);
    }
    mended += key;
    for (size_t i = 0; i < text.size(); ++i) mended += static_cast<char>(text[i] ^ key[i % 4]);
    return mended;
}

}  // namespace orvale::backend
