#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/Disposables.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestRules.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/shop/ShopLocal.h"

namespace orvale {

/// The periodical event over one small season of its own: 2022-05-02 to 2022-05-29, passes from Monday to
/// Friday, the week of 2022-05-16 skipped, and a pass table of three steps at 0, 100 and 250.
struct PeriodicalRules : QuestRules {
    static constexpr int OpenQuest = 500;

    PeriodicalRules() {
        Season("Garden_0|20220502|20220529|1|5|20220516|20220517");
        Design::Install("LobbyEventSeasonPassDesign",
                        "Key|DataKey|Step|NeedXP|Reward|RewardCount|RewardVip|RewardVipCount\n"
                        "Garden_0_0|Garden_0|0|0||||\n"
                        "Garden_0_1|Garden_0|1|100|Coin|10|Diamond|3\n"
                        "Garden_0_2|Garden_0|2|250|Coin|20|Diamond|6\n"
                        "Garden_1_0|Garden_1|0|0||||\n"
                        "Garden_1_1|Garden_1|1|100|Coin|10|Diamond|3\n"
                        "Easy_0|Easy|0|0||||\n"
                        "Easy_1|Easy|1|50|Coin|5|Diamond|1\n"
                        "Easy_2|Easy|2|100|Coin|5|Diamond|1\n");
        Design::Install(
            "Game_BaseDesign",
            "Key|Var_1\nQuest_CoinJewel_ConversionFactor|100\nPeriodicalEventInventoryAmountAddableCount|1");
        Table("QuestDesign", "", {"200000", std::to_string(OpenQuest)});
        // Past their easy days, unless a test says otherwise.
        for (const char* key : {"Garden_0", "Garden_1"})
            user->PeriodicalEventLocal->EverEventKey.Add(key, DateTime::MinValue());
    }

    /// Rows of Key|StartDate|EndDate|PassStartDayOfWeek|PassEndDayOfWeek|PassSkipStartDate|PassSkipEndDate.
    static void Season(const std::string& rows) {
        std::string text =
            "Key|StartDate|EndDate|PassStartDayOfWeek|PassEndDayOfWeek|PassSkipStartDate|PassSkipEndDate|OpenQuest|"
            "EasyPassKey|LastItemType|ItemCategory|PassShopKeyInventory|PassShopKeyNormal|PassShopKeyComplete";
        for (size_t at = 0; at < rows.size();) {
            const size_t end = std::min(rows.find('\n', at), rows.size());
            text += "\n" + rows.substr(at, end - at) + "|" + std::to_string(OpenQuest) +
                    "|Easy|zhiwu_lianhua_12|zhiwu_lianhua|Ticket_Inventory|Ticket_Normal|Ticket_Complete";
            at = end + 1;
        }
        Design::Install("PeriodicalEventDesign", text);
    }

    /// Starts the game at that moment, with the event's quest done or not.
    PeriodicalEventController& StartAt(DateTime now, bool questDone = true) {
        Calendar::UseVirtual(now);
        if (questDone && !user->Quest->Completed.Contains(OpenQuest)) user->Quest->Completed.Add(OpenQuest);
        game.reset();
        game = std::make_unique<Container>();
        game->BindReference(*user);
        BindQuestGame(*game);
        game->Bind<SceneDisposable>();
        game->Bind<GetEffectController>();
        game->Bind<PeriodicalEventController>();
        if (moreBindings) moreBindings(*game);
        game->Initialize();
        // Only as long as the refresh takes, so that a start at a window's last second stays inside it.
        RunFrames(3);
        return Event();
    }

    /// What a test needs bound beside the event, before the game starts.
    std::function<void(Container&)> moreBindings;

    PeriodicalEventController& Event() { return game->Resolve<PeriodicalEventController>(); }
    PeriodicalEventPassLocal& Saved(int pass) { return **user->PeriodicalEventLocal->PassData.Find(pass); }

    /// The refresh runs two frames after a change, and a day change is seen within a second.
    static void Settle() { RunSeconds(1.2); }
    static void MoveTo(DateTime when) {
        Calendar::Jump(when - DateTime::Now());
        Settle();
    }

    struct States {
        bool enabled, comingSoon, passEnabled, passEnd, eventEnd;
        bool operator==(const States&) const = default;
    };
    States StatesOf(PeriodicalEventController& event) const {
        return {event.IsEventEnabled().Value(), event.IsPassComingSoon().Value(), event.IsPassEnabled().Value(),
                event.IsPassEnd().Value(), event.IsEventEnd().Value()};
    }
};

inline std::ostream& operator<<(std::ostream& out, const PeriodicalRules::States& s) {
    return out << "{event " << s.enabled << ", soon " << s.comingSoon << ", pass " << s.passEnabled << ", end "
               << s.passEnd << ", over " << s.eventEnd << "}";
}

}  // namespace orvale
