#pragma once

#include <QQmlComponent>
#include <QQmlEngine>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvale {

/// The QML engine and the templates it has compiled. One serves every application of the process in turn, so
/// only the first boot pays for compiling.
class TemplateLibrary {
public:
    static TemplateLibrary& Get();
    static void Release();
    /// "UI/View/View - Shop" gives "ViewShop".
    static std::string StemOf(std::string_view path);

    bool Exists(const std::string& stem) const { return _defined.contains(stem) || _files.contains(stem); }
    std::vector<std::string> Names() const;
    /// Logs an error and gives null when the template is missing or broken.
    QQmlComponent* Load(const std::string& stem);

    /// Compiles in the background, on the engine's loading thread, the templates that `scene` loaded on its way in
    /// the last time, so that its first frames find them ready; and notes those that it loads this time, for the
    /// next. Compiling them changes nothing that the game shows: Load still makes each one when it is asked for.
    void Anticipate(const std::string& scene);
    /// Ends the noting that Anticipate began for `scene`, keeps what was noted for the next start, and lets go of what
    /// was compiled in the background but never asked for, once it is compiled.
    void EndAnticipation(const std::string& scene);
    /// Waits until nothing is being compiled in the background. The engine outlives the applications, so its loading
    /// thread would otherwise go on working while the process ends and the runtime it uses is taken down.
    void AwaitAnticipation();

    void Define(const std::string& stem, std::string_view qml);
    void ForgetDefined();
    void CollectGarbage() { _engine.collectGarbage(); }

private:
    TemplateLibrary();

    void Scan(const QString& folder);

    QQmlEngine _engine;
    std::map<std::string, QString> _files;
    std::map<std::string, std::unique_ptr<QQmlComponent>> _loaded;
    std::map<std::string, std::unique_ptr<QQmlComponent>> _defined;
    /// Being compiled in the background, until Load asks for them.
    std::map<std::string, std::unique_ptr<QQmlComponent>> _anticipated;
    /// The scene whose way in is being noted, and the templates loaded on it, in order.
    std::string _noting;
    std::vector<std::string> _noted;
};

}  // namespace orvale
