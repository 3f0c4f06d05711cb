#pragma once

#include "engine/core/Object.h"

namespace orvale {

class IMergeBoardController;

/// Reports when the open board is full, or one cell short of it.
class GameAppEventController final : public Object {
public:
    explicit GameAppEventController(IMergeBoardController& boardManager) : _boardManager(boardManager) {}
    void Initialize();

private:
    void BoardCheck() const;

    IMergeBoardController& _boardManager;
};

}  // namespace orvale
