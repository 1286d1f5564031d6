// A failure while the cover, the checklist, page 5 or page 25 prints: one message in the
// section's own form, and what was drawn so far kept in the job, which is closed.

#include "report/summaries/checklistpage.h"
#include "report/summaries/coverpage.h"
#include "report/summaries/deficienciespage.h"
#include "report/summaries/sitehydropage.h"

#include "model/project.h"
#include "platform/printjob.h"
#include "runtime/errors.h"
#include "support/fixedmetrics.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace strativa {
namespace {

// The fixed metrics until the printer fails: every measure after the first few raises.
struct FailingMetrics : test::FixedMetrics {
    explicit FailingMetrics(int measuresLeft) : left(measuresLeft) {}
    mutable int left;
    void Measure() const
    {
        if (--left < 0) throw RuntimeError(err::PrinterError, QStringLiteral("Printer error"));
    }
    float TextWidthTwips(const FontSpec& font, const QString& text) const override
    {
        Measure();
        return FixedMetrics::TextWidthTwips(font, text);
    }
    float LineHeightTwips(const FontSpec& font) const override
    {
        Measure();
        return FixedMetrics::LineHeightTwips(font);
    }
};

TEST(SummaryPageFailures, EachPageReportsInItsOwnFormAndKeepsWhatItDrew)
{
    struct Case {
        const char* page;
        int measures;  // before the fault: page 5 measures its table before it draws
        std::function<void(PrintJob&, Project&)> print;
        QString message;
    };
    const Case cases[] = {
        {"cover", 10, [](PrintJob& job, Project& p) { PrtCoverPage::PrtCoverPage(job, p.site); },
         QStringLiteral("482, Printer error")},
        {"checklist", 10, [](PrintJob& job, Project& p) { PrtBedRockCheckList::PrintBedrockChecklist(job, p.site); },
         QStringLiteral("Printer error, 482")},
        {"5", 40, [](PrintJob& job, Project& p) { PrtSiteHydroBedrockType::PrintSiteHydroBedrockType(job, p.site); },
         QStringLiteral("Printer error, 482")},
        {"25", 10, [](PrintJob& job, Project& p) { PrtDeficiencies::PrintDeficiencies(job, p, [](const QString&) {}); },
         QStringLiteral("Error during printing, Printer error, 482")},
    };
    for (const Case& c : cases) {
        test::ScriptedDialogs dialogs;
        FailingMetrics metrics(c.measures);
        RecordingJob job(11520, 15120, metrics);
        Project project;
        c.print(job, project);
        EXPECT_EQ(dialogs.TakeTexts(), QStringList{c.message}) << c.page;
        EXPECT_FALSE(job.JobOpen()) << c.page;
        ASSERT_EQ(job.Jobs().size(), 1u) << c.page;
        EXPECT_FALSE(job.Jobs()[0].front().ops.empty()) << c.page;
    }
}

}  // namespace
}  // namespace strativa
