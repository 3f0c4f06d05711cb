#include "game/ui/widgets/ScreenFitWidgets.h"

#include "game/foundation/ScreenUtils.h"

namespace orvale {

void Scale_Adaptation::Bind(Refs& refs) {
    refs("standard", _standard);
    _originalScale = GetNode()->Scale();
}

void Scale_Adaptation::Adaptive() {
    GetNode()->SetScale(_originalScale * Vec2{Canvas::Size().x / _standard.x, Canvas::Size().y / _standard.y});
}

void RatePosBetweenObjView::Bind(Refs& refs) {
    refs("goA", _goA);
    refs("goB", _goB);
}

/// Displaces its node by the fractions `xRate` and `yRate` of the canvas.
class SetRelativeScreenPosition : public Component {
    void Bind(Refs& refs) override {
        refs("xRate", _xRate);
        refs("yRate", _yRate);
    }

    void Start() override {
        Canvas::OnResized().StartWith().Subscribe(this, [this] {
            GetNode()->SetAnchoredPosition(
                {AppUtils::GetRelativeScreenX(_xRate), AppUtils::GetRelativeScreenY(_yRate)});
        });
    }

    float _xRate = 0, _yRate = 0;
};

/// Despite its name, it sets the position too.
class SetRelativeScreenSize final : public SetRelativeScreenPosition {};

/// Keeps its node in the middle of the screen, wherever its parent goes.
class FullScreenRectTransform final : public Component {
    void LateUpdate() override {
        constexpr float CloseEnough = 0.1f;
        if (Distance(GetNode()->Position(), Canvas::Center()) > CloseEnough) GetNode()->SetPosition(Canvas::Center());
    }
};

ORVALE_COMPONENT(Scale_Adaptation)
ORVALE_COMPONENT(RatePosBetweenObjView)
ORVALE_COMPONENT(SetRelativeScreenPosition)
ORVALE_COMPONENT(SetRelativeScreenSize)
ORVALE_COMPONENT(FullScreenRectTransform)

}  // namespace orvale
