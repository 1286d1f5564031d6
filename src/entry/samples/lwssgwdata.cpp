/*
 * Binds the groundwater grid to the site's water supply well samples and lets the receptor window
 * above it drive the steps. StartUp records the top edge, DataCheck fills WorkSamples,
 * DuplicateDataCheck searches that list, and UpdateGWData stores it and recomputes. Every message
 * it raises starts with Prefix(). DuplicateDataCheck and UpdateGWData return false on failure so
 * the caller can stop before storing.
 */
#include "entry/samples/lwssgwdata.h"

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

QString Prefix()
{
    // A CR LF separates the data name from the message text that follows it.
    return QString::fromLatin1(LWSSGWData::kDataName) + QStringLiteral("\r\n");
}

// The design sets no way out, because the receptor window closes this one. The same prefix is
// given for the design's messages.
SampleGridDesign WaterDesign()
{
    SampleGridDesign d;
    d.name = QStringLiteral("LWSSGWData");
    d.caption = QStringLiteral("Strativa, Water Sample Data at Water Supply Wells");
    d.editHint = QStringLiteral("F2 (edit)");
    d.hintAt = {90, 60, 570, 195};
    d.editBoxAt = {720, 0, 2295, 285};
    d.fixColsAt = {3120, 0, 1095, 375};
    d.sortAt = {4320, 0, 855, 375};
    d.instruction = QStringLiteral(
        "Enter only water sample data from Drinking Water Wells, Nondrinking Water Wells and Public Water Supply "
        "Wells. Do not enter groundwater sample data from monitoring wells.");
    d.instructionAt = {30, 420, 6375, 390};
    d.insertPanelAt = {1170, 1050};
    d.hasWaysOut = false;
    d.ownPointer = true;
    d.messagePrefix = Prefix();
    return d;
}

}  // namespace

LWSSGWData::LWSSGWData() : SampleGridWindow(WaterDesign(), GWRows::WaterLayout())
{
    Entry().SetDefaultsRule([this](int row) { DefaultsRules::FreeProduct(Entry(), row); });
}

bool LWSSGWData::StartUp(std::int16_t& mode, float& top)
{
    // top_ is kept for LayOut, which puts the window's top edge there; it is set before the base
    // StartUp opens the window.
    top_ = top;
    return SampleGridWindow::StartUp(mode);
}

void LWSSGWData::LayOut()
{
    namespace WM = WindowMetrics;
    const QRect work = WorkAreaTwips();
    const double width = work.width() - 200;
    // The window is the work area width less 200, centred on the screen, and reaches from top_ to
    // the work area's bottom; a work area from 0 with height 9000 and top_ 3000 give a height of
    // 6000.
    WM::SizeWindow(this, width, work.top() + work.height() - top_, (ScreenSizeTwips().width() - width) / 2, top_);
    // The grid is placed beneath the instruction text.
    PlaceUnderInstruction(390);
}

int LWSSGWData::StoredCount() const
{
    return CurrentProject().site.NumWSSSamples;
}

std::vector<QString> LWSSGWData::StoredTexts(int i, bool sorted) const
{
    const Project& p = CurrentProject();
    // When sorted, i goes through the derived water sample sort index to the sample's place in the
    // stored list.
    return GWRows::FieldTexts(p.site.WSSSamples[sorted ? p.derived.WSSSortIndex[i] : i]);
}

bool LWSSGWData::CheckRows()
{
    std::int16_t ok = 0;
    DataCheck(ok);
    return ok == 1;
}

void LWSSGWData::DataCheck(std::int16_t& dataOK)
{
    dataOK = CheckInto(WorkSamples, [](const GridText& g) { return GWRows::Check(g); });
}

QString LWSSGWData::DuplicateMessage() const
{
    const QString pair = strativa::DuplicateMessage(WorkSamples);
    // An empty result stays empty so found stays 0; only a real pair gets the data name prefix.
    return pair.isEmpty() ? pair : Prefix() + pair;
}

bool LWSSGWData::DuplicateDataCheck(std::int16_t& found, QString& message)
{
    // found and message are reset first, so a throw leaves no partial result. On failure the
    // pointer is reset before the error is shown, and false tells the caller not to store.
    found = 0;
    message.clear();
    try {
        message = DuplicateMessage();
        found = message.isEmpty() ? 0 : 1;
        return true;
    } catch (const std::exception& e) {
        message.clear();
        ResetPointer();
        ReportError(e, ErrorForm::TextCommaNumber);
        return false;
    }
}

bool LWSSGWData::UpdateGWData()
{
    // Trap runs the store; when it fails, Recompute is skipped and false is returned.
    if (!Entry().Trap([this] { StoreWorking(); })) return false;
    Recompute();
    return true;
}

void LWSSGWData::StoreWorking()
{
    SiteData& site = CurrentProject().site;
    // GWRows::Store takes the list and its count as separate fields of the site.
    GWRows::Store(site.WSSSamples, site.NumWSSSamples, WorkSamples.records);
}

void LWSSGWData::Recompute()
{
    Processing::RunShowingProgress([](const Processing::Reporter& report, const Processing::StepObserver& steps) {
        // A failure of the recompute is reported here with the data name prefix and does not reach
        // the caller.
        try {
            Processing::RecomputeWSSData(CurrentProject(), report, steps);
        } catch (const std::exception& e) {
            ReportError(e, ErrorForm::NumberBlankText, Prefix());
        }
    });
}

}  // namespace strativa
