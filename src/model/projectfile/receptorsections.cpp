// Receptor sections: water wells, the within-1,000-ft answers of the public water supply
// wells, vapour receptors, plastic water lines and surface water bodies.

#include "model/projectfile/sectionkinds.h"

namespace strativa::ProjectFile {

namespace {

// Water wells: key, labels, NotWithin and the two end points.
const auto kWell = [](auto& io, auto& r) {
    using R = ReceptorRecord;
    // Shared by writing and reading through the generic io, so this member order is the field
    // order on disk in both directions; reordering it breaks files already written.
    Line(io, r, &R::Key, &R::ShortLabel, &R::Description, &R::NotWithin, &R::X1, &R::Y1, &R::X2, &R::Y2);
};

// Plastic water lines and surface water bodies: NotReceptor first.
const auto kLine = [](auto& io, auto& r) {
    using R = std::remove_cvref_t<decltype(r)>;
    // R is deduced from the record, so one lambda serves both ReceptorRecord (plastic water lines)
    // and SWBReceptorRecord (surface water bodies).
    Line(io, r, &R::NotReceptor, &R::Key, &R::ShortLabel, &R::Description, &R::X1, &R::Y1, &R::X2, &R::Y2);
};

const auto kVapour = [](auto& io, auto& r) {
    using R = VESReceptorRecord;
    // Unlike the wells, there is no NotWithin; the three depth and volume values follow the end
    // points.
    Line(io, r, &R::Key, &R::ShortLabel, &R::Description, &R::X1, &R::Y1, &R::X2, &R::Y2, &R::DepthToGW,
         &R::DepthToFoundation, &R::VolumeToArea);
};

// After all public water supply wells: the position of each and its within-1,000-ft
// answer. Stored only into a well already read, and only as 0 or 1.
Section PWSWReceptor1000Ft()
{
    static constexpr const char* kKeyword = "SVAPWSWRECEPTOR1000FT";
    // On a failed line, KeepSilently makes the reader count one dropped element, list it in the
    // report and go on with the next field.
    Section s{10, kKeyword, OnError::KeepSilently, {}, {}};
    s.write = [](FieldWriter& w, const SiteData& site) {
        // Counts from 1 to NumPWSWReceptors, so the written index is the slot the reader stores
        // into; a count of zero writes no line.
        for (std::int16_t i = 1; i <= site.NumPWSWReceptors; ++i) {
            BeginSection(w, kKeyword, Shape::KeywordLine);
            w.Integer(i);
            w.Integer(site.PWSWReceptors[i].Within1000Ft);
            w.EndLine();
        }
    };
    // Both numbers are read before anything is checked, so a line with a bad index or flag is
    // consumed whole and simply ignored.
    s.read = [](FieldReader& r, SiteData& site) {
        const std::int16_t i = r.ReadInt16();
        const std::int16_t flag = r.ReadInt16();
        // Checked against the array's UBound, not the well count: with UBound 3, "3 1" sets well
        // 3's answer, while "4 1" or "3 2" changes nothing.
        if (i >= 1 && i <= site.PWSWReceptors.UBound() && (flag == 0 || flag == 1))
            site.PWSWReceptors[i].Within1000Ft = flag;
    };
    return s;
}

}  // namespace

void AddReceptorSections(SectionList& sections)
{
    using S = SiteData;
    const auto line = Shape::KeywordLine;
    const auto first = Shape::KeywordFirst;
    // A bad well element is dropped, counted and listed, and the load goes on with the next field.
    AddLists<ReceptorRecord>(sections, OnError::DropSilently, line, kWell,
                             {{7, "SVADWWRECEPTOR", &S::DWWReceptors, &S::NumDWWReceptors},
                              {8, "SVANDWWRECEPTOR", &S::NDWWReceptors, &S::NumNDWWReceptors},
                              {9, "SVAPWSWRECEPTOR", &S::PWSWReceptors, &S::NumPWSWReceptors}});
    // Its read stores only into well slots that already exist, so its lines must come after the
    // public water supply wells.
    sections.push_back(PWSWReceptor1000Ft());
    // With Abort, an error inside one vapour receptor ends the whole load, reported with the
    // section's name.
    AddLists<VESReceptorRecord>(sections, OnError::Abort, first, kVapour,
                                {{22, "SVA32812PCSRRECEPTOR", &S::PCSRReceptors, &S::NumPCSRReceptors},
                                 {23, "SVA05624PCSNRRECEPTOR", &S::PCSNRReceptors, &S::NumPCSNRReceptors},
                                 {24, "SVA46600PSSRRECEPTOR", &S::PSSRReceptors, &S::NumPSSRReceptors},
                                 {25, "SVA39571PSSNRRECEPTOR", &S::PSSNRReceptors, &S::NumPSSNRReceptors},
                                 {26, "SVA66499ACSRRECEPTOR", &S::ACSRReceptors, &S::NumACSRReceptors},
                                 {27, "SVA71945ACSNRRECEPTOR", &S::ACSNRReceptors, &S::NumACSNRReceptors},
                                 {28, "SVA80312ASSRRECEPTOR", &S::ASSRReceptors, &S::NumASSRReceptors},
                                 {29, "SVA36666ASSNRRECEPTOR", &S::ASSNRReceptors, &S::NumASSNRReceptors}});
    // Plastic water lines keep the load going after a bad element, counted as dropped.
    AddLists<ReceptorRecord>(sections, OnError::KeepSilently, first, kLine,
                             {{31, "SVA45709PWLRECEPTOR", &S::PWLReceptorList, &S::NumPWLReceptors}});
    // Surface water bodies use kLine, with NotReceptor first, but abort the load on any element
    // error.
    AddLists<SWBReceptorRecord>(sections, OnError::Abort, first, kLine,
                                {{34, "SVA59614SWBDUBCWRECEPTOR", &S::SWBDUBCWReceptors, &S::NumSWBDUBCWReceptors},
                                 {35, "SVA51602SWBDUBWWRECEPTOR", &S::SWBDUBWWReceptors, &S::NumSWBDUBWWReceptors},
                                 {36, "SVA48028SWBDUBLRRECEPTOR", &S::SWBDUBLRReceptors, &S::NumSWBDUBLRReceptors},
                                 {37, "SVA43808SWBDUBLWRECEPTOR", &S::SWBDUBLWReceptors, &S::NumSWBDUBLWReceptors},
                                 {38, "SVA84724SWBDUCRECEPTOR", &S::SWBDUCReceptors, &S::NumSWBDUCReceptors},
                                 {39, "SVA58975SWBDUSOLRECEPTOR", &S::SWBDUSOLReceptors, &S::NumSWBDUSOLReceptors},
                                 {40, "SVA26160SWBGUASWRECEPTOR", &S::SWBGUASWReceptors, &S::NumSWBGUASWReceptors},
                                 {41, "SVA40086SWBGUPLRECEPTOR", &S::SWBGUPLReceptors, &S::NumSWBGUPLReceptors}});
}

}  // namespace strativa::ProjectFile
