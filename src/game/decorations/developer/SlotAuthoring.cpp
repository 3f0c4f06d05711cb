/*
 * Edits the children and variants of a decoration slot in place, for builds that define
 * ORVALE_DEVELOPER. Each child may be tied to a sprite renderer and holds a list of variants,
 * which name a picture, its position, and the objects that go with it or are hidden by it. Several
 * tools copy or pad these lists so that one index means the same variant in different children.
 * Others renumber drawing orders, or move the slot while its objects stay where they are.
 */
#ifdef ORVALE_DEVELOPER

#include "game/decorations/developer/SlotAuthoring.h"

#include "engine/ui/Sprite.h"
#include "engine/world/Collider.h"
#include "game/city/placeables/PlaceableChildFacade.h"
#include "game/city/placeables/PlaceableObjFacade.h"
#include "game/city/placeables/SpriteFlash.h"
#include "game/foundation/CollectionUtils.h"

#include <algorithm>

namespace orvale::SlotAuthoring {
namespace {

using Child = ChangeableChildData;
using Variant = ChangeableChildImageData;

// Starting value of the searches for a minimum, so it also caps them: if the lowest hidden order
// is 120, the result is still 100.
constexpr int HighestOrder = 100;

Vec2 PlaceOf(const Child& child) {
    return child.spriteRenderer ? child.spriteRenderer->GetNode()->LocalPosition() : Vec2{};
}

Variant Showing(const Child& child, std::string sprite) {
    Variant variant;
    variant.image = std::move(sprite);
    variant.localPos = PlaceOf(child);
    return variant;
}

Variant AsItIs(const Child& child) {
    return Showing(child, child.spriteRenderer ? child.spriteRenderer->SpriteName() : "");
}

// Creates a blank child when the slot has none, so the result can be used at once. The reference
// goes stale when another child is added to the slot.
Child& FirstChild(Slot& slot) {
    if (slot.changeableChildDatas.empty()) slot.changeableChildDatas.emplace_back();
    return slot.changeableChildDatas.front();
}

Child* ChildOf(Slot& slot, const Ref<Sprite>& renderer) {
    for (Child& child : slot.changeableChildDatas)
        if (child.spriteRenderer == renderer) return &child;
    return nullptr;
}

/// For the tools that take a child's first variant as their sample.
template <class Edit>
void ForEachFlower(Slot& slot, Edit edit) {
    // A child without variants is reported and skipped; the rest are still edited.
    for (Child& child : slot.changeableChildDatas) {
        if (child.imageDatas.empty()) AppUtils::Error("无花样例数据");
        else edit(child);
    }
}

// Walks breadth first, the list serving as its own queue: with A and B under the root and C under
// A, it gives A, B, C. Parents therefore precede their children, as MoveAlone needs. The root is
// left out. The loop goes by index because push_back may move the list's storage.
NodeList Descendants(const Node& root) {
    NodeList all = root.Children();
    for (size_t next = 0; next < all.size(); ++next)
        for (const Ref<Node>& child : all[next]->Children()) all.push_back(child);
    return all;
}

std::vector<Ref<Sprite>> PicturesShowing(const std::string& sprite, const Node& parent) {
    std::vector<Ref<Sprite>> pictures;
    for (const auto& part : parent.GetComponentsInChildren<PlaceableChildFacade>())
        if (part->GetMainSprite() == sprite) pictures.push_back(part->GetSpriteRenderer());
    return pictures;
}

/// Nothing for a variant that hides nothing.
std::optional<int> LowestHiddenOrder(const Variant& variant) {
    if (variant.placeableListOff.empty() && variant.goListOff.empty()) return std::nullopt;
    int lowest = HighestOrder;
    for (const auto& placeable : variant.placeableListOff)
        for (const auto& part : placeable->GetChildList()) lowest = std::min(lowest, part->GetInitOrder());
    // Placeables take precedence: with parts at 12 and 7 the answer is 7, even if a sprite in
    // goListOff lies at 3. That list counts only when no placeable is hidden.
    if (!variant.placeableListOff.empty()) return lowest;
    for (const Ref<Node>& object : variant.goListOff)
        for (const auto& sprite : object->GetComponentsInChildren<Sprite>())
            lowest = std::min(lowest, sprite->GetNode()->Order());
    return lowest;
}

// Touches only objects whose parent or grandparent bears the name. The pictures get consecutive
// numbers and keep their relative order: 3, 9, 9 renumbered from 7 become 7, 8, 9, and the stable
// sort leaves the two equal ones in the order they were found.
void Renumber(const Variant& variant, const std::string& parentName, int order) {
    const auto isNamed = [&](const Node* node) { return node && node->Name() == parentName; };
    NodeList pictures;
    for (const Ref<Node>& object : variant.goList) {
        if (!isNamed(object->Parent()) && !isNamed(object->Parent()->Parent())) continue;
        // A list may hold both an object and its descendant, as the one from Test_Init does, so
        // the same sprite can turn up twice; a second entry would use up a number.
        for (const auto& sprite : object->GetComponentsInChildren<Sprite>())
            if (!AppCommonUtils::Contains(pictures, Ref(sprite->GetNode()))) pictures.emplace_back(sprite->GetNode());
    }
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    for (const Ref<Node>& picture : pictures) picture->SetOrder(order++);
}

// Needs at least one node, since it divides by their count. Nodes at (0, 0) and (4, 2) give (2,
// 1).
Vec2 MiddleOf(const NodeList& nodes) {
    Vec2 sum;
    for (const Ref<Node>& node : nodes) sum += node->Position();
    return sum / static_cast<float>(nodes.size());
}

/// Parents must come before their children.
void MoveAlone(Slot& slot, Vec2 position, const NodeList& staying) {
    std::vector<Vec2> places;
    // The places are noted before the slot moves, because nodes beneath it move along. Putting a
    // parent back shifts its children in turn, so a child restored before its parent would end up
    // displaced.
    for (const Ref<Node>& node : staying) places.push_back(node->Position());
    slot.GetNode()->SetPosition(position);
    for (size_t i = 0; i < staying.size(); ++i) staying[i]->SetPosition(places[i]);
}

}  // namespace

// Discards the existing children and starts over with a single child that has no renderer, and one
// variant listing the active descendants.
void Test_Init(Slot& slot) {
    Variant everything;
    everything.goList = Descendants(*slot.GetNode());
    std::erase_if(everything.goList, [](const Ref<Node>& node) { return !node->ActiveInHierarchy(); });
    slot.changeableChildDatas = {Child{.imageDatas = {everything}}};
}

void Test_AddSpriteRenderer(Slot& slot, Ref<Sprite> renderer) {
    if (slot.changeableChildDatas.empty()) return void(FirstChild(slot));
    // The new child starts from a copy of the first child's variants, so both have the same number
    // and the indexes agree. Only the positions are replaced, by that of the new renderer.
    Child child{renderer, FirstChild(slot).imageDatas};
    for (Variant& variant : child.imageDatas) variant.localPos = PlaceOf(child);
    slot.changeableChildDatas.push_back(std::move(child));
}

void Test_AddSpriteToFlower(Slot& slot, const std::string& sprite) {
    ForEachFlower(slot, [&](Child& child) {
        // The return leaves only the lambda: a child that already has this sprite is skipped, and
        // the others still get it.
        for (const Variant& variant : child.imageDatas)
            if (variant.image == sprite) return AppUtils::Error("花已经在那里了");
        // The sample lives in the list that grows below, so everything is copied out of it before
        // push_back.
        const Variant& sample = child.imageDatas.front();
        Variant flower;
        flower.image = sprite;
        flower.spriteAfter = sample.spriteAfter;
        flower.localPos = sample.localPos;
        flower.goList = sample.goList;
        flower.goListOff = sample.goListOff;
        child.imageDatas.push_back(std::move(flower));
    });
}

void Test_AddWitheredFlower(Slot& slot, const std::string& sprite) {
    ForEachFlower(slot, [&](Child& child) {
        for (Variant& variant : child.imageDatas) variant.spriteAfter = sprite;
    });
}

void Test_InitLocalPos(Slot& slot) {
    ForEachFlower(slot, [](Child& child) {
        for (Variant& variant : child.imageDatas) variant.localPos = PlaceOf(child);
    });
}

void Test_AddSpriteFlash(Slot& slot) {
    for (Child& child : slot.changeableChildDatas)
        for (Variant& variant : child.imageDatas) variant.AddSpriteRenderers();
}

void Test_AddEmptyDataWithDisableObjects(Slot& slot) {
    Child& child = FirstChild(slot);
    Variant empty;
    // The new variant hides what the first one hides but shows nothing itself. Without a first
    // variant it is simply blank.
    if (const Variant* sample = child.Find(0)) {
        empty.goListOff = sample->goListOff;
        empty.placeableListOff = sample->placeableListOff;
    }
    child.imageDatas.push_back(std::move(empty));
}

void Test_AddEmptyDataWithDisableAddtionalObjects(Slot& slot) {
    Test_AddEmptyDataWithDisableObjects(slot);
    // The call above has added a variant, so front and back exist. The list is fetched after that
    // call and does not grow again here.
    std::vector<Variant>& variants = FirstChild(slot).imageDatas;
    variants.back().additionalDatas = variants.front().additionalDatas;
    for (ChangeableChildAdditionalData& additional : variants.back().additionalDatas) {
        additional.goList.clear();
        additional.placeableListOff.clear();
    }
}

// Brings children up to a variant at this index. With index 2, a child with two variants gains a
// third, and one with three has its third refreshed if its goList is empty. Children with other
// counts are left alone, and running it twice adds nothing more.
void Test_AddEmptyDataWithDisableObjects(Slot& slot, int index) {
    for (Child& child : slot.changeableChildDatas) {
        const int count = static_cast<int>(child.imageDatas.size());
        if (count == index) {
            child.imageDatas.push_back(AsItIs(child));
        } else if (Variant* last = child.Find(index); last && count == index + 1 && last->goList.empty()) {
            last->image = AsItIs(child).image;
            last->localPos = PlaceOf(child);
        }
    }
}

void Test_AddDisableTargetRendererData(Slot& slot) {
    Variant bare;
    // The first variant of the first child is added bare, hiding nothing. Later ones hide the
    // placeables that the children's renderers belong to, each listed once.
    if (!FirstChild(slot).imageDatas.empty()) {
        for (const Child& child : slot.changeableChildDatas) {
            if (!child.spriteRenderer || !child.spriteRenderer->GetComponent<PlaceableChildFacade>()) continue;
            const auto placeable = child.spriteRenderer->GetComponentInParent<PlaceableObjFacade>();
            if (placeable && !AppCommonUtils::Contains(bare.placeableListOff, placeable))
                bare.placeableListOff.push_back(placeable);
        }
    }
    FirstChild(slot).imageDatas.push_back(std::move(bare));
}

void Test_CheckEmptyData(Slot& slot) {
    const auto tidy = [](NodeList& objects, const char* complaint) {
        // The erase runs once, in the loop's first clause, and returns how many it removed: three
        // empty entries give three log lines.
        for (size_t gone = std::erase(objects, Ref<Node>()); gone > 0; --gone) Log::Error(complaint);
    };
    for (Child& child : slot.changeableChildDatas) {
        for (Variant& variant : child.imageDatas) {
            tidy(variant.goList, "[Changeable] goList has Empty");
            tidy(variant.goListOff, "[Changeable] goListOff has Empty");
        }
    }
}

void Test_CustomLobbyFromTo(Slot& slot, const Reskin& reskin) {
    if (reskin.from.empty() || reskin.to.empty() || !reskin.targetParent) return;
    // Drawn once per call, so all the pictures replaced in one run get the same sprite.
    const std::string& sprite = !reskin.to2.empty() && AppUtils::RandomBoolFromPercent(0.5f) ? reskin.to2 : reskin.to;
    if (reskin.isClear) slot.changeableChildDatas.clear();

    for (const Ref<Sprite>& picture : PicturesShowing(reskin.from, *reskin.targetParent)) {
        // Variants are appended from 0 upwards, so the padding below could never reach a negative
        // index.
        if (reskin.targetIndex < 0)
            return AppUtils::Error(Format("用 sprite 替换所有东西 {0}按索引设置失败", reskin.targetIndex));
        // Looked up afresh for each picture, because adding a child may move the others in memory.
        Child* child = ChildOf(slot, picture);
        const bool isNew = !child;
        if (isNew) child = &slot.changeableChildDatas.emplace_back(Child{.spriteRenderer = picture});
        // Pads the list up to the target index. With index 2, a new child gets three variants
        // without an image, and the third then takes the sprite; an existing child with one
        // variant gains two that keep its present look.
        while (!child->Find(reskin.targetIndex))
            child->imageDatas.push_back(isNew ? Showing(*child, "") : AsItIs(*child));
        child->Find(reskin.targetIndex)->image = sprite;
        child->Find(reskin.targetIndex)->localPos = PlaceOf(*child);
    }
}

void Test_CustomLobbyFromTo(const std::string& from, const Node& targetParent) {
    for (const Ref<Sprite>& picture : PicturesShowing(from, targetParent))
        picture->GetNode()->GetOrAddComponent<SpriteFlash>();
}

// A variant that hides nothing starts from the lowest order hidden by its siblings: if two hide at
// 12 and 7, a third starts at 7. If none hides anything, numbering starts at HighestOrder.
void Test_ResetTargetOrders(Slot& slot, const std::string& parent) {
    for (const Child& child : slot.changeableChildDatas) {
        int lowest = HighestOrder;
        for (const Variant& variant : child.imageDatas)
            lowest = std::min(lowest, LowestHiddenOrder(variant).value_or(HighestOrder));
        for (const Variant& variant : child.imageDatas)
            Renumber(variant, parent, LowestHiddenOrder(variant).value_or(lowest));
    }
}

// Centres the slot on the objects of the first child's first variant, which stay where they are.
// Their list must name parents before children, as MoveAlone requires.
void Test_MovePosToCenter(Slot& slot) {
    if (!slot.HasImageIdx(0)) return;
    const NodeList& objects = FirstChild(slot).imageDatas.front().goList;
    if (!objects.empty()) MoveAlone(slot, MiddleOf(objects), objects);
}

void Test_MovePos(Slot& slot, Ref<Node> target) {
    const NodeList objects = Descendants(*slot.GetNode());
    // Without a target the middle of the descendants is used, which needs at least one of them.
    if (!target && objects.empty()) return;
    // Flattens the tree: deeper descendants become direct children of the slot too.
    for (const Ref<Node>& object : objects) object->SetParent(&slot);
    MoveAlone(slot, target ? target->Position() : MiddleOf(objects), objects);
}

// Shifts the slot's content while its own node stays put. For a node at local (1, 1) and a wanted
// (3, 2), the collider, the variants' positions and the children all move by (2, 1). The slot must
// have a collider.
void Test_MovePos(Slot& slot, Vec2 testLocalPos) {
    Node& node = *slot.GetNode();
    const Vec2 delta = testLocalPos - node.LocalPosition();
    const Ref<Collider> collider = slot.GetComponent<Collider>();
    // The bounds are mapped through the inverse of the node's transform, so that the shift is
    // applied in the node's own space.
    const Rect box = node.LocalToWorld().Inverse().Map(collider->Bounds());
    collider->SetBox({box.min + delta, box.max + delta});
    // Saved positions must follow the nodes moved below, or variants would keep their old places.
    for (Child& child : slot.changeableChildDatas)
        for (Variant& variant : child.imageDatas) variant.localPos += delta;
    // Direct children are enough, since deeper nodes move with their parents.
    for (const Ref<Node>& child : node.Children()) child->SetLocalPosition(child->LocalPosition() + delta);
}

}  // namespace orvale::SlotAuthoring

#endif
