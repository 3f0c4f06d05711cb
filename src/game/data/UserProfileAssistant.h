#pragma once

#include <compare>
#include <memory>

#include "game/foundation/Enums.h"

namespace orvale {

class UserData;

/// Decides which of two copies of the save is ahead.
namespace UserProfileAssistant {

struct Comparison {
    std::shared_ptr<UserData> latest;
    /// False when only the save times speak for the server's copy: the player then chooses.
    bool sure;
};

/// By completed quests, then experience, then warehouse slots.
std::strong_ordering CompareProgress(const UserData& a, const UserData& b);
/// The server's copy may be null.
Comparison LatestComparison(const std::shared_ptr<UserData>& localData, const std::shared_ptr<UserData>& serverData);
/// Whether `a` is at least as new as `b`, without regard to the warehouse. True when either is null.
bool LocalIsLatest(const UserData* a, const UserData* b);
/// Bought slots and those of the starter pack.
int GetChangedInventoryAmount(const UserData& data);

/// False for the main board, and for one that the record lacks.
bool RemoveBoard(UserData& data, MergeBoardIdent ident);

}  // namespace UserProfileAssistant
}  // namespace orvale
