#pragma once
// The clipboard and the pop-up menus for tests, beside the scripted dialogs: the clipboard
// holds a string; each pop-up menu is recorded and answered from a script, and a menu the
// script did not expect fails the test.

#include "platform/clipboard.h"
#include "platform/popupmenus.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace strativa::test {

class ScriptedClipboard : public Clipboard {
public:
    ScriptedClipboard();
    ~ScriptedClipboard() override;
    ScriptedClipboard(const ScriptedClipboard&) = delete;
    ScriptedClipboard& operator=(const ScriptedClipboard&) = delete;

    QString GetText() override { return text_; }
    void SetText(const QString& text) override { text_ = text; }

private:
    QString text_;
    Clipboard* previous_ = nullptr;
};

class ScriptedPopupMenus : public PopupMenus {
public:
    ScriptedPopupMenus();
    ~ScriptedPopupMenus() override;
    ScriptedPopupMenus(const ScriptedPopupMenus&) = delete;
    ScriptedPopupMenus& operator=(const ScriptedPopupMenus&) = delete;

    // Queue the answer of the next menu: the item with this caption (it must be offered
    // and choosable), or no choice at all.
    void AnswerChoice(const QString& caption) { answers_.push_back(caption); }
    void AnswerDismiss() { answers_.push_back(std::nullopt); }

    int Choose(const std::vector<PopupItem>& items, QPoint at) override;

    // The captions of every menu shown, in order, and where each was shown.
    const std::vector<QStringList>& offered() const { return offered_; }
    const std::vector<QPoint>& places() const { return places_; }
    bool ScriptUsed() const { return answers_.empty(); }

private:
    std::vector<QStringList> offered_;
    std::vector<QPoint> places_;
    std::deque<std::optional<QString>> answers_;
    PopupMenus* previous_ = nullptr;
};

}  // namespace strativa::test
