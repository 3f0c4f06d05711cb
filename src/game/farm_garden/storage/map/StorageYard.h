#pragma once

namespace orvale::StorageYard {

/// The storage slot that place `index` (0 to 3) of platform `groupIndex` (0 to 5) shows in the town. The slots are
/// four rows of six; each platform is a block of two by two, the upper pair first, left before right.
constexpr int SlotIndexOf(int groupIndex, int index) {
    return index + (index > 1 ? 4 : 0) + (groupIndex < 3 ? 2 * groupIndex : 2 * groupIndex + 6);
}

}  // namespace orvale::StorageYard
