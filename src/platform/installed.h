#pragma once
// The one implementation of a platform interface (dialogs, clipboard, pop-up menus) that
// the program or a test installed, reached through the interface's accessor. Not owned.

#include <cassert>
#include <utility>

namespace strativa {

template <class Interface>
class Installed {
public:
    static Interface& Get()
    {
        assert(Slot() && "no implementation installed");
        return *Slot();
    }
    // Replaces the installed implementation and returns the previous one.
    static Interface* Install(Interface* implementation) { return std::exchange(Slot(), implementation); }

private:
    static Interface*& Slot()
    {
        static Interface* installed = nullptr;
        return installed;
    }
};

}  // namespace strativa
