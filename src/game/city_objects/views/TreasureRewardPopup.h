#pragma once

#include "game/data/CostData.h"
#include "game/economy/RewardData.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class EnergyController;
class FundController;
class Label;
class Sprite;

/// Shows what a treasure of the map holds, takes its price and grants it.
class TreasureRewardPopup final : public BasePopup {
public:
    void Construct(FundController& fundManager, EnergyController& energyManager);

    /// Rewards beyond the cells are granted unseen. `onReceived` may be empty.
    void SetView(CostData costData, std::vector<RewardItemInfo> rewardItemDatas, std::function<void()> onReceived);
    /// The treasure as it is shown; empty shows the template's chest.
    void SetPicture(std::string_view sprite);

private:
    void Bind(Refs& refs) override;
    void SetCostInfo();
    bool UseCost();
    void OnGetRewardButtonClicked();

    FundController* _fundManager = nullptr;
    EnergyController* _energyManager = nullptr;
    Ref<Sprite> _picture;
    std::string _templatePicture;
    std::vector<Ref<Node>> _cells;
    Ref<Button> _getReward;
    Ref<Label> _description;

    CostData _costData;
    std::vector<RewardItemInfo> _rewardItemDatas;
    std::function<void()> _onReceived;
};

}  // namespace orvale
