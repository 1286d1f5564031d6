/*
 * Shows a map window's check results: each validator sets ok to 1, asks its check for a first
 * fault, and only after that fault's message sets ok to 0; the print checks also return the
 * refused box.
 */
#include "contour/checkmessages.h"

#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/printerdevice.h"

#include <QWidget>

namespace strativa {

namespace ScreenPlot {

void ValidateInterpolationRange(const RangeTexts& texts, QWidget* rangeFrame, std::int16_t& ok)
{
    ok = 1;
    const std::optional<QString> fault = InterpolationRangeFault(texts);
    if (!fault) return;
    // The frame is shown before the message, so the boxes it holds are in view.
    if (rangeFrame) rangeFrame->setVisible(true);
    MsgBox(*fault);
    ok = 0;
}

}  // namespace ScreenPlot

namespace RcptIDTools {

namespace {

// The refused box's message in the form, ok = 0 and the box; ok = 1 and nothing when none.
std::optional<int> Refused(const std::optional<BoxFault>& fault, std::int16_t& ok, ErrorForm form)
{
    ok = 1;
    if (!fault) return std::nullopt;
    MsgBox(fault->Message(form));
    ok = 0;
    return fault->box;
}

bool PrinterPortrait()
{
    return PrinterDevice::Instance().GetOrientation() == Orientation::Portrait;
}

}  // namespace

std::optional<int> ValidatePrintScale(const PrintFrameTexts& frame, std::int16_t& ok, ErrorForm form)
{
    // The printer's current orientation picks which shifts are checked against the current
    // project's site.
    return Refused(PrintFrameFault(frame, PrinterPortrait(), CurrentProject().site), ok, form);
}

std::optional<int> ValidatePrinterShifts(const PrintFrameTexts& frame, std::int16_t& ok, ErrorForm form)
{
    return Refused(PrinterShiftFault(frame, PrinterPortrait(), CurrentProject().site), ok, form);
}

}  // namespace RcptIDTools

namespace Contour {

void ShowSolveMessage(const SolveOutcome& outcome)
{
    const std::optional<QString> message = outcome.Message();
    if (!message) return;
    // After a failure every cursor is restored first, so the pointer is normal while the message
    // is up.
    if (outcome.error) RestoreAllCursors();
    MsgBox(*message);
}

}  // namespace Contour
}  // namespace strativa
