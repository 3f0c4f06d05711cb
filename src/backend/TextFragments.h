#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvale::backend {

/// Mends the frames that a chat connection's client sends so that no fragment of a text message ends inside a
/// character: the bytes of a character cut by a fragment's end go to the start of the next fragment of the message.
/// UTF-8 is judged over the whole message, and the socket that reads the frames judges it fragment by fragment.
///
/// It takes the stream as it comes, in any pieces, and gives back whole frames, in their order, each as it came or
/// mended; what it gives is masked as a client's frames are. A frame that is too large to hold, or a stream it cannot
/// follow, is handed on as it is from then on, for the socket to judge.
class TextFragments {
public:
    explicit TextFragments(uint64_t largestFrame) : _largest(largestFrame) {}

    /// What of the stream, with these bytes added, can be handed on now.
    std::string Take(std::string_view bytes);
    /// Bytes held for a frame that has not come whole yet.
    size_t Held() const { return _held.size(); }

private:
    /// One whole frame at the start of `_held`, its size in bytes, or 0 while it has not come whole.
    size_t WholeFrame();
    std::string Mended(std::string_view frame);

    uint64_t _largest;
    std::string _held;
    /// The bytes of a character that the last fragment of the text message under way cut.
    std::string _carried;
    bool _inText = false, _inMessage = false;
    bool _passing = false;
};

}  // namespace orvale::backend
