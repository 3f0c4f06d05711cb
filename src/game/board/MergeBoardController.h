#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "game/foundation/Enums.h"

#include <memory>

namespace orvale {

struct BoardServices;
class MergeBoardContent;
struct MergeBoardLocal;

/// How every feature reaches the one board that is open.
class IMergeBoardController {
public:
    virtual ~IMergeBoardController() = default;

    /// Opens a board, closing any other. Does nothing for the one that is open.
    virtual void Init(MergeBoardIdent ident) = 0;
    virtual void Init(std::shared_ptr<MergeBoardLocal> record) = 0;
    /// Empty while no board is open, and while the next one is being built.
    virtual const ReactiveProperty<Ref<MergeBoardContent>>& BoardContainer() const = 0;
    virtual const ReactiveProperty<MergeBoardIdent>& BoardIdent() const = 0;

    Ref<MergeBoardContent> Board() const { return BoardContainer().Value(); }
};

class MergeBoardController final : public Object, public IMergeBoardController {
public:
    static inline Ref<MergeBoardController> Instance;

    explicit MergeBoardController(BoardServices& services);

    void Init(MergeBoardIdent ident) override;
    void Init(std::shared_ptr<MergeBoardLocal> record) override;
    const ReactiveProperty<Ref<MergeBoardContent>>& BoardContainer() const override { return _boardContainer; }
    const ReactiveProperty<MergeBoardIdent>& BoardIdent() const override { return _boardIdent; }

    /// Closes the open board. The message ClearMissionGame does the same.
    void Clear();
    void FixedTick();
    void Dispose() { CloseContent(); }

    /// Set when an expansion is bought; the board's frame plays its animation and clears it.
    bool IsShowBuyBoardAnim = false;

private:
    void CloseContent();

    BoardServices& _services;
    std::shared_ptr<MergeBoardContent> _content;
    ReactiveProperty<Ref<MergeBoardContent>> _boardContainer;
    ReactiveProperty<MergeBoardIdent> _boardIdent;
};

/// For views that belong to some boards only.
namespace IMergeBoardControllerAssistant {

/// False while no board is open, whichever way it is asked.
Stream<bool> ObservableIsMain(const Stream<MergeBoardIdent>& boardIdent, bool isMain);
Stream<bool> ObservableIsIdent(const Stream<MergeBoardIdent>& boardIdent, MergeBoardIdent ident);

}  // namespace IMergeBoardControllerAssistant

}  // namespace orvale
