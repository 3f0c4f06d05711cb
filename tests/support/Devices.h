#pragma once

#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/core/Clock.h"

namespace orvale {

/// Several devices that share one in-process backend. The test starts on the device "first".
class Devices {
public:
    Devices() {
        Settings::Override("backendFolder", _root + "/server");
        Start("first");
    }

    /// Starts the application anew on that device.
    void Start(const std::string& device) {
        ResetEngine();
        Paths::SetData(_root + "/" + device);
    }

private:
    std::string _root = Paths::Data();
};

}  // namespace orvale
