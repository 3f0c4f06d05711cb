#include "engine/qt/TemplateLibrary.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <filesystem>
#include <future>

#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/core/Log.h"
#include "engine/qt/BoxItem.h"
#include "engine/qt/CompiledTemplates.h"
#include "engine/qt/Convert.h"
#include "engine/qt/FlatItem.h"
#include "engine/qt/LabelItem.h"
#include "engine/qt/SpriteItem.h"
#include "engine/qt/WayIn.h"
#include "engine/qt/WorldItem.h"

namespace orvale {
namespace {

/// The templates loaded after CompileAhead the last time, in the game's cache folder.
const QString UsedAhead = "Ahead";
/// Enough for every view and what each makes by name.
constexpr size_t MostUsedAheadKept = 400;

/// Qt collects the script engine's garbage whenever the text of its strings passes a limit, 128 kB at first, which
/// only such a collection moves: to twice what is held, when it finds that most of it still is. A template's copy that
/// is the first to be made links it to the engine, which makes strings of its names, ids and texts, and these are
/// never garbage: as popups are opened for the first time the limit is passed again and again, each time in the first
/// frame of one of them, and the whole heap is marked there (some 20 ms once a few dozen views were opened). A
/// collection that the game asks for leaves the limit where it is. So the first one is set off by a string of 2 MB that
/// passes the limit, which moves it to twice that and what is held (some 5 MB, where all the views together hold less
/// than 1 MB); the string goes with the next collection.
constexpr qsizetype StringRoom = 1 << 20;

/// Not destroyed with the statics, since Qt's own may be gone by then.
TemplateLibrary* library = nullptr;

/// What the library finds of the template files before it is made.
struct Files {
    std::map<std::string, QString> byStem;
    std::vector<std::string> namedTwice;
    int cutShort = 0;
    /// The time stamps of the whole compiled forms in the player's cache, by file name.
    std::map<std::string, qint64> kept;
};

/// Qt maps a template's compiled form again on the next start after looking only at its first bytes. A file that a
/// full disk cut short passes that look, and the engine reads its names beyond the end: every start that loads the
/// template crashed, until the player found and removed the file. So before the engine reads any, the files that are
/// shorter than they say are removed, and their templates compiled again.
Files FindFiles() {
    Files found;
    for (const std::string& folder : {Paths::Content("templates"), Paths::BuiltContent("templates")}) {
        for (QDirIterator files(ToQt(folder), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QFileInfo file(files.next());
            const auto [entry, added] =
                found.byStem.emplace(TemplateLibrary::StemOf(file.baseName().toStdString()), file.absoluteFilePath());
            if (!added) found.namedTwice.push_back(entry->first);
        }
    }
    // The forms of another build go before any is read (CompiledTemplates.h).
    const std::filesystem::path user = CompiledTemplates::UserFolder();
    if (!CompiledTemplates::CompilingAllAnew())
        CompiledTemplates::ForgetAnotherBuild(user, CompiledTemplates::ShippedFolder(), found.byStem.size());
    found.cutShort = CompiledTemplates::RemoveCutShort(user, &found.kept);
    return found;
}

/// The niceness of a thread that takes only the time that the others leave.
constexpr int LowestPriority = 19;

/// Begun by Prepare, for the next library made.
std::future<Files> preparing;
/// What the cache lacks is taken from the compiled forms that the build made (see CompiledTemplates.h) on another
/// thread, while the engine starts: a template that the engine asks for before its form is there is compiled, as it
/// would be without, and each form is put in place whole.
std::future<void> seeding;

void RegisterTypes() {
    constexpr const char* Module = "Orvale.Engine";
    qmlRegisterType<NodeItem>(Module, 1, 0, "Node");
    qmlRegisterType<SpriteItem>(Module, 1, 0, "Sprite");
    qmlRegisterType<FlatItem>(Module, 1, 0, "Flat");
    qmlRegisterType<LabelItem>(Module, 1, 0, "Label");
    qmlRegisterType<WorldItem>(Module, 1, 0, "World");
    qmlRegisterType<HBoxItem>(Module, 1, 0, "HBox");
    qmlRegisterType<VBoxItem>(Module, 1, 0, "VBox");
    qmlRegisterType<GridBoxItem>(Module, 1, 0, "GridBox");
}

}  // namespace

TemplateLibrary& TemplateLibrary::Get() {
    if (!library) library = new TemplateLibrary;
    return *library;
}

void TemplateLibrary::Release() {
    if (seeding.valid()) seeding.wait();
    delete std::exchange(library, nullptr);
}

void TemplateLibrary::Prepare() {
    if (!library && !preparing.valid()) preparing = std::async(std::launch::async, &FindFiles);
}

TemplateLibrary::TemplateLibrary() {
    Files found = preparing.valid() ? preparing.get() : FindFiles();
    if (found.cutShort > 0)
        Log::Warning(Format("{0} compiled templates were cut short, and are compiled again", found.cutShort));
    for (const std::string& stem : found.namedTwice) Log::Error("Two templates are named " + stem);
    _files = std::move(found.byStem);
    _seedOnLoad.shipped = CompiledTemplates::ShippedFolder();
    _seedOnLoad.user = CompiledTemplates::UserFolder();
    if (qEnvironmentVariableIsEmpty("QML_DISABLE_DISK_CACHE") && !CompiledTemplates::CompilingAllAnew() &&
        !CompiledTemplates::Seeded(_seedOnLoad.shipped, _seedOnLoad.user, _files.size())) {
        for (const auto& [stem, path] : _files) _seedOnLoad.stems.emplace(path, stem);
        _seedOnLoad.kept = std::move(found.kept);
        _seedOnLoad.on = true;
        _engine.addUrlInterceptor(&_seedOnLoad);
    }
    RegisterTypes();
    _engine.addImportPath(ToQt(Paths::BuiltContent("qml")));
}

void TemplateLibrary::SeedCompiledForms() {
    if (std::exchange(_seedingBegun, true)) return;
    if (!qEnvironmentVariableIsEmpty("QML_DISABLE_DISK_CACHE") || CompiledTemplates::CompilingAllAnew())
        return void(_seedingEnded = true);
    seeding = std::async(std::launch::async, [this, files = _files] {
        // Only what the game leaves goes to the copies.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), LowestPriority);
        CompiledTemplates::Seed(files, _seedOnLoad.shipped, _seedOnLoad.user);
        _seedOnLoad.on = false;
        // Before the word: the word may come before this thread has returned.
        _seedingEnded = true;
        // What was waiting to be compiled ahead is mapped now. The word goes with the library, should it go first.
        QMetaObject::invokeMethod(&_aheadTurns, [this] { CompileNextAhead(); }, Qt::QueuedConnection);
    });
}

bool TemplateLibrary::SeedingBegun() const { return _seedingBegun; }

QUrl TemplateLibrary::SeedOnLoad::intercept(const QUrl& url, DataType type) {
    if (type != QmlFile || !on || !url.isLocalFile()) return url;
    const auto found = stems.find(url.toLocalFile());
    if (found == stems.end()) return url;
    // A form that the cache held as the start found it, of the template as it is, needs no look at either form: at a
    // later start that came before the seeding, as each of the benchmark's does, that was nine calls a template.
    if (const auto kept = this->kept.find(CompiledTemplates::UserName(found->first));
        kept != this->kept.end() && kept->second == CompiledTemplates::ModifiedMs(found->first.toStdString()))
        return url;
    CompiledTemplates::SeedOne(found->second, found->first, shipped, user);
    return url;
}

std::string TemplateLibrary::StemOf(std::string_view path) {
    std::string stem(path.substr(path.rfind('/') + 1));
    std::erase_if(stem, [](char letter) { return letter == ' ' || letter == '-'; });
    if (!stem.empty() && stem[0] >= 'a' && stem[0] <= 'z') stem[0] += 'A' - 'a';
    return stem;
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& file : _files) names.push_back(file.first);
    return names;
}

QQmlComponent* TemplateLibrary::Load(const std::string& stem) {
    if (!Exists(stem)) {
        Log::Error("There is no template named " + stem);
        return nullptr;
    }
    const bool defined = _defined.contains(stem);
    std::unique_ptr<QQmlComponent>& component = defined ? _defined[stem] : _loaded[stem];
    if (!component) {
        // One compiled in the background is taken over here, or waited for if it is not done yet.
        component = std::make_unique<QQmlComponent>(&_engine, QUrl::fromLocalFile(_files[stem]));
        _anticipated.erase(stem);
        _compiledAhead.erase(stem);
        // The one compiling ahead is done now, and its own word that it is went with it.
        if (stem == _compilingAhead)
            QMetaObject::invokeMethod(&_aheadTurns, [this] { CompileNextAhead(); }, Qt::QueuedConnection);
        if (_notingUse && !defined) _usedSinceAhead.push_back(stem);
    }
    if (!_noting.empty() && !defined && std::ranges::find(_noted, stem) == _noted.end()) _noted.push_back(stem);
    if (component->isReady()) return component.get();
    Log::Error("Template " + stem + ": " + component->errorString().trimmed().toStdString());
    return nullptr;
}

void TemplateLibrary::Anticipate(const std::string& scene) {
    _noting = scene;
    _noted.clear();
    for (const QString& name : WayIn::Read("templates", ToQt(StemOf(scene)))) {
        const std::string stem = name.toStdString();
        // Those that are gone, or already compiled, are passed over.
        if (!_files.contains(stem) || Known(stem)) continue;
        _anticipated[stem] =
            std::make_unique<QQmlComponent>(&_engine, QUrl::fromLocalFile(_files[stem]), QQmlComponent::Asynchronous);
    }
}

void TemplateLibrary::EndAnticipation(const std::string& scene) {
    if (_noting.empty() || _noting != scene) return;
    QStringList names;
    for (const std::string& stem : _noted) names.push_back(ToQt(stem));
    WayIn::Write("templates", ToQt(StemOf(std::exchange(_noting, {}))), names);
    _noted.clear();
    // Those still compiling are kept until they are done: their compile goes on whether or not they are kept, and
    // only a kept one can be waited for.
    std::erase_if(_anticipated, [](const auto& entry) { return !entry.second->isLoading(); });
}

bool TemplateLibrary::Known(const std::string& stem) const {
    return _defined.contains(stem) || _loaded.contains(stem) || _anticipated.contains(stem) ||
           _compiledAhead.contains(stem);
}

void TemplateLibrary::CompileAhead(std::vector<std::string> stems) {
    _ahead.clear();
    for (const QString& name : WayIn::Read("templates", UsedAhead)) _ahead.push_back(name.toStdString());
    _ahead.insert(_ahead.end(), stems.begin(), stems.end());
    _notingUse = true;
    SeedCompiledForms();
    if (_compilingAhead.empty()) CompileNextAhead();
}

void TemplateLibrary::AheadNamedBy(const std::string& stem) {
    QFile file(_files[stem]);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    static const QRegularExpression Quoted(R"re("([^"\n]+)")re");
    std::vector<std::string> named;
    for (const QRegularExpressionMatch& match : Quoted.globalMatch(QString::fromUtf8(file.readAll()))) {
        const std::string name = StemOf(match.captured(1).toStdString());
        if (_files.contains(name) && !Known(name) && std::ranges::find(named, name) == named.end())
            named.push_back(name);
    }
    _ahead.insert(_ahead.begin(), named.begin(), named.end());
}

void TemplateLibrary::KeepUsedSinceAhead() {
    if (!std::exchange(_notingUse, false)) return;
    // Those of the last time that were not used this time are still likely, after these.
    QStringList kept;
    for (const std::string& stem : _usedSinceAhead) kept.push_back(ToQt(stem));
    for (const QString& name : WayIn::Read("templates", UsedAhead))
        if (!kept.contains(name) && _files.contains(name.toStdString())) kept.push_back(name);
    WayIn::Write("templates", UsedAhead, kept.mid(0, static_cast<qsizetype>(MostUsedAheadKept)));
    _usedSinceAhead.clear();
}

void TemplateLibrary::CompileNextAhead() {
    // A word that comes late, or twice, starts no second one beside it.
    if (const auto current = _compiledAhead.find(_compilingAhead);
        current != _compiledAhead.end() && current->second->isLoading())
        return;
    _compilingAhead.clear();
    // The seeding's end goes on from here.
    if (_seedingBegun && !_seedingEnded) return;
    while (!_ahead.empty()) {
        const std::string stem = std::move(_ahead.front());
        _ahead.pop_front();
        if (!_files.contains(stem) || Known(stem)) continue;
        auto& component = _compiledAhead[stem] =
            std::make_unique<QQmlComponent>(&_engine, QUrl::fromLocalFile(_files[stem]), QQmlComponent::Asynchronous);
        AheadNamedBy(stem);
        // One whose compiled form the engine still holds is ready at once.
        if (!component->isLoading()) continue;
        _compilingAhead = stem;
        QObject::connect(
            component.get(), &QQmlComponent::statusChanged, &_aheadTurns, [this] { CompileNextAhead(); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        return;
    }
}

void TemplateLibrary::AwaitAnticipation() {
    if (seeding.valid()) seeding.wait();
    KeepUsedSinceAhead();
    _ahead.clear();
    _compilingAhead.clear();
    // A synchronous load of a file that is being compiled in the background waits for that compile to end.
    for (const auto* compiling : {&_anticipated, &_compiledAhead}) {
        for (const auto& [stem, component] : *compiling) {
            if (component->isLoading()) const QQmlComponent waited(&_engine, component->url());
        }
    }
}

void TemplateLibrary::CollectGarbage() {
    if (std::exchange(_stringRoomMade, true)) return _engine.collectGarbage();
    // Should the limit be beyond it already, nothing is collected this time, as if the game had not asked.
    _engine.toScriptValue(QString(StringRoom, u' '));
}

TemplateLibrary::Copy::~Copy() {
    if (isReady()) delete object();
}

void TemplateLibrary::Copy::setInitialState(QObject* object) {
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

void TemplateLibrary::MakeAhead(const std::string& stem) {
    if (_madeAhead.contains(stem)) return;
    // A guess, not what a scene asked for: it is noted as used only once it is taken.
    const std::string noting = std::exchange(_noting, {});
    const bool notingUse = std::exchange(_notingUse, false);
    QQmlComponent* component = Load(stem);
    _noting = noting;
    _notingUse = notingUse;
    if (!component) return;
    if (!_engine.incubationController()) _engine.setIncubationController(&_slices);
    QQmlContext* context = component->creationContext();
    component->create(*(_madeAhead[stem] = std::make_unique<Copy>()), context ? context : _engine.rootContext());
}

void TemplateLibrary::MakeAheadFor(int ms) {
    if (MakingAhead()) _slices.incubateFor(ms);
}

std::optional<std::string> TemplateLibrary::MadeAhead() const {
    for (const auto& [stem, copy] : _madeAhead)
        if (!copy->isLoading()) return stem;
    return std::nullopt;
}

QQuickItem* TemplateLibrary::TakeMadeAhead(const std::string& stem) {
    const auto found = _madeAhead.find(stem);
    if (found == _madeAhead.end()) return nullptr;
    const std::unique_ptr<Copy> copy = std::move(found->second);
    _madeAhead.erase(found);
    if (copy->isLoading()) copy->forceCompletion();
    if (!copy->isReady()) return nullptr;
    QObject* object = copy->object();
    copy->clear();
    if (auto* item = qobject_cast<QQuickItem*>(object)) return item;
    delete object;
    return nullptr;
}

void TemplateLibrary::Define(const std::string& stem, std::string_view qml) {
    auto component = std::make_unique<QQmlComponent>(&_engine);
    component->setData(ToQt(qml).toUtf8(), QUrl::fromLocalFile(ToQt(Paths::BuiltContent("qml/" + stem + ".qml"))));
    _defined[stem] = std::move(component);
}

void TemplateLibrary::ForgetDefined() { _defined.clear(); }

}  // namespace orvale
