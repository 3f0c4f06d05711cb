#pragma once

#include <array>
#include <optional>

#include "game/city/map/IVisibleObj.h"
#include "game/city/touch/InteractionObj.h"

namespace orvale {

class Collider;
class Label;
class Slider;

/// The bar that follows an area's download.
class MapDownloadView final : public Component {
public:
    void StartDownload() { OnUpdated(0); }
    void OnUpdated(float value);

private:
    void Bind(Refs& refs) override;

    Ref<Slider> _slider;
};

/// The sign on the clouds: a tap downloads the area. It is off while the download runs.
class MapDownloadInteractionObj final : public InteractionObj {
public:
    InteractionType interactionType() const override { return InteractionType::MapDownloadInteraction; }

    void Init(std::string key, std::function<void()> onCompleted);
    Task<> OnClicked();

private:
    std::string _key;
    std::function<void()> _onCompleted;
};

/// The clouds over an area that is not loaded. An area that is on the device loads as they come into view.
class MapDownloadObj final : public Component, public IVisibleObj {
public:
    const std::string& GetMapKey() const { return _mapKey; }

    /// Takes the clouds away if the area is loaded: at once with `fromInit`, else with a fade.
    Task<> CheckObject(bool fromInit);
    void TryDownload();

private:
    void Bind(Refs& refs) override;
    void Start() override;
    void Update() override;
    /// The sign slides along its clouds to stay whole in the view, as where a wide window shows the clouds at its
    /// edge; it never leaves their ends.
    void KeepSignInView();
    Task<> StartFX();
    /// Whether the camera has moved since the frame before and the clouds lie within half a view of the view's edge,
    /// where a pan brings them in a few frames later.
    bool Near();

    std::string _mapKey;
    Ref<Node> _goCloud;
    Ref<MapDownloadInteractionObj> _mapDownloadInteractionObj;
    /// Where the template puts the sign, from the clouds' middle.
    Vec2 _signAtRest;
    bool _leaving = false;
    bool _areaMadeAhead = false;
    std::optional<Rect> _viewBefore;
    void FindHud();
    /// What of the HUD the sign keeps clear of: its strip along the top, its row of buttons along the bottom and the
    /// board's button.
    std::array<Ref<Node>, 3> _hud;
    int _lookedForHud = 0;
    /// The strip's lower edge and the buttons' upper edges on the canvas, as they stood at `Input::SceneChanges`.
    std::array<std::optional<Vec2>, 3> _hudEdges;
    std::optional<uint64_t> _hudSeenAt;
    /// The sign's picture and words, whose bounds are its shape.
    std::optional<std::pair<Ref<Collider>, Ref<Label>>> _signParts;
    /// What the sign was kept in view of when it was last placed, and where that put it among the clouds.
    struct Placed {
        Vec2 camera;
        float cameraSize = 0;
        Vec2 viewSize;
        std::array<std::optional<Vec2>, 3> hudEdges;
        /// The clouds' place and the sign's words' rectangle and place, in their parents.
        Vec2 clouds;
        Rect words;
        Vec2 wordsAt;

        bool operator==(const Placed&) const = default;
    };
    std::optional<Placed> _placed;
    Vec2 _placedAt;
};

}  // namespace orvale
