/*
 * Separates the event boards from the others; None and Test count as others, MainOrder and
 * undeclared numbers throw.
 */
#include "game/foundation/Enums.h"

#include <stdexcept>

namespace orvale {

bool EnumAssistant::IsEventBoard(MergeBoardIdent value) {
    if (value == MergeBoardIdent::MainOrder || !IsEnumMember(value)) {
        throw std::out_of_range("value: " + EnumName(value));
    }
    return IsLemonTree(value) || IsCityMan(value) || IsFortress(value);
}

}  // namespace orvale
