#include "driver/Driver.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "game/board/IItemContent.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"
#include "support/Testing.h"

#include <algorithm>

namespace orvale {
namespace {

using enum TutorialStep;

struct Tutorial : testing::Test {
    bool Finished(TutorialStep step) { return game.Get<GuideController>().IsFinish(step); }

    int FinishedSteps() {
        return static_cast<int>(std::ranges::count_if(EnumValues<TutorialStep>(), [&](auto s) { return Finished(s); }));
    }

    /// Does what the screen asks for, if anything, as a player would who has no ideas of their own.
    void Obey() {
        constexpr float Reaction = 0.5f;
        const auto isAsked = [&] {
            return GuideHandClick::IsShow() || GuideHandMerge::IsShow() || game.Shown("handIcon") ||
                   game.Shown("ViewFullDialogue");
        };
        game.Until(isAsked, "a hand", 15);
        game.Pass(Reaction);
        if (const auto drag = GuideHandMerge::Instance; GuideHandMerge::IsShow()) {
            game.Drag(Canvas::ToWindow(drag->From()), Canvas::ToWindow(drag->To()));
        } else if (GuideHandClick::IsShow()) {
            game.Press(Canvas::ToWindow(GuideHandClick::Instance->Aim()));
        } else if (game.Shown("handIcon")) {
            game.Tap("ViewQuestInfoItem/buttonComplete");
        } else if (game.Shown("answerButton")) {
            game.Tap("answerButton");
        } else if (game.Shown("ViewFullDialogue")) {
            game.Tap("ViewFullDialogue");
        }
    }

    void ObeyUntil(TutorialStep step) {
        constexpr int MostActions = 200;
        for (int action = 0; !Finished(step); ++action) {
            ASSERT_LT(action, MostActions) << "The hands lead in a circle before " << ToText(step);
            Obey();
        }
    }

    Driver game;
};

TEST_F(Tutorial, HandsAloneLeadToTheFirstChest) {
    game.Start();
    ObeyUntil(OpenChest);
    Obey();
}

}  // namespace
}  // namespace orvale
