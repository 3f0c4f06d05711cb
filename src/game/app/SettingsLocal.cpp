/*
 * Turns on the ready notice for the listed generator chains that have no stored choice, so a
 * player's earlier "off" stays.
 */
#include "game/app/SettingsLocal.h"

namespace orvale {

void SettingsLocal::OnLoaded() {
    using enum ItemCategory;
    for (const ItemCategory generator :
         {huayuan_gongjuxiang, bolirongqi, zhongzi_xiaodai, dasao_gongjuxiang, gongju_hezi, ningmeng_shu, Tree}) {
        if (!OptionNotification_SpawnerList.Contains(generator)) {
            OptionNotification_SpawnerList.Set(generator, true);
        }
    }
}

}  // namespace orvale
