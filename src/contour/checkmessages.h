#pragma once
// The checks of a map window shown to the user: the interpolation-range boxes and the print
// frame refused with the message of their first fault, and what the solver has to say. The
// windows hand over the texts of their boxes; the checks themselves are gridrange.h and
// printscale.h.

#include "contour/fit.h"
#include "contour/gridrange.h"
#include "contour/printscale.h"

#include <cstdint>
#include <optional>

class QWidget;

namespace strativa {

namespace ScreenPlot {

// ok = 1 when the six range boxes pass; else rangeFrame (the frame holding the boxes, if
// any) is shown, the first fault is reported in a message and ok = 0.
void ValidateInterpolationRange(const RangeTexts& texts, QWidget* rangeFrame, std::int16_t& ok);

}  // namespace ScreenPlot

namespace RcptIDTools {

// ok = 1 when the print frame is valid (the printer shifts of the printer's orientation
// then stored in the project's site when a map point is placed), else 0 after one message;
// a number beyond a single is the overflow, reported in the form given with its box and
// limit. Returns the refused box (kPrintScaleBox or the index of Text4), nothing when valid.
std::optional<int> ValidatePrintScale(const PrintFrameTexts& frame, std::int16_t& ok,
                                      ErrorForm form = ErrorForm::NumberBlankText);
// The same for the two printer shift boxes alone (PrinterShiftFault), each stored in the
// project's site once it passes.
std::optional<int> ValidatePrinterShifts(const PrintFrameTexts& frame, std::int16_t& ok, ErrorForm form);

}  // namespace RcptIDTools

namespace Contour {

// Shows what the solver has to say, if anything: after a failure the mouse pointer is
// back to normal first.
void ShowSolveMessage(const SolveOutcome& outcome);

}  // namespace Contour
}  // namespace strativa
