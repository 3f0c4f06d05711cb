#include "engine/scene/Templates.h"

#include "engine/core/Log.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Stage.h"
#include "engine/qt/TemplateLibrary.h"
#include "engine/scene/Scenes.h"

namespace orvale {
namespace {

QQuickItem* CreateItem(QQmlComponent& component, QQuickItem& parent) {
    QQmlContext* context = component.creationContext();
    QObject* object = component.beginCreate(context ? context : component.engine()->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) {
        // Before its bindings run, so that they can refer to the parent.
        item->setParent(&parent);
        item->setParentItem(&parent);
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    }
    if (object) component.completeCreate();
    if (item) return item;
    delete object;
    Log::Error("Cannot instantiate " + component.url().fileName().toStdString() + ": " +
               (object ? "its root is not an item" : component.errorString().toStdString()));
    return nullptr;
}

}  // namespace

Ref<Node> InstantiateHeld(const Prefab& prefab, NodeArg parent) {
    Node* under = parent.Get() ? parent.Get() : Scenes::Root();
    if (under->State().buried) return {};

    const std::string stem = TemplateLibrary::StemOf(prefab.Path());
    auto* component = static_cast<QQmlComponent*>(prefab.Prototype());
    if (!component) component = TemplateLibrary::Get().Load(stem);
    QQuickItem* item = component ? CreateItem(*component, *under->Item()) : nullptr;
    if (!item) return {};

    Node* node = NodeState::Adopt(item, under);
    node->State().templateName = stem;
    Lifecycle::Bind(*node);
    return node;
}

void Activate(NodeArg held, Container* container) {
    if (held.Get()) Lifecycle::Activate(*held.Get(), container);
}

Ref<Node> Instantiate(const Prefab& prefab, NodeArg parent, Container* container) {
    const Ref<Node> node = InstantiateHeld(prefab, parent);
    Activate(node, container);
    return node;
}

bool CompileTemplate(std::string_view path) { return TemplateLibrary::Get().Load(TemplateLibrary::StemOf(path)); }

bool TemplateExists(std::string_view path) { return TemplateLibrary::Get().Exists(TemplateLibrary::StemOf(path)); }

void CompileAhead(std::vector<std::string> names) {
    for (std::string& name : names) name = TemplateLibrary::StemOf(name);
    TemplateLibrary::Get().CompileAhead(std::move(names));
}

std::vector<std::string> TemplateNames() { return TemplateLibrary::Get().Names(); }

void DefineTemplate(std::string_view name, std::string_view qml) {
    TemplateLibrary::Get().Define(TemplateLibrary::StemOf(name), qml);
}

Ref<Node> NodePool::Spawn(NodeArg parent) {
    std::erase(_free, Ref<Node>());
    std::erase(_spawned, Ref<Node>());
    Ref<Node> node;
    if (_free.empty()) {
        node = Instantiate(_prefab, parent, _container);
    } else {
        node = _free.back();
        _free.pop_back();
        node->SetParent(parent, false);
    }
    if (!node) return {};
    _spawned.push_back(node);
    node->SetActive(true);
    return node;
}

void NodePool::Despawn(NodeArg node) {
    const Ref<Node> copy = node.Get();
    if (!copy || std::erase(_spawned, copy) == 0) return;
    copy->SetActive(false);
    _free.push_back(copy);
}

void NodePool::DespawnAll() {
    for (const Ref<Node>& node : std::vector(_spawned)) Despawn(node);
}

}  // namespace orvale
