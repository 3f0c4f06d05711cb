#include "platform/Device.h"

#include <cstdlib>

#include "support/Testing.h"

namespace orvale {
namespace {

/// Sets the locale's variables for one case and puts them back after it.
struct Locale {
    explicit Locale(const char* all, const char* messages, const char* lang) {
        for (const auto& [name, value] : {std::pair{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}}) {
            if (const char* was = std::getenv(name)) kept.emplace_back(name, was);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~Locale() {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
        for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> kept;
};

TEST(Device, TheSystemsLanguageIsTheFirstOfTheLocalesVariablesThatIsSet) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        std::string code;
    };
    const Case cases[] = {
        {nullptr, nullptr, "es_ES.UTF-8", "es"},
        {nullptr, nullptr, "es", "es"},
        {"", "", "de_AT@euro", "de"},
        {nullptr, "en_GB.UTF-8", "es_ES.UTF-8", "en"},
        {"es_MX", "en_GB.UTF-8", "fr_FR", "es"},
        {nullptr, nullptr, "C.UTF-8", ""},
        {"POSIX", nullptr, "es_ES.UTF-8", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& locale : cases) {
        const Locale set(locale.all, locale.messages, locale.lang);
        EXPECT_EQ(Device::LanguageCode(), locale.code) << (locale.lang ? locale.lang : "(no LANG)");
    }
}

}  // namespace
}  // namespace orvale
