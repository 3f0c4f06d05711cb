/*
 * Shows one speaker's portrait, name and emphasis, driven by the dialogue view. SetView picks the
 * picture, cross-fades to it over two stacked sprites and slides the figure in the first time
 * after Reset. SetColor moves a single emphasis value between 0 and 1, from which both scale and
 * shade follow. SlideIn reads the flag that SetColor stores, so a speaker's SetColor has to come
 * before its SetView.
 */
#include "game/city_objects/views/DialogueCharacterView.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/CharacterDesign.h"
#include "game/city_objects/DialogueController.h"
#include "game/city_objects/characters/AICharacterFacade.h"
#include "game/city_objects/characters/CharacterManager.h"
#include "game/data/UserData.h"
#include "game/quests/QuestLocal.h"

namespace orvale {
namespace {

constexpr float ExpressionTransitionSec = 0.3f;
constexpr float SlideDuration = 0.5f;
constexpr float EmphasisDuration = 1;
// A listener is dimmed only a little, and evenly: any deeper and a face reads as another skin.
constexpr float ListenerShade = 0.86f;
constexpr float ListenerScale = 0.93f;

// The picture number is the expression's value plus one: value 2 asks for the suffix "_3", and
// falls back to "_1" if there is no such sprite.
std::string PictureOf(const CharacterDesign& character, DialogueExpressionType type) {
    const std::string picture = Format("{0}_{1}", character.Illust, static_cast<int>(type) + 1);
    return Sprite::Exists(picture) ? picture : character.Illust + "_1";
}

}  // namespace

ORVALE_COMPONENT(DialogueCharacterView)

void DialogueCharacterView::Bind(Refs& refs) {
    refs("figure", _figure);
    refs("portrait", _portrait);
    refs("portraitSub", _portraitSub);
    refs("talk", _talk);
    refs("nameTag", _nameTag);
    refs("speakerName", _name);
    refs("entrance", _entrance);
}

void DialogueCharacterView::Reset() {
    _currentTarget.clear();
    _currentExpression = DialogueExpressionType::IDLE;
    _portrait->SetSprite({});
    _showAnimation = true;
}

void DialogueCharacterView::SetView(const std::string& target, DialogueExpressionType type) {
    const auto& character = Design::Get<CharacterDesign>(target);
    // Only the picture depends on a change. The name and the figure's animation are renewed on
    // every call, as a name can become known between two lines of the same speaker.
    if (target != _currentTarget || type != _currentExpression) {
        _currentTarget = target;
        _currentExpression = type;
        ChangeExpression(PictureOf(character, type));
        if (std::exchange(_showAnimation, false)) SlideIn();
    }
    _name->SetTerm(IsNameKnown(character) ? character.NameKey : "Text_UnknownName");
    if (const auto figure = SceneGame::Instance->characterManager->GetCharacters().GetOr(target)) {
        figure->DoAnimation(type);
    }
}

void DialogueCharacterView::ChangeExpression(const std::string& picture) {
    Tweens::Kill(_portrait);
    Tweens::Kill(_portraitSub);
    // The old picture has to be copied before the portrait takes the new one, or both sprites
    // would show the same face.
    _portraitSub->SetSprite(_portrait->SpriteName());
    _portraitSub->GetNode()->SetAlpha(1);
    _portrait->SetSprite(picture);
    _portrait->GetNode()->SetAlpha(0);
    // The old picture lingers behind the new one, so that the town never shows through the face.
    Tweens::Fade(_portraitSub, 0, ExpressionTransitionSec).SetEase(Ease::InQuart);
    Tweens::Fade(_portrait, 1, ExpressionTransitionSec);
}

void DialogueCharacterView::SlideIn() {
    Tweens::Kill(_figure);
    // It fades in as it comes, never from beyond the window's edge: one seen sliding in from there was seen cut.
    const float delay = _isMain ? 0 : SlideDuration;
    _figure->SetAnchoredPosition(_entrance);
    _figure->SetAlpha(0);
    Tweens::AnchoredMove(_figure, {}, SlideDuration).SetEase(Ease::OutCubic).SetDelay(delay);
    Tweens::Fade(_figure, 1, SlideDuration).SetEase(Ease::OutCubic).SetDelay(delay);
}

// A quest, when set, decides alone. Otherwise the name is known only while the current row is in
// the given group and past the given index: with index 3, row 3 still hides it and row 4 shows it.
bool DialogueCharacterView::IsNameKnown(const CharacterDesign& character) {
    if (character.NameCheckQuest != 0) return UserData::Instance->Quest->Completed.Contains(character.NameCheckQuest);
    if (character.NameCheckDialogueGroup == 0) return true;
    const DialogueRow& row = DialogueController::Instance->GetDatas();
    return !row.empty() && row.front()->Group == character.NameCheckDialogueGroup &&
           row.front()->Index > character.NameCheckDialogueIndex;
}

void DialogueCharacterView::SetColor(bool isMain) {
    const bool changed = std::exchange(_isMain, isMain) != isMain;
    const float emphasis = isMain ? 1 : 0;
    _talk->SetActive(isMain);
    _nameTag->SetActive(isMain);
    // Out of sight there is nothing to animate, so a portrait switched on after this call appears
    // at its final size and shade.
    if (!ActiveInHierarchy()) {
        _emphasising.Kill();
        ShowEmphasis(emphasis);
    } else if (changed) {
        _emphasising.Kill();
        // Starts from the emphasis reached so far, so a change of speaker halfway through causes
        // no jump.
        _emphasising = Tween::Value(this, _emphasis, emphasis, EmphasisDuration, [this](float value) {
                           ShowEmphasis(value);
                       }).SetEase(Ease::OutQuart);
    }
}

void DialogueCharacterView::ShowEmphasis(float emphasis) {
    _emphasis = emphasis;
    // At emphasis 0.5 the scale is 0.965 and the grey 0.93.
    _figure->SetScale(Lerp(ListenerScale, 1, emphasis));
    for (const Ref<Sprite>& picture : {_portrait, _portraitSub}) {
        picture->SetColor(Color::Grey(Lerp(ListenerShade, 1, emphasis)));
    }
}

}  // namespace orvale
