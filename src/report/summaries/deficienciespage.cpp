#include "report/summaries/deficienciespage.h"

#include "evaluation/deficiencies.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "processing/messageboxes.h"
#include "report/common/printtext.h"
#include "report/common/runsection.h"
#include "report/summaries/deficiencytitle.h"

#include <vector>

namespace strativa::PrtDeficiencies {

namespace {

constexpr float kPageTop = 1000;       // twips: the title line's top on every page
constexpr float kBottomMargin = 1000;  // the page-break limit above the foot; the label 250 below it
constexpr float kLineGap = 100;        // from the rule to the first line
const QString kPageNumber = QStringLiteral("25");

class Section {
public:
    Section(ReportSection& s, Project& project, const Processing::Reporter& report)
        : s_(s), p_(s.P()), project_(project), report_(report)
    {
    }

    void Run()
    {
        s_.SetUp(Orientation::Portrait, kBottomMargin);
        p_.SetFontName(QStringLiteral("Arial"));
        p_.SetFontSize(10);
        s_.n = 0;
        const VbArray<QString> lines = Deficiencies::GetDeficiencies(project_, report_);
        DefLeft_ = 800;
        DefRight_ = p_.ScaleWidth() - 1000;
        // A line wider than the rule goes on in continuation lines under it.
        std::vector<QStringList> wrapped(static_cast<std::size_t>(lines.UBound()) + 1);
        for (int i = 1; i <= lines.UBound(); ++i)
            wrapped[static_cast<std::size_t>(i)] = WrapToPrintWidth(p_, lines[i], DefRight_ - DefLeft_);

        // A new page after any line that ends below the limit, except the last; the lines of
        // one deficiency stay together, its last line starting above the limit.
        float y = kPageTop;
        s_.RowLoop(
            lines.UBound(),
            [&](int i) {
                const QStringList& row = wrapped[static_cast<std::size_t>(i)];
                return static_cast<float>(row.size() - 1) * p_.TextHeight();
            },
            [&] {
                y = kPageTop;
                PrintPageTitle(y, s_.n > 0 ? 1 : 0, s_.n);
                y += kLineGap;
                p_.CurrentY = y;
            },
            [&](int i) {
                for (const QString& line : wrapped[static_cast<std::size_t>(i)]) {
                    p_.CurrentX = DefLeft_;
                    p_.Print(line, true);
                }
            });
        s_.Printer().EndDoc();
    }

private:
    // The bold title from y, the rule under it and the page's label; y comes back as the rule.
    void PrintPageTitle(float& y, std::int32_t continued, std::int16_t page)
    {
        p_.CurrentY = y;
        p_.SetFontBold(true);
        p_.SetFontSize(11);
        p_.CurrentX = DefLeft_ + 100;
        p_.Print(DeficienciesTitle(continued == 1, SiteTag(project_.site)), true);
        p_.SetFontBold(false);
        p_.SetFontSize(10);
        p_.CurrentY += 50;
        const float rule = p_.CurrentY;
        p_.Line(DefLeft_, rule, DefRight_, rule);
        s_.PrintLabelCentred(ReportSection::PageLabel(kPageNumber, page), (DefLeft_ + DefRight_) / 2,
                             s_.BottomLimit() + 250);
        p_.CurrentY = rule;
        y = rule;
    }

    ReportSection& s_;
    Surface& p_;
    Project& project_;
    const Processing::Reporter& report_;
    float DefLeft_ = 0;
    float DefRight_ = 0;
};

}  // namespace

void PrintDeficiencies(PrintJob& printer, Project& project, const Processing::Reporter& report)
{
    RunSection(printer, SectionErrorForm::ErrorDuringPrinting, false,
               [&](ReportSection& s) { Section(s, project, report).Run(); });
}

void PrintDeficiencies()
{
    PrintDeficiencies(PrinterDevice::Instance(), CurrentProject(), Processing::MessageBoxes());
}

}  // namespace strativa::PrtDeficiencies
