#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/guild/ChatRecords.h"

#include <memory>

namespace orvale {

class UserData;
class IIndicator;
class FundController;
class Label;
class Button;
class Slider;
class Sprite;
class ParticleSystem;

/// Another member's energy request in the guild chat: how many helped, and the button that helps.
class GuildChatReqEnergyItemView final : public Component {
public:
    static constexpr int MAX_HELP = 5;
    static constexpr int HELP_REWARD_COIN = 5;
    /// A request that is full leaves the chat this long after it is shown.
    static constexpr double RemoveDelaySec = 1;

    void Construct(UserData& userData, IIndicator& indicator, FundController& fund);
    void SetView(std::shared_ptr<GuildChatEnergyData> data);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    Task<> OnHelp();
    Task<> PlayHelpEffect();

    UserData* _userData = nullptr;
    FundController* _fund = nullptr;
    std::shared_ptr<GuildChatEnergyData> _data;
    Lifetime _removal{this};
    Ref<Label> _sender, _counter, _level;
    Ref<Node> _buttonArea, _levelBadge, _leaderBadge, _subLeaderBadge;
    Ref<Slider> _slider;
    Ref<Button> _help, _helpDisabled;
    Ref<ParticleSystem> _particle;
    Ref<Sprite> _profile;
};

/// The player's own energy request in the guild chat.
class GuildChatEnergyItemView final : public Component {
public:
    void SetView(std::shared_ptr<GuildChatEnergyData> data);

private:
    void Bind(Refs& refs) override;

    std::shared_ptr<GuildChatEnergyData> _data;
    Lifetime _removal{this};
    Ref<Label> _sender, _counter, _level;
    Ref<Node> _levelBadge, _leaderBadge, _subLeaderBadge;
    Ref<Slider> _slider;
    Ref<Sprite> _profile;
};

}  // namespace orvale
