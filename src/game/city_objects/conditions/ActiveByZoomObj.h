#pragma once

#include "game/city_objects/conditions/ConditionalMapObj.h"

namespace orvale {

/// Follows the player's zoom, by `zoomDatas`. Until the map is ready it is as its template has it.
class ActiveByZoomObj : public ConditionalMapObj {
protected:
    void Bind(Refs& refs) override;
    virtual bool CanZoomChange() const { return true; }

    std::vector<ActiveByZoomData> _zoomDatas;

private:
    void Awake() override { Watch(); }
    void Watch() override;
    void OnZoomChanged();
};

/// Ignores the zoom unless its `questDatas` hold.
class ActiveByZoomWithQuestObj final : public ActiveByZoomObj {
public:
    /// The zoom is what keeps it off.
    bool ZoomFailed() const { return CanZoomChange() && !AllHold(_zoomDatas); }

private:
    void Bind(Refs& refs) override;
    bool CanZoomChange() const override { return AllHold(_questDatas); }

    std::vector<ActiveByQuestData> _questDatas;
};

}  // namespace orvale
