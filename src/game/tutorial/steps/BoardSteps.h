#pragma once

#include "game/foundation/ItemType.h"
#include "game/tutorial/steps/GuideStep.h"

#include <optional>
#include <string>
#include <vector>

// The first lessons on the main board. An empty `text` makes a silent step.
namespace orvale {

class IItemContent;
class Node;

/// Shows how to drag one item onto its twin, towards the needs of an order.
class GuideStepMerge final : public GuideStep {
public:
    GuideStepMerge(const GuideServices& game, TutorialStep step, ItemType mergeItem, int questOrderId, std::string text,
                   GuideLinks links = {})
        : GuideStep(game, step, links), _mergeItem(mergeItem), _questOrderId(questOrderId), _text(std::move(text)) {}

private:
    void Register() override;
    void Finish() override;
    bool PossibleOrderComplete() const;
    void Run();

    ItemType _mergeItem;
    int _questOrderId;
    std::string _text;
    /// An item is being dragged: the hand keeps away.
    bool _dragging = false;
};

/// Points at the garden toolbox while its scripted products from..end are due, and keeps quiet while the order that
/// they are for (`questOrderId`, 0 for none) can be delivered already: the order's own lesson shows the way then.
class GuideStepProduct final : public GuideStep {
public:
    struct Range {
        int from;
        int end;
        /// How many products the lessons had made where the first lesson with this step's line asks for a tap: once a
        /// tap has made one more, the line is done, and neither a later order's lesson that says the same nor a
        /// restart brings it back. The step's own first product where none says it before.
        int lineFrom = -1;
    };

    GuideStepProduct(const GuideServices& game, TutorialStep step, Range products, int questOrderId, std::string text,
                     GuideLinks links = {})
        : GuideStep(game, step, links), _products(products), _questOrderId(questOrderId), _text(std::move(text)) {}

private:
    void Register() override;
    void Finish() override;
    Ref<IItemContent> PossibleItem() const;
    bool OrderReady() const;
    bool OrderGiven() const;
    void Run();
    /// The order can be given: the hand at the toolbox and the line that asks for a tap on it go.
    void LeaveForTheOrder();
    std::vector<Ref<Node>> LandingCells(int made) const;
    /// Lets the line come back with the hand, after the town or a rest of the toolbox, unless it has been done.
    void MayAskAgain();
    /// Whether a tap on the toolbox has made a product since this line was first asked for, in this lesson or in an
    /// earlier one that says the same: the player has learnt it, and the hand alone leads on.
    bool LineDone(int made) const;

    Range _products;
    int _questOrderId;
    std::string _text;
    bool _dialogShown = false;
    /// How many products the lessons had made when the line last came: a tap on the toolbox since has done it.
    std::optional<int> _madeAtLine;
    /// While the hand is at a toolbox: it leaves as soon as the toolbox rests.
    Lifetime _pointing{this};
};

/// Shows how to drag an item into the inventory, once that has opened, and how to get it back.
class GuideStepShowClickInventory final : public GuideStep {
public:
    using GuideStep::GuideStep;

private:
    void Register() override;
    void Finish() override;
    Ref<IItemContent> PickItem() const;
    void Begin();
    /// Points the hand at the item to drag again, or at another where that has gone from the board.
    void PointAgain();
    /// The line that asks for a tap on the crate, which ends the lesson.
    void ShowSafe();

    /// The item that the hand drags to the crate.
    Ref<IItemContent> _item;
    /// An item is being dragged: the hand keeps away.
    bool _dragging = false;
    /// While the line that asks for the drag stands, with nothing put by yet.
    Lifetime _asking{this};
};

}  // namespace orvale
