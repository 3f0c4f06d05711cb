#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvale {

/// The QML engine and the templates it has compiled. One serves every application of the process in turn, so
/// only the first boot pays for compiling.
class TemplateLibrary {
public:
    static TemplateLibrary& Get();
    static void Release();
    /// Lists the template files and looks over their compiled forms on another thread, for the library that is made
    /// next: the first start does it while the window opens.
    static void Prepare();
    /// "UI/View/View - Shop" gives "ViewShop".
    static std::string StemOf(std::string_view path);

    bool Exists(const std::string& stem) const { return _defined.contains(stem) || _files.contains(stem); }
    std::vector<std::string> Names() const;
    /// The template files by stem.
    const std::map<std::string, QString>& FilesByStem() const { return _files; }
    /// Logs an error and gives null when the template is missing or broken.
    QQmlComponent* Load(const std::string& stem);

    /// Compiles in the background, on the engine's loading thread, the templates that `scene` loaded on its way in
    /// the last time, so that its first frames find them ready; and notes those that it loads this time, for the
    /// next. Compiling them changes nothing that the game shows: Load still makes each one when it is asked for.
    void Anticipate(const std::string& scene);
    /// Ends the noting that Anticipate began for `scene`, keeps what was noted for the next start, and lets go of what
    /// was compiled in the background but never asked for, once it is compiled.
    void EndAnticipation(const std::string& scene);
    /// Compiles `stems` in the background, on the engine's loading thread, one after another in that order, so that the
    /// first Load of each finds it ready and keeps it. Those loaded or compiling already, and those that are gone, are
    /// passed over; a later call puts its own in place of those still waiting. Only one compiles at a time, so that a
    /// template that the game asks for meanwhile waits for one at most.
    ///
    /// Each is followed by the templates that it names (`cellPrefab: "InventoryCell"`), which it is likely to make on
    /// its first frames. Those that the game loaded for the first time after this call, until the application ended,
    /// are kept for the next start and come first then: the ones that code makes by name, which no template names.
    ///
    /// It first begins SeedCompiledForms, and compiles nothing until that has ended, so that what it compiles is
    /// mapped from the forms the build made rather than compiled here.
    void CompileAhead(std::vector<std::string> stems);
    /// Takes what the player's cache lacks from the compiled forms that the build made (see CompiledTemplates.h), on a
    /// thread of the lowest priority; a later call does nothing. Not at the library's start: at a fresh install's, some
    /// seven hundred copies took their time from the title's first frame. Until it has ended, each template's form is
    /// taken as the engine comes to read it (SeedOnLoad).
    void SeedCompiledForms();
    /// Whether SeedCompiledForms has begun.
    bool SeedingBegun() const;
    /// Whether CompileAhead still has some to compile.
    bool CompilingAhead() const { return !_compilingAhead.empty() || !_ahead.empty(); }
    /// Waits until nothing is being compiled in the background, nor taken from the build's compiled forms, and drops
    /// what CompileAhead still had to do. The
    /// engine outlives the applications, so its loading thread would otherwise go on working while the process ends
    /// and the runtime it uses is taken down.
    /// Keeps for the next start what was loaded since CompileAhead (see there).
    void AwaitAnticipation();

    /// Begins a copy of the template out of the scene, with no parent, that `MakeAheadFor` goes on with a slice of time
    /// at a time, so that making it takes no frame's time at once. One copy waits for each template.
    void MakeAhead(const std::string& stem);
    /// Goes on with the copies begun, for about `ms` milliseconds.
    void MakeAheadFor(int ms);
    /// Whether some copy begun is not finished yet.
    bool MakingAhead() const { return _slices.incubatingObjectCount() > 0; }
    /// The copy begun of the template, finished now if it is not yet; null if none was begun or it failed. The copy
    /// is the caller's, and it waits no more.
    QQuickItem* TakeMadeAhead(const std::string& stem);
    /// The template of a copy begun that is finished, if there is one.
    std::optional<std::string> MadeAhead() const;
    /// Lets go of the copies begun, done or not.
    void DropMadeAhead() { _madeAhead.clear(); }

    void Define(const std::string& stem, std::string_view qml);
    void ForgetDefined();
    /// Collects the script engine's garbage. The first time, it also leaves the engine's strings room to grow, so
    /// that the engine does not collect by itself each time the templates that it links take more of it.
    void CollectGarbage();

private:
    TemplateLibrary();

    bool Known(const std::string& stem) const;
    void CompileNextAhead();
    /// Puts the templates that `stem`'s file names first among those waiting to be compiled ahead.
    void AheadNamedBy(const std::string& stem);
    void KeepUsedSinceAhead();

    /// Before the engine reads a template of a cache not seeded yet, takes its form from the build's if the cache
    /// lacks it, so that the engine maps it rather than compiling it: the title's and the town's first start as
    /// their later ones. Called on the engine's threads, for every file it reads, the templates that others are made of
    /// too. Made before the engine, and gone after it.
    class SeedOnLoad final : public QQmlAbstractUrlInterceptor {
    public:
        QUrl intercept(const QUrl& url, DataType type) override;
        /// Template files' stems by path, which nothing changes while it is on.
        std::map<QString, std::string> stems;
        /// The whole forms that the cache held as the start found it, their templates' time stamps by file name.
        std::map<std::string, qint64> kept;
        std::filesystem::path shipped, user;
        std::atomic<bool> on = false;
    };
    SeedOnLoad _seedOnLoad;
    QQmlEngine _engine;
    bool _stringRoomMade = false;
    std::map<std::string, QString> _files;
    std::map<std::string, std::unique_ptr<QQmlComponent>> _loaded;
    std::map<std::string, std::unique_ptr<QQmlComponent>> _defined;
    /// Being compiled in the background, until Load asks for them.
    std::map<std::string, std::unique_ptr<QQmlComponent>> _anticipated;
    /// Waiting to be compiled ahead, the one compiling now, and those compiled, until Load asks for them.
    std::deque<std::string> _ahead;
    std::string _compilingAhead;
    std::map<std::string, std::unique_ptr<QQmlComponent>> _compiledAhead;
    /// Loaded for the first time since CompileAhead was called, in order; kept for the next start.
    bool _notingUse = false;
    std::vector<std::string> _usedSinceAhead;
    bool _seedingBegun = false;
    std::atomic<bool> _seedingEnded = false;
    /// Starts the next of those waiting once the one before is done, outside whatever the engine was doing then.
    QObject _aheadTurns;
    /// The scene whose way in is being noted, and the templates loaded on it, in order.
    std::string _noting;
    std::vector<std::string> _noted;

    class Copy final : public QQmlIncubator {
    public:
        Copy() : QQmlIncubator(Asynchronous) {}
        Copy(const Copy&) = delete;
        Copy& operator=(const Copy&) = delete;
        /// One that nobody took goes with it.
        ~Copy() override;

    private:
        void setInitialState(QObject* object) override;
    };
    /// Told nothing: the game hands out the slices itself, in its frames.
    QQmlIncubationController _slices;
    std::map<std::string, std::unique_ptr<Copy>> _madeAhead;
};

}  // namespace orvale
