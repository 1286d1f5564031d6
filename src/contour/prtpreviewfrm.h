#pragma once
// The print preview: a map window draws its page on NewPage() exactly as it would on the
// printer, and the window shows the whole sheet of paper, scaled to its client area, with
// that page on it where the printer puts it (inside the paper's margins). Its close box and
// its Close command only hide it; the map window that uses it unloads it.

#include "platform/recording.h"
#include "platform/workingwindow.h"

#include <QRectF>
#include <QSizeF>
#include <memory>

namespace strativa {

// The sheet of the page previewed and where the printable area lies on it, in twips.
struct PreviewSheet {
    QSizeF sheet;
    QRectF area;
};

class PrtPreviewfrm : public WorkingWindow {
    Q_OBJECT
public:
    PrtPreviewfrm();
    ~PrtPreviewfrm() override;

    // A fresh page to draw on: the printer's printable area in its current orientation,
    // text measured as on the printer. What the previous preview drew is cleared.
    Surface& NewPage();
    Surface& Page() { return *page_; }
    const RecordedPage& Recorded() const { return page_->Page(); }
    // The sheet that NewPage() took from the printer.
    const PreviewSheet& Sheet() const { return sheet_; }

protected:
    bool Form_QueryUnload(bool byUser) override;

private:
    void mnuClose_Click() { hide(); }

    std::unique_ptr<RecordingSurface> page_;
    PreviewSheet sheet_;
};

}  // namespace strativa
