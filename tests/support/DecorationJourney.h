/*
 * Drives the running game in town around one decoration slot. A test first arranges the story in
 * the save with Reach or ReachQuest, then Visit names the slot and starts the game. The other
 * helpers find that slot again through the scene on each call, so they hold after Revisit too.
 */
#pragma once

#include "engine/base/Calendar.h"
#include "engine/ui/Sprite.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "support/BoardJourney.h"

namespace orvale {

/// A player in the town, and the slot that the test is about.
struct DecorationJourney : BoardJourney {
    using Slot = ChangeablePressInteractionObj;

    explicit DecorationJourney(GameOptions options = {}) : BoardJourney(std::move(options)) {}

    // Rows are keyed by the enumerator's name. Reach uses the last entry of the row's
    // NeedCompleteQuest, so that list must not be empty.
    static const ChangeableObjectDesign& KindOf(ChangeableType type) {
        return Design::Get<ChangeableObjectDesign>(EnumName(type));
    }

    /// Arranges the save: the story is done up to the quest that opens that kind of slot, or up to just before it.
    void Reach(ChangeableType type, bool isOpen = true) { ReachQuest(KindOf(type).NeedCompleteQuest.back(), isOpen); }
    /// The story is done up to this main quest, or up to just before it.
    void ReachQuest(int opening, bool isOpen = true) {
        // Earlier progress is dropped, then main quests are added in table order. With main quests
        // 1, 2 and 3, opening 3 completes all three, or only 1 and 2 when isOpen is false. An id
        // absent from the table completes every main quest.
        save->Quest->Completed.Clear();
        for (const auto& quest : Design::All<QuestDesign>()) {
            if (quest.Type == "Main" && (isOpen || quest.Id != opening)) save->Quest->Completed.Add(quest.Id);
            if (quest.Id == opening) break;
        }
    }
    void Visit(std::string areaKey, int index) {
        area = std::move(areaKey);
        number = index;
        game.StartOn(*save);
    }
    void Revisit() {
        // Taken from the running game, not from `save`, so what the player did since Visit is kept
        // and later edits to `save` are not seen.
        const auto saved = UserData::Parse(User().Serialize());
        game.StartOn(*saved);
    }

    Slot& TheSlot() { return *SceneGame::Instance->mapManager->GetChangeable(area, number); }
    std::string Look() {
        const Ref<Sprite> picture = TheSlot().changeableChildDatas.front().spriteRenderer;
        // An inactive picture counts as no look, whatever sprite it still carries.
        return picture->ActiveSelf() ? picture->SpriteName() : "";
    }
    // -1 means that no choice is saved, which keeps it apart from variant 0.
    int SavedVariant() { return TheSlot().SavedChoice() ? TheSlot().SavedChoice()->ImageIndex : -1; }

    Vec2 LookAt(NodeArg object) {
        SceneGame::Instance->cameraManager->MoveTo(object);
        // The camera needs time to arrive; a position read earlier would be out of date by the
        // press.
        game.Wait(2);
        return game.Locate(object.Get()->Name());
    }
    void Hold(float seconds = 1) {
        game.Press(LookAt(&TheSlot()), seconds);
        game.Wait(1);
    }
    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(0.7f);
    }
    void Choose(int variant) {
        Hold();
        Tap(Format("variant{0}", variant));
        Tap("btnSelect");
    }
    void PassTime(TimeSpan span) {
        Calendar::Jump(span);
        game.Wait(2);
    }
    void ReadUntil(const std::function<bool()>& done) {
        game.Until(
            [&] {
                // One touch at most per round, and `done` is asked only after the wait, so at
                // least one round runs even if it already holds.
                if (game.Shown("ViewFullDialogue/touchBG")) game.Tap("ViewFullDialogue/touchBG");
                game.Wait(0.25f);
                return done();
            },
            "the story to be told");
    }

    bool IsPopupShown() { return game.Shown("ViewChangeObject"); }
    static std::string LastToast() {
        const std::vector<std::string> texts = BubbleupNoticeView::Instance->LiveTexts();
        return texts.empty() ? "" : texts.front();
    }
    static bool IsCameraLocked(const std::string& key) { return SceneGame::Instance->cameraManager->HasPanStack(key); }

    std::string area;
    int number = 0;
};

}  // namespace orvale
