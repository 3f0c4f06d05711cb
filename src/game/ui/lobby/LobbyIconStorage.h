#pragma once

#include "engine/ui/Button.h"

namespace orvale {

/// An icon of the bar has come or gone, or its end has changed.
struct OnLobbyIconChanged {
    int item = 0;
};

struct IconInfo {
    Ref<Node> Object;
    bool IsEnable = false;
    /// Puts the icon first, as when it has something to collect.
    bool HasReceivedReward = false;
    /// Days left; 0 for an icon without an end.
    double EndDay = 0;
};

/// A component whose node is an icon of the bar.
class IIconInfo {
public:
    virtual IconInfo Info() = 0;

protected:
    ~IIconInfo() = default;
};

/// The folding side bar of offers and events, most urgent first.
class LobbyIconStorage final : public Component {
public:
    static inline Ref<LobbyIconStorage> Instance;

    /// The parent for icons that are made at run time.
    Ref<Node> Icons() const { return _icons; }
    /// Takes in an icon that was made at run time.
    template <class Icon>
    void Add(const Ref<Icon>& info) {
        Add(Ref<IIconInfo>(info.Get(), info));
    }
    void Add(Ref<IIconInfo> info);

    void OnClick_Toggle();
    void UpdateStorage();
    void Sort();

    /// How long after the last touch a finger that touched the bar still counts as on it: the player who has tapped
    /// an icon and closed what it opened is about to tap the next.
    static constexpr double HoldSeconds = 2.5;
    /// Whether a pointer presses or rests on the bar: its icons keep their places, and one that comes in takes the
    /// end, until the pointer leaves or the player rests.
    bool Held() const;

private:
    void Bind(Refs& refs) override;
    void Start() override;
    void Update() override;
    void SetToggleImage();
    std::vector<IconInfo> Opens() const;

    Ref<Node> _icons;
    Ref<Button> _toggle;
    std::vector<Ref<Node>> _bgObjects;
    int _showBgCount = 2;
    bool _isOpen = true;
    std::vector<Ref<IIconInfo>> _infos;
    /// The icons shown in the last order given, in that order.
    std::vector<Ref<Node>> _shown;
    bool _held = false;
};

}  // namespace orvale
