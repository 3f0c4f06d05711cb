#include "platform/Device.h"

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Strings.h"

namespace orvale::Device {
namespace {

struct Identity {
    Identity() {
        const std::string path = Paths::Data("device-id");
        id = Strings::Trim(Files::Read(path).value_or(""));
        if (id.empty()) Files::Write(path, id = Guid::New());
    }

    std::string id;
};

}  // namespace

const std::string& UniqueIdentifier() { return RunInstance<Identity>().id; }

}  // namespace orvale::Device
