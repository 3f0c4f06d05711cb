/*
 * Assembles the server addresses, key and device id from the settings and the device, once per
 * run, and hands out that shared result.
 */
#include "game/net/Defines.h"

#include "engine/base/Format.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Settings.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Network.h"

namespace orvale {
namespace {

struct ConfiguredEnvironment : EnvironmentData {
    ConfiguredEnvironment() {
        // If the address cannot be parsed, the error is logged and the defaults remain: an empty
        // host, port 443 and SSL on.
        const auto server = Url::Parse(Network::ServerUrl());
        if (server) {
            ServerHost = server->host;
            ServerPort = server->port;
            UseSsl = server->secure;
        } else {
            Log::Error("The setting serverUrl is not an http or https address: " + Network::ServerUrl());
        }
        CommandUrl = Network::ServiceUrl("commandUrl", "/api/");
        CdnUrl = Network::ServiceUrl("cdnUrl", "/content/");
        ServerKey = Settings::GetString("serverKey");
        UDID = Defines::GetUniqueIdentifier();
    }
};

}  // namespace

const EnvironmentData& EnvironmentData::ProductionEnv() { return RunInstance<ConfiguredEnvironment>(); }

std::string EnvironmentData::ToString() const {
    return Format("{0}://{1}:{2}", UseSsl ? "https" : "http", ServerHost, ServerPort);
}

std::string Defines::GetUniqueIdentifier() { return Device::UniqueIdentifier(); }

DeviceIdController& DeviceIdController::Instance() { return RunInstance<DeviceIdController>(); }

}  // namespace orvale
