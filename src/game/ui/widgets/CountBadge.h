#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace orvale {

/// A badge of things waiting: hidden at 0, else shown with their number in `textCount`, where it has one. A badge
/// hides itself until its count comes, and follows it with `OnCount`.
class CountBadge : public Component {
public:
    void OnCount(int value) {
        if (_textCount) _textCount->SetText(value);
        SetActive(value > 0);
    }

protected:
    void Bind(Refs& refs) override { refs.Optional("textCount", _textCount); }

    Ref<Label> _textCount;
};

}  // namespace orvale
