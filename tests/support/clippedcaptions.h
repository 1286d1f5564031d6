#pragma once
// The clipped-caption check of the window tests: every button, option, check box and
// one-line label of a window shows its caption whole in the room the style leaves for it,
// every group its caption within its width and uncovered by the controls inside it, every
// drop-down list each of its entries in its box, every grid its cells whole and without a
// scroll bar where the window has the room for all its rows or columns, and the window is
// as wide as its title bar needs to show its title whole.

#include <string>
#include <vector>

class QWidget;

namespace strativa::test {

// The controls of the window whose caption is cut, as "name:caption (needs N px, has M px)";
// a grid's cut cells as "name row,col:text" and a grid that scrolls as "name:rows" or
// "name:columns" with what its rows or columns need and what it has.
std::vector<std::string> ClippedCaptions(const QWidget* window);

}  // namespace strativa::test
