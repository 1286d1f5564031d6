#include "platform/printerdevice.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace strativa {

PrinterDevice& PrinterDevice::Instance()
{
    static PrinterDevice device;
    return device;
}

PrinterDevice::PrinterDevice() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // US Letter with quarter-inch margins unless the user chooses otherwise.
    printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                        QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
}

PrinterDevice::~PrinterDevice() = default;

QPrinter& PrinterDevice::Printer()
{
    return *printer_;
}

}  // namespace strativa
