#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Button.h"

namespace orvale {

/// Asks every half hour whether this build is still current, and offers or demands an update.
/// It stays off the view stack, so the back key cannot get past a forced update.
class UpdatePopup final : public Component {
public:
    static inline Ref<UpdatePopup> Instance;

    void Construct();
    void Show(bool isForceUpdate);

private:
    void Bind(Refs& refs) override;
    Task<> CheckUpdate();

    Ref<Button> _buttonUpdate;
    std::vector<Ref<Button>> _btnHides;
};

}  // namespace orvale
