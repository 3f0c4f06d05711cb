#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "engine/ui/UIView.h"

namespace orvale {

class Button;
class Label;
class VideoPlayer;

/// Leads to the store's page of the game. A forced update cannot be closed.
class UpdateTitlePopup final : public Component {
public:
    void Show(bool isForceUpdate);
    const ReactiveProperty<bool>& IsHiden() const { return _isHidden; }

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    Ref<Button> _buttonUpdate, _buttonLater;
    ReactiveProperty<bool> _isHidden;
};

/// Tells a banned player their id, and where to write.
class BannedTitlePopup final : public Component {
public:
    void Show();

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    Ref<Button> _buttonSupport, _buttonCopy;
    Ref<Label> _textUID;
    std::string _id;
};

/// The prelude.
class VideoPlayerPopup final : public Component {
public:
    /// Ends when the clip has ended, was skipped or cannot be played.
    Task<> Show();

private:
    void Bind(Refs& refs) override;

    Ref<Button> _buttonSkip;
    Ref<VideoPlayer> _videoPlayer;
    std::string _clip;
};

}  // namespace orvale
