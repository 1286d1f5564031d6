/*
 * Draws the boxed legend from the surface's current y, top rule first. Text 9 sits beside the
 * heading in the third column. Then four rows follow, each printing texts 1 to 4, 5 to 8 and 10 to
 * 13 across the three columns. The bottom rule and both sides are drawn once the final y is known.
 */
#include "report/summaries/correctiveactionlegend.h"

#include "model/constants.h"
#include "platform/surface.h"

namespace strativa::CorrectiveActionLegend {

namespace {

constexpr float kLeft = 950, kRight = 11200;
constexpr float kColumns[] = {1000, 4500, 8000};

void TimesNewRoman(Surface& p, float size)
{
    p.SetFontName(QStringLiteral("Times New Roman"));
    p.SetFontSize(size);
    p.SetFontBold(false);
}

}  // namespace

void PrintCorrectiveActionLegend(Surface& p)
{
    const VbArray<QString>& texts = Consts().CorrectiveActionTexts;
    p.CurrentY += 20;
    const float top = p.CurrentY;
    p.Line(kLeft, top, kRight, top);
    p.CurrentY += 10;
    TimesNewRoman(p, 9);
    p.CurrentX = kColumns[0];
    p.Print(QStringLiteral("Corrective Actions:"), false);
    TimesNewRoman(p, 8);
    // The third column holds five texts and starts on the heading's line.
    p.CurrentX = kColumns[2];
    p.Print(texts[9], true);
    // Only the third column's print passes true, so each row's three texts share one y before the
    // position moves down.
    for (int n = 1; n <= 4; ++n) {
        p.CurrentX = kColumns[0];
        p.Print(texts[n], false);
        p.CurrentX = kColumns[1];
        p.Print(texts[n + 4], false);
        p.CurrentX = kColumns[2];
        p.Print(texts[n + 9], true);
    }
    p.CurrentY += 20;
    const float bottom = p.CurrentY;
    p.Line(kLeft, bottom, kRight, bottom);
    p.Line(kLeft, top, kLeft, bottom);
    p.Line(kRight, top, kRight, bottom);
    TimesNewRoman(p, 9);
}

}  // namespace strativa::CorrectiveActionLegend
