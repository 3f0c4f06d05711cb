#pragma once

#include <map>

#include "engine/ui/ScrollView.h"

namespace orvale {

class BoardTaskItemInfo;
class IMergeBoardController;
class QuestOrderController;
class SubscribeVIPController;

/// The counter above the main board, where the customers queue with their orders. Each keeps their own view, so that
/// they can be seen to arrive, change places and leave.
class BoardTaskPopup final : public Component {
public:
    static inline Ref<BoardTaskPopup> Instance;

    void Construct(QuestOrderController& orders, IMergeBoardController& boards, SubscribeVIPController& vip);

    /// Brings the queue up to date.
    void ShowData();
    /// Empty when the order is not at the counter.
    Ref<BoardTaskItemInfo> FindOrder(int id) const;

private:
    struct Customer {
        Ref<BoardTaskItemInfo> view;
        float x = 0;
    };

    void Bind(Refs& refs) override;
    void OnEnable() override { ShowData(); }

    void DismissServed();
    Customer& Admit(int id, float x);
    void MoveTo(Customer& customer, float x);
    /// Gives where the last of them ends.
    float PlaceEmptyCells(size_t taken, float x);

    QuestOrderController* _orders = nullptr;
    Ref<ScrollView> _scrollView;
    Prefab _rowPrefab;
    std::vector<Ref<Node>> _emptyCells;
    Ref<Node> _buttonGuide;
    float _spacing = 0;
    std::map<int, Customer> _customers;
    int _readyCount = 0;
};

}  // namespace orvale
