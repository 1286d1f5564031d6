// Map-setting sections: print placements, interpolation ranges and views, contour level
// choices, plotted classes and the printer shifts.

#include "model/projectfile/sectionkinds.h"

namespace strativa::ProjectFile {

namespace {

using S = SiteData;

// The range values in order A (spacing after each axis) and order B (spacings last).
template <class IO, class R>
void RangeOrderA(IO& io, R& r)
{
    using Rec = std::remove_cvref_t<R>;
    // Each axis keeps its minimum, maximum and spacing together, X before Y; the member order here
    // is the order of the values in the section.
    Fields(io, r, &Rec::MinX, &Rec::MaxX, &Rec::XSpacing, &Rec::MinY, &Rec::MaxY, &Rec::YSpacing);
}
template <class IO, class R>
void RangeOrderB(IO& io, R& r)
{
    using Rec = std::remove_cvref_t<R>;
    // Both spacings follow all four limits, so reading a range with the other order would swap
    // limits and spacings.
    Fields(io, r, &Rec::MinX, &Rec::MaxX, &Rec::MinY, &Rec::MaxY, &Rec::XSpacing, &Rec::YSpacing);
}

// Used by sections 18, 43 and 46: the six values in order A, ending the line.
const auto kInterpRange = [](auto& io, auto& r) {
    RangeOrderA(io, r);
    io.EndLine();
};

// Section 44: the soil gas contour map's range alone, in order B.
const auto kSGRange = [](auto& io, auto& r) {
    RangeOrderB(io, r);
    io.EndLine();
};

// Section 63: the range with its flag on the keyword's line.
const auto kGWRIDRange = [](auto& io, auto& r) {
    // The flag precedes the six values, and kSGRange ends the line, so flag and range share one
    // line.
    io.I16(r.RangeSaved);
    kSGRange(io, r);
};

// Sections 52 and 57: the range with its flag, then the view window with its flag.
const auto kPlumeRange = [](auto& io, auto& r) {
    // The first line holds the range flag and range in order B; a second line holds the window
    // flag and every limit of Window as a Single, in the array's order.
    kGWRIDRange(io, r);
    io.I16(r.WindowSaved);
    for (auto& limit : r.Window)
        io.Sng(limit);
    io.EndLine();
};

template <class IO, class R>
void CoordinateTexts(IO& io, R& r)
{
    using M = MapCoordinates;
    // The page bottom comes before the page left here, while kPrintParameters puts the map
    // position first, so the two records do not share a field list.
    Fields(io, r, &M::PageBottom, &M::PageLeft, &M::MapX, &M::MapY, &M::PrintScale);
}

const auto kCoordinates = [](auto& io, auto& r) {
    CoordinateTexts(io, r);
    io.EndLine();
};

const auto kPrintParameters = [](auto& io, auto& r) {
    using M = MapPrintParameters;
    Line(io, r, &M::MapX, &M::MapY, &M::PageBottom, &M::PageLeft, &M::PrintScale);
};
// Print settings count as saved for any positive Saved, while range settings below need exactly 1;
// both mark functions store 1.
const auto kWhenSaved = [](const MapPrintParameters& p) { return p.Saved > 0; };
const auto kMarkSaved = [](MapPrintParameters& p) { p.Saved = 1; };

const auto kWhenRangeSaved = [](const MapRangeSettings& r) { return r.RangeSaved == 1; };
const auto kMarkRangeSaved = [](MapRangeSettings& r) { r.RangeSaved = 1; };

// Sections 53 and 58: the user's level texts, chemical 1..7 outer, level 0..7 inner.
const auto kUserLevels = [](auto& io, auto& levels) {
    // Levels come before chemicals in the call, but the chemical loop is outer: with 7 chemicals
    // that makes 56 lines, each holding one text.
    for (int chem = 1; chem <= NumChemicals; ++chem)
        for (int level = 0; level <= 7; ++level) {
            io.Text(levels(level, chem));
            io.EndLine();
        }
};

// Section 42: the soil gas receptor-identification map's placement and its two masks.
struct SGRIDPrintInfo {
    // Gathers three separate SiteData fields so that one field list serves both writing and
    // reading.
    MapCoordinates coordinates;
    std::int32_t plotMask = 0, printMask = 0;
};

Section SoilGasReceptIDMapPrintInfo()
{
    static constexpr const char* kKeyword = "SVA91291SOILGASRECEPTIDMAPPRINTINFO";
    const auto fields = [](auto& io, auto& info) {
        // CoordinateTexts ends no line, so the two masks follow the placement values through Line.
        CoordinateTexts(io, info.coordinates);
        Line(io, info, &SGRIDPrintInfo::plotMask, &SGRIDPrintInfo::printMask);
    };
    Section s{42, kKeyword, OnError::Abort, {}, {}};
    // The write copies the site's fields into a temporary SGRIDPrintInfo that fields then walks.
    s.write = [=](FieldWriter& w, const SiteData& site) {
        BeginSection(w, kKeyword, Shape::KeywordLine);
        Put put(w);
        const SGRIDPrintInfo info{site.SGRIDMapCoordinates, site.SGRIDReceptorPlotMask, site.SGRIDReceptorPrintMask};
        fields(put, info);
    };
    s.read = [=](FieldReader& r, SiteData& site) {
        // The read fills a fresh struct and then copies it into the site, moving the coordinates.
        SGRIDPrintInfo info;
        Get get(r);
        fields(get, info);
        site.SGRIDMapCoordinates = std::move(info.coordinates);
        site.SGRIDReceptorPlotMask = info.plotMask;
        site.SGRIDReceptorPrintMask = info.printMask;
    };
    return s;
}

}  // namespace

void AddMapSections(SectionList& sections)
{
    const auto line = Shape::KeywordLine;
    const auto first = Shape::KeywordFirst;
    sections.push_back(Record(18, "SVASVPWLRIDINTERPRANGE", line, &S::SVPWLRIDInterpRange, kInterpRange));
    sections.push_back(Record(19, "SVASVPWLRIDMAPCOORDINATES", line, &S::SVPWLRIDMapCoordinates, kCoordinates));
    // Portrait X and Y come before landscape X and Y.
    sections.push_back(Values<float>(20, "SVAPRINTERSHIFTVALUESZZZ", line,
                                     {&S::PrinterShiftXPortrait, &S::PrinterShiftYPortrait, &S::PrinterShiftXLandscape,
                                      &S::PrinterShiftYLandscape}));
    sections.push_back(SoilGasReceptIDMapPrintInfo());
    sections.push_back(Record(43, "SVA02179SGRIDINTERPRANGE", line, &S::SGRIDInterpRange, kInterpRange));
    // Of the ranges, only section 44 carries the saved test and mark.
    sections.push_back(Record(44, "SVA74837SGUSERCONTOURINTERPRANGES", line, &S::SGRangeSettings, kSGRange,
                              kWhenRangeSaved, kMarkRangeSaved));
    sections.push_back(Record(46, "SVA45783SLCAMINTERPRANGE", line, &S::SLCAMInterpRange, kInterpRange));
    sections.push_back(Record(47, "SVA4357943SLCAMMAPCOORDINATES", line, &S::SLCAMMapCoordinates, kCoordinates));

    struct Print {
        int number;
        const char* keyword;
        MapPrintParameters S::*settings;
    };
    // The six print sections differ only in number, keyword and member; they share one layout and
    // the Saved test.
    for (const Print& p : {Print{45, "SVAJDVY9484SOILGASCONTOURPRINTPARAMETERS", &S::SGPrintSettings},
                           Print{51, "SVA74357SOILCONTOURPRINTPARAMETERSJDUEW8362", &S::SoilPlumePrintSettings},
                           Print{56, "SVA82534GWCONTOURPRINTPARAMETERS", &S::GWPlumePrintSettings},
                           Print{62, "GWRECEPTORIDPRINTPARAMETERSKEVB93823", &S::GWRIDPrintParameters},
                           Print{80, "757GRANMONITORINGMAPPRINTINFO847292", &S::GranMonMapPrintInfo},
                           Print{81, "6473NONGRANMONITORINGMAPPRINTINFO012938", &S::NonGranMonMapPrintInfo}})
        sections.push_back(Record(p.number, p.keyword, line, p.settings, kPrintParameters, kWhenSaved, kMarkSaved));

    struct Mask {
        int number;
        const char* keyword;
        VbArray<std::int32_t> S::*mask;
    };
    // The four level masks share these slot rules and kInt32Value.
    const SlotRules maskRules{.onlyPositive = true, .indexError = true, .lowest = 0};
    for (const Mask& m : {Mask{49, "SVA74359SOILCONTOURDEFAULTARGETLEVELINDEX", &S::SoilPlumeDefaultLevelMask},
                          Mask{50, "SVA745843SOILCONTOURUSERTARGETLEVELINDEX", &S::SoilPlumeUserLevelMask},
                          Mask{54, "SVA346732GWCONTOURDEFAULTARGETLEVELINDEX", &S::GWPlumeDefaultLevelMask},
                          Mask{55, "SVA73745GWCONTOURUSERTARGETLEVELINDEX", &S::GWPlumeUserLevelMask}})
        sections.push_back(Slots<std::int32_t>(m.number, m.keyword, OnError::Abort, {m.mask}, kInt32Value, maskRules));

    sections.push_back(Record(52, "SVA43748SOILPLUMEINTERPRANGE", line, &S::SoilPlumeRangeSettings, kPlumeRange));
    sections.push_back(Record(53, "SVA85834SOILPLUMEUSERTL", line, &S::SoilPlumeUserLevels, kUserLevels));
    sections.push_back(Record(57, "SVA123762GWPLUMEINTERPOLATIONINFO", line, &S::GWPlumeRangeSettings, kPlumeRange));
    sections.push_back(Record(58, "SVA43754GWPLUMEUSERTLTEXTINFO", line, &S::GWPlumeUserLevels, kUserLevels));
    // Sections 63 and 66 use KeywordFirst, unlike the KeywordLine sections above.
    sections.push_back(Record(63, "SVAGWRECEPTORIDRANGE45739457", first, &S::GWRIDRangeSettings, kGWRIDRange));
    sections.push_back(Values<std::int32_t>(66, "SOILGASSOURCEPLOTINDEXS843893", first,
                                            {&S::SGSoilSourcePlotMask, &S::SGGWSourcePlotMask}));
}

}  // namespace strativa::ProjectFile
