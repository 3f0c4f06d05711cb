#include "driver/errands/Touch.h"

#include <algorithm>

#include "driver/Autoplayer.h"
#include "driver/Targets.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

namespace orvale::Touch {
namespace {

/// Short enough for the name field's 15 units, long enough for its 2.
constexpr std::string_view BotName = "Rowan Finch";

}  // namespace

bool IsLive(std::string_view target) {
    const Ref<Node> node = Targets::Find(target);
    if (!node) return false;
    const auto control = node->GetComponent<Selectable>();
    return !control || control->Interactable();
}

bool IsUncovered(std::string_view target) {
    const Ref<Node> node = Targets::Find(target);
    if (!node) return false;
    const Ref<Node> hit = Input::Raycast(Targets::ScreenRect(*node).Center());
    return hit && hit->IsChildOf(node);
}

bool TapLive(Autoplayer& player, std::string_view target, float seconds) {
    if (!IsLive(target)) return false;
    return player.Tap(target, seconds);
}

bool OnTop(std::string_view view) { return UIViewController::CheckLastView(view); }

bool NameYourself(Autoplayer& player) {
    if (!OnTop("SetProfile")) return false;
    // Where the server cannot check the name, offline, the popup stays as it was and says so in a toast: asking again
    // turn after turn would only hold the errand there, so the bot leaves it unnamed.
    const std::string failed = AppUtils::LocFormat("MailBox_NetworkFailDescription");
    if (const auto& notices = BubbleupNoticeView::Instance) {
        const std::vector<std::string> live = notices->LiveTexts();
        if (std::ranges::find(live, failed) != live.end()) {
            player.Game().Back();
            return true;
        }
    }
    if (player.User().ProfileData->NickName.Value().empty() && player.Tap("nameField", 0.3f)) {
        player.Game().Type(BotName);
        player.Game().Pass(0.3f);
    }
    if (!player.Tap("ViewSetProfile/edit", 2)) player.Game().Back();
    return true;
}

double HoursSince(DateTime then) {
    if (then == DateTime()) return std::numeric_limits<double>::infinity();
    return (AppUtils::GetGameTime() - then).TotalHours();
}

}  // namespace orvale::Touch
