/*
 * Instances are made on first request, found by type name here or else in the parent, and
 * remembered in the order they were finished. Initialize builds the eager and hooked ones before
 * it calls a hook, and the destructor takes everything down in reverse.
 */
#include "engine/core/Container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace orvale {

Container::Container(Container* parent) : _parent(parent) { BindReference(*this); }

Container::~Container() {
    // A copy, because a dispose hook may still resolve something new and so grow `_created`.
    const std::vector<Binding*> newestFirst(_created.rbegin(), _created.rend());
    for (Binding* binding : newestFirst) {
        if (binding->_dispose) Guarded([&] { binding->_dispose(binding->_instance.get()); });
    }
    // Stops the fixed ticks, which Initialize subscribed under this container.
    Scope().Dispose();
    // All running work stops before anything that it may touch is destroyed.
    for (Binding* binding : newestFirst) {
        if (binding->_retire) binding->_retire(binding->_instance.get());
    }
    _entries.clear();
    for (; !_created.empty(); _created.pop_back()) _created.back()->_instance.reset();
}

void Container::CreateEager() {
    for (Binding& binding : _bindings) {
        if (binding._eager) Guarded([&] { InstanceOf(binding); });
    }
}

void Container::Initialize() {
    CreateEager();
    std::vector<Binding*> hooked;
    for (Binding& binding : _bindings) {
        if (!binding._initialize && !binding._fixedTick && !binding._dispose) continue;
        // A binding whose creation throws is logged and left out of `hooked`, so its hooks are not
        // called on a null instance.
        Guarded([&] {
            InstanceOf(binding);
            hooked.push_back(&binding);
        });
    }
    std::stable_sort(hooked.begin(), hooked.end(), [](Binding* a, Binding* b) { return a->_order < b->_order; });
    for (Binding* binding : hooked) {
        void* instance = binding->_instance.get();
        if (binding->_initialize) Guarded([&] { binding->_initialize(instance); });
        if (binding->_fixedTick) Clock::EveryFixedUpdate().Subscribe(this, [=] { binding->_fixedTick(instance); });
    }
}

void* Container::Find(std::string_view type) {
    const auto found = _entries.find(type);
    if (found == _entries.end()) return _parent ? _parent->Find(type) : nullptr;
    return found->second.cast(InstanceOf(*found->second.binding));
}

void* Container::InstanceOf(Binding& binding) {
    if (void* instance = binding._instance.get()) return instance;
    // If A needs B and B needs A, the second request for A finds the flag set and throws.
    // `created` clears it even on failure, so a later request can try again.
    if (std::exchange(binding._creating, true)) {
        throw std::logic_error(std::string(binding._name) + " depends on itself; take one link of the circle as Lazy");
    }
    const Finally created([&] { binding._creating = false; });
    binding._instance = binding._create(*this);
    // Dependencies are finished inside `_create` and so stand earlier in the list; going newest
    // first destroys a dependent before what it refers to.
    _created.push_back(&binding);
    return binding._instance.get();
}

void Container::ThrowUnbound(std::string_view type) {
    throw std::logic_error("Nothing is bound for " + std::string(type));
}

}  // namespace orvale
