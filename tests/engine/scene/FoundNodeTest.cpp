/*
 * Checks two ways of finding nodes against plain answers: the search by injectId against a walk of
 * the whole tree, and FoundNode, which looks up a name and keeps its answer, against FindDeep and
 * known nodes. Each test starts from the same small tree, changes it step by step and asks again
 * after every change. The steps build on one another, so their order matters. The last test covers
 * the change counts that FoundNode gives for a subtree.
 */
#include "engine/scene/FoundNode.h"
#include "engine/scene/SceneTest.h"

namespace orvale {
namespace {

// Does nothing; it gives the last test a component to add, so that a node changes in its
// components alone.
class Marker final : public Component {};
ORVALE_COMPONENT(Marker)

class FoundNodeTest : public SceneTest {
protected:
    // Made anew for each test; the base class is constructed before this member, so Make can be
    // used here already.
    Ref<Node> root = Make(R"(
        Node {
            Node { id: hud; Node { id: layer } }
            Node { id: elsewhere }
        })");
};

/// The first node with that id in a walk of the whole tree under `node`, leaving out the branch of `except`: what the
/// search by id must find while it looks only at the nodes listed under the id.
Node* WalkFor(Node& node, std::string_view id, const Node* except) {
    // With null for `except` nothing is left out, since no node has that address.
    if (&node == except) return nullptr;
    // A node is looked at before its children, so of a "Marked" copy the outer node is the answer,
    // not its "inner" one, until the outer one's id changes.
    if (node.Has("injectId") && node.Get("injectId").AsString() == id) return &node;
    for (const Ref<Node>& child : node.Children())
        if (Node* found = WalkFor(*child, id, except)) return found;
    return nullptr;
}

// Every case works on the tree that the one before it left, and all four searches are compared
// after each.
TEST_F(FoundNodeTest, AnIdFindsTheFirstNodeWithItInTheTreesOrderWhateverTheTreeDoes) {
    Define("Marked", R"(Node { injectId: "mark"; Node { name: "inner"; injectId: "mark" } })");
    const Ref<Node> hud = root->FindDeep("hud"), layer = root->FindDeep("layer"),
                    elsewhere = root->FindDeep("elsewhere");
    const Ref<Node> deep = Instantiate("Marked", layer);
    const Ref<Node> later = Instantiate("Marked", elsewhere);
    // A third copy lies in the wings all along: the search from the whole game must pass over it,
    // the one from the wings must find it.
    const Ref<Node> held = Instantiate("Marked", Scenes::Wings());

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Under `root` the answer goes from `deep` to the new copy once that is in front, back to
    // `deep`, then to `later` once hud is last. It is then "elsewhere" itself while that has the
    // id, `later` again, `deep` once `later` is in the wings, the inner node of `deep`, and at
    // last nothing.
    const Case cases[] = {
        {"as made", [] {}},
        {"a shallower one made after it", [&] { Instantiate("Marked", root); }},
        {"that one moved to the front", [&] { root->Child(root->ChildCount() - 1)->SetAsFirstSibling(); }},
        {"the first destroyed", [&] { root->Child(0)->Destroy(); }},
        {"its branch moved behind the other", [&] { hud->SetAsLastSibling(); }},
        {"an id given to a node before them", [&] { root->Child(0)->Set("injectId", "mark"); }},
        {"that id taken back", [&] { root->Child(0)->Set("injectId", ""); }},
        {"one moved into the wings", [&] { later->SetParent(Scenes::Wings()); }},
        {"the outer one's id taken back", [&] { deep->Set("injectId", "other"); }},
        {"the rest destroyed", [&] { deep->Destroy(); }},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.what);
        change.change();
        app.Step();
        EXPECT_EQ(root->FindInjected("mark"), WalkFor(*root, "mark", nullptr));
        EXPECT_EQ(layer->FindInjected("mark"), WalkFor(*layer, "mark", nullptr)) << "under a branch";
        EXPECT_EQ(FindInjected("mark"), WalkFor(*Canvas::Root(), "mark", Scenes::Wings())) << "not in the wings";
        EXPECT_EQ(Scenes::Wings()->FindInjected("mark"), WalkFor(*Scenes::Wings(), "mark", nullptr));
    }
    EXPECT_FALSE(root->FindInjected("mark"));
    EXPECT_TRUE(held && Scenes::Wings()->FindInjected("mark"));
}

// The kept node wins over a rival only as long as it still fits; each way of no longer fitting is
// tried in turn.
TEST_F(FoundNodeTest, KeepsWhatItFoundUntilThatIsGoneRenamedOrMovedOut) {
    FoundNode layer("layer");
    const Ref<Node> first = layer.In(*root);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, root->FindDeep("layer"));
    EXPECT_EQ(layer.In(*root), first);

    // A second of that name later in the tree does not replace the one kept.
    const Ref<Node> second = Node::Create("layer", root->FindDeep("elsewhere"));
    EXPECT_EQ(layer.In(*root), first);

    struct Case {
        const char* what;
        std::function<void(Node&)> change;
    };
    const Case cases[] = {
        {"renamed", [](Node& node) { node.SetName("other"); }},
        {"moved out of the root", [](Node& node) { node.SetParent(nullptr); }},
        {"destroyed", [](Node& node) { node.Destroy(); }},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.what);
        const Ref<Node> kept = layer.In(*root);
        ASSERT_TRUE(kept);
        // The spare lies under hud, ahead of the one under "elsewhere" and just as deep, so there
        // is a successor in each round. It is the one kept in the next round.
        const Ref<Node> spare = Node::Create("layer", root->FindDeep("hud"));
        change.change(*kept);
        const Ref<Node> now = layer.In(*root);
        EXPECT_NE(now, kept);
        EXPECT_TRUE(now && now->IsChildOf(root) && now->Name() == "layer");
        // The two searches agree here only because all candidates are equally deep; the next test
        // shows them part.
        EXPECT_EQ(now, root->FindDeep("layer"));
    }
}

TEST_F(FoundNodeTest, FindsTheShallowestOfThoseNamedAlike) {
    // Branches come before the layer, with nodes of its name further down.
    Node::Create("layer", Node::Create("block", root->FindDeep("elsewhere")));
    // Of two as shallow, the first in the tree's order.
    const Ref<Node> shallow = Node::Create("layer", root);
    Node::Create("layer", root);
    FoundNode layer("layer");
    EXPECT_EQ(layer.In(*root), shallow);
    // FindDeep goes down the first branch and meets the layer in hud, at depth two, before the one
    // right under the root.
    EXPECT_NE(root->FindDeep("layer"), shallow);
}

TEST_F(FoundNodeTest, FindsWhatComesAfterItFoundNothing) {
    FoundNode later("later");
    EXPECT_FALSE(later.In(*root));
    // Asked twice, so that an empty answer which had been kept would show; the node made next must
    // still be found.
    EXPECT_FALSE(later.In(*root));
    const Ref<Node> made = Node::Create("later", root->FindDeep("hud"));
    EXPECT_EQ(later.In(*root), made);

    FoundNode renamed("renamed");
    EXPECT_FALSE(renamed.In(*root));
    root->FindDeep("elsewhere")->SetName("renamed");
    EXPECT_TRUE(renamed.In(*root));

    // Under another root it looks again.
    EXPECT_FALSE(renamed.In(*root->FindDeep("hud")));
    // The search under hud came up empty in between, and that must not stand for the root as well.
    EXPECT_TRUE(renamed.In(*root));
}

// The counts are only compared with earlier ones; their actual values do not matter.
TEST_F(FoundNodeTest, ASubtreeCountsAsChangedOnlyWhenItsShapeOrNamesChange) {
    const Ref<Node> hud = root->FindDeep("hud"), layer = root->FindDeep("layer"),
                    elsewhere = root->FindDeep("elsewhere");
    const auto changes = [&] {
        return std::array{FoundNode::ChangesBelow(*root), FoundNode::ChangesBelow(*hud),
                          FoundNode::ChangesBelow(*elsewhere)};
    };
    // What changes only a node's look, place or activity, or lets a frame pass, must leave all
    // three counts alone.
    auto before = changes();
    layer->SetActive(false);
    layer->SetActive(true);
    layer->SetLocalPosition({3, 4});
    layer->SetAlpha(0.5f);
    app.Step();
    EXPECT_EQ(changes(), before);

    struct Case {
        const char* what;
        std::function<void()> change;
        bool elsewhereToo;
    };
    // One node goes through all of these: made as "new", renamed "newer", moved, destroyed. Each
    // case finds it by the name and place that the last one gave it.
    const Case cases[] = {
        {"a node made", [&] { Node::Create("new", layer); }, false},
        {"a component added", [&] { layer->FindDeep("new")->AddComponent<Marker>(); }, false},
        {"renamed", [&] { layer->FindDeep("new")->SetName("newer"); }, false},
        {"moved across", [&] { layer->FindDeep("newer")->SetParent(elsewhere); }, true},
        {"destroyed", [&] { elsewhere->FindDeep("newer")->Destroy(); }, true},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.what);
        change.change();
        const auto now = changes();
        EXPECT_GT(now[0], before[0]);
        // By the last case the node lies under "elsewhere", so its end no longer concerns hud. The
        // move before it counts for both, as one branch loses the node and the other gains it.
        EXPECT_EQ(now[1] > before[1], !std::string_view(change.what).starts_with("destroyed"));
        EXPECT_EQ(now[2] > before[2], change.elsewhereToo);
        before = now;
    }
}

}  // namespace
}  // namespace orvale
