/*
 * Keeps the installed clipboard in a function-local static pointer that starts null; getting it
 * asserts that one was installed, and installing swaps in the new pointer and returns the old one.
 */
#include "platform/clipboard.h"

#include <cassert>
#include <utility>

namespace strativa {

namespace {
Clipboard*& Installed()
{
    static Clipboard* clipboard = nullptr;
    return clipboard;
}
}  // namespace

Clipboard& SystemClipboard()
{
    assert(Installed() && "no Clipboard implementation installed");
    return *Installed();
}

Clipboard* InstallClipboard(Clipboard* clipboard)
{
    return std::exchange(Installed(), clipboard);
}

}  // namespace strativa
