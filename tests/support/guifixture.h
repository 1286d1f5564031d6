#pragma once
// A started program for window tests: scripted dialogs, clipboard and pop-up menus, the
// main window shown, an empty project and the printer as the program starts with it. Every
// window is unloaded again when the test ends.

#include "evaluation/results.h"
#include "model/project.h"
#include "platform/printerdevice.h"
#include "platform/workingwindow.h"
#include "processing/deriveddata.h"
#include "shell/frmmain.h"
#include "shell/mainglobal.h"
#include "support/scripteddialogs.h"
#include "support/scriptedinput.h"
#include "support/scriptedprogress.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>

namespace strativa::test {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrinterDevice::Instance().Reset();
        MainGlobal::StartUp();
        main_ = &SingleInstance<FrmMain>::Get();
    }

    void TearDown() override
    {
        if (FrmMain* main = SingleInstance<FrmMain>::Loaded()) main->ShutDownTheProgram();
        ProcessDeletes();
    }

    static void ProcessDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <class T = QAbstractButton>
    static T* Find(QWidget* window, const char* name)
    {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << "no control named " << name;
        return child;
    }

    static void Trigger(QWidget* window, const char* menuItem) { Find<QAction>(window, menuItem)->trigger(); }

    // A closing started by the user from the close box: nothing in the program asked for it.
    static bool UserCloses(QWidget* window) { return window->close(); }

    FrmMain& main() { return *main_; }
    // The texts of the messages shown since the last call.
    QStringList Texts() { return dialogs_.TakeTexts(); }
    SiteData& site() { return CurrentProject().site; }

    ScriptedDialogs dialogs_;
    ScriptedClipboard clipboard_;
    ScriptedPopupMenus popups_;
    ScriptedProgress progress_;

private:
    FrmMain* main_ = nullptr;
};

}  // namespace strativa::test
