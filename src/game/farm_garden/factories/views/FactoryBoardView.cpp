#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Refs.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/farm_garden/factories/FactorySide.h"
#include "game/foundation/TimeUtil.h"

#include <array>

namespace orvale {

/// The red mark on a side board's way in: some workshop has products, or its work is done. It reads the saved
/// workshops and the clock, so it also works while the board is closed.
class FarmFactoryBoardView final : public Component {
public:
    void Construct(UserData& userData) {
        _factories = &FactorySide::Of(_board).factories(userData);
        OnSetRedState();
    }

private:
    static constexpr int MostFactories = 3;

    void Bind(Refs& refs) override {
        refs("board", _board);
        refs("redObj", _redObj);
    }

    void OnSetRedState() {
        OnDisposeAll();
        _watch.Clear();
        for (int index = 0; index < static_cast<int>(_factories->size()) && index < MostFactories; ++index) {
            const auto& factory = (*_factories)[index];
            if (!factory) continue;
            factory->ProductAmount.Subscribe(_watch, [this] { OnRefreshRedState(); });
            // A skipped or collected work unsets its end, and its timer must not light the mark later.
            factory->End.Subscribe(_watch, [this, index](DateTime end) {
                if (end == DateTime::MinValue()) _timers[index].Clear();
                else OnRefresh(index, end);
            });
        }
    }

    void OnRefreshRedState() {
        const bool ready =
            std::ranges::any_of(*_factories, [](const auto& f) { return f && f->ProductAmount.Value() > 0; });
        _redObj->SetActive(ready);
    }

    void OnRefresh(int index, DateTime endTime) {
        _timers[index].Clear();
        TimeUtil::IntervalRemainTime().Subscribe(_timers[index], [this, index, endTime] {
            if (TimeUtil::Now() < endTime) return;
            _timers[index].Clear();
            _redObj->SetActive(true);
        });
    }

    void OnDisposeAll() {
        for (auto& timer : _timers) timer.Clear();
    }

    MergeBoardIdent _board = MergeBoardIdent::Farm;
    Ref<Node> _redObj;
    std::vector<std::shared_ptr<FarmFactoryLocal>>* _factories = nullptr;
    Lifetime _watch{this};
    std::array<Lifetime, MostFactories> _timers{Lifetime(this), Lifetime(this), Lifetime(this)};
};

ORVALE_COMPONENT(FarmFactoryBoardView)

}  // namespace orvale
