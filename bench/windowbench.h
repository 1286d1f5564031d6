#pragma once
// What the benchmarks of the program's windows share: message boxes that nobody answers
// (each gets one answer, OK unless a benchmark sets another, and its text is kept), a
// clipboard in memory and a stopwatch for the steps of a timed command. Their entry point, windowbenchmain.cpp, starts
// a QApplication (offscreen unless QT_QPA_PLATFORM says otherwise) and the program with these installed and a progress
// box that is never drawn, runs the benchmarks and shuts the program down.

#include "platform/clipboard.h"
#include "platform/dialogs.h"

#include <QString>
#include <chrono>
#include <vector>

namespace strativa::bench {

class AnsweringDialogs : public Dialogs {
public:
    MsgResult answer = MsgResult::OK;
    std::vector<QString> texts;

    MsgResult Message(const MessageRequest& request) override
    {
        texts.push_back(request.text);
        return answer;
    }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool PrinterSetup(const PrinterSetupRequest&) override { return false; }
};

class MemoryClipboard : public Clipboard {
public:
    QString GetText() override { return text_; }
    void SetText(const QString& text) override { text_ = text; }

private:
    QString text_;
};

// Adds the seconds from its making to its end to `total`.
struct Stopwatch {
    explicit Stopwatch(double& total) : total_(total) {}
    ~Stopwatch() { total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    double& total_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

AnsweringDialogs& TheDialogs();
MemoryClipboard& TheClipboard();

}  // namespace strativa::bench
