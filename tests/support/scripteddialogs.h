#pragma once
// Dialogs for tests: every request is recorded, answers come from a script, and a
// request the script did not expect fails the test. No test ever waits on a modal loop.

#include "platform/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace strativa::test {

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Queue the answer of the next message box, file dialog or printer setup.
    void AnswerMessage(MsgResult answer) { messageAnswers_.push_back(answer); }
    void AnswerFile(const QString& path) { fileAnswers_.push_back({true, path}); }
    void CancelFile() { fileAnswers_.push_back({false, QString()}); }
    // `choose`, if given, does to the printer what the user does in the dialog before
    // answering (another orientation, paper or destination).
    void AnswerPrinterSetup(bool accept, std::function<void()> choose = {})
    {
        printerAnswers_.push_back(accept);
        printerChoices_.push_back(std::move(choose));
    }

    MsgResult Message(const MessageRequest& request) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    bool PrinterSetup(const PrinterSetupRequest& request) override;

    // The messages shown since the last call; a message left untaken when the dialogs are
    // destroyed fails the test, so none goes unnoticed.
    std::vector<MessageRequest> TakeMessages();
    // The texts of the messages shown since the last call.
    QStringList TakeTexts();
    const std::vector<MessageRequest>& messages() const { return messages_; }
    const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    int printerSetups() const { return static_cast<int>(printerRequests_.size()); }
    const std::vector<PrinterSetupRequest>& printerRequests() const { return printerRequests_; }
    // True when every scripted answer was used.
    bool ScriptUsed() const { return messageAnswers_.empty() && fileAnswers_.empty() && printerAnswers_.empty(); }
    void Clear();

private:
    std::optional<QString> NextFile(const FileDialogRequest& request, const char* kind);

    std::vector<MessageRequest> messages_;
    std::vector<FileDialogRequest> fileRequests_;
    std::vector<PrinterSetupRequest> printerRequests_;
    std::deque<MsgResult> messageAnswers_;
    std::deque<std::pair<bool, QString>> fileAnswers_;
    std::deque<bool> printerAnswers_;
    std::deque<std::function<void()>> printerChoices_;  // one per answer
    Dialogs* previous_ = nullptr;
};

}  // namespace strativa::test
