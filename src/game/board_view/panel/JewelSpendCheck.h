#pragma once

#include "engine/core/Lifetime.h"
#include "game/ui/BasePopup.h"

#include <functional>
#include <string>
#include <string_view>

namespace orvale {

class Button;
class IItemContent;
class Label;
class Sprite;

/// Asks before the item panel spends diamonds. The panel is no shop: its buttons come and go under the finger as the
/// player taps items, and a tap meant for the board must cost nothing.
class JewelSpendCheck final : public BasePopup {
public:
    /// What the diamonds buy of an item costs now: 0 once there is nothing left to buy, as when its wait is over.
    using PriceNow = std::function<int(const IItemContent&)>;
    /// `question` is the text that says what the diamonds buy, with the item's name and the price as its arguments.
    /// `spend` runs on the answer Spend, at most once; the other ways out spend nothing. The question stays true while
    /// it is open, under another popup too: an item that goes, merged or burst, or that has nothing left to buy, as a
    /// chest that opened, takes the question with it, and a price that falls as a wait runs down is said anew.
    void Ask(IItemContent& item, const std::string& question, PriceNow price, std::function<void(IItemContent&)> spend);
    /// The same question about what is no item on the board: `picture` is the sprite shown over `text`, which is
    /// already worded. `spend` runs on the answer Spend, at most once.
    void Ask(std::string_view picture, const std::string& text, int price, std::function<void()> spend);

    /// How long the Spend button rests after the question comes: a tap that follows the one that asked, or that
    /// was meant for what stood there before, buys nothing.
    static constexpr double ArmSeconds = 0.5;

    /// A count of diamonds in words, "1 diamond" or "5 diamonds": the price as a question says it.
    static std::string Diamonds(int count);
    /// What a question adds where the diamonds pay only for the coins that are missing: the coins held go too. Empty
    /// for none held.
    static std::string CoinsToo(int held, int missing);

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void OnStartShow() override;
    void Pose(std::string_view picture, const std::string& text, int price, std::function<void()> spend);
    /// Says the item's question as it stands now, or withdraws it.
    void Recheck();
    /// Goes unanswered, also from under another popup, where it would come back over what it no longer holds for.
    void Withdraw();

    Ref<Button> _buttonSpend, _buttonKeep;
    Ref<Label> _textDesc, _price;
    Ref<Sprite> _icon;
    Ref<IItemContent> _item;
    std::string _question;
    PriceNow _priceNow;
    int _asked = 0;
    std::function<void()> _spend;
    Lifetime _arm{this}, _whileAsked{this};
};

}  // namespace orvale
