#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/core/Stream.h"

namespace orvale {

class Value;
struct MapAdditionalDataLocal;

// What the conditional map objects test. A template writes each as an object with the names of its fields.
// One of the kind None never holds.

ORVALE_ENUM(ActiveQuestType, None, IsOpened, IsCleared, BeforeCleared, BeforeOpened);
/// IsSoldOut holds while the entry can still be bought.
ORVALE_ENUM(ActivePurchaseType, None, EverPurchased, IsSoldOut, BeforePurchased);
ORVALE_ENUM(ActiveTimeType, None, Before, After);
ORVALE_ENUM(ActiveZoomType, None, Bigger, Smaller);

struct ActiveByQuestData {
    void Read(const Value& value);
    bool CheckCondition() const;
    /// Once at the end of a frame in which a main quest opened or was completed.
    static Stream<> Changes();

    int questId = 0;
    ActiveQuestType activeQuestType = ActiveQuestType::None;
};

struct ActiveByPurchaseData {
    void Read(const Value& value);
    bool CheckCondition() const;
    /// Takes the key for a decoration's: whatever the kind, it holds once the player owns that.
    bool ActivityCheckCondition() const;

    std::string shopKey;
    ActivePurchaseType activePurchaseType = ActivePurchaseType::None;
};

struct ActiveByTimeData {
    void Read(const Value& value);
    bool CheckCondition() const;

    /// yyyyMMdd; the midnight that starts the day.
    int date = 0;
    ActiveTimeType activeTimeType = ActiveTimeType::None;
};

struct ActiveByZoomData {
    void Read(const Value& source);
    bool CheckCondition() const;

    /// A camera size; a bigger one shows more of the map.
    float value = 0;
    ActiveZoomType activeTimeType = ActiveZoomType::None;
};

struct ActiveByMapAdditionalData {
    void Read(const Value& source);
    bool CheckCondition() const;
    /// Once at the end of a frame in which a flag changed.
    static Stream<> Changes();

    std::string key;
    int value = 0;
};

/// The saved flags of the map.
MapAdditionalDataLocal& MapFlags();

/// True for an empty list.
template <class Condition>
bool AllHold(const std::vector<Condition>& conditions) {
    return std::ranges::all_of(conditions, &Condition::CheckCondition);
}

}  // namespace orvale
