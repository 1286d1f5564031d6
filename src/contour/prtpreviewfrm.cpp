#include "contour/prtpreviewfrm.h"

#include "platform/printerdevice.h"
#include "platform/qtdrawing.h"

#include <QPainter>

namespace strativa {

namespace {

// The client area: the recorded page, scaled to fit, on white.
class PreviewCanvas : public QWidget {
public:
    PreviewCanvas(QWidget* parent, const RecordingSurface& page) : QWidget(parent), page_(page)
    {
        setObjectName(QStringLiteral("PreviewCanvas"));
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const RecordedPage& page = page_.Page();
        if (page.widthTwips <= 0 || page.heightTwips <= 0) return;
        const double k = std::min(width() / double(page.widthTwips), height() / double(page.heightTwips));
        QPainter painter(this);
        ReplayPage(page, painter, {k, 1.0, static_cast<double>(logicalDpiY())}, PrinterDevice::Instance().Metrics());
    }

private:
    const RecordingSurface& page_;
};

}  // namespace

PrtPreviewfrm::PrtPreviewfrm() : WorkingWindow(QStringLiteral("PrtPreviewfrm"), QStringLiteral("Print Preview"))
{
    AddMenuCommand(QStringLiteral("mnuClose"), QStringLiteral("Close"), [this] { mnuClose_Click(); });
    page_ = std::make_unique<RecordingSurface>(1, 1, PrinterDevice::Instance().Metrics());
    setCentralWidget(new PreviewCanvas(this, *page_));
    NewPage();
}

PrtPreviewfrm::~PrtPreviewfrm() = default;

Surface& PrtPreviewfrm::NewPage()
{
    PrinterDevice& printer = PrinterDevice::Instance();
    const QSizeF area = printer.PrintableAreaTwips();
    page_->SetMetrics(printer.Metrics());
    page_->SetOrientation(printer.GetOrientation(), static_cast<float>(area.width()),
                          static_cast<float>(area.height()));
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
