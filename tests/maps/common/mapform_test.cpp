// The frame's differences between the map windows, as data: the message form of a failed
// Full Screen or Zoom, whether a failed print closes the print panel, and the message of a
// DXF file that could not be written.

#include "maps/common/mapform.h"

#include "runtime/errors.h"
#include "support/guifixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

// A map window whose redraw, page and entities all fail with an overflow.
class FailingMap : public MapFormWindow {
public:
    explicit FailingMap(const MapFormMembers& members) : MapFormWindow(members) {}

protected:
    void Scaling_PlotOnScreen(std::int16_t) override { throw RuntimeError(6); }
    QString PrintedItemText() const override { return QString(); }
    ExtentsRecord PrintExtent() const override { return {1, 0, 100, 0, 100}; }
    void ComposePage(Surface&, const PlotTransform&, PageTarget) override { throw RuntimeError(6); }
    void WriteDXFEntities(DxfWriter&, float) override { throw RuntimeError(6); }
};

class MapFormMembersTest : public ProgramTest {};

TEST_F(MapFormMembersTest, FailuresReportedAndThePrintPanelLeftAsTheWindowsMembersSay)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        ErrorForm viewErrors;
        bool printFailureHidesPanel;
        QString filePrefix, fileSeparator;
        const char* viewMessage;
        const char* fileMessage;
    } cases[] = {
        {"the frame's defaults", ErrorForm::TextCommaNumber, false, QStringLiteral("File error! "),
         QStringLiteral(", "), "Overflow, 6", "File error! Overflow, 6"},
        {"number first, print panel closed, two blanks", ErrorForm::NumberBlankText, true,
         QStringLiteral("File error!  "), QStringLiteral(", "), "6 Overflow", "File error!  Overflow, 6"},
        {"nothing between description and number", ErrorForm::TextCommaNumber, false, QStringLiteral("File error! "),
         QString(), "Overflow, 6", "File error! Overflow6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapFormMembers members;
        members.name = QStringLiteral("FailingMap");
        members.viewErrors = c.viewErrors;
        members.printFailureHidesPrintFrame = c.printFailureHidesPanel;
        members.fileErrorPrefix = c.filePrefix;
        members.fileErrorSeparator = c.fileSeparator;
        FailingMap w(members);

        w.cmdFulScrn_Click();
        w.cmdRedraw_Click();
        EXPECT_EQ(Texts(), (QStringList{QString::fromLatin1(c.viewMessage), QString::fromLatin1(c.viewMessage)}));

        w.cmdPrint_Click();
        Find<QLineEdit>(&w, "txtPrintScale")->setText(QStringLiteral("50"));
        w.CmdPrintThePlot_Click();
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("6 Overflow")}) << "the print's own form";
        EXPECT_EQ(Find<QGroupBox>(&w, "PrintFrame")->isHidden(), c.printFailureHidesPanel);

        w.WriteDXFFile(dir.filePath(QStringLiteral("map.dxf")));
        EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(c.fileMessage)});
    }
}

}  // namespace
}  // namespace strativa::test
