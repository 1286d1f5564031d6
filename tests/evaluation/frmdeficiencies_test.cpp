/*
 * Checks the window that lists possible deficiencies. It is opened from the main window's
 * CmdDeficiencies button, hides the main window while shown, and puts its list into the Text1 box.
 * DeficiencyText turns a 1-based array of lines into that text. The window refuses the close box,
 * and the mnuOKBack menu item returns to the main window. Each opening rebuilds the list from the
 * site data as it stands at that moment.
 */
#include "evaluation/frmdeficiencies.h"

#include "support/guifixture.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace strativa::test {
namespace {

class FrmDeficienciesTest : public ProgramTest {
protected:
    // Clicks the main window's button and returns the one loaded instance, after checking that it
    // is visible and that the main window is hidden.
    FrmDeficiencies& Open()
    {
        Find(&main(), "CmdDeficiencies")->click();
        FrmDeficiencies* w = SingleInstance<FrmDeficiencies>::Loaded();
        EXPECT_TRUE(w && w->isVisible());
        EXPECT_FALSE(main().isVisible());
        return *w;
    }
    // Returns the whole list exactly as shown in the window's Text1 box.
    static QString Shown(QWidget* w) { return Find<QPlainTextEdit>(w, "Text1")->toPlainText(); }
};

TEST(FrmDeficienciesText, EveryLineFromTheFirstEndsWithALineBreak)
{
    // The array has upper bound 2, so indices 0 to 2 are valid; element 0 is filled only to show
    // that it is skipped.
    VbArray<QString> lines(2);
    lines[0] = QStringLiteral("never shown");
    lines[1] = QStringLiteral("Soil Gas Data");
    lines[2] = QStringLiteral("  No Soil Gas Data");
    // Each line from element 1 onward is followed by CR LF, including the last one.
    EXPECT_EQ(FrmDeficiencies::DeficiencyText(lines), QStringLiteral("Soil Gas Data\r\n  No Soil Gas Data\r\n"));
    // An array with no elements gives an empty string, not a lone line break.
    EXPECT_EQ(FrmDeficiencies::DeficiencyText(VbArray<QString>()), QString());
}

TEST_F(FrmDeficienciesTest, AnEmptyProjectListsEverySection)
{
    FrmDeficiencies& w = Open();
    EXPECT_EQ(Find<QLabel>(&w, "Label1")->text(),
              QStringLiteral("The following is a list of \"Possible\" deficiencies, or inconsistencies. You should "
                             "check your report against this information."));
    // Splitting on the line feed leaves one empty final element, because the last line also ends
    // with a break.
    EXPECT_EQ(Shown(&w).split(QLatin1Char('\n')),
              (QStringList{
                  QStringLiteral("Soil Gas Data"), QStringLiteral("  No Soil Gas Data"),
                  QStringLiteral("Groundwater Monitoring Well Data"),
                  QStringLiteral("  There are no groundwater sample data for monitoring wells."),
                  QStringLiteral("Water Well Surveys"),
                  QStringLiteral("  GW Ingestion questions indicate water well survey has not been done."),
                  QStringLiteral("  GW Ingestion questions indicate drinking water wells within 1,000 feet, but no "
                                 "DWW receptors within 1000 feet are entered."),
                  QStringLiteral("  GW Ingestion questions indicate non-drinking water wells within 1,000 feet, but "
                                 "no NDWW receptors within 1000 feet are entered."),
                  QStringLiteral("  GW Ingestion questions indicate a public water supply well survey has not been "
                                 "done."),
                  QStringLiteral("  GW Ingestion questions indicate public water supply wells within 1 mile, but no "
                                 "PWSW receptors within 1 mile are entered."),
                  QString(),  // the last line ends with a line break too
              }));
}

// Clearing WWSurveyNotDone between two openings drops only that line. This shows that the text is
// rebuilt from the current site each time rather than kept from the first opening.
TEST_F(FrmDeficienciesTest, EveryOpeningBuildsTheListAfreshAndTheCloseBoxIsRefused)
{
    FrmDeficiencies& first = Open();
    EXPECT_TRUE(Shown(&first).contains(QStringLiteral("water well survey has not been done")));
    // UserCloses reports whether the close box was accepted; false means the window stays up.
    EXPECT_FALSE(UserCloses(&first));
    EXPECT_TRUE(first.isVisible());
    Trigger(&first, "mnuOKBack");
    // Lets the deferred deletion of the closed window run before the main window's state is
    // checked.
    ProcessDeletes();
    EXPECT_TRUE(main().isVisible());

    site().WWSurveyNotDone = 0;
    FrmDeficiencies& again = Open();
    // This phrase also matches nothing in the public water supply line, so the two checks tell the
    // two messages apart.
    EXPECT_FALSE(Shown(&again).contains(QStringLiteral("water well survey has not been done")));
    EXPECT_TRUE(Shown(&again).contains(QStringLiteral("public water supply well survey has not been done")));
}

}  // namespace
}  // namespace strativa::test
