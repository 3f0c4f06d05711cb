// Hob's box on the board leaves in sight the rows of what his line speaks of and of what the player touches next: the
// items that the hand points at or drags, and the toolbox while the lessons come back to it with the empty cell where
// its next product lands, in every window that players used and in both languages.

#include "driver/Driver.h"
#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "game/app/LanguageChoice.h"
#include "game/board/IItemContent.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "game/tutorial/views/HintPlacement.h"
#include "support/GuideHands.h"
#include "support/Testing.h"
#include "support/Windows.h"

#include <map>
#include <set>

namespace orvale {
namespace {

struct HobsBox : testing::TestWithParam<Window> {
    /// The rows of the board's cells on the screen, by their number.
    static std::map<int, std::vector<Rect>> Rows() {
        constexpr int MostRows = 10, MostColumns = 8;
        std::map<int, std::vector<Rect>> rows;
        for (int y = 0; y < MostRows; ++y)
            for (int x = 0; x < MostColumns; ++x)
                for (const Ref<Node>& cell : Targets::FindAll(Format("{0},{1}", x, y)))
                    rows[y].push_back(Targets::ScreenRect(*cell));
        return rows;
    }

    /// What the lesson speaks of on the board, and what the player touches next.
    static std::vector<Rect> Taught() {
        std::vector<Rect> taught;
        if (GuideHandClick::IsShow()) taught.push_back(GuideHandClick::Instance->TargetRect());
        if (GuideHandMerge::IsShow())
            for (const Rect& end : {GuideHandMerge::Instance->StartRect(), GuideHandMerge::Instance->EndRect()})
                taught.push_back(end);
        // The toolbox that the lessons tap, while they last.
        if (!GuideController::Instance->IsFinish(TutorialStep::ProductItem3)) {
            for (const ItemType type : {ItemType::huayuan_gongjuxiang_04, ItemType::huayuan_gongjuxiang_05,
                                        ItemType::huayuan_gongjuxiang_06, ItemType::huayuan_gongjuxiang_07}) {
                if (const Ref<IItemContent> toolbox = GuideController::Instance->GetItem(type)) {
                    taught.push_back(Targets::ScreenRect(*toolbox->View()));
                    // And the empty cell where a tap on it puts what it makes.
                    const MergeBoardSlotController& slots = MergeBoardController::Instance->Board()->SlotManager();
                    if (const auto landing = slots.GetEmptyAnyCoord(*toolbox->Coord()))
                        taught.push_back(
                            Targets::ScreenRect(*Targets::Find(Format("{0},{1}", landing->x, landing->y))));
                    break;
                }
            }
        }
        return taught;
    }

    void ExpectTheRowsInSight() {
        if (!game.Shown("ViewGuideDialog/contentBG")) return;
        const Rect box = Targets::ScreenRect(*Targets::Find("ViewGuideDialog/contentBG"));
        const std::string line = Targets::Find("ViewGuideDialog/message")->GetComponent<Label>()->Text();
        const auto rows = Rows();
        std::set<int> kept;
        for (const Rect& rect : Taught())
            for (const auto& [y, cells] : rows)
                for (const Rect& cell : cells)
                    if (cell.Contains(rect.Center())) kept.insert(y);
        for (const int y : kept) {
            for (const Rect& cell : rows.at(y)) {
                if (HintPlacement::OverlapArea(cell, box) > 0) {
                    ADD_FAILURE() << "Hob's box lies on row " << y + 1 << " at \"" << line.substr(0, 40) << '"';
                    break;
                }
            }
        }
        ++looks;
    }

    Driver game{WindowOf(GetParam().width, GetParam().height)};
    int looks = 0;
};

TEST_P(HobsBox, LeavesTheRowsOfWhatTheLessonTeachesInSight) {
    LanguageChoice::Apply(GetParam().language);
    game.Start();
    ObeyGuideUntil(game, TutorialStep::OpenChest, [&] { ExpectTheRowsInSight(); });
    EXPECT_GT(looks, 5) << "Hob spoke on the board at too few steps";
}

ORVALE_IN_WINDOWS(HobsBox, Window{540, 960, "English"}, Window{1920, 1080, "English"}, Window{480, 854, "Spanish"},
                  Window{700, 900, "English"}, Window{1024, 600, "English"}, Window{410, 730, "Spanish"});

}  // namespace
}  // namespace orvale
