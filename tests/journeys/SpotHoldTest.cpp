// The town's touchable boxes overlap where its pictures stand close, as a decoration's empty spot beside a tree: a
// hold on a spot's own picture acts on that spot, never on a neighbour whose box alone reaches under the finger.

#include "engine/base/Design.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Collider.h"
#include "engine/world/World.h"
#include "game/app/SettingsLocal.h"
#include "game/city/MapDataLocal.h"
#include "game/city/touch/IInteractionObj.h"
#include "support/DecorationJourney.h"
#include "support/Windows.h"

#include <optional>

namespace orvale {
namespace {

struct HoldOnASpot : DecorationJourney, testing::WithParamInterface<Window> {
    HoldOnASpot() : DecorationJourney(AsThePlayerLeftIt(GetParam())) {}

    static std::vector<Rect> PicturesOf(const Node& object) {
        std::vector<Rect> rects;
        for (const Ref<Sprite>& sprite : object.GetComponentsInChildren<Sprite>(false))
            if (sprite->GetNode()->ActiveInHierarchy() && !sprite->SpriteName().empty())
                rects.push_back(sprite->GetNode()->WorldRect());
        return rects;
    }

    /// A point on the spot's pictures and in the neighbour's box, off the neighbour's pictures and nearer the centre
    /// of its box than of the spot's: where the town used to give the press to the neighbour. The neighbour's
    /// pictures are given a margin, as some of them sway or pulse, a sparkle over an empty spot: a point on their edge
    /// would be on them or off them by the moment of the press.
    static std::optional<Vec2> Between(const Slot& spot, const IInteractionObj& neighbour) {
        constexpr int Steps = 48;
        constexpr float Margin = 0.05f;
        const Rect mine = spot.GetComponent<Collider>()->Bounds();
        const Rect theirs = neighbour.GetComponent<Collider>()->Bounds();
        std::vector<Rect> theirPictures = PicturesOf(*neighbour.GetNode());
        for (Rect& picture : theirPictures) {
            const Vec2 grown = picture.Size() * Margin;
            picture = {picture.min - grown, picture.max + grown};
        }
        for (const Rect& picture : PicturesOf(*spot.GetNode()))
            for (int i = 1; i < Steps; ++i)
                for (int j = 1; j < Steps; ++j) {
                    const Vec2 at = picture.min + Vec2{picture.Size().x * i / Steps, picture.Size().y * j / Steps};
                    if (!mine.Contains(at) || !theirs.Contains(at) ||
                        std::ranges::any_of(theirPictures, [&](const Rect& rect) { return rect.Contains(at); }))
                        continue;
                    if (Distance(at, theirs.Center()) < Distance(at, mine.Center())) return at;
                }
        return std::nullopt;
    }
};

TEST_P(HoldOnASpot, ActsOnTheSpotUnderTheFingerAndNotOnTheNeighbourBesideIt) {
    save = Saves::After(80);
    save->Settings->SelectedLanguage = GetParam().language;
    // A tree in the gate's wall slot, beside the road's empty spot, and every decoration to choose from.
    save->MapData->SetChangeable("FrontGate", 2, "DecoFrontGate_Wall", 0);
    for (const LobbyObjectDesign& decoration : Design::All<LobbyObjectDesign>())
        save->LobbyObjectData->AddObject(decoration.Key);
    game.StartOn(*save);
    game.Wait(2);
    const Ref<World> town = CameraController::Main();
    const auto objects = town->GetNode()->GetComponentsInChildren<IInteractionObj>(true);
    int held = 0;
    for (const Ref<Slot>& spot : town->GetNode()->GetComponentsInChildren<Slot>(true)) {
        if (!spot->GetComponent<Collider>()->IsActiveAndEnabled() || spot->SavedChoice()) continue;
        for (const Ref<IInteractionObj>& neighbour : objects) {
            if (neighbour.Get() == spot.Get() || !neighbour->GetComponent<Collider>()->IsActiveAndEnabled()) continue;
            const std::optional<Vec2> at = Between(*spot, *neighbour);
            if (!at) continue;
            SceneGame::Instance->cameraManager->MoveTo(spot->GetNode());
            game.Wait(2);
            game.Press(Canvas::ToWindow(town->WorldToScreen(*at)), 1);
            game.Wait(1);
            ++held;
            EXPECT_TRUE(ChangeObjectController::Instance->IsChanging(*spot))
                << "a hold on the spot " << spot->MapArea() << ' ' << spot->Index() << " went to "
                << neighbour->GetNode()->Name();
            game.CloseViews();
            game.Wait(1);
        }
    }
    EXPECT_GT(held, 0) << "no spot stands in a neighbour's box";
}

ORVALE_IN_WINDOWS(HoldOnASpot, Window{1504, 1003, "Spanish", true}, Window{540, 960, "English"});

}  // namespace
}  // namespace orvale
