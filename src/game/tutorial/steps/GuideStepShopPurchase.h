#pragma once

#include "engine/core/Task.h"
#include "game/tutorial/steps/GuideStep.h"

#include <string>

namespace orvale {

/// Leads through the first purchase, which is free: the shop button, the card, the way out and the stack.
/// It is finished from the purchase on; the last two hands are not saved.
class GuideStepShopPurchase final : public GuideStep {
public:
    using GuideStep::GuideStep;

private:
    void Register() override;
    bool Possible() const;
    bool IsGiftGone() const;

    Task<> Run();
    void OpenShop();
    void OnPurchased(const std::string& shopKey);
    Task<> LeadToStack();

    Lifetime _waiting{this};
    bool _cardShown = false;
};

}  // namespace orvale
