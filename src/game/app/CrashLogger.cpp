#include "engine/base/Format.h"
#include "engine/qt/Application.h"
#include "engine/scene/Component.h"
#include "platform/CrashReports.h"

namespace orvale {

/// Leaves the course of its scene and of the application as breadcrumbs for a crash report.
class CrashLogger final : public Component {
    void Awake() override {
        CrashReports::Log("Awaked");
        Application::OnPause().Subscribe(
            this, [](bool paused) { CrashReports::Log(Format("OnApplicationPause: {0}", paused)); });
        Application::OnQuit().Subscribe(this, [] { CrashReports::Log("OnApplicationQuit"); });
    }
    void OnEnable() override { CrashReports::Log("OnEnabled"); }
    void OnDisable() override { CrashReports::Log("OnDisabled"); }
    void OnDestroy() override { CrashReports::Log("OnDestroyed"); }
};

ORVALE_COMPONENT(CrashLogger)

}  // namespace orvale
