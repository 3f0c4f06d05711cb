#include "game/local_event/EventDataLocal.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/LocalEventDesign.h"

namespace orvale {

bool EventDataLocal::IsProgress() const {
    const DateTime now = AppUtils::GetGameTime();
    if (EventKey.Value().empty() || now < OpenTime.Value() || now > EndTime.Value()) {
        return false;
    }
    const auto* event = Design::Find<LocalEventDesign>(EventKey.Value());
    const bool atLastLevel =
        !Design::Find<LocalEventLevelDesign>(Format("{0}_{1}", EventKey.Value(), Level.Value() + 1));
    return !(event && event->EventEndType == LocalEventDesign::EndsAtLastLevel && atLastLevel);
}

}  // namespace orvale
