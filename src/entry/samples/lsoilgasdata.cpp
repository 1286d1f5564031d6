/*
 * Binds the soil gas grid to the site's soil gas list, but reads stored samples from its own copy.
 * CopyStored snapshots the count and samples into LoadedSamples, and StoredCount and StoredTexts
 * read that copy. CheckRows fills WorkSamples, UpdateGlobalData stores it through SoilGasRows, and
 * RecomputeSoilGasData rebuilds the derived data. ClearWorking drops the copy and the working list
 * together. The sort order still comes from the project's derived data, so it must match the copy.
 */
#include "entry/samples/lsoilgasdata.h"

#include "entry/samples/soilgasrows.h"
#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"

#include <algorithm>

namespace strativa {

namespace {

// The cancel question defaults to No, so the default answer keeps the user's changes.
SampleGridDesign SoilGasDesign()
{
    SampleGridDesign d;
    d.name = QStringLiteral("LSoilGasData");
    d.caption = QStringLiteral("Strativa, Soil Gas Data");
    d.editHint = QStringLiteral("F2(Edit)");
    d.hintAt = {60, 60, 540, 195};
    d.editBoxAt = {660, 30, 1935, 285};
    d.fixColsAt = {2655, 45, 1095, 300};
    d.sortAt = {3825, 45, 870, 330};
    d.insertPanelAt = {720, 720};
    d.cancelClosesOnFailure = true;
    d.ownPointer = true;
    d.cancelQuestion = QStringLiteral("Would you like to ignore your changes and exit the Soil Gas Data form?");
    d.cancelDefaultsToNo = true;
    d.gridRightMargin = 200;
    return d;
}

constexpr double kGridLeft = 30, kGridTop = 420;  // twips

}  // namespace

LSoilGasData::LSoilGasData() : SampleGridWindow(SoilGasDesign(), SoilGasRows::Layout()) {}

void LSoilGasData::SizeFormToScreen()
{
    namespace WM = WindowMetrics;
    // The window is 500 twips narrower than the screen and centred, with 250 on each side. Its
    // height is the work area less 400, and its top is 100 twips down.
    const QSize screen = ScreenSizeTwips();
    const double width = screen.width() - 500;
    WM::SizeWindow(this, width, WorkAreaTwips().height() - 400, (screen.width() - width) / 2, 100);
    // As wide as the columns and half the last one, cut to the window.
    const EntryLayout& layout = SoilGasRows::Layout();
    double gridWidth = 0;
    // Each field's width is added once, but the field in the last grid column counts 1.5 times;
    // widths 600, 1200 and a last 1200 give 600 + 1200 + 1800 = 3600.
    for (int k = 0; k < layout.Cols(); ++k) {
        const double width = layout.fields[static_cast<std::size_t>(k)].width;
        gridWidth += layout.Column(k) == layout.Cols() - 1 ? 1.5 * width : width;
    }
    const double inner = WM::InnerWidth(this);
    // A grid that would pass the inner width from its 30 twip left edge is cut to the inner width
    // less 230; an inner width of 9000 gives 8770.
    if (kGridLeft + gridWidth > inner) gridWidth = inner - kGridLeft - 200;
    PlaceTwips(Grid1, kGridLeft, kGridTop, gridWidth, WM::InnerHeight(this) - kGridTop - 500);
}

void LSoilGasData::CopySoilGasData()
{
    const SiteData& site = CurrentProject().site;
    // The count and the samples are copied together, so StoredCount and StoredTexts agree.
    NumLoadedSamples = site.NumSoilGasSamples;
    LoadedSamples = site.SoilGasSamples;
}

std::vector<QString> LSoilGasData::StoredTexts(int i, bool sorted) const
{
    // The sort index comes from the project while the sample comes from the copy; the two agree
    // only while the copy matches the stored list.
    return SoilGasRows::FieldTexts(LoadedSamples[sorted ? CurrentProject().derived.SoilGasSortedOrder[i] : i]);
}

bool LSoilGasData::CheckRows()
{
    std::int16_t ok = 0;
    DataCheck(ok);
    return ok == 1;
}

void LSoilGasData::DataCheck(std::int16_t& dataOK)
{
    // CheckInto fills WorkSamples from SoilGasRows::Check and sets the flag, 1 on success.
    dataOK = CheckInto(WorkSamples, [](const GridText& g) { return SoilGasRows::Check(g); });
}

void LSoilGasData::UpdateGlobalData()
{
    SoilGasRows::Store(CurrentProject().site, WorkSamples.records);
}

void LSoilGasData::RecomputeSoilGasData()
{
    Processing::RunShowingProgress([](const Processing::Reporter& report, const Processing::StepObserver& steps) {
        RunReported(ErrorForm::NumberBlankText,
                    [&] { Processing::RecomputeSoilGasData(CurrentProject(), report, steps); });
    });
}

void LSoilGasData::ClearWorking()
{
    // All three are cleared, so the next open starts from a fresh CopyStored and not from stale
    // samples.
    WorkSamples = {};
    LoadedSamples = {};
    NumLoadedSamples = 0;
}

}  // namespace strativa
