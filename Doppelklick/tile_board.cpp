/*
 * Keeps one flag per tile, all set at construction; tile numbers 1..25 map to array slots 0..24,
 * and allHidden holds once no flag remains.
 */
#include "tile_board.h"

#include <algorithm>

TileBoard::TileBoard() {
    visible_.fill(true);
}

void TileBoard::hide(int index) {
    if (isTile(index))
        visible_[std::size_t(index - 1)] = false;
}

bool TileBoard::isVisible(int index) const {
    return isTile(index) && visible_[std::size_t(index - 1)];
}

bool TileBoard::allHidden() const {
    return std::none_of(visible_.begin(), visible_.end(), [](bool visible) { return visible; });
}
