/*
 * Answers questions about one kind's variants from lists that share an index. A list may be
 * shorter than the number of variants, so lookups by variant check the range and treat a missing
 * entry as empty or 0. The getters for what follows a variant's time fall back on entry 0 as well.
 */
#include "game/decorations/ChangeableObjectDesign.h"

#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ChangeableType.h"
#include "game/foundation/CollectionUtils.h"
#include "game/quests/QuestLocal.h"

#include <algorithm>

namespace orvale {
namespace {

using AppCommonUtils::ContainsIndex;

template <class T>
T EntryOf(const std::vector<T>& list, int variant) {
    return ContainsIndex(list, variant) ? list[variant] : T();
}

// The variant's own entry is tried first, then entry 0, and the first key that IsAvailableKey
// accepts is returned. Variant 5 has no entry in a list of three, which leaves entry 0.
std::string KeyOrFirst(const std::vector<std::string>& keys, int variant) {
    for (const int candidate : {variant, 0})
        if (std::string key = EntryOf(keys, candidate); AppCommonUtils::IsAvailableKey(key)) return key;
    return {};
}

}  // namespace

const ChangeableObjectDesign* ChangeableObjectDesign::Require(std::string_view kind) {
    const auto* row = Design::Find<ChangeableObjectDesign>(kind);
    if (!row) AppUtils::Error(Format("ChangeableObjectDesign [{0}] does not exist", kind));
    return row;
}

bool ChangeableObjectDesign::IsItemVariant(int variant) const { return ContainsIndex(NeedItemTypes, variant); }

// The view points into the row's own string, so it must not outlive the row.
std::string_view ChangeableObjectDesign::ItemOf(int variant) const {
    return IsItemVariant(variant) ? NeedItemTypes[variant] : std::string_view();
}

std::string ChangeableObjectDesign::DecorationOf(int variant) const {
    return IsItemVariant(variant) ? "" : EntryOf(NeedLobbyObjects, variant);
}

// A position in NeedLobbyObjects is already the variant number; a decoration listed twice gives
// the first.
int ChangeableObjectDesign::VariantOf(std::string_view decoration) const {
    const auto found = std::find(NeedLobbyObjects.begin(), NeedLobbyObjects.end(), decoration);
    return found == NeedLobbyObjects.end() ? -1 : static_cast<int>(found - NeedLobbyObjects.begin());
}

bool ChangeableObjectDesign::IsAlwaysListed(int variant) const { return EntryOf(ShowAlways, variant) != 0; }

int ChangeableObjectDesign::MinutesOf(int variant) const { return EntryOf(ItemDurations, variant); }

int ChangeableObjectDesign::FirstDialogueOf(int variant) const { return EntryOf(AfterFirstSetDialogue, variant); }

bool ChangeableObjectDesign::IsOpen() const {
    // An empty list makes all_of true, so a kind that waits for no quests is open from the start.
    return std::all_of(NeedCompleteQuest.begin(), NeedCompleteQuest.end(),
                       [](int id) { return UserData::Instance->Quest->Completed.Contains(id); });
}

bool ChangeableObjectDesign::IsCounted() const {
    return Key.find(EnumName(ChangeableType::BotanicalGarden_Plant_1)) != std::string::npos;
}

std::string ChangeableObjectDesign::GetAfterImage(int variant) const { return KeyOrFirst(DefaultAfterImages, variant); }

std::string ChangeableObjectDesign::GetAfterFX(int variant) const { return KeyOrFirst(AfterFX, variant); }

int ChangeableObjectDesign::GetAfterCustomQuest(int variant) const {
    // With entries 7, 0 and 9, variant 2 gives 9, while variants 1 and 5 both give 7.
    const int own = EntryOf(AfterCustomQuest, variant);
    return own != 0 ? own : EntryOf(AfterCustomQuest, 0);
}

}  // namespace orvale
