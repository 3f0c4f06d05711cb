// usage: orvale-compile-templates
// Compiles every template as the game does at its first use, and keeps the compiled forms in build/content/qmlc, from
// which a fresh install takes them (see engine/qt/CompiledTemplates.h). All are compiled anew each time (a second or
// so): Qt checks a compiled form against those of the templates it uses, which the last build's forms may not pass
// in the game although they passed here. Only the forms that come out different are written. Qt takes a compiled form
// only for the template at the path it was compiled from, so an installation runs it again where it is installed,
// with ORVALE_ROOT naming the installed content.
#include <fcntl.h>
#include <sys/file.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "engine/base/Paths.h"
#include "engine/qt/CompiledTemplates.h"
#include "engine/qt/TemplateLibrary.h"

using namespace orvale;

int main(int argc, char** argv) {
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return std::fputs("No folder to compile the templates in\n", stderr), 1;
    // Read once by Qt, before anything is compiled.
    qputenv("QML_DISK_CACHE_PATH", scratch.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A build has no session of its own; Qt would say so on every build.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    qunsetenv("QML_DISABLE_DISK_CACHE");
    const QGuiApplication app(argc, argv);

    // The optimised build and the one for debugging share the content.
    const std::string lockPath = Paths::BuiltContent(".lock");
    const int lock = open(lockPath.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) return std::fputs("The content is not to be had\n", stderr), 1;

    CompiledTemplates::CompileAllAnew();
    TemplateLibrary& library = TemplateLibrary::Get();
    const auto& templates = library.FilesByStem();
    const std::filesystem::path shipped = CompiledTemplates::ShippedFolder();
    for (const std::string& stem : library.Names()) library.Load(stem);
    const int held = CompiledTemplates::Ship(templates, CompiledTemplates::UserFolder(), shipped);
    if (held < static_cast<int>(templates.size()))
        std::printf("%zu of %zu templates could not be compiled\n", templates.size() - held, templates.size());
    TemplateLibrary::Release();
    return 0;
}
