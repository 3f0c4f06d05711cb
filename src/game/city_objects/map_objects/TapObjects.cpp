#include "engine/anim/Animator.h"
#include "game/city/touch/InteractionObj.h"
#include "game/city_objects/views/TreasureRewardPopup.h"
#include "game/farm_garden/quest_board/views/BoardQuestPopup.h"
#include "game/quests/QuestController.h"
#include "game/ui/UIViewController.h"

namespace orvale {

ORVALE_ENUM(ItemInteractionType, None, ShowTreasurePopup);

/// A treasure, with its `rewards` (`{ key, count }`) for `cost` of `currency`, and the `popupPicture` of it
/// that its popup shows (the popup's own when empty). Nothing here ever removes it.
class ItemInteractionObj : public InteractionObj {
public:
    InteractionType interactionType() const override { return InteractionType::ItemInteraction; }

protected:
    void Bind(Refs& refs) override {
        refs("itemInteractionType", _type);
        refs("currency", _costData.currency);
        refs("cost", _costData.cost);
        refs("popupPicture", _popupPicture);
        Value rewards;
        refs("rewards", rewards);
        for (const Value& reward : rewards.Items())
            _itemDatas.emplace_back(reward["key"].AsString(), reward["count"].AsInt());
        onClicked = [this] { OnClicked(); };
    }

private:
    virtual std::function<void()> OnReceived() const { return {}; }

    void OnClicked() const {
        if (_type != ItemInteractionType::ShowTreasurePopup) return;
        if (const auto popup = UIViewController::ShowView<TreasureRewardPopup>(ViewDB::TreasureReward)) {
            popup->SetPicture(_popupPicture);
            popup->SetView(_costData, _itemDatas, OnReceived());
        }
    }

    ItemInteractionType _type = ItemInteractionType::None;
    std::vector<RewardItemInfo> _itemDatas;
    CostData _costData;
    std::string _popupPicture;
};

/// A treasure that completes a quest, by which the map can tell that it has been taken.
class ItemInteractionMysteryObj final : public ItemInteractionObj {
    void Bind(Refs& refs) override {
        ItemInteractionObj::Bind(refs);
        refs("completeQuestID", _completeQuestID);
        // It may still be fading from the map.
        interactableFunc = [this] { return !QuestController::Instance->IsQuestClear(_completeQuestID); };
    }

    std::function<void()> OnReceived() const override {
        return [id = _completeQuestID] { QuestController::Instance->CompleteQuest(id); };
    }

    int _completeQuestID = 0;
};

/// Opens the view `viewName`.
class PopupInteractionObj final : public InteractionObj {
public:
    InteractionType interactionType() const override { return InteractionType::PopupInteraction; }

private:
    void Bind(Refs& refs) override {
        refs("viewName", _viewName);
        if (_viewName.empty()) return;
        onClicked = [this] {
            // The quest boards set themselves up before they show.
            const bool questBoard = _viewName == ViewDB::FarmBoardQuest || _viewName == ViewDB::FlowerBoardQuest;
            const auto board = questBoard ? UIViewController::GetView<BoardQuestPopup>(_viewName, false) : nullptr;
            if (board) board->SetView();
            else UIViewController::ShowView(_viewName);
        };
    }

    std::string _viewName;
};

/// Plays the clip `triggerValue` of its node's Animator.
class AnimationInteractionObj final : public InteractionObj {
public:
    InteractionType interactionType() const override { return InteractionType::AnimationInteraction; }

private:
    void Bind(Refs& refs) override {
        refs("triggerValue", _triggerValue);
        onClicked = [this] {
            if (const auto animator = GetComponent<Animator>()) animator->SetTrigger(_triggerValue);
        };
    }

    std::string _triggerValue;
};

ORVALE_COMPONENT(ItemInteractionObj)
ORVALE_COMPONENT(ItemInteractionMysteryObj)
ORVALE_COMPONENT(PopupInteractionObj)
ORVALE_COMPONENT(AnimationInteractionObj)

}  // namespace orvale
