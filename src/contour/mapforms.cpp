/*
 * Fits a form to the screen and shows the messages from range checks, print-scale checks and
 * solves. Each validation sets ok to 1 and drops it to 0 after showing its fault.
 */
#include "contour/mapforms.h"

#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/printerdevice.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QWidget>

namespace strativa {

namespace ScreenPlot {

void FitFormToScreen(QWidget* frm, float widthMargin, float heightMargin, float top)
{
    const QSize screen = ScreenSizeTwips();
    const float width = static_cast<float>(screen.width()) - widthMargin;
    const float height = static_cast<float>(screen.height()) - heightMargin;
    // Centres the form: with a 19200-twip screen and a 1200-twip margin, the width is 18000 and
    // left is 600.
    const float left = (static_cast<float>(screen.width()) - width) / 2;
    // The margins are those of the outer frame; the client area is what is left inside it.
    const QSize frame = frm->frameGeometry().size() - frm->geometry().size();
    frm->resize(TwipsToPixelsX(width) - frame.width(), TwipsToPixelsY(height) - frame.height());
    frm->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

void ValidateInterpolationRange(const RangeTexts& texts, QWidget* rangeFrame, std::int16_t& ok)
{
    ok = 1;
    const std::optional<QString> fault = InterpolationRangeFault(texts);
    if (!fault) return;
    // The range frame, when given, is made visible before the message box opens.
    if (rangeFrame) rangeFrame->setVisible(true);
    MsgBox(*fault);
    ok = 0;
}

}  // namespace ScreenPlot

namespace RcptIDTools {

void ValidatePrintScale(const PrintFrameTexts& frame, std::int16_t& ok)
{
    ok = 1;
    // The orientation is read from the printer on each call and passed to the check together with
    // the project's site.
    const bool portrait = PrinterDevice::Instance().GetOrientation() == Orientation::Portrait;
    const std::optional<QString> fault = ValidatePrintScale(frame, portrait, CurrentProject().site);
    if (!fault) return;
    MsgBox(*fault);
    ok = 0;
}

}  // namespace RcptIDTools

namespace Contour {

void ShowSolveMessage(const SolveOutcome& outcome)
{
    const std::optional<QString> message = outcome.Message();
    if (!message) return;
    if (outcome.error) {
        // restoreOverrideCursor pops one cursor, so the loop empties the whole stack and the
        // message appears with the normal pointer.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    MsgBox(*message);
}

}  // namespace Contour
}  // namespace strativa
