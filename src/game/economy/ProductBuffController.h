#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Reactive.h"

namespace orvale {

class UserData;

/// The production buff of the paid passes: while it runs, producers hold and recharge more.
class ProductBuffController final : public Object {
public:
    static inline Ref<ProductBuffController> Instance;

    explicit ProductBuffController(UserData& user) : _user(user) {}
    void Initialize() {
        Instance = this;
        CheckBuff();
    }
    void Dispose() {
        if (Instance.Get() == this) Instance = nullptr;
    }
    void FixedTick() { CheckBuff(); }

    /// The fraction added: 0.2 is 20 %.
    const ReactiveProperty<float>& Buff() const;

    /// A window that does not hold now is cleared at once.
    void SetBuff(DateTime start, DateTime end, float buffPer);
    /// Adds to the time that is left, and replaces the fraction.
    void AddBuff(int minutes, float buffPer);
    void ClearBuff() { SetBuff({}, {}, 0); }
    /// Raises the stock of every producer that the player owns by that fraction.
    void ImmediatelyIncreaseProduct(float per);

private:
    void CheckBuff();

    UserData& _user;
};

}  // namespace orvale
