#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/economy/TopUIType.h"

#include <optional>
#include <vector>

namespace orvale {

class TopHudView;

/// Decides which bars the top HUD shows. Whatever covers the screen asks for a layout under its own
/// key; the newest open request holds. Without a HUD, requests are ignored.
class TopHudController final : public Component {
public:
    static inline Ref<TopHudController> Instance;

    static constexpr float ShowDuration = 0.3f;
    static constexpr float HideDuration = 0.3f;
    static constexpr float ShowDelay = 0.15f;

    void Construct();

    /// A key that is already open keeps its first layout and its place.
    static void Push(const std::string& key, TopUIType layout);
    static void Pop(const std::string& key);
    static int GetCount() { return Instance ? Instance->_uiStack.Count() : 0; }
    static bool ContainsKey(const std::string& key) { return Instance && Instance->_uiStack.Contains(key); }
    static void Hide() { Push("TopUI", TopUIType::Empty); }
    static void Show() { Pop("TopUI"); }

    /// On a board, switches to the layout with the shop button.
    static void OnSetShopState();
    /// The main board needs the room, so the strip sits higher there.
    static void OnSetBoardStateChange();
    /// Takes effect in the next frame; the last call of a frame wins.
    static void SetView(TopUIType layout, bool hasDelay);
    /// Where the counters on show stand on the canvas.
    static std::vector<Rect> ShownCounters();
    /// Where the top bar stands on the canvas while it shows, with the icons that stand over its edges.
    static std::optional<Rect> ShownBar();

private:
    /// One place of the strip. The copy fades out in the bar's stead when the layout changes.
    struct Slot {
        void Read(const Value& value);

        TopUIType flag{};
        Ref<TopHudView> bar, copy, placeholder;
    };

    void Bind(Refs& refs) override;
    void SwitchBars(TopUIType layout, bool hasDelay);

    std::vector<Slot> _slots;
    Ref<Node> _strip;
    OrderedMap<std::string, TopUIType> _uiStack;
    TopUIType _currentUIType = TopUIType::All;
    Lifetime _pendingSwitch{this};
};

}  // namespace orvale
