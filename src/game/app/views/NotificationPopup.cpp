/*
 * Ties the notification switches to the player's settings and refuses changes to the lower ones
 * while the master switch is off. Construct hands each row to Connect, which shows the stored
 * value and handles the taps. A refused tap is turned back and leads to PointAtMasterSwitch.
 * Producer rows are found among the children and keep their state by item category.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "game/app/GameSoundController.h"
#include "game/app/SettingsLocal.h"
#include "game/board/design/DataItem.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"

namespace orvale {

/// The switch for one chain of producers, named by one of its items.
class NotificationItemView final : public Component {
public:
    ItemCategory Category() const { return DataItem::GetCategory(_itemKey); }

private:
    void Bind(Refs& refs) override { refs("itemKey", _itemKey); }

    ItemType _itemKey{};
};

/// What the game may notify the player of. While the master switch is off the others only point to it.
class NotificationPopup final : public BasePopup {
public:
    void Construct(UserData& userData) {
        // Kept as a plain pointer, and the handlers hold references into the same settings, so the
        // user data must outlive the subscriptions made here.
        _settings = userData.Settings.get();
        Connect(_master, _settings->OptionNotification);
        Connect(_chest, _settings->OptionNotification_Chest);
        Connect(_dailyDeals, _settings->OptionNotification_DailyDeals);
        Connect(_energy, _settings->OptionNotification_Energy);

        auto& producers = _settings->OptionNotification_SpawnerList;
        for (const auto& item : GetComponentsInChildren<NotificationItemView>()) {
            const ItemCategory category = item->Category();
            // The category is copied, while the captured reference leads to the list inside the
            // settings, so the handler stays valid after Construct returns.
            Connect(item, producers.GetOr(category), [&producers, category](bool on) { producers.Set(category, on); });
        }
        _settings->OptionNotification.Subscribe(this, [this](bool on) {
            GetNode()->Set("allowed", on);
            _hand->SetActive(false);
        });
    }

private:
    static constexpr float HandSeconds = 3;

    void Bind(Refs& refs) override {
        refs("master", _master);
        refs("chest", _chest);
        refs("dailyDeals", _dailyDeals);
        refs("energy", _energy);
        refs("list", _list);
        refs("hand", _hand);
    }

    void OnEnable() override { _hand->SetActive(false); }

    void Connect(NodeArg row, ReactiveProperty<bool>& option) {
        Connect(row, option.Value(), [&option](bool on) { option = on; });
    }

    void Connect(NodeArg row, bool isOn, std::function<void(bool)> set) {
        const Ref<Toggle> toggle = row.Get()->GetComponentInChildren<Toggle>();
        // The master has to pass the check below while its own option is off, or it could not be
        // switched on again.
        const bool isMaster = _master == row.Get();
        toggle->SetIsOnWithoutNotify(isOn);
        toggle->OnValueChanged().Subscribe(this, [=, this](bool on) {
            if (isMaster || _settings->OptionNotification.Value()) {
                GameSoundController::PlayClick();
                set(on);
            } else {
                // The toggle has already flipped when the event comes, so a refused change to on
                // is put back to off. Doing it without an event keeps this handler from being
                // entered again.
                toggle->SetIsOnWithoutNotify(!on);
                PointAtMasterSwitch();
            }
        });
    }

    void PointAtMasterSwitch() {
        _list->ScrollTo(0, 1);
        BubbleupNoticeView::Toast(AppUtils::LocFormat("Test_Version030Key_01"));
        _hand->SetActive(true);
        // Drops the timer of an earlier refusal. Without this, refusals at 0 and 2 seconds would
        // hide the hand at 3 seconds instead of 5.
        _pointing.Clear();
        Clock::After(_pointing, HandSeconds, [this] { _hand->SetActive(false); }, TimeKind::Real);
    }

    SettingsLocal* _settings = nullptr;
    Ref<Node> _master, _chest, _dailyDeals, _energy, _hand;
    Ref<ScrollView> _list;
    Lifetime _pointing{this};
};

ORVALE_COMPONENT(NotificationItemView)
ORVALE_COMPONENT(NotificationPopup)

}  // namespace orvale
