#include <sys/stat.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtEndian>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/base/Paths.h"
#include "engine/qt/CompiledTemplates.h"
#include "engine/qt/Convert.h"
#include "engine/qt/TemplateLibrary.h"
#include "engine/scene/SceneTest.h"

namespace orvale {
namespace {

namespace fs = std::filesystem;
using namespace CompiledTemplates;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "none";
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A compiled form as Qt writes one, of a template last changed at `stamp`, `length` long as its header says.
std::string Compiled(qint64 stamp, const std::string& body, qint64 cutBy = 0) {
    std::string bytes = "qv4cdata" + std::string(8, '\0') + std::string(8, '\0') + std::string(4, '\0') + body;
    qToLittleEndian<qint64>(stamp, bytes.data() + 16);
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size()), bytes.data() + 24);
    return bytes.substr(0, bytes.size() - static_cast<size_t>(cutBy));
}

/// Templates in a folder of their own, the build's compiled forms and the player's cache beside them.
class CompiledFiles : public testing::Test {
protected:
    QString Template(const std::string& stem) {
        const fs::path path = Root() / "templates" / (stem + ".qml");
        Write(path, "Node {}\n");
        templates[stem] = ToQt(path.string());
        return templates[stem];
    }
    qint64 Now(const std::string& stem) { return ModifiedMs(templates.at(stem).toStdString()); }
    fs::path User(const std::string& stem) { return user / UserName(templates.at(stem)); }

    fs::path Root() const { return _root.path().toStdString(); }
    /// A template and the form that the build made of it as it is now.
    void Built(const std::string& stem, const std::string& body) {
        Template(stem);
        Write(shipped / (stem + ".qmlc"), Compiled(Now(stem), body));
    }
    /// The build made anew: its folder's time changes, as the build's copies give it.
    void Rebuilt(const std::string& stem, const std::string& body) {
        const fs::file_time_type built = fs::last_write_time(shipped);
        Write(shipped / (stem + ".qmlc"), Compiled(Now(stem), body));
        fs::last_write_time(shipped, built + std::chrono::seconds(1));
    }

    QTemporaryDir _root;
    fs::path shipped = Root() / "qmlc", user = Root() / "cache";
    Templates templates;
};

TEST_F(CompiledFiles, AFreshCacheTakesWhatTheBuildCompiledOfEachTemplateAsItIsNow) {
    struct Case {
        const char* what;
        /// What the build made and what the cache holds, as the template's time stamp is: -1 none, 0 the same, 1 other.
        int built, kept;
        bool cutShort;
        bool taken;
    };
    const Case cases[] = {
        {"nothing kept", 0, -1, false, true},
        {"kept of another version", 0, 1, false, true},
        {"kept as it is now", 0, 0, false, false},
        {"edited since the build", 1, -1, false, false},
        {"edited since the build, kept of another version", 1, 1, false, false},
        {"nothing built", -1, -1, false, false},
        {"built but cut short by a full disk", 0, -1, true, false},
    };
    std::map<std::string, const Case*> byStem;
    for (const Case& one : cases) {
        const std::string stem = "T" + std::to_string(byStem.size());
        byStem[stem] = &one;
        Template(stem);
        const qint64 now = Now(stem);
        if (one.built >= 0)
            Write(shipped / (stem + ".qmlc"),
                  Compiled(one.built == 0 ? now : now - 5000, "built", one.cutShort ? 2 : 0));
        if (one.kept >= 0) Write(User(stem), Compiled(one.kept == 0 ? now : now - 7000, "kept"));
    }
    const int seeded = Seed(templates, shipped, user);
    int taken = 0;
    for (const auto& [stem, one] : byStem) {
        const std::string kept = Read(User(stem));
        if (one->taken) {
            ++taken;
            EXPECT_EQ(kept, Read(shipped / (stem + ".qmlc"))) << one->what;
            EXPECT_EQ(StampOf(User(stem)), Now(stem)) << one->what;
        } else {
            EXPECT_EQ(kept.find("built"), std::string::npos) << one->what;
            if (one->kept >= 0) EXPECT_NE(kept.find("kept"), std::string::npos) << one->what;
        }
    }
    EXPECT_EQ(seeded, taken);
    // Nothing half written is left beside them.
    for (const auto& entry : fs::directory_iterator(user))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry;
}

TEST_F(CompiledFiles, AStartLooksAtTheBuildsFormsAgainOnlyOnceTheBuildOrTheCacheHasChanged) {
    Built("A", "built a");
    Built("B", "built b");
    EXPECT_EQ(Seed(templates, shipped, user), 2);

    // Of the same build the next start takes nothing, and does not look: a form of another version, which a look
    // would replace, is left to Qt.
    Write(User("A"), Compiled(Now("A") - 7000, "kept"));
    EXPECT_EQ(Seed(templates, shipped, user), 0);
    EXPECT_NE(Read(User("A")).find("kept"), std::string::npos);

    // A new build's forms are looked at again.
    Rebuilt("A", "built again");
    EXPECT_EQ(Seed(templates, shipped, user), 1);
    EXPECT_EQ(Read(User("A")), Read(shipped / "A.qmlc"));

    // So is a form that the player's cache lost as cut short.
    Write(User("B"), Compiled(Now("B"), "cut", 3));
    EXPECT_EQ(RemoveCutShort(user), 1);
    EXPECT_EQ(Seed(templates, shipped, user), 1);
    EXPECT_EQ(Read(User("B")), Read(shipped / "B.qmlc"));
    EXPECT_EQ(Seed(templates, shipped, user), 0);
}

/// A form is judged by its own template's time stamp only, and one of a template that uses another was made with the
/// other as it was: after an update that changed a scroll view and not the pager made of it, the pager's older form
/// mixed up its fields, and the guild's popup, made of pagers, did not open. A start of another build than the one
/// that seeded the cache forgets every form the cache held, and seeds it as a fresh install's.
TEST_F(CompiledFiles, AStartOfAnotherBuildForgetsEveryFormTheCacheHeld) {
    Built("ScrollView", "built scroll view");
    Built("Pager", "built pager");
    ASSERT_EQ(Seed(templates, shipped, user), 2);
    // Another start of the same build keeps them, and so does one with no build's forms at all.
    EXPECT_EQ(ForgetAnotherBuild(user, shipped, templates.size()), 0);
    EXPECT_EQ(ForgetAnotherBuild(user, Root() / "none", templates.size()), 0);
    EXPECT_EQ(Read(User("Pager")), Read(shipped / "Pager.qmlc"));

    // An update: the scroll view changed, the pager's file did not, and the build compiled both again.
    Rebuilt("Pager", "pager of the new scroll view");
    EXPECT_EQ(ForgetAnotherBuild(user, shipped, templates.size()), 2);
    EXPECT_EQ(Read(User("Pager")), "none");
    EXPECT_EQ(Seed(templates, shipped, user), 2);
    EXPECT_EQ(Read(User("Pager")), Read(shipped / "Pager.qmlc"));
    EXPECT_EQ(ForgetAnotherBuild(user, shipped, templates.size()), 0);
}

/// The seeding waits until the town is up, so a first start that ends before it, or an update's, has only the forms
/// that Qt compiled of this build's templates: the next start keeps them, and forgets another build's as before.
TEST_F(CompiledFiles, WhatQtCompiledBeforeTheSeedingIsKeptByTheNextStartOfTheSameBuild) {
    Built("Title", "built title");
    Built("Town", "built town");
    // Qt compiles a template of this build, and the next start keeps its form.
    const auto compiledByQt = [&](const std::string& name, const std::string& text) {
        Write(User(name), Compiled(Now(name), text));
        EXPECT_EQ(ForgetAnotherBuild(user, shipped, templates.size()), 0);
        EXPECT_NE(Read(User(name)).find(text), std::string::npos);
    };
    // A fresh install's start: nothing to forget, and Qt compiles the title's template before any seeding.
    EXPECT_EQ(ForgetAnotherBuild(user, shipped, templates.size()), 0);
    compiledByQt("Title", "compiled by Qt");

    // An update's first start, ended before its seeding: the older forms went, the new one Qt made is kept.
    ASSERT_EQ(Seed(templates, shipped, user), 1);
    Rebuilt("Town", "built town again");
    EXPECT_EQ(ForgetAnotherBuild(user, shipped, templates.size()), 2);
    compiledByQt("Town", "compiled by Qt again");
    // Its seeding, when it comes, takes what is still missing.
    EXPECT_EQ(Seed(templates, shipped, user), 1);
    EXPECT_EQ(Read(User("Title")), Read(shipped / "Title.qmlc"));
}

TEST_F(CompiledFiles, TheBuildKeepsTheCurrentFormsOfTheTemplatesThereAreAndNoOthers) {
    Template("Current");
    Template("Stale");
    Template("NeverCompiled");
    Template("Changed");
    Write(User("Current"), Compiled(Now("Current"), "current"));
    Write(User("Stale"), Compiled(Now("Stale") - 1000, "stale"));
    Write(User("Changed"), Compiled(Now("Changed"), "changed"));
    Write(shipped / "Changed.qmlc", Compiled(Now("Changed"), "before a template it uses changed"));
    Write(shipped / "Stale.qmlc", Compiled(Now("Stale") - 1000, "stale"));
    Write(shipped / "Gone.qmlc", Compiled(1, "of a template that is gone"));

    EXPECT_EQ(Ship(templates, user, shipped), 2);
    std::set<std::string> held;
    for (const auto& entry : fs::directory_iterator(shipped)) held.insert(entry.path().filename().string());
    EXPECT_EQ(held, (std::set<std::string>{"Changed.qmlc", "Current.qmlc"}));
    EXPECT_EQ(Read(shipped / "Current.qmlc"), Read(User("Current")));
    EXPECT_EQ(Read(shipped / "Changed.qmlc"), Read(User("Changed")));
}

TEST_F(CompiledFiles, ACompiledFormCutShortIsRemovedAndOthersAreLeft) {
    Write(user / "whole.qmlc", Compiled(1, "whole"));
    Write(user / "short.qmlc", Compiled(1, "short", 3));
    Write(user / "headless.qmlc", std::string("qv4cdata") + "1234");
    Write(user / "foreign.qmlc", "not one of Qt's");
    Write(user / "notes.txt", "qv4cdata");
    EXPECT_EQ(RemoveCutShort(user), 2);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(user)) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"foreign.qmlc", "notes.txt", "whole.qmlc"}));
}

/// What the build compiled, taken by a player's empty cache, is what Qt uses: an engine of its own, which has loaded
/// nothing yet, compiles none of the templates again (Qt would write the new form in the cache's place).
class ShippedTemplates : public SceneTest {};

TEST_F(ShippedTemplates, AFreshCacheFindsEveryTemplateCompiledAsTheGameCompilesIt) {
    // Once the library has listed its templates (on another thread).
    const Templates& templates = TemplateLibrary::Get().FilesByStem();
    const QTemporaryDir cache;
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const fs::path folder = UserFolder();
    ASSERT_TRUE(folder.string().starts_with(cache.path().toStdString()));
    EXPECT_EQ(Seed(templates, ShippedFolder(), folder), static_cast<int>(templates.size()))
        << "every template is built compiled";

    std::map<std::string, ino_t> before;
    for (const auto& [stem, path] : templates) {
        struct stat file{};
        if (stat((folder / UserName(path)).c_str(), &file) == 0) before[stem] = file.st_ino;
    }
    QQmlEngine engine;
    engine.addImportPath(ToQt(Paths::BuiltContent("qml")));
    std::vector<std::string> compiledAgain;
    for (const auto& [stem, path] : templates) {
        const QQmlComponent component(&engine, QUrl::fromLocalFile(path));
        EXPECT_TRUE(component.isReady()) << stem << ": " << component.errorString().toStdString();
        struct stat file{};
        if (stat((folder / UserName(path)).c_str(), &file) != 0 || file.st_ino != before[stem])
            compiledAgain.push_back(stem);
    }
    EXPECT_EQ(compiledAgain, std::vector<std::string>{});
    qputenv("XDG_CACHE_HOME", oldCache);
}

/// A fresh install's start copies no more of the build's forms than the templates that it reads, each as the engine
/// comes to it, until the game compiles ahead once its town is up: the copies of all took their time from the title's
/// first frame. In a process of its own, whose library is made here.
TEST(SeedingTest, TakesOnlyWhatTheGameReadsUntilItCompilesAhead) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QTemporaryDir cache;
    EXPECT_EXIT(
        {
            qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
            const auto forms = [] {
                std::error_code error;
                std::set<std::string> found;
                for (const auto& entry : fs::directory_iterator(UserFolder(), error))
                    if (entry.path().extension() == ".qmlc") found.insert(entry.path().filename().string());
                return found;
            };
            int failed = 0;
            {
                Application app;
                TemplateLibrary& library = TemplateLibrary::Get();
                // What a seeding begun with the library would have copied by now, even at its low priority.
                for (int wait = 0; wait < 20; ++wait) {
                    app.Step();
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                if (library.SeedingBegun() || !forms().empty()) failed |= 1;
                // A view made of others: its form and theirs, and no more.
                const Templates& templates = library.FilesByStem();
                if (!library.Load("ViewGuild")) failed |= 2;
                const std::set<std::string> taken = forms();
                const fs::path guild = UserFolder() / UserName(templates.at("ViewGuild"));
                if (!taken.contains(guild.filename().string()) ||
                    Read(guild) != Read(ShippedFolder() / "ViewGuild.qmlc") || taken.size() < 2 ||
                    taken.size() > templates.size() / 4)
                    failed |= 4;
                library.CompileAhead({});
                if (!library.SeedingBegun()) failed |= 8;
                library.AwaitAnticipation();
                if (forms().size() < templates.size()) failed |= 16;
            }
            std::exit(failed);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace orvale
