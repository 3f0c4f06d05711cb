/*
 * Lifetimes form a tree: a parent holds its branches by shared pointer, and a branch points back
 * with a raw one that is cleared when they part. Subscription, Lifetime and Finally are thin
 * handles over ending a life or running an action once.
 */
#include "engine/core/Lifetime.h"

#include "engine/core/Log.h"

namespace orvale {
namespace detail {

LifePtr Life::Branch() {
    auto branch = std::make_shared<Life>();
    branch->_ended = _ended;
    if (!_ended) {
        branch->_parent = this;
        branch->_place = _branches.insert(_branches.end(), branch);
    }
    return branch;
}

void Life::OnEnd(std::function<void()> cleanUp) {
    if (_ended) return Guarded(cleanUp);
    // The clean-up gets a branch of its own, so Clear can run it while this life stays open.
    Branch()->_cleanUp = std::move(cleanUp);
}

void Life::Clear() {
    // Taken out first, so that what a clean-up adds to a cleared scope stays in it.
    const auto branches = std::exchange(_branches, {});
    // `_place` now points into the local list, so End must not erase it through the parent.
    for (const auto& branch : branches) branch->_parent = nullptr;
    for (const auto& branch : branches) branch->End();
}

void Life::End() {
    if (std::exchange(_ended, true)) return;
    // The erase below may drop the last other reference to this life.
    const auto keepAlive = shared_from_this();
    if (_parent) std::exchange(_parent, nullptr)->_branches.erase(_place);
    Clear();
    if (_cleanUp) Guarded(std::exchange(_cleanUp, nullptr));
}

}  // namespace detail

void Subscription::Dispose() {
    if (const auto life = std::exchange(_life, {}).lock()) life->End();
}

Subscription::operator bool() const {
    const auto life = _life.lock();
    return life && !life->Ended();
}

Lifetime::Lifetime() : _life(std::make_shared<detail::Life>()) {}
Lifetime::Lifetime(Owner parent) : _life(parent.Life()->Branch()) {}

Finally& Finally::operator=(Finally&& other) noexcept {
    Run();
    _action = std::exchange(other._action, nullptr);
    return *this;
}

void Finally::Run() noexcept {
    if (_action) Guarded(std::exchange(_action, nullptr));
}

}  // namespace orvale
