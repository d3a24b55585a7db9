#pragma once

#include <array>

// The 25 tiles that cover the photo, numbered 1..25 row by row from the top left. A tile only ever
// goes from visible to hidden.
class TileBoard {
public:
    static constexpr int kTileCount = 25;

    TileBoard();

    // Hides tile `index`; a hidden tile stays hidden. Numbers outside 1..25 name no tile and are ignored.
    void hide(int index);

    // False for numbers outside 1..25: there is no such tile to see.
    bool isVisible(int index) const;

    bool allHidden() const;

private:
    static bool isTile(int index) { return index >= 1 && index <= kTileCount; }

    std::array<bool, kTileCount> visible_;
};
