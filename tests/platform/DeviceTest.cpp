#include "platform/Device.h"

#include <cstdlib>
#include <string>
#include <vector>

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

/// A system's list of languages comes before its locale, where the locale is not the plain one: a Catalan whose
/// list reads "ca:es" is spoken to in Spanish, the first of them the game has.
TEST(Device, TheSystemsLanguagesAreItsListThenItsLocale) {
    struct Case {
        const char* list;
        const char* lang;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"ca:es", "ca_ES.UTF-8", {"ca", "es"}},
        {"ca_ES:es_ES.UTF-8", "ca_ES.UTF-8", {"ca", "es"}},
        {"en_GB:en", "es_ES.UTF-8", {"en", "es"}},
        {"", "de_DE.UTF-8", {"de"}},
        {nullptr, "fr_CA.UTF-8", {"fr"}},
        {"es::", "pt_BR", {"es", "pt"}},
        {"es", "C.UTF-8", {}},
        {"es", nullptr, {}},
    };
    const char* was = std::getenv("LANGUAGE");
    const std::string kept = was ? was : "";
    for (const Case& system : cases) {
        const Locale set(nullptr, nullptr, system.lang);
        system.list ? setenv("LANGUAGE", system.list, 1) : unsetenv("LANGUAGE");
        EXPECT_EQ(Device::LanguageCodes(), system.codes) << (system.list ? system.list : "(no LANGUAGE)");
    }
    was ? setenv("LANGUAGE", kept.c_str(), 1) : unsetenv("LANGUAGE");
}

}  // namespace
}  // namespace orvale
