/*
 * Reduces a list of waits to one answer, either for this moment or as a stream that follows
 * changes. FirstWith takes the first wait whose flag is set, so the order of the list is the
 * priority, and AnyWith joins the same flags with OR. The assistants supply the flag and turn the
 * result into a pointer, a bool or a progress.
 */
#include "game/board/ItemFeatures.h"

#include "engine/base/JsonMapping.h"

#include <algorithm>

namespace orvale {
namespace {

template <class Wait>
using Flag = const ReactiveProperty<bool>& (Wait::*)() const;

// The type_identity_t keeps flag out of template deduction, so Wait is settled by the list alone.
template <class Wait>
Wait* FirstWith(const std::vector<Wait*>& waits, std::type_identity_t<Flag<Wait>> flag) {
    const auto found = std::ranges::find_if(waits, [flag](Wait* wait) { return (wait->*flag)().Value(); });
    return found != waits.end() ? *found : nullptr;
}

template <class Wait>
Stream<bool> AnyWith(const std::vector<Wait*>& waits, std::type_identity_t<Flag<Wait>> flag) {
    // The false seed gives an empty list an answer, and gives the first CombineLatest something to
    // pair with.
    Stream<bool> any = Stream<bool>::Return(false);
    for (Wait* wait : waits) {
        any = any.CombineLatest((wait->*flag)(), std::logical_or<bool>());
    }
    return any;
}

}  // namespace

IItemProductProgress* ItemProductProgressAssistant::OrderActiveProgress(const List& waits) {
    return FirstWith(waits, &IItemProductProgress::ActiveProgress);
}

float ItemProductProgressAssistant::Progress(const List& waits) {
    const auto* wait = OrderActiveProgress(waits);
    return wait ? wait->Progress().Value() : 0;
}

bool ItemProductProgressAssistant::PossibleActiveProgress(const List& waits) {
    return OrderActiveProgress(waits) != nullptr;
}

Stream<bool> ItemProductProgressAssistant::ObservableActiveProgress(const List& waits) {
    return AnyWith(waits, &IItemProductProgress::ActiveProgress);
}

// Each value of the active stream makes Switch ask OrderActiveProgress again and follow that
// wait's progress. The list is captured by copy because the stream outlives the call.
Stream<float> ItemProductProgressAssistant::ObservableProgress(const List& waits) {
    return ObservableActiveProgress(waits).Switch([waits]() -> Stream<float> {
        const auto* wait = OrderActiveProgress(waits);
        return wait ? Stream<float>(wait->Progress()) : Stream<float>::Return(0);
    });
}

// Spelled out instead of using FirstWith: PossibleSpeedUp belongs to the virtual base
// IItemPaidSkip, and C++ can't convert a pointer to a virtual base's member into one of
// IItemSpeedUp.
IItemSpeedUp* ItemSpeedUpAssistant::OrderPossible(const List& waits) {
    const auto found = std::ranges::find_if(waits, [](IItemSpeedUp* wait) { return wait->PossibleSpeedUp().Value(); });
    return found != waits.end() ? *found : nullptr;
}

bool ItemSpeedUpAssistant::PossibleSpeedUp(const List& waits) { return OrderPossible(waits) != nullptr; }

Stream<bool> ItemSpeedUpAssistant::ObservablePossibleSpeedUp(const List& waits) {
    // Copied into base pointers so that the list matches the member pointer's class.
    return AnyWith(std::vector<IItemPaidSkip*>(waits.begin(), waits.end()), &IItemPaidSkip::PossibleSpeedUp);
}

IItemSpeedUpAd* ItemSpeedUpAdAssistant::OrderPossible(const List& waits) {
    return FirstWith(waits, &IItemSpeedUpAd::PossibleSpeedUpAd);
}

Stream<bool> ItemSpeedUpAdAssistant::ObservablePossibleSpeedUp(const List& waits) {
    return AnyWith(waits, &IItemSpeedUpAd::PossibleSpeedUpAd);
}

}  // namespace orvale
