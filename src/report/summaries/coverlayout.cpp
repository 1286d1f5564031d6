/*
 * Holds the cover page's layout as data: a frame centred on the page, 78 numbered text items, 22
 * boxes and 22 lines, each placed by offsets from the frame's anchors. PlaceItem turns an item's
 * rules into a position once the caller has measured its text. Resolve does the same for a shape's
 * corner. CoverMarks picks which boxes get a mark from the site record. CoverDrawOrder interleaves
 * items, shapes, width steps and the mark step. That order matters because items placed with Keep,
 * Current or BelowCurrent take their position from what was drawn just before them.
 */
#include "report/summaries/coverlayout.h"

namespace strativa::PrtCoverPage {

namespace {

// Offsets from the frame's left edge to the agency box's Y and N check boxes. Resolve adds the
// width of the letter in the current font to each, so box 20 starts at L + 13.7 + width("Y").
constexpr double kCheckYOffset = 13.7;
constexpr double kCheckNOffset = 15.5;

// The size, bold and italic flags are copied straight into each CoverItem by Item.
struct Font {
    float size;
    bool bold;
    bool italic;
};
constexpr Font kTitleLarge{32, true, true};
constexpr Font kTitle{14, true, true};
constexpr Font kTitleSmall{11, true, true};
constexpr Font kHeading{12, true, false};
constexpr Font kCaptionBold{10, true, false};
constexpr Font kText{10, false, false};
constexpr Font kSmall{8, false, false};
constexpr Font kAgency{9, false, false};

// stays and keeps default to false and Keeps::Nothing, so only the items that need them name them.
CoverItem Item(int number, const QString& text, const Font& f, XRule x, double dx, YRule y, double dy,
               bool stays = false, Keeps keeps = Keeps::Nothing)
{
    return CoverItem{number, text, f.size, f.bold, f.italic, x, dx, y, dy, stays, keeps};
}

constexpr bool kStays = true;

// The corners stay unresolved Coords here; Resolve turns them into positions when the shape is
// drawn.
CoverShape Shape(int number, Coord x1, Coord y1, Coord x2, Coord y2)
{
    return CoverShape{number, x1, y1, x2, y2};
}

// L offsets are measured from the frame's left anchor, T offsets from its top anchor.
Coord L(double offset)
{
    return {Base::L, offset};
}

Coord T(double offset)
{
    return {Base::T, offset};
}

}  // namespace

// Centres the frame on the page. For a page two units wider than kFrameWidth, L is 1. Y4 and Y5
// are not set here and keep whatever CoverAnchors starts them at.
CoverAnchors FrameAnchors(float scaleWidth, float scaleHeight)
{
    CoverAnchors a;
    // Computed in double and only then narrowed to float, as PlaceItem and Resolve also do.
    a.L = static_cast<float>((static_cast<double>(scaleWidth) - kFrameWidth) / 2);
    a.T = static_cast<float>((static_cast<double>(scaleHeight) - kFrameHeight) / 2);
    return a;
}

// The items are numbered 1 to 78 in list order, and CoverDrawOrder refers to them by those
// numbers. Site fields go in as they stand, so an empty field prints nothing at its place.
std::vector<CoverItem> CoverItems(const SiteInfoRecord& info, const QString& programTitle)
{
    using X = XRule;
    using Y = YRule;
    const X l = X::FromLeft;
    // Items 1 and 2 print the same text at dx 0 and 15.5. Item 50 has no text and no x rule. Item
    // 63 puts nine spaces between its caption and the date.
    return {
        // Title block
        Item(1, QStringLiteral("VEWB"), kTitleLarge, l, 0, Y::Centre, 1.2),
        Item(2, QStringLiteral("VEWB"), kTitleLarge, l, 15.5, Y::Centre, 1.4),
        Item(3, QStringLiteral("Tier 2 Site Cleanup Report, Bedrock"), kTitle, l, 3.7, Y::Centre, 0.9),
        Item(4, QStringLiteral("Leaking Underground Storage Tank Site Assessment"), kTitle, l, 3.7, Y::Keep, 0),
        Item(5, QStringLiteral("for the Varn Environmental Works Board"), kTitleSmall, l, 3.7, Y::Keep, 0),
        // Site identification
        Item(6, QStringLiteral("SITE IDENTIFICATION"), kHeading, X::FrameCentre, 0, Y::Centre, 2.8),
        Item(7, QStringLiteral(" LUST No."), kCaptionBold, l, 0, Y::Centre, 3.6),
        Item(8, info.LustNumber, kText, l, 2.5, Y::Centre, 3.6),
        Item(9, QStringLiteral(" UST Registration No."), kCaptionBold, l, 7.8, Y::Centre, 3.6),
        Item(10, info.USTRegNumber, kText, l, 11.8, Y::Centre, 3.6),
        Item(11, QStringLiteral(" Site Name:"), kText, l, 0, Y::Centre, 4.8),
        Item(12, info.SiteName, kText, l, 2.5, Y::Centre, 4.8),
        Item(13, QStringLiteral(" Site Address:"), kText, l, 0, Y::Centre, 5.5),
        Item(14, info.SiteAddress, kText, l, 2.5, Y::Centre, 5.5),
        Item(15, QStringLiteral(" City:"), kText, l, 0, Y::Centre, 6.2),
        Item(16, info.SiteCity, kText, l, 2.5, Y::Centre, 6.2),
        // Responsible party identification
        Item(17, QStringLiteral("RESPONSIBLE PARTY IDENTIFICATION"), kHeading, X::FrameCentre, 0, Y::Centre, 7.0),
        Item(18, QStringLiteral(" Name:"), kText, l, 0, Y::Centre, 7.75),
        Item(19, info.RPName, kText, l, 1.5, Y::Centre, 7.75),
        Item(20, QStringLiteral(" Street:"), kText, l, 0, Y::Centre, 8.45),
        Item(21, info.RPAddress, kText, l, 1.5, Y::Centre, 8.45),
        Item(22, QStringLiteral(" City:"), kText, l, 0, Y::Centre, 9.15),
        Item(23, info.RPCity, kText, l, 1.5, Y::Centre, 9.15),
        Item(24, QStringLiteral(" State:"), kText, l, 9.8, Y::Centre, 9.15),
        Item(25, info.RPState, kText, l, 11.0, Y::Centre, 9.15),
        Item(26, QStringLiteral(" Zip Code:"), kText, l, 12.7, Y::Centre, 9.15),
        Item(27, info.RPZip, kText, l, 14.5, Y::Centre, 9.15),
        Item(28, QStringLiteral(" Phone #:"), kText, l, 12.7, Y::Centre, 7.75),
        Item(29, info.RPPhone, kText, l, 14.5, Y::Centre, 7.75),
        // Classification and recommendations
        Item(30, QStringLiteral("Classification:"), kText, l, 0.1, Y::Centre, 10.3),
        Item(31, QStringLiteral("High Risk"), kText, l, 3.5, Y::Centre, 10.3),
        Item(32, QStringLiteral("Low Risk"), kText, l, 6.55, Y::Centre, 10.3),
        Item(33, QStringLiteral("No Action Required"), kText, l, 9.6, Y::Centre, 10.3),
        Item(34, QStringLiteral("Recommend:"), kText, l, 0, Y::BelowCurrent, 0.9, kStays),
        Item(35, QStringLiteral("Tier 3"), kText, l, 3.5, Y::Keep, 0, kStays),
        Item(36, QStringLiteral("Corrective Action"), kText, l, 5.4, Y::Keep, 0, kStays),
        Item(37, QStringLiteral("Is this a revised Tier 2 SCR?"), kText, X::RightTo, 13.8, Y::Keep, 0, kStays),
        Item(38, QStringLiteral("Yes"), kText, l, 14.75, Y::Keep, 0, kStays),
        Item(39, QStringLiteral("No"), kText, l, 16.45, Y::Keep, 0),
        // Statement of certification: the fixed text, then its blanks filled in
        Item(40, QStringLiteral("STATEMENT OF CERTIFICATION"), kHeading, X::FrameCentre, 0, Y::Top, 12.2),
        Item(41, QStringLiteral(" I,"), kText, l, 0, Y::Bottom, 13.1, kStays),
        Item(42, QStringLiteral(", Groundwater Professional Certification No."), kText, l, 7.2, Y::Keep, 0, kStays),
        Item(43, QStringLiteral(","), kText, l, 18.0, Y::Keep, 0),
        Item(44,
             QStringLiteral(" am familar with all applicable requirements of Varn Code § 31K.202 and all rules and "
                            "procedures adopted thereunder"),
             kText, l, 0, Y::Keep, 0),
        Item(45,
             QStringLiteral(" including, but not limited to, the Environmental Works Board Tier 2 guidance. Based on "
                            "my knowledge of"),
             kText, l, 0, Y::Keep, 0),
        Item(46,
             QStringLiteral(" those documents and information I have prepared and reviewed regarding this site, UST "
                            "Registration No."),
             kText, l, 0, Y::Keep, 0, false, Keeps::Y4),
        Item(47, QStringLiteral(" LUST No."), kText, l, 0, Y::Keep, 0, kStays, Keeps::Y5),
        Item(48,
             QStringLiteral(", I certify that this document is complete and accurate as provided in 410 KRC § 22.7(3)"),
             kText, l, 4.8, Y::Keep, 0),
        Item(49, QStringLiteral(" and meets the applicable requirements of the Tier 2 site assessment."), kText, l, 0,
             Y::Keep, 0),
        Item(50, QString(), kText, X::None, 0, Y::Keep, 0),
        Item(51, info.GWPName, kText, l, 0.5, Y::Bottom, 13.1),
        Item(52, info.GWPCertNumber, kText, l, 14.3, Y::Bottom, 13.1),
        Item(53, info.USTRegNumber, kText, l, 15.5, Y::AtY4, 0, kStays),
        Item(54, QStringLiteral(" ,"), kText, X::Current, 0, Y::AtY4, 0),
        Item(55, info.LustNumber, kText, l, 2.0, Y::AtY5, 0),
        // The groundwater professional's block
        Item(56, QStringLiteral(" Print: Name/Address/Phone # of Certified Groundwater Professional"), kSmall, l, 0,
             Y::Centre, 15.95),
        Item(57, info.GWPName, kText, l, 0.2, Y::Bottom, 16.9),
        Item(58, info.GWPCompany, kText, l, 0.2, Y::Bottom, 17.5),
        Item(59, info.GWPAddress, kText, l, 0.2, Y::Bottom, 18.1),
        Item(60, info.GWPCity + QStringLiteral(", ") + info.GWPState + QStringLiteral("  ") + info.GWPZip, kText, l,
             0.2, Y::Bottom, 18.7),
        Item(61, info.GWPPhone, kText, l, 7.2, Y::Bottom, 18.7),
        Item(62, QStringLiteral("Signature:"), kSmall, l, 9.0, Y::Bottom, 16.9),
        Item(63,
             QStringLiteral("Date (Sent/Given to Responsible Party):") + QString(9, QLatin1Char(' ')) + info.RPSentDate,
             kSmall, l, 9.0, Y::Bottom, 18.1),
        // The responsible party's certification
        Item(64,
             QStringLiteral(" I certify that I have reviewed this document, appendices and attachments for submittal "
                            "to the Varn Environmental"),
             kText, l, 0, Y::Top, 19.2),
        Item(65,
             QStringLiteral(" Works Board. To the best of my knowledge, the site history and scaled site plan are "
                            "accurate."),
             kText, l, 0, Y::Keep, 0),
        Item(66, info.RPName, kText, l, 0.2, Y::Bottom, 20.9),
        Item(67, info.AgencySentDate, kText, l, 15.2, Y::Bottom, 20.9),
        Item(68, QStringLiteral("Print: Name of Responsible Party"), kSmall, l, 0.2, Y::Centre, 21.2),
        Item(69, QStringLiteral("Signature - Responsible Party"), kSmall, l, 9.0, Y::Centre, 21.2, kStays),
        Item(70, QStringLiteral("Date (Sent/Given to VEWB)"), kSmall, l, 13.9, Y::Centre, 21.2),
        // The agency's box: captions only
        Item(71, QStringLiteral("Official VEWB Use Only"), kCaptionBold, X::FrameCentre, 0, Y::Centre, 22.6),
        Item(72, QStringLiteral("Date Received:"), kAgency, X::RightTo, 3.3, Y::Centre, 23.25),
        Item(73, QStringLiteral("Reviewer:"), kAgency, X::RightTo, 3.3, Y::Centre, 23.95),
        Item(74, QStringLiteral("Comment Letter Date:"), kAgency, X::RightTo, 12.0, Y::Centre, 23.25),
        Item(75, QStringLiteral("Approved:"), kAgency, X::RightTo, 12.0, Y::Centre, 23.95),
        Item(76, QStringLiteral("Y"), kAgency, l, 13.55, Y::Centre, 23.95, kStays),
        Item(77, QStringLiteral("N"), kAgency, l, 15.35, Y::Centre, 23.95, kStays),
        // Foot
        Item(78, programTitle, kSmall, l, 14.7, Y::Top, 25.45),
    };
}

// w and h are the measured width and height of the item's text. XRule::Current, XRule::None and
// YRule::Keep leave that coordinate as Placement's default, so the caller decides what those cases
// mean. Worked example: RightTo with dx 3.3 and a text width of 1.1 gives x = L + 2.2. Centre with
// dy 3.6 and a height of 0.4 gives top = T + 3.4.
Placement PlaceItem(const CoverItem& item, const CoverAnchors& a, float currentY, float w, float h)
{
    const double left = a.L, top = a.T, width = w, height = h;
    Placement p;
    switch (item.x) {
        case XRule::FromLeft:
            p.x = static_cast<float>(left + item.dx);
            break;
        case XRule::FrameCentre:
            // The text's centre lands on the frame's centre whatever its width.
            p.x = static_cast<float>(left + kFrameWidth / 2 - width / 2);
            break;
        case XRule::RightTo:
            // The text ends at L + dx rather than starting there, so captions such as "Reviewer:"
            // line up on their right edge.
            p.x = static_cast<float>(left + item.dx - width);
            break;
        case XRule::Current:
        case XRule::None:
            break;
    }
    switch (item.y) {
        case YRule::Centre:
            p.top = static_cast<float>(top + item.dy - height / 2);
            break;
        case YRule::Bottom:
            p.top = static_cast<float>(top + item.dy - height);
            break;
        case YRule::Top:
            p.top = static_cast<float>(top + item.dy);
            break;
        case YRule::BelowCurrent:
            // Unlike the other rules, this one ignores T. It centres on currentY + dy, so it
            // depends on where the preceding drawing left the position.
            p.top = static_cast<float>(static_cast<double>(currentY) + item.dy - height / 2);
            break;
        case YRule::AtY4:
            p.top = a.Y4;
            break;
        case YRule::AtY5:
            p.top = a.Y5;
            break;
        case YRule::Keep:
            break;
    }
    return p;
}

// Returns the chosen anchor plus c.offset.
float Resolve(const Coord& c, const CoverAnchors& a, const TextMetrics& printer)
{
    double base = 0;
    switch (c.base) {
        case Base::L:
            base = a.L;
            break;
        case Base::T:
            base = a.T;
            break;
        case Base::Y4:
            base = a.Y4;
            break;
        case Base::Y5:
            base = a.Y5;
            break;
        // CheckY and CheckN depend on the printer's current font, so a shape using them must be
        // resolved while the agency font is set.
        case Base::CheckY:
            base = static_cast<float>(a.L + kCheckYOffset + printer.TextWidth(QStringLiteral("Y")));
            break;
        case Base::CheckN:
            base = static_cast<float>(a.L + kCheckNOffset + printer.TextWidth(QStringLiteral("N")));
            break;
    }
    return static_cast<float>(base + c.offset);
}

// Built once and shared. Box numbers are the ones CoverMarks and CoverDrawOrder use. Boxes 6 to 8
// sit just left of the risk choices at 3.5, 6.55 and 9.6. Boxes 9 and 10 sit before "Tier 3" and
// "Corrective Action", and boxes 13 and 12 before "Yes" and "No". Box 18 lies 0.05 inside box 17,
// which gives the agency box its double border.
const std::vector<CoverShape>& CoverBoxes()
{
    static const std::vector<CoverShape> boxes = {
        Shape(1, L(2.3), T(3.25), L(7.4), T(3.95)),
        Shape(2, L(11.6), T(3.25), L(17.8), T(3.95)),
        Shape(3, L(0), T(4.45), L(18.4), T(6.55)),
        Shape(4, L(0), T(7.4), L(18.4), T(9.5)),
        Shape(5, L(2.7), T(9.95), L(13.1), T(10.65)),
        Shape(6, L(3.05), T(10.15), L(3.35), T(10.45)),
        Shape(7, L(6.15), T(10.15), L(6.45), T(10.45)),
        Shape(8, L(9.2), T(10.15), L(9.5), T(10.45)),
        Shape(9, L(3.05), T(11.2), L(3.35), T(11.5)),
        Shape(10, L(5.0), T(11.2), L(5.3), T(11.5)),
        Shape(11, L(2.7), T(11.0), L(8.5), T(11.7)),
        Shape(12, L(16.0), T(11.2), L(16.3), T(11.5)),
        Shape(13, L(14.3), T(11.2), L(14.6), T(11.5)),
        Shape(14, L(14.0), T(11.0), L(18.4), T(11.7)),
        Shape(15, L(0), T(12.0), L(18.4), T(19.0)),
        Shape(16, L(0), T(19.1), L(18.4), T(21.7)),
        Shape(17, L(0), T(22.2), L(18.4), T(24.9)),
        Shape(18, L(0.05), T(22.25), L(18.35), T(24.85)),
        Shape(19, L(3.4), T(22.9), L(8.1), T(24.3)),
        Shape(20, {Base::CheckY, 0}, T(23.8), {Base::CheckY, 0.3}, T(24.1)),
        Shape(21, {Base::CheckN, 0}, T(23.8), {Base::CheckN, 0.3}, T(24.1)),
        Shape(22, L(12.2), T(22.9), L(17.3), T(24.3)),
    };
    return boxes;
}

const std::vector<CoverShape>& CoverLines()
{
    static const std::vector<CoverShape> lines = {
        Shape(1, L(0), T(5.15), L(18.4), T(5.15)),
        Shape(2, L(0), T(5.85), L(18.4), T(5.85)),
        Shape(3, L(0), T(8.1), L(18.4), T(8.1)),
        Shape(4, L(0), T(8.8), L(18.4), T(8.8)),
        Shape(5, L(9.8), T(8.8), L(9.8), T(9.5)),
        Shape(6, L(12.7), T(8.8), L(12.7), T(9.5)),
        Shape(7, L(12.7), T(7.4), L(12.7), T(8.1)),
        Shape(8, L(0.3), T(13.05), L(7.1), T(13.05)),
        Shape(9, L(13.8), T(13.05), L(17.9), T(13.05)),
        Shape(10, L(15.1), {Base::Y4, 0.35}, L(18.0), {Base::Y4, 0.35}),
        Shape(11, L(1.8), {Base::Y5, 0.35}, L(4.6), {Base::Y5, 0.35}),
        Shape(12, L(0.2), T(16.9), L(8.4), T(16.9)),
        Shape(13, L(0.2), T(17.5), L(8.4), T(17.5)),
        Shape(14, L(0.2), T(18.1), L(8.4), T(18.1)),
        Shape(15, L(0.2), T(18.7), L(8.4), T(18.7)),
        Shape(16, L(6.9), T(18.1), L(6.9), T(18.7)),
        Shape(17, L(10.4), T(16.9), L(17.5), T(16.9)),
        Shape(18, L(13.6), T(18.1), L(17.5), T(18.1)),
        Shape(19, L(0.2), T(20.9), L(8.1), T(20.9)),
        Shape(20, L(9.0), T(20.9), L(17.6), T(20.9)),
        Shape(21, L(3.4), T(23.6), L(8.1), T(23.6)),
        Shape(22, L(12.2), T(23.6), L(17.3), T(23.6)),
    };
    return lines;
}

// RevisedSCR 0 gives box 13 and 1 gives box 12. RiskClass 0, 1 or 2 gives box 6, 7 or 8. Any other
// value of either field marks nothing. One record can yield at most four box numbers.
std::vector<int> CoverMarks(const SiteInfoRecord& info)
{
    std::vector<int> marked;
    if (info.RevisedSCR == 0) marked.push_back(13);
    if (info.RevisedSCR == 1) marked.push_back(12);
    if (info.RiskClass == 0)
        marked.push_back(6);
    else if (info.RiskClass == 1)
        marked.push_back(7);
    else if (info.RiskClass == 2)
        marked.push_back(8);
    if (info.RecommendTier3 == 1) marked.push_back(9);
    if (info.RecommendCorrAction == 1) marked.push_back(10);
    return marked;
}

// Built once by the lambda and then shared. The single Marks step comes after all the boxes it can
// mark, 6 to 13, are already in the sequence.
const std::vector<CoverStep>& CoverDrawOrder()
{
    using K = CoverStep::Kind;
    static const std::vector<CoverStep> order = [] {
        std::vector<CoverStep> o;
        // Adds the items from, through to, inclusive, in ascending order.
        auto items = [&o](int from, int to) {
            for (int i = from; i <= to; ++i)
                o.push_back({K::Item, i});
        };
        auto shapes = [&o](K kind, std::initializer_list<int> numbers) {
            for (int n : numbers)
                o.push_back({kind, n});
        };
        items(1, 2);
        o.push_back({K::Width, 2});
        items(3, 5);
        items(6, 16);
        shapes(K::Box, {1, 2, 3});
        shapes(K::Line, {1, 2});
        items(17, 29);
        shapes(K::Box, {4});
        shapes(K::Line, {3, 4, 5, 6, 7});
        items(30, 33);
        // The recommendation line is placed from where the last side of B8 ends.
        shapes(K::Box, {5, 6, 7, 8});
        items(34, 39);
        shapes(K::Box, {9, 10, 11, 12, 13, 14});
        // Marks takes no number, so it carries 0.
        o.push_back({K::Marks, 0});
        items(40, 50);
        o.push_back({K::Width, 3});
        // Each blank filled in over its underline; the comma after the UST registration
        // number starts where its underline ends.
        items(51, 51);
        shapes(K::Line, {8});
        items(52, 52);
        shapes(K::Line, {9});
        items(53, 53);
        shapes(K::Line, {10});
        items(54, 55);
        shapes(K::Line, {11});
        items(56, 63);
        shapes(K::Box, {15});
        shapes(K::Line, {12, 13, 14, 15, 16, 17, 18});
        items(64, 70);
        shapes(K::Box, {16});
        shapes(K::Line, {19, 20});
        items(71, 77);
        shapes(K::Box, {17, 18, 19, 20, 21, 22});
        shapes(K::Line, {21, 22});
        // The program title printed at the foot is the last step.
        items(78, 78);
        return o;
    }();
    return order;
}

}  // namespace strativa::PrtCoverPage
