#pragma once

#include "engine/core/Object.h"

namespace orvale {

class UserData;
struct FarmLocal;
struct FlowerGardenLocal;

/// Where other features find the farm's record.
class FarmController final : public Object {
public:
    static inline Ref<FarmController> Instance;

    explicit FarmController(UserData& userData);
    FarmLocal& Local() const { return _local; }

private:
    FarmLocal& _local;
};

/// Where other features find the flower garden's record.
class FlowerGardenController final : public Object {
public:
    static inline Ref<FlowerGardenController> Instance;

    explicit FlowerGardenController(UserData& userData);
    FlowerGardenLocal& Local() const { return _local; }

private:
    FlowerGardenLocal& _local;
};

}  // namespace orvale
