#pragma once
// The longest list a project keeps. The project file's reader takes no more elements into
// a list (its counts are 16-bit), so the writer, and every store that builds a list the
// file keeps from something that can grow past it, refuse a longer list before anything
// changes: a project that could be saved could never be opened again.

#include "runtime/errors.h"

#include <QString>

namespace strativa {

inline constexpr int kMaxListCount = 32767;

// The refusal of a list of `count` elements (error 6), naming the list ("receptor and well
// pair") and the bound: "Overflow: the receptor and well pair list would hold 32,768
// entries; a project holds at most 32,767 in a list, so nothing was changed."
class ListTooLong : public RuntimeError {
public:
    ListTooLong(const QString& list, long long count);
};

// Raises ListTooLong when `count` elements do not fit a list.
inline void CheckListCount(const QString& list, long long count)
{
    if (count > kMaxListCount) throw ListTooLong(list, count);
}

}  // namespace strativa
