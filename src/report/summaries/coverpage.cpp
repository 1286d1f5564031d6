/*
 * Draws the cover page by walking the layout's draw order step by step: each step prints an item,
 * draws a box or a line, sets a new line width, or marks the check boxes of the coded answers.
 * Section keeps the anchors in a_; FrameAnchors sets them once, and items that keep Y4 or Y5
 * overwrite those two as they print. Boxes and lines resolve their corners against a_ when their
 * step comes, so a shape placed from Y4 or Y5 must come after the item that sets it. Everything is
 * drawn inside RunSection.
 */
#include "report/summaries/coverpage.h"

#include "model/constants.h"
#include "model/project.h"
#include "platform/printerdevice.h"
#include "report/common/runsection.h"
#include "report/summaries/coverlayout.h"

namespace strativa::PrtCoverPage {

namespace {

class Section {
public:
    Section(ReportSection& s, const SiteData& site) : s_(s), p_(s.P()), info_(site.SiteInfo) {}

    void Run()
    {
        // The scale is set to centimetres before FrameAnchors reads ScaleWidth and ScaleHeight, so
        // the frame is centred in the layout's own units.
        s_.SetUp(Orientation::Portrait, 0, ReportSection::Scale::Centimetres);
        p_.SetFontName(QStringLiteral("Times New Roman"));
        a_ = FrameAnchors(p_.ScaleWidth(), p_.ScaleHeight());
        // Built once per run; a step's number n reads element n - 1, and at() throws if n is out
        // of range.
        const std::vector<CoverItem> items = CoverItems(info_, Consts().ProgramTitle);
        for (const CoverStep& step : CoverDrawOrder()) {
            switch (step.kind) {
                case CoverStep::Kind::Item:
                    PrintItem(items.at(static_cast<std::size_t>(step.number - 1)));
                    break;
                case CoverStep::Kind::Box:
                    DrawShape(CoverBoxes(), step.number, true);
                    break;
                case CoverStep::Kind::Line:
                    DrawShape(CoverLines(), step.number, false);
                    break;
                case CoverStep::Kind::Width:
                    // For a Width step, number carries the line width itself rather than an index.
                    p_.DrawWidth = step.number;
                    break;
                case CoverStep::Kind::Marks:
                    for (int box : CoverMarks(info_))
                        DrawMark(box);
                    break;
            }
        }
        s_.Printer().EndDoc();
    }

private:
    void PrintItem(const CoverItem& item)
    {
        p_.SetFontSize(item.size);
        p_.SetFontBold(item.bold);
        p_.SetFontItalic(item.italic);
        // The font is set first so that the width and height passed to PlaceItem are measured in
        // the item's own font.
        const Placement at = PlaceItem(item, a_, p_.CurrentY, p_.TextWidth(item.text), p_.TextHeight(item.text));
        if (at.x) p_.CurrentX = *at.x;
        if (at.top) p_.CurrentY = *at.top;
        // Y4 and Y5 are taken after positioning and before printing, so they hold the top of the
        // line this item starts, for later AtY4 or AtY5 items and shapes based on Y4 or Y5.
        if (item.keeps == Keeps::Y4) a_.Y4 = p_.CurrentY;
        if (item.keeps == Keeps::Y5) a_.Y5 = p_.CurrentY;
        // The second argument ends the line unless the item stays, so a following Keep item goes
        // on the next line.
        p_.Print(item.text, !item.stays);
    }

    struct Corners {
        float x1, y1, x2, y2;
    };

    // Resolve measures the agency's check-box letters in the printer's current font, so these
    // corners depend on the font left by the last printed item.
    Corners Resolved(const CoverShape& shape) const
    {
        return {Resolve(shape.x1, a_, p_), Resolve(shape.y1, a_, p_), Resolve(shape.x2, a_, p_),
                Resolve(shape.y2, a_, p_)};
    }

    void DrawShape(const std::vector<CoverShape>& shapes, int number, bool box)
    {
        const Corners c = Resolved(shapes.at(static_cast<std::size_t>(number - 1)));
        if (box)
            DrawBox(p_, c.x1, c.y1, c.x2, c.y2);
        else
            p_.Line(c.x1, c.y1, c.x2, c.y2);
    }

    // An "X" across the check box: top left to bottom right, bottom left to top right.
    void DrawMark(int box)
    {
        // Uses the box's own corners, so the two strokes run exactly along its diagonals.
        const Corners c = Resolved(CoverBoxes().at(static_cast<std::size_t>(box - 1)));
        p_.Line(c.x1, c.y1, c.x2, c.y2);
        p_.Line(c.x1, c.y2, c.x2, c.y1);
    }

    ReportSection& s_;
    Surface& p_;
    const SiteInfoRecord& info_;
    CoverAnchors a_;
};

}  // namespace

void DrawBox(Surface& p, float x1, float y1, float x2, float y2)
{
    p.Line(x1, y1, x2, y1);
    p.Line(x1, y2, x2, y2);
    p.Line(x1, y1, x1, y2);
    p.Line(x2, y1, x2, y2);
}

void PrtCoverPage(PrintJob& printer, const SiteData& site)
{
    RunSection(printer, SectionErrorForm::NumberFirst, true, [&](ReportSection& s) { Section(s, site).Run(); });
}

void PrtCoverPage()
{
    PrtCoverPage(PrinterDevice::Instance(), CurrentProject().site);
}

}  // namespace strativa::PrtCoverPage
