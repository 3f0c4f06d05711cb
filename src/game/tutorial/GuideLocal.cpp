/*
 * Gives a new GuideLocal its full item scripts, which GuideController then hands out from front to
 * back, so the order of the tables is the order in which players receive the items.
 */
#include "game/tutorial/GuideLocal.h"

#include <span>

namespace orvale {
namespace {

using enum ItemType;

constexpr ItemType Glove = huayuan_shoutao_01;
constexpr ItemType Tool = huayuan_gongju_01;
constexpr ItemType TimeSkip = shijian_tiaoguo_03;

// The product lessons count along this table. Their ranges in GuideStepList, {0, 1}, {1, 4} and
// {4, 9}, cover first a Glove, then three Tools, then Tool, Glove, Tool, Tool, Glove. Moving an
// entry changes what a lesson yields.
constexpr ItemType ToolboxScript[] = {Glove, Tool, Tool, Tool, Tool,          Glove, Tool,  Tool, Glove, Tool,
                                      Glove, Tool, Tool, Tool, bolirongqi_01, Glove, Glove, Tool, Tool,  Tool};
constexpr ItemType BlueChestScript[] = {bolirongqi_01, huayuan_gongjuxiang_01, huapen_01, zhongzi_xiaodai_01,
                                        huapen_01,     bolirongqi_02,          TimeSkip,  Glove,
                                        TimeSkip,      jieshi_lanzi_01};
constexpr ItemType BrownChestScript[] = {
    dasao_gongjuxiang_01, huoli_02, Gold_02, Gold_03, huoli_03, gongju_hezi_01, dasao_gongjuxiang_02, huoli_01,
    gongju_hezi_02,       TimeSkip, Tree_01, Tree_01, TimeSkip};

// Entries are appended, so the list has to be empty beforehand, as it is in the constructor.
void Fill(ReactiveList<ItemType>& list, std::span<const ItemType> script) {
    for (const ItemType type : script) {
        list.Add(type);
    }
}

}  // namespace

GuideLocal::GuideLocal() {
    Fill(FixedGardenToolbox, ToolboxScript);
    Fill(FixedBlueChest01, BlueChestScript);
    Fill(FixedBrwonChest01, BrownChestScript);
}

}  // namespace orvale
