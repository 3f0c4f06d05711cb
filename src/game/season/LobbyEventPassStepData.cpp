/*
 * Finds the steps of a pass and measures experience against them. Single steps are looked up by
 * row id, while the searches by experience gather the rows of a key and put them in step order.
 * The two progress functions start from the step reached and fetch its neighbour by number, so a
 * gap in the numbers would be taken for the end of the pass.
 */
#include "game/season/LobbyEventPassStepData.h"

#include "engine/base/Design.h"
#include "game/season/pass_kit/StepRows.h"

#include <algorithm>

namespace orvale {
namespace {

using Row = LobbyEventSeasonPassDesign;

std::vector<const Row*> StepsByStep(const std::string& key) {
    std::vector<const Row*> rows = LobbyEventPassStepData::GetAllData(key);
    // Table order need not be step order. Only the pointers are sorted; the table stays as it is.
    std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->Step < b->Step; });
    return rows;
}

[[noreturn]] void ThrowNoSteps(const std::string& key) {
    throw DesignError("LobbyEventSeasonPassDesign has no steps for the pass key '" + key + "'");
}

}  // namespace

const Row* LobbyEventPassStepData::GetData(const std::string& key, int step) {
    return Design::Find<Row>(key + "_" + std::to_string(step));
}

std::vector<const Row*> LobbyEventPassStepData::GetAllData(const std::string& key) {
    std::vector<const Row*> rows;
    for (const Row& row : Design::All<Row>()) {
        // The pointers lead to the design rows themselves and are not the caller's to free.
        if (row.DataKey == key) rows.push_back(&row);
    }
    return rows;
}

const Row& LobbyEventPassStepData::GetDataByExp(const std::string& key, int exp) {
    const std::vector<const Row*> rows = StepsByStep(key);
    // Walks down from the last step, so the highest one reached wins. With needs of 0, 10 and 30,
    // 12 experience gives step 1; of two steps with equal need, the later is returned.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if ((*it)->NeedXP <= exp) return **it;
    }
    throw DesignError("LobbyEventSeasonPassDesign has no step of '" + key + "' reached with " + std::to_string(exp) +
                      " experience");
}

const Row& LobbyEventPassStepData::GetNextDataByExp(const std::string& key, int exp) {
    const std::vector<const Row*> rows = StepsByStep(key);
    if (rows.empty()) ThrowNoSteps(key);
    for (const Row* row : rows) {
        // Strictly above: with needs of 0, 10 and 30, exactly 10 experience already gives step 2.
        if (row->NeedXP > exp) return *row;
    }
    return *rows.back();
}

int LobbyEventPassStepData::GetMaxStep(const std::string& key) { return GetMaxData(key).Step; }

const Row& LobbyEventPassStepData::GetMaxData(const std::string& key) {
    const std::vector<const Row*> rows = GetAllData(key);
    if (rows.empty()) ThrowNoSteps(key);
    return **std::max_element(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->Step < b->Step; });
}

std::optional<RewardData> LobbyEventPassStepData::GetReward(const std::string& key, int step, bool isVip) {
    return StepRows::Reward(GetData(key, step), isVip);
}

std::vector<std::pair<ItemType, int>> LobbyEventPassStepData::GetNeedItem(const std::string& key, int step) {
    return StepRows::Needs(GetData(key, step));
}

float LobbyEventPassStepData::GetStepRatio(const std::string& key, int exp) {
    const Row& current = GetDataByExp(key, exp);
    const Row* next = GetData(key, current.Step + 1);
    if (!next) return 0;
    const int span = next->NeedXP - current.NeedXP;
    // Two steps at one need are reached together; the span is full.
    if (span <= 0) return 1;
    // With needs of 10 and 30, 12 experience gives 2 / 20 = 0.1. Dividing as integers would give
    // 0.
    return static_cast<float>(exp - current.NeedXP) / static_cast<float>(span);
}

LobbyEventPassStepData::StepProgress LobbyEventPassStepData::GetStepCurrentMax(const std::string& key, int exp) {
    const Row* current = &GetDataByExp(key, exp);
    const Row* next = GetData(key, current->Step + 1);
    if (!next) {
        next = current;
        // Moves the pair back by one step. With last needs of 10 and 30, 30 experience gives 20 of
        // 20, and 35 gives 25 of 20, as the count is not capped.
        current = GetData(key, current->Step - 1);
        // A pass of one step has no span to measure: reached, it is full, and no slider divides 0 by 0.
        if (!current) return {1, 1};
    }
    return {exp - current->NeedXP, next->NeedXP - current->NeedXP};
}

}  // namespace orvale
