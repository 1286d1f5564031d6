#include "report/common/reportsection.h"

#include "shell/constants.h"
#include "shell/sitedata.h"

namespace strativa {

namespace {
constexpr double kTwipsPerCm = 567.0;
}

ReportSection::ReportSection(PrintJob& printer) : printer_(printer) {}

void ReportSection::SetUp(Orientation orientation, float bottomMargin)
{
    P().SetScaleMode(1);
    printer_.SetOrientation(orientation);
    bottomLimit_ = P().ScaleHeight() - bottomMargin;
}

void ReportSection::SetColumns(double leftMarginCm, const std::vector<double>& widthsCm)
{
    x_.assign(1, static_cast<float>(leftMarginCm * kTwipsPerCm));
    for (double w : widthsCm) x_.push_back(static_cast<float>(static_cast<double>(x_.back()) + w * kTwipsPerCm));
    c_.assign(x_.size(), 0.0f);
    for (std::size_t i = 1; i < x_.size(); ++i) c_[i] = (x_[i - 1] + x_[i]) / 2;
    left_ = x_.front();
    right_ = x_.back();
}

void ReportSection::BreakPage()
{
    ++n;
    printer_.NewPage();
}

QString ReportSection::SiteTag(const SiteData& site) { return Consts().VersionTag + QStringLiteral(", ") + site.SiteInfo.LustNumber; }

QString ReportSection::PageLabel(const QString& pageNumber, int continuation)
{
    if (continuation <= 0) return pageNumber;
    return pageNumber + QChar(96 + continuation);
}

void ReportSection::PrintLabel(const QString& label, float x, float top)
{
    P().CurrentX = x;
    P().CurrentY = top;
    P().Print(label, true);
}

void ReportSection::PrintLabelCentred(const QString& label, float x, float top)
{
    PrintLabel(label, x - P().TextWidth(label) / 2, top);
}

void ReportSection::PrintCentred(int column, const QString& text, bool endLine) { PrintCentredAt(C(column), text, endLine); }

void ReportSection::PrintCentredAt(float x, const QString& text, bool endLine)
{
    P().CurrentX = x - P().TextWidth(text) / 2;
    P().Print(text, endLine);
}

void ReportSection::PrintInCell(float cellLeft, const QString& text, bool endLine, float padding)
{
    P().CurrentX = cellLeft + padding;
    P().Print(text, endLine);
}

void ReportSection::PrintRightAligned(float right, const QString& text, float margin, bool endLine)
{
    P().CurrentX = right - P().TextWidth(text) - margin;
    P().Print(text, endLine);
}

void ReportSection::RuleAcross(float y) { P().Line(left_, y, right_, y); }

void ReportSection::ColumnRules(float top, float bottom)
{
    for (float x : x_) P().Line(x, top, x, bottom);
}

void ReportSection::BoxRow(float top, float bottom)
{
    RuleAcross(top);
    RuleAcross(bottom);
    ColumnRules(top, bottom);
}

}  // namespace strativa
