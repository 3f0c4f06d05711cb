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
};

}  // namespace orvale
