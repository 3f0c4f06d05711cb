/*
 * Checks the lookup in Targets against a simple tree walk while random changes are made to a
 * scene. The fixture grows a tree of nodes that share a few names, then the test applies one
 * change at a time and compares both lookups for a fixed list of targets. Nodes, names, positions
 * and changes are drawn from one seeded generator, so adding or reordering a draw alters the rest
 * of the run.
 */
#include <random>

#include "driver/Targets.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneTest.h"

namespace orvale {
namespace {

// The lookup as a plain walk of the whole tree, each time: what the kept lookup must agree with.
void Walk(Node& node, std::span<const std::string> path, std::vector<Ref<Node>>& found) {
    // A hidden or nearly transparent node takes its whole subtree out of the search.
    if (!node.ActiveInHierarchy() || node.Alpha() <= 0.05f) return;
    if (node.Name() == path.front()) {
        // The shorter path holds for this node's descendants, not its siblings. Nodes that don't
        // match pass the path on unchanged, so "a/b" also finds a b several levels below an a.
        if (path.size() > 1) path = path.subspan(1);
        else if (Targets::IsShown(node)) found.emplace_back(&node);
    }
    for (const Ref<Node>& child : node.Children()) Walk(*child, path, found);
}

// Matches come parent first, then children in sibling order. A target with a comma names a board
// cell: "1,2" is sought as "cell_1_2".
std::vector<Ref<Node>> Walked(std::string_view target) {
    const bool isCell = Strings::Contains(target, ",");
    const auto path = Strings::Split(isCell ? "cell_" + Strings::Replace(target, ",", "_") : target, '/');
    std::vector<Ref<Node>> found;
    Walk(*Canvas::Root(), path, found);
    return found;
}

class TargetsTest : public SceneTest {
protected:
    Ref<Node> Add(const std::string& name, const Ref<Node>& parent) {
        const Ref<Node> node = Node::Create(name, parent);
        node->SetSize({40, 40});
        node->SetPosition(OnCanvas());
        nodes.push_back(node);
        return node;
    }

    Vec2 OnCanvas() {
        const Vec2 size = Canvas::Size();
        return {std::uniform_real_distribution<float>(0, size.x)(random),
                std::uniform_real_distribution<float>(0, size.y)(random)};
    }

    Ref<Node> Any() {
        // Destroyed or detached nodes are dropped before the draw. The test never destroys or
        // moves top to another parent, so the list keeps at least one entry and the upper bound
        // can't wrap below zero.
        std::erase_if(nodes, [](const Ref<Node>& node) { return !node || !node->IsChildOf(Canvas::Root()); });
        return nodes[std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(random)];
    }

    std::string AnyName() { return names[std::uniform_int_distribution<size_t>(0, std::size(names) - 1)(random)]; }

    static constexpr const char* names[] = {"a", "b", "c", "cell_1_2"};
    std::mt19937 random{7};
    std::vector<Ref<Node>> nodes;
};

TEST_F(TargetsTest, FindsWhatAWalkOfTheWholeTreeFindsWhileTheTreeChanges) {
    const Ref<Node> top = Node::Create("top", Canvas::Root());
    top->SetSize(Canvas::Size());
    nodes.push_back(top);
    for (int made = 0; made < 40; ++made) Add(AnyName(), Any());

    // Adding stands twice among the ten changes, so it is drawn about twice as often as
    // destroying, which can take a whole branch.
    const std::vector<std::function<void()>> changes = {
        [&] { Add(AnyName(), Any()); },
        [&] { Add(AnyName(), Any()); },
        [&] {
            if (const Ref<Node> node = Any(); node != top) node->Destroy();
        },
        [&] {
            if (const Ref<Node> node = Any(); node != top) node->SetName(AnyName());
        },
        [&] {
            const Ref<Node> node = Any();
            node->SetActive(!node->ActiveSelf());
        },
        [&] {
            const Ref<Node> node = Any();
            node->SetAlpha(node->Alpha() > 0.5f ? 0 : 1);
        },
        // Out of sight and back again.
        [&] { Any()->SetPosition({-5000, -5000}); },
        [&] { Any()->SetPosition(OnCanvas()); },
        // Siblings that swap places change which of several comes first.
        [&] { Any()->SetAsFirstSibling(); },
        [&] {
            const Ref<Node> node = Any(), under = Any();
            // A node must not go beneath its own descendant, which would close a loop in the tree.
            if (node != top && !under->IsChildOf(node)) node->SetParent(under);
        },
    };
    const std::string targets[] = {"a",   "b",   "c",   "a/b", "b/a/c", "top/c/a",
                                   "a#0", "b#1", "c#3", "1,2", "b/1,2", "none"};
    int several = 0;
    for (int step = 0; step < 600; ++step) {
        changes[std::uniform_int_distribution<size_t>(0, changes.size() - 1)(random)]();
        // Most changes are looked up with no frame run in between, so the lookup can't count on a
        // frame to notice them.
        if (step % 7 == 0) app.Step();
        // Twice, for what was kept from the first time.
        for (int again = 0; again < 2; ++again) {
            for (const std::string& target : targets) {
                SCOPED_TRACE(Format("step {0}, {1}", step, target));
                const size_t mark = target.find('#');
                const auto walked = Walked(std::string_view(target).substr(0, mark));
                if (mark == std::string::npos) {
                    ASSERT_EQ(Targets::FindAll(target), walked);
                    several += walked.size() > 1;
                }
                // Without a mark the last match is expected: of three, index 2. With no match, the
                // subtraction wraps to the largest size_t, which fails the bounds check below and
                // gives null.
                const size_t index =
                    mark == std::string::npos ? walked.size() - 1 : Strings::ParseInt(target.substr(mark + 1));
                ASSERT_EQ(Targets::Find(target), index < walked.size() ? walked[index] : nullptr);
            }
        }
    }
    // The tree was busy enough for the order among several to matter.
    EXPECT_GT(several, 100);
}

}  // namespace
}  // namespace orvale
