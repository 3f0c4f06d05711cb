#include "game/board/BoardToast.h"

#include "game/foundation/AppUtils.h"
#include "game/ui/BubbleupNoticeView.h"

#include <algorithm>
#include <string>

namespace orvale {

namespace {

/// Taps in a row answer with one notice, not a pile of copies.
void ShowOnce(const std::string& text, float rise = 0) {
    if (BubbleupNoticeView::Instance && std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), text) > 0) {
        return;
    }
    BubbleupNoticeView::Toast(text, {0, rise});
}

}  // namespace

void BoardToast::Show(std::string_view term, float rise) { ShowOnce(AppUtils::LocFormat(term), rise); }

void BoardToast::TimeSkipped(int minutes) {
    BubbleupNoticeView::Toast(AppUtils::LocFormat("Board_TimeSkipped_Tips", minutes));
}

}  // namespace orvale
