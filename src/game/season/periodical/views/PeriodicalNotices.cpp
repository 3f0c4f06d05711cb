// The botanical event explains itself: the notice of the coming pass, the end of a season, and its rules.

#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/TimeUtil.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/season/PeriodicalEventLocal.h"
#include "game/season/periodical/PeriodicalDates.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/periodical/PeriodicalTheme.h"
#include "game/ui/BasePopup.h"

namespace orvale {
namespace {

/// The quest that opens the botanical garden's quest board.
constexpr int BotanicalGardenQuest = 71999;

// An image the template lacks, or a type of None, leaves the picture as it stands, so callers pass
// optional images without testing them first.
void SetItemSprite(const Ref<Sprite>& image, ItemType type) {
    if (image && type != ItemType::None) image->SetSprite(AtlasConfig::GetItemIcon(type));
}

/// Puts the season's decorative picture under `parent`, sending back the one shown before.
Ref<Node> ReplaceFx(Ref<Node>& fx, const std::string& key, const Ref<Node>& parent) {
    // This must come before the next line, which overwrites the sole reference held here to the
    // old picture. As `fx` is the popup's own field, passed by reference, the next Show finds the
    // new picture in it.
    if (fx) fx->SetActive(false);
    fx = GetEffectController::ShowPeriodicalEventObjectFx(key, parent);
    return fx;
}

// Indexed by day number, with 0 for Sunday. The names become the tail of localization keys such as
// "DayOfWeek_Monday", so they stay in English whatever language the player uses.
constexpr const char* EnglishDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};

}  // namespace

/// The notice of the coming pass: its theme's banner, and the time until it starts. It closes itself when the pass
/// begins.
class PeriodicalEventNoticePopup final : public BasePopup {
public:
    void Construct(PeriodicalEventController& eventManager, GameSoundController& sounds) {
        _eventManager = &eventManager;
        _gameSoundManager = &sounds;
        InitializeView();
    }

    // The end time is settled before the base Show, so that it is in place whenever OnStartShow
    // starts the countdown. The picture, state text and banner follow, and are read again from the
    // controller on each Show.
    void Show(bool instantAction, const ViewArgs& args) override {
        // Once this week's pass has expired its own start lies in the past, so the countdown aims
        // at the next one. Otherwise it aims at the start of the current pass.
        _endTime = _eventManager->IsPassExpireTime() ? _eventManager->GetNextPassStartTime()
                                                     : _eventManager->GetPassStartTime();
        BasePopup::Show(instantAction, args);
        if (Go_RemainTime) Go_RemainTime->SetActive(AppUtils::GetFlooredGameTime_Day() < _endTime);
        ReplaceFx(_fxObject, _eventManager->GetEventKey(), _eventObjectFxPos);
        SetStateText();
        OnSetPassNoticeBanner(_eventManager->GetEventKey());
    }

    // Restarts the countdown to `_endTime`. Clearing first drops an earlier subscription, so two
    // countdowns never write the label together. A start that has already come closes the popup
    // instead of counting.
    void StartTimer() {
        _timer.Clear();
        // A default DateTime stands for "no start known": the popup then stays open without a
        // countdown, rather than closing as if the pass had begun.
        if (_endTime == DateTime() || !Text_RemainTime) return;
        if (_endTime <= AppUtils::GetGameTime()) return Complete();
        // Writes the label at once instead of leaving it to the first tick, and catches a start
        // less than a second away, for which there is nothing left to count.
        if (!WriteRemain()) return Complete();
        // The observable serves as a pulse: the value it sends is ignored, and WriteRemain works
        // out the time left from the game clock on each tick. A late or skipped tick therefore
        // adds no error to the label.
        AppUtils::createCountDownObservable(static_cast<int>((_endTime - AppUtils::GetGameTime()).TotalSeconds()))
            .Subscribe(_timer, [this](float) {
                if (!WriteRemain()) Complete();
            });
    }

    // Shows the one banner that fits the season's theme, and names its pass in the description.
    void OnSetPassNoticeBanner(const std::string& key) {
        // The banners are switched off first, because the popup may still show the one of an
        // earlier season.
        for (const Ref<Node>& banner : Go_BannerList) banner->SetActive(false);
        // The cast to an unsigned type lets one comparison guard both ends: a negative number
        // would turn into a huge one and fail the check below, leaving every banner off.
        const auto banner = static_cast<size_t>(PeriodicalTheme::NoticeBanner(key));
        if (banner < Go_BannerList.size()) Go_BannerList[banner]->SetActive(true);
        // The inner call turns the title's key into text, and the outer one sets that text into
        // the description's sentence.
        AppUtils::LocFormat(Text_Description, "LittlePass_ComingSoon",
                            AppUtils::LocFormat(PeriodicalTheme::PassTitleKey(key)));
    }

protected:
    // The countdown lives from here to OnStartHide, which clears it.
    void OnStartShow() override {
        BasePopup::OnStartShow();
        StartTimer();
    }

    // Covers a popup that is closed before the countdown ends: without the Clear, ticks would go
    // on writing the label of a hidden popup. After Complete the timer is already empty, and
    // clearing it again changes nothing.
    void OnStartHide() override {
        BasePopup::OnStartHide();
        GameSoundController::PlayBGM();
        _timer.Clear();
    }

private:
    void InitializeView() {}

    // The remaining-time node and the state label are optional in the template, which is why both
    // are tested before use.
    void Bind(Refs& refs) override {
        refs("textRemainTime", Text_RemainTime);
        refs.Optional("goRemainTime", Go_RemainTime);
        refs("textDescription", Text_Description);
        refs.Optional("textState", _textState);
        refs("eventObjectFxPos", _eventObjectFxPos);
        refs("goBannerList", Go_BannerList);
    }

    /// Where the event stands: not begun, a pass about to start, or the day the next one starts.
    void SetStateText() {
        if (!_textState) return;
        const PeriodicalEventDesign* row = _eventManager->GetEventData();
        // This case comes first because the other two make sense only once the event has started.
        // A missing design row falls into the second case, since the third reads its weekday from
        // the row.
        if (!_eventManager->GetEventLocalData().IsEventStarted.Value()) {
            _textState->SetTerm("Popup_EventBotanicalGarden_text");
        } else if (_eventManager->IsPassComingSoon().Value() || !row) {
            _textState->SetTerm("Popup_EventBotanicalGarden_text_2");
        } else {
            // Clamping keeps the index inside the seven names: 3 gives "DayOfWeek_Wednesday",
            // while 7 would give Saturday and -1 Sunday.
            const int day = std::clamp(row->PassStartDayOfWeek, 0, 6);
            AppUtils::LocFormat(_textState, "Popup_EventBotanicalGarden_text_3",
                                AppUtils::LocFormat(Format("DayOfWeek_{0}", EnglishDayNames[day])));
        }
    }

    /// False once the pass has started.
    bool WriteRemain() {
        // Both the label and the result come from this single reading of the clock, so they cannot
        // disagree about the time left.
        const TimeSpan left = _endTime - AppUtils::GetGameTime();
        // The cast cuts off the fraction, and the label adds 1 to make up for it. With 90.7
        // seconds left, 90 is kept and 91 is shown.
        const int seconds = static_cast<int>(left.TotalSeconds());
        // From exactly one day upwards the label is written from minutes, and below that from
        // seconds.
        if (left >= TimeSpan::FromDays(1))
            AppUtils::LocSetFont(Text_RemainTime,
                                 AppUtils::GetTwoDuration_Min(static_cast<float>(left.TotalMinutes())));
        else AppUtils::LocSetFont(Text_RemainTime, AppUtils::GetSimpleDuration_Sec(static_cast<float>(seconds + 1)));
        // True while at least one whole second is left. At 1.4 seconds, 1 + 1 is above 1 and the
        // count goes on; at 0.9 it is 0 + 1, and the caller closes the popup.
        return seconds + 1 > 1;
    }

    // Reached from StartTimer or from a tick. The timer is dropped even if the popup is not shown,
    // in which case there is nothing to hide.
    void Complete() {
        _timer.Clear();
        if (IsShown()) Hide();
    }

    Ref<Label> Text_RemainTime;
    Ref<Node> Go_RemainTime;
    Ref<Label> Text_Description;
    Ref<Label> _textState;
    Ref<Node> _eventObjectFxPos;
    std::vector<Ref<Node>> Go_BannerList;
    PeriodicalEventController* _eventManager = nullptr;
    GameSoundController* _gameSoundManager = nullptr;
    // Holds the countdown's subscription apart from the popup's own lifetime, so that it can be
    // ended at each hide and begun again at the next show.
    Lifetime _timer{this};
    // The moment counted down to; the default value means that none is known.
    DateTime _endTime;
    // The decorative picture now shown, kept so that ReplaceFx can switch it off when the next one
    // comes.
    Ref<Node> _fxObject;
};

/// The end of a rare-plant season, with its theme's box.
class PeriodicalEventPassEndPopup final : public BasePopup {
public:
    void Construct(PeriodicalEventController& eventManager) { _periodicalEventManager = &eventManager; }

    // The picture and the box are set before the base Show, so the popup does not open with those
    // of an earlier season.
    void Show(bool instantAction, const ViewArgs& args) override {
        // The saved key still names the season that ended.
        const std::string key = _periodicalEventManager->GetEventLocalData().EventKey.Value();
        ReplaceFx(_fxObject, key, _eventObjectFxPos);
        SetItemSprite(_imgBox, PeriodicalTheme::RewardBox(PeriodicalTheme::Of(key)));
        BasePopup::Show(instantAction, args);
    }

private:
    void Bind(Refs& refs) override {
        refs("eventObjectFxPos", _eventObjectFxPos);
        refs.Optional("imgBox", _imgBox);
    }

    Ref<Node> _eventObjectFxPos;
    Ref<Sprite> _imgBox;
    PeriodicalEventController* _periodicalEventManager = nullptr;
    Ref<Node> _fxObject;
};

/// The rules of the event and its pass, for the running season.
class TutorialEventPeriodicalPopup final : public BasePopup {
public:
    void Construct(PeriodicalEventController& eventManager) { _periodicalEventManager = &eventManager; }

    // Fills the popup from the running season: pictures and rule texts by theme, then the two
    // dates.
    void Show(bool instantAction, const ViewArgs& args) override {
        BasePopup::Show(instantAction, args);
        const std::string& key = _periodicalEventManager->GetEventKey();
        const PeriodicalTheme::Kind kind = PeriodicalTheme::Of(key);
        // A key without a theme keeps the pictures and rule texts as they are. The dates below do
        // not depend on the theme and are written in either case.
        if (kind != PeriodicalTheme::Kind::None) {
            const ItemType box = PeriodicalTheme::RewardBox(kind);
            const ItemType plant = PeriodicalTheme::LastPlant(kind);
            SetItemSprite(_iconImage1, box);
            SetItemSprite(_iconImage2, plant);
            SetRuleTexts(key, kind, box, plant);
        }
        AppUtils::LocFormatSetParams(_txtEndDate,
                                     PeriodicalDates::MonthDay(_periodicalEventManager->GetEventEndTime()));
        // Between two weeks the next week's start is already the current one: it is told as coming, not as past.
        const DateTime passStart = _periodicalEventManager->GetPassStartTime();
        // The comparison is strict, so a pass that starts at this very moment is told as already
        // open.
        if (passStart > AppUtils::GetGameTime()) {
            AppUtils::LocFormat(startTxt, "TutorialEventPeriodical_PassOpens", PeriodicalDates::MonthDay(passStart));
        } else {
            AppUtils::LocFormatSetParams(startTxt, PeriodicalDates::MonthDay(passStart));
        }
    }

private:
    void Bind(Refs& refs) override {
        refs("txtEndDate", _txtEndDate);
        refs("startTxt", startTxt);
        refs("iconImage1", _iconImage1);
        refs("iconImage2", _iconImage2);
        refs("reWardText", _reWardText);
        refs("activityText", _activityText);
    }

    // General seasons share one pair of rule texts, into which the pass's name is set. The others
    // name their own box and last plant.
    void SetRuleTexts(const std::string& key, PeriodicalTheme::Kind kind, ItemType box, ItemType plant) {
        std::string reward;
        if (PeriodicalTheme::IsGeneral(kind)) {
            reward =
                AppUtils::LocFormat("LittlePass_Rule1", AppUtils::LocFormat(PeriodicalTheme::SmallPassNameKey(key)));
            _activityText->SetTerm("LittlePass_Rule2");
        } else {
            // The item names are looked up by the enum's own spelling, so renaming an ItemType
            // value also changes the localization key that is asked for here.
            reward = AppUtils::LocFormat("Tutorial_Botanical_Main_4", AppUtils::LocFormat("ItemName_" + EnumName(box)),
                                         AppUtils::LocFormat("ItemName_" + EnumName(plant)));
            // Any kind that is neither general nor Botanical_1 gets the second text, so a newly
            // added themed season would land there too.
            _activityText->SetTerm(kind == PeriodicalTheme::Kind::Botanical_1
                                       ? "Popup_Desc_EventBotanicalGarden_Info"
                                       : "Popup_Desc_EventBotanicalGarden_Info_2");
        }
        // Formatted once more, so that a doubled brace in the term shows as one.
        AppUtils::LocSetFont(_reWardText, Format(reward));
    }

    Ref<Label> _txtEndDate;
    Ref<Label> startTxt;
    Ref<Sprite> _iconImage1;
    Ref<Sprite> _iconImage2;
    Ref<Label> _reWardText;
    Ref<Label> _activityText;
    PeriodicalEventController* _periodicalEventManager = nullptr;
};

/// How the rare-plant seasons begin: a page of pictures and words, with no logic of its own.
class TutorialEventPeriodicalStartPopup final : public BasePopup {};

/// Tells at which level the botanical garden opens. Without a level to wait for, it names the garden's quest that
/// the season waits for instead.
class TutorialOpenBotanicalGardenPopup final : public BasePopup {
public:
    void Construct(PeriodicalEventController& eventManager) { _eventManager = &eventManager; }

protected:
    // Picks one of three texts: the level to reach, the quest to finish, or a general sentence
    // when neither is known.
    void OnStartShow() override {
        BasePopup::OnStartShow();
        const QuestDesign* quest = QuestData::GetData(BotanicalGardenQuest);
        // A quest missing from the data counts as level 0, which leads on to the texts that need
        // no level.
        const int level = quest ? quest->NeedLevel : 0;
        // The label's parent is switched rather than the label, so that whatever surrounds the
        // number disappears with it.
        _textLevel->GetNode()->Parent()->SetActive(level > 0);
        if (level > 0) {
            _textLevel->SetText(AppUtils::LocNumber(level, "N0"));
            AppUtils::LocFormat(_textLevelDesc, "UIBotanicGarden_Desc_01", level);
            return;
        }
        const PeriodicalEventDesign* row = _eventManager->GetEventData();
        // Either the row or its quest may be missing; both cases leave `opening` null and end in
        // the general sentence.
        const QuestDesign* opening = row ? QuestData::GetData(row->OpenQuest) : nullptr;
        if (opening)
            AppUtils::LocFormat(_textLevelDesc, "UIBotanicGarden_Desc_02", AppUtils::LocFormat(opening->Title));
        else _textLevelDesc->SetTerm("UIBotanicGarden_Desc_03");
    }

private:
    void Bind(Refs& refs) override {
        refs.Optional("textDescription", _textDescription);
        refs("textLevel", _textLevel);
        refs("textLevelDesc", _textLevelDesc);
    }

    PeriodicalEventController* _eventManager = nullptr;
    Ref<Label> _textDescription;
    Ref<Label> _textLevel;
    Ref<Label> _textLevelDesc;
};

ORVALE_COMPONENT(PeriodicalEventNoticePopup)
ORVALE_COMPONENT(PeriodicalEventPassEndPopup)
ORVALE_COMPONENT(TutorialEventPeriodicalPopup)
ORVALE_COMPONENT(TutorialEventPeriodicalStartPopup)
ORVALE_COMPONENT(TutorialOpenBotanicalGardenPopup)

}  // namespace orvale
