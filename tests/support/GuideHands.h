#pragma once

#include <functional>

#include "driver/Driver.h"
#include "engine/base/Format.h"
#include "engine/scene/Canvas.h"
#include "game/board/IItemContent.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideLocal.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/tutorial/views/GuideHandMerge.h"

#include <gtest/gtest.h>

namespace orvale {

/// The garden's toolbox that the tutorial's hand points at, if it points at one.
inline Ref<IItemContent> PointedToolbox(Driver& game) {
    constexpr ItemType Toolboxes[] = {ItemType::huayuan_gongjuxiang_04, ItemType::huayuan_gongjuxiang_05,
                                      ItemType::huayuan_gongjuxiang_06, ItemType::huayuan_gongjuxiang_07};
    if (!GuideHandClick::IsShow()) return nullptr;
    for (const ItemType type : Toolboxes)
        if (const Ref<IItemContent> item = game.Get<GuideController>().GetItem(type);
            item && item->View() == GuideHandClick::Instance->Target())
            return item;
    return nullptr;
}

/// Waits for the screen to ask for something (a tutorial hand, the quest's hand or a full dialogue) and does it, as
/// a player would who has no ideas of their own. `look` sees the screen as it asks, just before the answer.
inline void ObeyGuide(Driver& game, const std::function<void()>& look = {}) {
    constexpr float Reaction = 0.5f;
    const auto isAsked = [&] {
        return GuideHandClick::IsShow() || GuideHandMerge::IsShow() || game.Shown("handIcon") ||
               game.Shown("ViewFullDialogue");
    };
    game.Until(isAsked, "a hand", 15);
    game.Pass(Reaction);
    if (look) look();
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

/// Obeys the screen until the tutorial's `step` is finished; fails if the hands lead in a circle instead.
inline void ObeyGuideUntil(Driver& game, TutorialStep step, const std::function<void()>& look = {}) {
    constexpr int MostActions = 200;
    for (int action = 0; !game.Get<GuideController>().IsFinish(step); ++action) {
        ASSERT_LT(action, MostActions) << "The hands lead in a circle before " << ToText(step);
        ObeyGuide(game, look);
    }
}

}  // namespace orvale
