/*
 * Keeps the list of claimed mails in the save, one record per id.
 */
#include "game/profile_mail/MailDataLocal.h"

#include "game/foundation/AppUtils.h"

#include <algorithm>

namespace orvale {

void MailDataLocal::AddMid(int id, int64_t expiredDate) {
    if (ContainsMid(id)) return;
    Mid.push_back({id, expiredDate});
    // Pruning happens only when a new claim is added; a claim with expiry 0 stays for good.
    const int64_t now = AppUtils::GetGameTime().Ticks();
    std::erase_if(Mid,
                  [now](const SimpleMail& mail) { return mail.ExpiredDateTicks != 0 && mail.ExpiredDateTicks < now; });
}

bool MailDataLocal::ContainsMid(int id) const { return std::ranges::find(Mid, id, &SimpleMail::Id) != Mid.end(); }

}  // namespace orvale
