#include "game/board/BoardToast.h"

#include "game/foundation/AppUtils.h"
#include "game/ui/BubbleupNoticeView.h"

namespace orvale {

void BoardToast::Show(std::string_view term, float rise) {
    BubbleupNoticeView::Toast(AppUtils::LocFormat(term), {0, rise});
}

void BoardToast::TimeSkipped(int minutes) {
    BubbleupNoticeView::Toast(AppUtils::LocFormat("Board_TimeSkipped_Tips", minutes));
}

}  // namespace orvale
