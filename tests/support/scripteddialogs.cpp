#include "support/scripteddialogs.h"

#include "support/scriptedprogress.h"

#include <gtest/gtest.h>

namespace strativa::test {

namespace {
Dialogs* current = nullptr;
}

ScriptedDialogs::ScriptedDialogs()
{
    previous_ = current;
    current = this;
    InstallDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // The checks run before the previous dialogs are reinstalled. Any message not taken through
    // TakeMessages or TakeTexts, and not dropped by Clear, fails the test here.
    for (const MessageRequest& m : messages_)
        ADD_FAILURE() << "message not checked: " << m.text.toStdString();
    EXPECT_TRUE(ScriptUsed()) << "scripted answers left unused";
    current = previous_;
    InstallDialogs(previous_);
}

QStringList ScriptedDialogs::TakeTexts()
{
    QStringList texts;
    for (const MessageRequest& m : TakeMessages())
        texts << m.text;
    return texts;
}

std::vector<MessageRequest> ScriptedDialogs::TakeMessages()
{
    std::vector<MessageRequest> taken;
    // Swapping leaves messages_ empty, so each message is handed out once.
    taken.swap(messages_);
    return taken;
}

void ScriptedDialogs::Clear()
{
    messages_.clear();
    fileRequests_.clear();
    printerRequests_.clear();
}

MsgResult ScriptedDialogs::Message(const MessageRequest& request)
{
    messages_.push_back(request);
    if (ScriptedProgress* progress = ScriptedProgress::Current()) progress->NoteMessage(request.text);
    if (messageAnswers_.empty()) {
        if (request.buttons == MsgButtons::OK) return MsgResult::OK;  // a plain message needs no script
        ADD_FAILURE() << "unexpected question: " << request.text.toStdString();
        // A question with no scripted answer gets the refusing reply: No for a Yes/No box and
        // Cancel for the rest.
        return request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
    }
    const MsgResult answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::NextFile(const FileDialogRequest& request, const char* kind)
{
    fileRequests_.push_back(request);
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "unexpected " << kind << " dialog: " << request.title.toStdString();
        return std::nullopt;
    }
    const auto [chosen, path] = fileAnswers_.front();
    fileAnswers_.pop_front();
    if (!chosen) return std::nullopt;
    return path;
}

std::optional<QString> ScriptedDialogs::OpenFile(const FileDialogRequest& request)
{
    return NextFile(request, "open");
}

std::optional<QString> ScriptedDialogs::SaveFile(const FileDialogRequest& request)
{
    return NextFile(request, "save");
}

bool ScriptedDialogs::PrinterSetup(const PrinterSetupRequest& request)
{
    printerRequests_.push_back(request);
    if (printerAnswers_.empty()) {
        ADD_FAILURE() << "unexpected printer setup dialog";
        return false;
    }
    const bool answer = printerAnswers_.front();
    printerAnswers_.pop_front();
    // AnswerPrinterSetup pushes one choice for each answer, so printerChoices_ is popped in step
    // with printerAnswers_. An empty choice does nothing.
    const std::function<void()> choose = std::move(printerChoices_.front());
    printerChoices_.pop_front();
    if (choose) choose();
    return answer;
}

}  // namespace strativa::test
