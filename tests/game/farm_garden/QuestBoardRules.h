#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/farm_garden/quest_board/BoardTaskDataUtils.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "support/Testing.h"

#include <string>
#include <vector>

namespace orvale {

/// A farm quest board over tables that each test writes itself. Potatoes and corn are the items asked for.
struct QuestBoardRules : testing::Test {
    static constexpr ItemType Potato = ItemType::zuowu_tudou_03, Corn = ItemType::zuowu_yumi_02,
                              Wheat = ItemType::zuowu_xiaomai_02, PotatoSeed = ItemType::zuowu_tudou_daizi_01;

    QuestBoardRules() {
        std::string items = "Key|Name|Type|Level|EventKey|LobbyEventPoint|PeriodicalEventPoint";
        for (const ItemType type : {Potato, Corn, Wheat, PotatoSeed}) {
            items += Format("\n{0}|{1}|{2}|{3}|Farm|2|-1", static_cast<int>(type), type,
                            static_cast<int>(type) / 30 * 30, static_cast<int>(type) % 30);
        }
        Design::Install("ItemDesign", items);
        Design::Install("FarmSeedsDesign", Format("Key|Name|AppearChance\n1|{0}|1", PotatoSeed));
        Levels("");
        user->Init();
    }

    /// The tuning rows come first; `rows` adds the level rows.
    static void Levels(const std::string& rows, int maxAds = 9, int maxAdsInRow = 3, int adHours = 4,
                       int adsPerWindow = 9, int secondLevel = 1) {
        Design::Install("FarmBoardLevelDesign",
                        Format("Key|NeedExp|RewardItem|RewardItemCount|Var_0|Var_1\n"
                               "MaxAds||||{0}|{1}\nAdsCooltime||||{2}|{3}\n2ndLevel||||{4}|0{5}",
                               maxAds, maxAdsInRow, adHours, adsPerWindow, secondLevel, rows));
    }
    /// Rows of Id|AppearChance|AdsChance|NeedItem|NeedItemCount|QuestLevel|AppearableBoard|Cooltime|RewardSeed.
    static void Quests(const std::vector<std::string>& rows) {
        std::string text =
            "Key|Id|AppearChance|AdsChance|NeedItem|NeedItemCount|QuestLevel|AppearableBoard|Cooltime|"
            "RewardSeed|RefreshCost";
        for (const std::string& row : rows) text += "\n" + row.substr(0, row.find('|')) + "|" + row;
        Design::Install("FarmBoardQuestDesign", text);
    }

    FarmBoardQuestLocal& Board() { return *user->FarmBoardQuestLocal; }
    const QuestBoardKind& Kind() { return QuestBoardKind::Farm; }
    DataFarmBoard& Slot(int index) { return *Board().Opened.Item(index); }
    void Hold(ItemType type, int count) {
        auto& cells = user->GetBoard(MergeBoardIdent::Farm)->BoardItems;
        for (auto& cell : cells) {
            if (count == 0) break;
            if (!cell) cell = MergeItemLocalFactory::CreateDefault(type), --count;
        }
    }
    void OpenAll(int questId) {
        for (int index = 0; index < 9; ++index) Board().SetOpenedQuest(index, questId);
    }

    std::shared_ptr<UserData> user = UserData::Parse(R"({"DictBoardLocals":{"Farm":{"BoardIdent":7}}})");
};

}  // namespace orvale
