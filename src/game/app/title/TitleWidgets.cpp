#include "engine/anim/Tweens.h"
#include "engine/base/Localization.h"
#include "engine/ui/Sprite.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/foundation/LocText.h"
#include "game/quests/QuestLocal.h"

namespace orvale {

/// The loading tips, one after another. The last one stays. A tip that speaks of something the game opens on the way
/// names the quest that opens it (`needs`, a name of the base table, empty for none) and shows only to a player who
/// has done that quest: a new player reads nothing of what they do not have.
class TextLoad final : public Component {
    static constexpr float FadeSeconds = 0.25f;

    void Bind(Refs& refs) override {
        refs("terms", _terms);
        refs.Optional("needs", _needs);
        refs("interval", _interval);
        refs("index", _index);
    }

    void Awake() override { ShowTips(); }

    bool IsTrue(size_t index) const {
        if (index >= _needs.size() || _needs[index].empty()) return true;
        const int quest = GameBaseData::GetRegularID(_needs[index]);
        const Ref<UserData>& save = UserData::Instance;
        return quest != 0 && save && save->Quest && save->Quest->Completed.Contains(quest);
    }

    /// The next tip from `from` on that is true for this player, or the number of tips when none is.
    int NextTrue(int from) const {
        while (from < std::ssize(_terms) && !IsTrue(static_cast<size_t>(from))) ++from;
        return from;
    }

    Task<> ShowTips() {
        const Ref<Label> text = GetComponent<Label>();
        _index = NextTrue(_index);
        if (_index >= std::ssize(_terms)) co_return;
        text->SetTerm(_terms.at(static_cast<size_t>(_index)));
        for (;;) {
            co_await Delay(_interval - 2 * FadeSeconds);
            // Asked again at each turn: the player's save may have come meanwhile.
            const int next = NextTrue(_index + 1);
            if (next >= std::ssize(_terms)) co_return;
            _index = next;
            co_await Tweens::Fade(text, 0, FadeSeconds);
            text->SetTerm(_terms[static_cast<size_t>(_index)]);
            co_await Tweens::Fade(text, 1, FadeSeconds);
        }
    }

    std::vector<std::string> _terms;
    std::vector<std::string> _needs;
    float _interval = 2;
    int _index = 0;
};

/// Shows the sprite that a term names, so that a language may have a logo of its own.
class GameTitleLogoLocalize final : public Component {
    void Bind(Refs& refs) override { refs("logoTerm", _term); }

    void OnEnable() override {
        Localization::Changed().StartWith().Subscribe(WhileEnabled(), [this] {
            const std::string name = Localization::Get(_term);
            GetComponent<Sprite>()->SetSprite(name.substr(0, name.find('[')));
        });
    }

    std::string _term;
};

ORVALE_COMPONENT(TextLoad)
ORVALE_COMPONENT(GameTitleLogoLocalize)

}  // namespace orvale
