#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Opens a web address: the template's `url`, or the setting that its `urlSetting` names.
class OpenURLButton : public Component {
public:
    virtual void Click();

protected:
    void Bind(Refs& refs) override;
    void Start() override;

private:
    std::string _url;
};

/// Writes to support, with what support needs to know about the device. As a component, on a tap.
class HelpMail final : public Component {
public:
    static void SendMail();
    static std::string EscapeURL(std::string_view text);

private:
    void Start() override;
};

}  // namespace orvale
