/*
 * Builds the groundwater monitoring-well sample window from SampleGridWindow, using
 * GWRows::Layout. The constructor connects the entry's delete confirmation and the free-product
 * defaults rule. Checking parses the grid into WorkSamples. UpdateGWData replaces the site's list
 * with those samples, and UpdateDerivedGWData recomputes the derived groundwater data behind a
 * progress display. Stored texts are read in stored order or, when sorted, through the derived
 * sort index.
 */
#include "entry/samples/lgwdata.h"

#include "entry/samples/defaultsrules.h"
#include "entry/samples/gwrows.h"
#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"

#include <QLabel>

namespace strativa {

namespace {

SampleGridDesign GWDesign()
{
    SampleGridDesign d;
    d.name = QStringLiteral("LGWData");
    d.caption = QStringLiteral("Strativa, Groundwater Sample Data at Monitoring Wells");
    d.editHint = QStringLiteral("F2 (edit)");
    d.hintAt = {90, 60, 570, 195};
    d.editBoxAt = {720, 0, 2295, 285};
    d.fixColsAt = {3120, 0, 1095, 375};
    d.sortAt = {4320, 0, 855, 375};
    d.instruction = QStringLiteral(
        "Enter in this form only groundwater sample data taken from monitoring wells. Do not enter in this form water "
        "sample data taken from drinking water wells, nondrinking water wells or public water supply wells (use "
        "Receptors: Water Supply Wells).");
    d.instructionAt = {30, 420, 6375, 585};
    d.insertPanelAt = {1110, 1320};
    d.editMenuInBar = false;
    d.cancelClosesOnFailure = true;
    return d;
}

}  // namespace

LGWData::LGWData() : SampleGridWindow(GWDesign(), GWRows::Layout())
{
    // The entry reports rows as int, and they are narrowed to the int16 form DeleteRowsDataCheck
    // takes.
    Entry().SetDeleteConfirmation([this](int first, int last, std::int16_t& confirmed) {
        DeleteRowsDataCheck(static_cast<std::int16_t>(first), static_cast<std::int16_t>(last), confirmed);
    });
    // When Y is typed into a row's use-defaults cell, the free-product rule runs on this window's
    // entry.
    Entry().SetDefaultsRule([this](int row) { DefaultsRules::FreeProduct(Entry(), row); });
}

void LGWData::LayOut()
{
    namespace WM = WindowMetrics;
    WM::SizeToWorkArea(this, 200, 200, 50);
    PlaceUnderInstruction(585);
}

int LGWData::StoredCount() const
{
    return CurrentProject().site.NumGWSamples;
}

std::vector<QString> LGWData::StoredTexts(int i, bool sorted) const
{
    const Project& p = CurrentProject();
    // When sorted, `i` is a position in the sort order and GWSortIndex maps it to the stored
    // sample. For example, if GWSortIndex[0] is 3, stored sample 3 is shown first.
    return GWRows::FieldTexts(p.site.GWSamples[sorted ? p.derived.GWSortIndex[i] : i]);
}

bool LGWData::CheckRows()
{
    std::int16_t ok = 0;
    DataCheck(ok);
    // True only when DataCheck set 1.
    return ok == 1;
}

void LGWData::DataCheck(std::int16_t& dataOK)
{
    // The checked samples are kept in WorkSamples. Both the duplicate messages and UpdateGWData
    // read them, so they reflect the last check.
    dataOK = CheckInto(WorkSamples, [](const GridText& g) { return GWRows::Check(g); });
}

void LGWData::DeleteRowsDataCheck(std::int16_t firstRow, std::int16_t lastRow, std::int16_t& confirmed)
{
    Entry().ConfirmDelete(firstRow, lastRow, confirmed);
}

void LGWData::DuplicateDataCheck(std::int16_t& found, QString& message) const
{
    message = DuplicateMessage();
    // `found` is 1 exactly when a duplicate message was produced.
    found = message.isEmpty() ? 0 : 1;
}

QString LGWData::DuplicateMessage() const
{
    return strativa::DuplicateMessage(WorkSamples);
}

QString LGWData::DuplicateQuestion() const
{
    return QStringLiteral(
        "Duplicate data can cause ignore to not be stored under Groundwater data validation, if a duplicate sample "
        "is selected as ignore. You should delete identical samples. If the samples are not truly identical, change "
        "the label on one of the samples so the software does not see the samples as identical (based on Label, "
        "date, x and y location, and concentrations for BTEX, TEH-D, TEH-WO). Do you want to check the Groundwater "
        "data? Click Yes to stay in the Groundwater Data form, No to continue and exit the form.");
}

void LGWData::UpdateGWData()
{
    SiteData& site = CurrentProject().site;
    // Store replaces both the list and NumGWSamples from the last checked WorkSamples.
    GWRows::Store(site.GWSamples, site.NumGWSamples, WorkSamples.records);
}

void LGWData::UpdateDerivedGWData()
{
    Processing::RunShowingProgress([](const Processing::Reporter& report, const Processing::StepObserver& steps) {
        // The recompute runs inside RunReported under NumberBlankText, inside the progress run.
        RunReported(ErrorForm::NumberBlankText, [&] { Processing::RecomputeGWData(CurrentProject(), report, steps); });
    });
}

}  // namespace strativa
