#include "contour/mapforms.h"

#include "contour/gridrange.h"
#include "contour/printscale.h"
#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/printerdevice.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>

namespace strativa {

namespace {

QString BoxText(QWidget* frm, const QString& name)
{
    const QLineEdit* box = frm->findChild<QLineEdit*>(name);
    if (!box) throw RuntimeError(9, QStringLiteral("No control named ") + name);
    return box->text();
}

QString Element(QWidget* frm, const char* array, int index)
{
    return BoxText(frm, QString::fromLatin1(array) + QLatin1Char('_') + QString::number(index));
}

}  // namespace

namespace ScreenPlot {

void FitFormToScreen(QWidget* frm, float widthMargin, float heightMargin, float top)
{
    const QSize screen = ScreenSizeTwips();
    const float width = static_cast<float>(screen.width()) - widthMargin;
    const float height = static_cast<float>(screen.height()) - heightMargin;
    const float left = (static_cast<float>(screen.width()) - width) / 2;
    // The margins are those of the outer frame; the client area is what is left inside it.
    const QSize frame = frm->frameGeometry().size() - frm->geometry().size();
    frm->resize(TwipsToPixelsX(width) - frame.width(), TwipsToPixelsY(height) - frame.height());
    frm->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

void ValidateInterpolationRange(QWidget* frm, std::int16_t& ok)
{
    ok = 1;
    const RangeTexts texts{Element(frm, "Text2", 0), Element(frm, "Text2", 1), Element(frm, "Text2", 2),
                           Element(frm, "Text2", 3), Element(frm, "Text2", 5), Element(frm, "Text2", 7)};
    const std::optional<QString> fault = InterpolationRangeFault(texts);
    if (!fault) return;
    if (QWidget* frame = frm->findChild<QWidget*>(QStringLiteral("ContourFrame"))) frame->setVisible(true);
    MsgBox(*fault);
    ok = 0;
}

}  // namespace ScreenPlot

namespace RcptIDTools {

void ValidatePrintScale(QWidget* frm, std::int16_t& ok)
{
    ok = 1;
    PrintFrameTexts frame;
    frame.PrintScale = BoxText(frm, QStringLiteral("txtPrintScale"));
    const QAbstractButton* centred = frm->findChild<QAbstractButton*>(QStringLiteral("optPrintPlacement1_0"));
    frame.Centred = centred && centred->isChecked();
    if (!frame.Centred) {
        for (int k = 0; k < 6; ++k)
            frame.Placement[static_cast<std::size_t>(k)] = Element(frm, "Text4", k);
    }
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
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    MsgBox(*message);
}

}  // namespace Contour
}  // namespace strativa
