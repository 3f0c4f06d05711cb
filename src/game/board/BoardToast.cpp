#include "game/board/BoardToast.h"

#include "engine/core/Log.h"
#include "game/foundation/AppUtils.h"

namespace orvale {

void BoardToast::Show(std::string_view term) {
    // TODO(ui): BubbleupNoticeView::Toast instead of the log.
    Log::Info(AppUtils::LocFormat(term));
}

}  // namespace orvale
