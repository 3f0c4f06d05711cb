// The Christmas calendar: its groups by opening time, with the winter flower garden and the season pass among them.
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/calendar/LobbyEventCalendarPopup.h"
#include "game/season/season_pass/SeasonPassController.h"

#include <algorithm>

namespace orvale {

/// The tiles in calendar order: the two groups that open first, the fixed tiles, then the later groups.
std::vector<LobbyEventCalendarItemData> ChristmasCalendarItems(const std::vector<const LobbyEventShopDesign*>& headers,
                                                               const LobbyEventLocal& local, bool withSeasonPass) {
    constexpr size_t GroupsFirst = 2;
    std::vector<const LobbyEventShopDesign*> rows;
    for (const LobbyEventShopDesign* row : headers) {
        // Headers without a local group are dropped here because the sort below dereferences that
        // group's data for its opening time.
        if (!local.GetShopGroupData(row->LobbyEvent, row->GroupKey)) continue;
        rows.push_back(row);
    }
    // Stable, so groups that open at the same time keep the order of the headers.
    std::ranges::stable_sort(rows, {}, [&](const LobbyEventShopDesign* row) {
        return local.GetShopGroupData(row->LobbyEvent, row->GroupKey)->OpenTime;
    });
    std::vector<LobbyEventCalendarItemData> items;
    const size_t first = std::min(rows.size(), GroupsFirst);
    for (size_t i = 0; i < first; ++i) items.emplace_back(*rows[i]);
    // 0 and 1 are the keys by which the tile view tells its fixed tiles apart. With groups A to D
    // the result is A, B, 0, 1, C, D; with A alone it is A, 0, 1.
    items.emplace_back(0);
    if (withSeasonPass) items.emplace_back(1);
    for (size_t i = first; i < rows.size(); ++i) items.emplace_back(*rows[i]);
    return items;
}

class ChristmasCalendarPopup final : public LobbyEventCalendarPopup {
public:
    // Returns before the popup is up: ShowAsync first waits for the group opening effect. It takes
    // args by value, since a reference could dangle across that wait.
    void Show(bool instantAction = false, const ViewArgs& args = {}) override { ShowAsync(instantAction, args); }

private:
    // The base Construct calls this before it derives the event key and design row from
    // _lobbyEvent.
    void Initialize() override { _lobbyEvent = LobbyEvent::Christmas_0; }

    Task<> ShowAsync(bool instantAction, ViewArgs args) {
        co_await _lobbyEventManager->TryShowShopGroupOpenFX(_lobbyEvent, false);
        LobbyEventCalendarPopup::Show(instantAction, args);
    }

    void OnStartShow() override {
        LobbyEventCalendarPopup::OnStartShow();
        // The city button checks this same mark, so a calendar opened by hand does not open by
        // itself later.
        _userData->FirstViewTime.Set("ChristmasCalendar", AppUtils::GetGameTime());
    }

    void SetItems() override {
        // A first access exactly at the end date still gets the season pass tile.
        const bool withSeasonPass = !(_userData->FirstAccessDate > SeasonPassEndDate());
        FillItems(ChristmasCalendarItems(GetAvailableDatas(), *_lobbyEventLocal, withSeasonPass));
    }

    DateTime SeasonPassEndDate() {
        // Only a found date is kept; while there is no design row, each call looks again.
        if (!_seasonPassEndDate.IsSet()) {
            if (const SeasonPassDesign* row = SeasonPassData::GetData()) _seasonPassEndDate = row->GetEndDate();
        }
        return _seasonPassEndDate;
    }

    DateTime _seasonPassEndDate;
};

ORVALE_COMPONENT(ChristmasCalendarPopup)

}  // namespace orvale
