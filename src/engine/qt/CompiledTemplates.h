#pragma once

#include <QString>

#include <filesystem>
#include <map>
#include <string>

/// Qt keeps each template's compiled form in the player's cache folder, named after the template's path, and maps it
/// at each later start instead of compiling the template again. The build compiles every template the same way and
/// keeps the compiled forms beside the templates, named after the templates (`orvale-compile-templates`), so that a
/// fresh install starts as one that has run before: as the engine starts, each template that the player's cache lacks,
/// or has only in an older form, is taken from what the build made, provided that what the build made is of the
/// template as it is now. A template edited since the build is compiled at its first use, as before.
namespace orvale::CompiledTemplates {

/// Template files by stem, as the library lists them.
using Templates = std::map<std::string, QString>;

/// For the build's own compile: the library then takes nothing from what an earlier build made, so that each form is
/// compiled anew with the templates that it uses as they are now.
void CompileAllAnew();
bool CompilingAllAnew();

/// Where Qt keeps the compiled templates of this player: QML_DISK_CACHE_PATH, else the cache folder's qmlcache.
std::filesystem::path UserFolder();
/// Where the build keeps them, beside the templates.
std::filesystem::path ShippedFolder();
/// The name that Qt gives to the compiled form of the template at `path`.
std::string UserName(const QString& path);

/// The time stamp of the template that a compiled form was made from, as Qt writes it (the file's modification time
/// in milliseconds); -1 for a file that is missing, not compiled by Qt, or shorter than it says.
qint64 StampOf(const std::filesystem::path& compiled);
/// The modification time of a file in milliseconds, as Qt reads it.
qint64 ModifiedMs(const std::filesystem::path& file);

/// Removes the compiled forms in `folder` that are shorter than they say, which a full disk can leave, and gives how
/// many it removed. Qt would read them past their end. The next Seed then looks at every template again. Gives in
/// `whole`, if asked, the time stamp of each whole form left, by file name: what the one look at each found.
int RemoveCutShort(const std::filesystem::path& folder, std::map<std::string, qint64>* whole = nullptr);
/// Removes every compiled form in the player's folder `user` when the last start that judged them, or seeded them, was
/// of another build than the one in `shipped` (of `templates` templates), and notes this build as the folder's; gives
/// how many it removed, nothing when the folder holds this build's forms, or when there is no build's folder. So what
/// Qt compiles at a start whose seeding has not begun yet is kept by the next. A form is judged only by its own
/// template's time stamp, and a template that uses another keeps the other's fields by their places: after an update
/// that changed a template that others use (a scroll view that a pager is made of), the older forms of the others,
/// their own files unchanged, built views with their properties mixed up, and the view did not open. The start then is
/// a fresh install's, whose Seed takes the new build's forms.
int ForgetAnotherBuild(const std::filesystem::path& user, const std::filesystem::path& shipped, size_t templates);

/// Copies into `user` the compiled forms in `shipped` of those `templates` that `user` lacks or holds only for another
/// version of them, where the shipped form is of the template as it is now. Gives how many it copied. Once it has
/// taken all it could, it notes `shipped` as it found it in `user`, and looks no more until that changes: a new build's
/// forms, or a form of the player's removed as cut short.
int Seed(const Templates& templates, const std::filesystem::path& shipped, const std::filesystem::path& user);
/// Whether Seed has nothing left to take: the build's folder is as the last whole seeding found it, or there is none.
bool Seeded(const std::filesystem::path& shipped, const std::filesystem::path& user, size_t templates);
enum class Taken { Nothing, Copied, Failed };
/// As Seed, of one template, which it does not note: for a template that the engine is about to load, whose form is
/// then mapped rather than compiled. Safe beside Seed and itself on other threads.
Taken SeedOne(const std::string& stem, const QString& path, const std::filesystem::path& shipped,
              const std::filesystem::path& user);
/// Puts in `shipped` the compiled forms in `user` that are current, and takes out of it those of templates that are
/// gone or changed since. Gives how many it holds.
int Ship(const Templates& templates, const std::filesystem::path& user, const std::filesystem::path& shipped);

}  // namespace orvale::CompiledTemplates
