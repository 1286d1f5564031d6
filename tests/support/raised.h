#pragma once
// The runtime error number that a call raises, for tables of failing cases.

#include "runtime/errors.h"

#include <functional>

namespace strativa::test {

// The error number raised by f, or 0 when it raises nothing.
inline int RaisedNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace strativa::test
