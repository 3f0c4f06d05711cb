#pragma once

#include <string>

#include "engine/core/Tween.h"

namespace orvale {

class Label;

/// Types a text into a label. The label lays out the whole text from the start and only uncovers it, so no
/// tag is ever seen and no word jumps to the next line halfway.
class TextWriter {
public:
    ~TextWriter() { _typing.Kill(); }

    /// `speed` is in characters a second. An empty text changes nothing.
    void StartWriter(Ref<Label> textUI, const std::string& str, float speed, std::function<void()> onComplete = {});
    /// Shows the whole text at once, without calling `onComplete`.
    void Skip();

    /// While there is something left to type.
    bool CanSkip() const { return _typing.IsActive(); }
    bool IsEqualLastString(const std::string& last) const { return !_lastString.empty() && _lastString == last; }
    void ClearLastString() { _lastString.clear(); }

private:
    Ref<Label> _text;
    std::string _lastString;
    Tween _typing;
};

}  // namespace orvale
