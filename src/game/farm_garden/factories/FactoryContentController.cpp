/*
 * Runs the live factories of a side board. `Init` builds one from each saved record and adds it to
 * `_contents`, whose add events reach the views through `ObservableGetContainer`; `FixedTick`
 * advances them and `Clear` ends them. The two subclasses supply the side and the marks.
 */
#include "game/farm_garden/factories/FactoryContentController.h"

#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmLocal.h"

namespace orvale {

void FactoryContentController::Init() {
    for (const auto& record : _side.factories(_userData)) {
        if (!record) continue;
        auto content = std::make_shared<FarmFactoryContent>(record, _side, *_funds, Marks());
        // Comes before the add, so subscribers receive a factory that is already up to date.
        content->Initialize();
        _contents.Add(content);
    }
}

void FactoryContentController::Clear() {
    Disposable.Clear();
    // The copy keeps the factories alive after the list is emptied, so each can still be disposed.
    const auto contents = _contents.Items();
    _contents.Clear();
    for (const auto& content : contents) content->Dispose();
}

void FactoryContentController::FixedTick() {
    // Iterates over a copy, so a change to the list during `Process` cannot invalidate the loop.
    for (const auto& content : std::vector(_contents.Items())) content->Process(Clock::FixedStep);
}

Stream<Ref<FarmFactoryContent>> FactoryContentController::ObservableGetContainer(int index) const {
    return _contents.ObserveAdd()
        .Where([index](const auto& added) { return added.Index == index; })
        .Select([](const auto& added) { return Ref<FarmFactoryContent>(added.Value.get()); });
}

FarmFactoryContentController::FarmFactoryContentController(UserData& userData, Lazy<FundController> funds,
                                                           Lazy<FarmFactoryQuestViewController> marks)
    : FactoryContentController(userData, FactorySide::Farm, funds), _marks(marks) {
    Instance = this;
}

FlowerGardenFactoryContentController::FlowerGardenFactoryContentController(
    UserData& userData, Lazy<FundController> funds, Lazy<FlowerGardenFactoryQuestViewController> marks)
    : FactoryContentController(userData, FactorySide::FlowerGarden, funds), _marks(marks) {
    Instance = this;
}

}  // namespace orvale
