#pragma once
// What the benchmarks of printed pages share: a job on the program's printer (its page
// size and fonts) that keeps its pages for a PDF, and dialogs that count the messages a page
// shows (one is its failure) instead of asking anyone.

#include "platform/dialogs.h"
#include "platform/printerdevice.h"

namespace strativa::bench {

class PdfJob : public RecordingJob {
public:
    PdfJob()
        : RecordingJob(static_cast<float>(PrinterDevice::Instance().PrintableAreaTwips().width()),
                       static_cast<float>(PrinterDevice::Instance().PrintableAreaTwips().height()),
                       PrinterDevice::Instance().Metrics())
    {
    }
};

class CountingDialogs : public Dialogs {
public:
    MsgResult Message(const MessageRequest& request) override
    {
        ++messages;
        last = request.text;
        return MsgResult::OK;
    }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool PrinterSetup(const PrinterSetupRequest&) override { return false; }

    int messages = 0;
    QString last;
};

}  // namespace strativa::bench
