#include "driver/Driver.h"
#include "engine/scene/Templates.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// Whatever path leads to it, a template must compile, name only components that exist, and give them what they bind.
TEST(Templates, EveryViewAndEveryOtherTemplateCompiles) {
    Driver game;
    game.Start();
    for (const std::string& name : TemplateNames()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(CompileTemplate(name));
        if (name.starts_with("View") && name != "View") InstantiateHeld(name)->Destroy();
    }
}

}  // namespace
}  // namespace orvale
