#include "game/season/season_pass/SeasonQuestProgress.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr int CompleteOrder = 5;
constexpr int OpenOrder = 3;

}  // namespace

int SeasonQuestProgress::MetCount() const {
    return static_cast<int>(std::ranges::count_if(Items, [](const QuestItem& item) { return item.IsComplete(); }));
}

int SeasonQuestProgress::SortOrder() const {
    // Two needs met out of three already rank with the complete ones.
    return IsComplete() ? CompleteOrder : OpenOrder + MetCount();
}

bool SeasonQuestProgressUnlockStep::IsComplete() const {
    return CurStep >= NextStep && std::ranges::all_of(Items, [](const QuestItem& item) { return item.IsComplete(); });
}

}  // namespace orvale
