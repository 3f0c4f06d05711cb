/*
 * Small components that write run-time information into the label on their own node: the player's
 * id, the game version and a term with a parameter. The id follows update messages, while the
 * other two are written once, in Construct.
 */
#include "game/foundation/GlobalVars.h"
#include "game/foundation/LocText.h"
#include "game/net/BuildInfo.h"
#include "game/net/UidController.h"

namespace orvale {

/// Makes its label the player's id; hidden until there is one.
class UserIdText final : public Component {
public:
    void Construct() {
        // StartWith runs the handler at once, so an id that is already known shows without waiting
        // for a message.
        UidController::UserIdUpdate::Receive().StartWith().Subscribe(this, [this] {
            GetComponent<Label>()->SetPlainText("UID." + UidController::Instance().Id());
            SetActive(!UidController::Instance().EmptyId());
        });
    }
};

class GameVersionText final : public Component {
public:
    void Construct() { GetComponent<Label>()->SetText("Ver." + GlobalVars::Version() + BuildSuffix()); }

private:
    static std::string BuildSuffix() {
        // An exception from the build number is logged and costs only the suffix; the version
        // still shows.
        try {
            const std::string build = BuildInfo::BuildNumber();
            // A build of "57" becomes "(57)", and an empty one adds no brackets.
            return build.empty() ? build : "(" + build + ")";
        } catch (const std::exception& error) {
            AppUtils::Error(std::string("Get BuildNumber Faild: ") + error.what());
            return {};
        }
    }
};

/// Fills its label's term with the template's `parameter`.
class LocalizeParamSetterView final : public Component {
public:
    void Construct() {
        const std::string term = GetNode()->Get("term").AsString();
        // Without a term on the node, the label keeps its text.
        if (!term.empty()) AppUtils::LocFormat(GetComponent<Label>(), term, _parameter);
    }

private:
    void Bind(Refs& refs) override { refs("parameter", _parameter); }

    std::string _parameter;
};

ORVALE_COMPONENT(UserIdText)
ORVALE_COMPONENT(GameVersionText)
ORVALE_COMPONENT(LocalizeParamSetterView)

}  // namespace orvale
