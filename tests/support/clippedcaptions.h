#pragma once
// The clipped-caption check of the window tests: every button, option, check box and
// one-line label of a window shows its caption whole in the room the style leaves for it,
// no control covers the caption of the group it stands in, and the window is as wide as its title bar needs to show its
// title whole.

#include <string>
#include <vector>

class QWidget;

namespace strativa::test {

// The controls of the window whose caption is cut, as "name:caption (needs N px, has M px)".
std::vector<std::string> ClippedCaptions(const QWidget* window);

}  // namespace strativa::test
