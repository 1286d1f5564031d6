#include "contour/prtpreviewfrm.h"

#include "platform/printerdevice.h"
#include "platform/qtdrawing.h"

#include <QPainter>

namespace strativa {

namespace {

// The client area: the sheet scaled to fit and centred on grey, white, with the recorded
// page drawn from the printable area's corner.
class PreviewCanvas : public QWidget {
public:
    PreviewCanvas(QWidget* parent, const RecordingSurface& page, const PreviewSheet& sheet)
        : QWidget(parent), page_(page), sheet_(sheet)
    {
        setObjectName(QStringLiteral("PreviewCanvas"));
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        setPalette(pal);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QSizeF sheet = sheet_.sheet;
        if (sheet.width() <= 0 || sheet.height() <= 0) return;
        const double k = std::min(width() / sheet.width(), height() / sheet.height());
        const QRectF paper((width() - sheet.width() * k) / 2, (height() - sheet.height() * k) / 2, sheet.width() * k,
                           sheet.height() * k);
        QPainter painter(this);
        painter.fillRect(paper, Qt::white);
        painter.translate(paper.topLeft() + sheet_.area.topLeft() * k);
        // Laid out with the printer's metrics: no text is drawn wider than the printer measured it.
        ReplayPage(page_.Page(), painter, {k, 1.0, static_cast<double>(logicalDpiY()), true},
                   PrinterDevice::Instance().Metrics());
    }

private:
    const RecordingSurface& page_;
    const PreviewSheet& sheet_;
};

}  // namespace

PrtPreviewfrm::PrtPreviewfrm() : WorkingWindow(QStringLiteral("PrtPreviewfrm"), QStringLiteral("Print Preview"))
{
    AddMenuCommand(QStringLiteral("mnuClose"), QStringLiteral("Close"), [this] { mnuClose_Click(); });
    page_ = std::make_unique<RecordingSurface>(1, 1, PrinterDevice::Instance().Metrics());
    setCentralWidget(new PreviewCanvas(this, *page_, sheet_));
    NewPage();
}

PrtPreviewfrm::~PrtPreviewfrm() = default;

Surface& PrtPreviewfrm::NewPage()
{
    PrinterDevice& printer = PrinterDevice::Instance();
    sheet_ = {printer.SheetTwips(), printer.PrintableRectTwips()};
    page_->SetMetrics(printer.Metrics());
    page_->SetOrientation(printer.GetOrientation(), static_cast<float>(sheet_.area.width()),
                          static_cast<float>(sheet_.area.height()));
    page_->Cls();
    page_->ResetPenAndFont();
    centralWidget()->update();
    return *page_;
}

bool PrtPreviewfrm::Form_QueryUnload(bool byUser)
{
    if (byUser) hide();  // the close box hides; the window stays loaded with its drawing
    return byUser;
}

}  // namespace strativa
