/*
 * Exercises WorkingWindow through two small subclasses: TinyWindow adds a menu command and a
 * twip-placed label, and StayingWindow overrides AfterError. The tests run inside ProgramTest,
 * whose main(), dialogs_ and ProcessDeletes let them see the main window, the message boxes shown
 * and deferred deletion. Together they check that ShutDown and a failed Guarded bring the main
 * window back and mark the window as unloading. They also check that Guarded formats its message
 * by ErrorForm and clears wait cursors, and that StoreAndShutDown runs its action under the
 * hourglass.
 */
#include "platform/workingwindow.h"

#include "platform/twips.h"
#include "support/guifixture.h"

#include <QGuiApplication>
#include <QLabel>

#include <stdexcept>

namespace strativa::test {
namespace {

// The smallest window on the base: one menu command, one placed label.
class TinyWindow : public WorkingWindow {
public:
    TinyWindow()
    {
        setObjectName(QStringLiteral("TinyWindow"));
        // The action is found later by its object name mnuGo, not by its text.
        AddMenuCommand(QStringLiteral("mnuGo"), QStringLiteral("Go"), [this] { ++runs; });
        // A height of -5 twips ends as a zero-height label, as the geometry test expects.
        label = PlaceTwips(AddLabel(QStringLiteral("Label1"), QStringLiteral("Caption")), 1440, 720, 2880, -5);
    }
    int runs = 0;
    // Kept by the constructor so tests reach the label without a lookup.
    QLabel* label = nullptr;
};

// A window whose trap keeps it open and counts instead.
class StayingWindow : public TinyWindow {
public:
    int afterErrors = 0;

protected:
    // Replaces the return to the main window after an error report, so the window stays loaded and
    // open.
    void AfterError() override { ++afterErrors; }
};

class WorkingWindowTest : public ProgramTest {};

TEST_F(WorkingWindowTest, MenuCommandIsFoundByNameAndRuns)
{
    TinyWindow w;
    QAction* go = Find<QAction>(&w, "mnuGo");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->text(), QStringLiteral("Go"));
    go->trigger();
    go->trigger();
    EXPECT_EQ(w.runs, 2);
}

TEST_F(WorkingWindowTest, ControlsArePlacedInTwipsInTheClientArea)
{
    TinyWindow w;
    EXPECT_EQ(Find<QLabel>(&w, "Label1"), w.label);
    EXPECT_EQ(w.label->parentWidget(), w.centralWidget());
    EXPECT_EQ(w.label->geometry(), QRect(TwipsToPixelsX(1440), TwipsToPixelsY(720), TwipsToPixelsX(2880), 0));
}

TEST_F(WorkingWindowTest, ShutDownShowsTheMainWindowAndUnloads)
{
    QPointer<TinyWindow> w = new TinyWindow;
    w->show();
    WorkingWindow::HideMainWindow();
    ASSERT_FALSE(main().isVisible());
    // Deletion is deferred: the pointer stays valid here and clears only after ProcessDeletes.
    w->ShutDown();
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(w->IsUnloading());
    EXPECT_FALSE(w->isVisible());
    ProcessDeletes();
    EXPECT_TRUE(w.isNull());
}

TEST_F(WorkingWindowTest, GuardedReportsInTheWindowsFormThenReturnsToTheMainWindow)
{
    struct Case {
        ErrorForm form;
        QString prefix;
        std::function<void()> fault;
        const char* message;
    };
    // Each ErrorForm orders number and text differently: text comma number, number comma text, or
    // number and text with a blank. A prefix goes before the message as given, spaces included. A
    // std::runtime_error is reported as an internal error with number 51.
    const Case cases[] = {
        {ErrorForm::TextCommaNumber, {}, [] { Raise(err::SubscriptOutOfRange); }, "Subscript out of range, 9"},
        {ErrorForm::NumberCommaText, {}, [] { Raise(err::Overflow); }, "6, Overflow"},
        {ErrorForm::NumberBlankText, {}, [] { Raise(err::DivisionByZero); }, "11 Division by zero"},
        {ErrorForm::NumberCommaText, QStringLiteral("Frm.Startup,  "), [] { Raise(err::TypeMismatch); },
         "Frm.Startup,  13, Type mismatch"},
        {ErrorForm::TextCommaNumber, {}, [] { throw std::runtime_error("lost"); }, "Internal error: lost, 51"},
    };
    for (const Case& c : cases) {
        QPointer<TinyWindow> w = new TinyWindow;
        w->show();
        w->setCursor(Qt::WaitCursor);
        // Two override cursors are pushed, so the check after the failure shows every level was
        // popped, not just one.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        WorkingWindow::HideMainWindow();
        EXPECT_FALSE(w->Guarded(c.form, c.prefix, c.fault)) << c.message;
        const auto shown = dialogs_.TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << c.message;
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(shown[0].title, QString::fromLatin1(kDefaultTitle));
        EXPECT_EQ(shown[0].buttons, MsgButtons::OK);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.message;
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor) << c.message;
        EXPECT_TRUE(main().isVisible()) << c.message;
        EXPECT_TRUE(w->IsUnloading()) << c.message;
        ProcessDeletes();
    }
}

TEST_F(WorkingWindowTest, GuardedActionThatSucceedsShowsNothing)
{
    TinyWindow w;
    bool ran = false;
    // The overload without a prefix: success returns true and leaves the window loaded.
    EXPECT_TRUE(w.Guarded(ErrorForm::TextCommaNumber, [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dialogs_.messages().empty());
    EXPECT_FALSE(w.IsUnloading());
}

TEST_F(WorkingWindowTest, WindowsOwnCleanUpReplacesTheReturnToTheMainWindow)
{
    StayingWindow w;
    w.show();
    WorkingWindow::HideMainWindow();
    // AfterError runs once in place of the shutdown, so the main window stays hidden.
    EXPECT_FALSE(w.Guarded(ErrorForm::NumberCommaText, [] { Raise(err::Overflow); }));
    EXPECT_EQ(dialogs_.TakeMessages().size(), 1u);
    EXPECT_EQ(w.afterErrors, 1);
    EXPECT_FALSE(w.IsUnloading());
    EXPECT_FALSE(main().isVisible());
}

TEST_F(WorkingWindowTest, StoreAndShutDownStoresUnderTheHourglassThenLeaves)
{
    QPointer<TinyWindow> w = new TinyWindow;
    w->show();
    WorkingWindow::HideMainWindow();
    Qt::CursorShape during = Qt::ArrowCursor;
    // The action records the window's cursor while it runs, and the hourglass must be on then.
    EXPECT_TRUE(w->StoreAndShutDown(ErrorForm::TextCommaNumber, [&] { during = w->cursor().shape(); }));
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(w->IsUnloading());
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST(RunReportedTest, FailureIsReportedAndTheCallerGoesOn)
{
    // A local ScriptedDialogs captures the message boxes, since this test has no fixture.
    ScriptedDialogs dialogs;
    // No window is involved: RunReported only reports and returns a result, leaving the next step
    // to the caller.
    EXPECT_TRUE(RunReported(ErrorForm::NumberCommaText, [] {}));
    EXPECT_FALSE(RunReported(ErrorForm::NumberCommaText, [] { Raise(err::SubscriptOutOfRange); }));
    const auto shown = dialogs.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("9, Subscript out of range"));
}

}  // namespace
}  // namespace strativa::test
