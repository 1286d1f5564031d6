#pragma once
// Three grids stacked in a window's height: a legend above, the result grid, a legend
// below. Each legend keeps at least its designed height and grows to show every one of its
// rows; the result grid takes the rest. Where that would leave the result grid less than
// its minimum, the legends give back their growth, each in proportion to it, down to their
// designed heights; below that the result grid takes what is left, never less than 0.
// Heights in twips.

namespace strativa::LegendStack {

struct Legend {
    double designed = 0;  // the layout's height
    double whole = 0;     // the height that shows every row
};

struct Heights {
    double above = 0;
    double grid = 0;
    double below = 0;
};

// room: the height the three grids share, the margins and gaps already taken off.
Heights Share(double room, Legend above, Legend below, double gridMinimum);

}  // namespace strativa::LegendStack
