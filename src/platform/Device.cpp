/*
 * Answers questions about the machine from the system's calls and the locale variables of the
 * environment. Only the device id is kept, in a file and for the run; the rest is asked anew at
 * each call.
 */
#include "platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <string_view>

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
        // Drawn only when the file is absent or blank; trimming lets a file with a closing line
        // break keep its id.
        if (id.empty()) Files::Write(path, id = Guid::New());
    }

    std::string id;
};

}  // namespace

const std::string& UniqueIdentifier() { return RunInstance<Identity>().id; }

std::string PlatformName() { return "Linux"; }

std::string Model() {
    utsname system{};
    uname(&system);
    return system.machine;
}

std::string Name() {
    utsname system{};
    uname(&system);
    return system.nodename;
}

std::string Region() {
    const char* setting = std::getenv("LANG");
    const std::string locale = setting ? setting : "";
    // Takes the two characters after the underscore: "en_US.UTF-8" gives "US", and "C" gives an
    // empty text.
    const size_t separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1, 2);
}

std::string LanguageCode() {
    // The first that is set of those that decide the language of messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* setting = std::getenv(name);
        // A variable that is set but empty counts as unset, so the next one is asked.
        if (!setting || !*setting) continue;
        const std::string locale = setting;
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        // The first variable with a value settles it, even as "C": LC_ALL=C gives an empty code
        // whatever LANG says. "pt_BR.UTF-8" gives "pt".
        return code == "C" || code == "POSIX" ? "" : code;
    }
    return "";
}

std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    const std::string first = LanguageCode();
    if (first.empty()) return codes;
    const char* list = std::getenv("LANGUAGE");
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::string_view entry = rest.substr(0, rest.find(':'));
        // Skips the entry and its colon; the last entry has no colon, and the minimum keeps the
        // cut within the text.
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        const std::string code(entry.substr(0, entry.find_first_of("_.@")));
        // Regions are gone by now, so "pt_BR:pt:es" gives "pt" once, then "es".
        if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
    // The locale's own language comes last unless the list named it: "ca:es" under a French locale
    // gives ca, es, fr.
    if (std::find(codes.begin(), codes.end(), first) == codes.end()) codes.push_back(first);
    return codes;
}

// The product is shifted, not the page size: 2097152 pages of 4096 bytes make 8192 megabytes.
int SystemMemoryMegabytes() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

}  // namespace orvale::Device
