/*
 * Binds the soil sample grid to the site's soil list. SoilRows supplies the columns, the texts of
 * each stored sample and the row check; this window adds the layout, the delete confirmation and
 * the TPH/TEH defaults rule. CheckRows fills WorkingSamples, and both DuplicateMessage and
 * StoreSoilSamples read that list, so they see only the rows of the last check. RecomputeSoilData
 * then rebuilds the derived data from what was stored.
 */
#include "entry/samples/lsoildata.h"

#include "entry/samples/defaultsrules.h"
#include "entry/samples/soilrows.h"
#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"

namespace strativa {

namespace {

// Unlike the soil gas design, this one sets no cancel question and no own pointer, so those stay
// at the design's defaults.
SampleGridDesign SoilDesign()
{
    SampleGridDesign d;
    d.name = QStringLiteral("LSoilData");
    d.caption = QStringLiteral("Strativa, Soil Sample Data");
    d.editHint = QStringLiteral("F2(Edit)");
    d.hintAt = {120, 0, 540, 195};
    d.editBoxAt = {720, 0, 2295, 285};
    d.fixColsAt = {3150, 0, 1095, 375};
    d.sortAt = {4320, 0, 855, 375};
    d.insertPanelAt = {1110, 1320};
    d.editMenuInBar = true;
    return d;
}

constexpr double kGridLeft = 120, kGridTop = 480, kMargin = 100;  // twips

}  // namespace

LSoilData::LSoilData() : SampleGridWindow(SoilDesign(), SoilRows::Layout())
{
    // Each delete request from the grid goes through ConfirmDeleteRows, which asks the entry
    // first; confirmed carries the answer back.
    Entry().SetDeleteConfirmation([this](int first, int last, std::int16_t& confirmed) {
        ConfirmDeleteRows(static_cast<std::int16_t>(first), static_cast<std::int16_t>(last), confirmed);
    });
    // When a row's defaults are wanted, the TPH/TEH rule is run on the entry for that row.
    Entry().SetDefaultsRule([this](int row) { DefaultsRules::SoilTPHTEH(Entry(), row); });
}

void LSoilData::LayOut()
{
    // The form is fitted first so the inner size read below is final. The grid then fills the rest
    // from its 120, 480 corner with a 100 twip margin; an inner width of 9000 gives a grid 8780
    // wide.
    WindowMetrics::FitFormToScreen(this, 400, 600, 100);
    PlaceTwips(Grid1, kGridLeft, kGridTop, WindowMetrics::InnerWidth(this) - kGridLeft - kMargin,
               WindowMetrics::InnerHeight(this) - kGridTop - kMargin);
}

int LSoilData::StoredCount() const
{
    return CurrentProject().site.NumSoilSamples;
}

std::vector<QString> LSoilData::StoredTexts(int i, bool sorted) const
{
    const Project& p = CurrentProject();
    // When sorted, i is a position in the derived sort index, which maps it to the sample's place
    // in the stored list; otherwise i is that place.
    return SoilRows::FieldTexts(p.site.SoilSamples[sorted ? p.derived.SoilSortIndex[i] : i]);
}

bool LSoilData::CheckRows()
{
    std::int16_t ok = 0;
    ValidateGrid(ok);
    // Only a flag of exactly 1 counts as passed.
    return ok == 1;
}

void LSoilData::ValidateGrid(std::int16_t& ok)
{
    // CheckInto fills WorkingSamples with the rows SoilRows::Check parses and gives the flag.
    ok = CheckInto(WorkingSamples, [](const GridText& g) { return SoilRows::Check(g); });
}

void LSoilData::ConfirmDeleteRows(std::int16_t firstRow, std::int16_t lastRow, std::int16_t& confirmed)
{
    Entry().ConfirmDelete(firstRow, lastRow, confirmed);
}

void LSoilData::DuplicateDataCheck(std::int16_t& found, QString& message) const
{
    message = DuplicateMessage();
    // An empty message means no duplicate pair, so found is 1 exactly when a message came back.
    found = message.isEmpty() ? 0 : 1;
}

QString LSoilData::DuplicateMessage() const
{
    // The namespace qualifier calls the free function over the checked list, not this member of
    // the same name.
    return strativa::DuplicateMessage(WorkingSamples);
}

QString LSoilData::DuplicateQuestion() const
{
    return QStringLiteral(
        "Duplicate data can cause ignore to not be stored under Soil data validation, if a duplicate sample is "
        "selected as ignore. You should delete identical samples. If the samples are not truly identical, change "
        "the label on one of the samples so the software does not see the samples as identical (based on Label, "
        "date, x and y location, concentrations for BTEX, TEH-D, TEH-WO, and soil sample elevation). Do you want to "
        "check the Soil data? Click Yes to stay in the Soil Data form, No to continue and exit the form.");
}

void LSoilData::StoreSoilSamples()
{
    // Only the rows of the last check are stored; grid edits made after that check are not seen
    // here.
    SoilRows::Store(CurrentProject().site, WorkingSamples.records);
}

void LSoilData::RecomputeSoilData()
{
    // The recompute runs under a progress display, and RunReported reports a failure in the
    // number, blank, text form.
    Processing::RunShowingProgress([](const Processing::Reporter& report, const Processing::StepObserver& steps) {
        RunReported(ErrorForm::NumberBlankText,
                    [&] { Processing::RecomputeSoilData(CurrentProject(), report, steps); });
    });
}

}  // namespace strativa
