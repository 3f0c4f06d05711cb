#pragma once

#include "engine/core/Task.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class DownloadPanel;

/// Why the download popup is opened, and what follows.
struct DownloadRequest {
    /// As soon as the content is there.
    std::function<void()> onComplete = {};
    /// When the player declines.
    std::function<void()> onHide = {};
    /// The player cannot decline.
    bool force = false;
    /// An area of the town to build once its content is there.
    std::string targetMapArea = {};
    /// As the popup closes after the download.
    std::function<void()> onCompleteHide = {};
};

/// Offers to download all the content that is left.
class DownloadAssetsPopup final : public BasePopup {
public:
    static void Open(DownloadRequest request);

    void SetView(DownloadRequest request);
    /// Only a running download may be left; it goes on without the popup.
    bool CanHide() override;

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    Task<> Finish();

    Ref<DownloadPanel> _panel;
    Ref<Button> _btnBack;
    DownloadRequest _request;
};

/// Holds the title until the content that the save needs is there, or the player, told why it cannot be had,
/// plays on without it.
class DownloadAssetsTitlePopup final : public Component {
public:
    Task<> WaitForComplete();

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    Ref<DownloadPanel> _panel;
    Ref<Button> _btnPlayOn;
};

}  // namespace orvale
