#pragma once

#include "engine/scene/Component.h"

namespace orvale {

class Button;
class Label;
struct DialogueDesign;

/// The button of one answer. It fades in, and takes a tap only once it has been in sight for a moment.
class DialogueItemView final : public Component {
public:
    void SetView(const DialogueDesign& data, std::function<void()> onClick);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnEnable() override;
    void OnClickDialogueButton();

    Ref<Label> _text;
    const DialogueDesign* _data = nullptr;
    std::function<void()> _onClick;
};

/// The story's first two choices count as steps of a new player's progress.
void ReportChoice(int group, bool isAnswered);

}  // namespace orvale
