#include "engine/anim/Tweens.h"
#include "engine/base/Localization.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/LocText.h"

namespace orvale {

/// The loading tips, one after another. The last one stays.
class TextLoad final : public Component {
    static constexpr float FadeSeconds = 0.25f;

    void Bind(Refs& refs) override {
        refs("terms", _terms);
        refs("interval", _interval);
        refs("index", _index);
    }

    void Awake() override { ShowTips(); }

    Task<> ShowTips() {
        const Ref<Label> text = GetComponent<Label>();
        text->SetTerm(_terms.at(_index));
        while (++_index < std::ssize(_terms)) {
            co_await Delay(_interval - 2 * FadeSeconds);
            co_await Tweens::Fade(text, 0, FadeSeconds);
            text->SetTerm(_terms[_index]);
            co_await Tweens::Fade(text, 1, FadeSeconds);
        }
    }

    std::vector<std::string> _terms;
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
