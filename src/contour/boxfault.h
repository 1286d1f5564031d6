#pragma once
// A box of a map window that a check refused: which box, and what to say about it. A number
// beyond what the box's single can hold is the runtime's overflow (error 6): its message
// keeps the runtime's words and adds which box and which limit, and the window shows it in
// the form of its own error messages. The window keeps the box's panel open with the box
// selected.

#include "runtime/errors.h"

#include <QString>

namespace strativa {

struct BoxFault {
    int box = 0;      // the check's own numbering of its boxes
    QString message;  // for an overflow, what follows "Overflow: "
    bool overflow = false;

    RuntimeError Error() const { return RuntimeError(err::Overflow, QStringLiteral("Overflow: ") + message); }
    // The message as it stands, or the overflow's in the window's form ("6 Overflow: ...").
    QString Message(ErrorForm form) const { return overflow ? ErrorMessage(Error(), form) : message; }
};

}  // namespace strativa
