// Sample sections: soil, groundwater, water-supply-well and soil gas samples, and the
// soil and groundwater ignore lists.

#include "model/projectfile/sectionkinds.h"

namespace strativa::ProjectFile {

namespace {

// A value triple takes one line.
template <class IO, class T>
void Triple(IO& io, T& t)
{
    Line(io, t, &ValueTriple::Code, &ValueTriple::Text, &ValueTriple::Value);
}

template <class IO, class R, class... Member>
void Triples(IO& io, R& r, Member... members)
{
    (Triple(io, r.*members), ...);
}

// The record number, key and name line, then the date line.
template <class IO, class R, class Name>
void Head(IO& io, R& r, Name name)
{
    using Rec = std::remove_cvref_t<R>;
    Line(io, r, &Rec::RecordNumber, &Rec::SampleKey, name);
}

template <class IO, class R>
void DateLine(IO& io, R& r)
{
    using Rec = std::remove_cvref_t<R>;
    Line(io, r, &Rec::DateCode, &Rec::DateText, &Rec::SampleDate);
}

// The concentration triple of slot k, without the line end.
template <class IO, class R>
void Concentration(IO& io, R& r, int k)
{
    io.I16(r.ConcCode[k]);
    io.Text(r.ConcText[k]);
    io.Sng(r.ConcValue[k]);
}

// One line per chemical: its number, then its triple. The number read back chooses the
// slot, which must lie within the record's arrays.
template <class IO, class R>
void ChemicalLines(IO& io, R& r, Width width)
{
    for (int chem = 1; chem <= NumChemicals; ++chem) {
        int k = chem;
        io.Index(k, width, 0, r.ConcCode.UBound());
        Concentration(io, r, k);
        io.EndLine();
    }
}

const auto kSoilSample = [](auto& io, auto& r) {
    using S = SoilSample;
    Head(io, r, &S::Label);
    DateLine(io, r);
    Triples(io, r, &S::X, &S::Y, &S::StaticWaterElevation, &S::GroundSurfaceElevation, &S::Reserved1, &S::Reserved2,
            &S::SoilSampleElevation, &S::TPH);
    Line(io, r, &S::UseDefaultsCode, &S::UseDefaultsText);
    ChemicalLines(io, r, Width::Bits32);
};

const auto kGWSample = [](auto& io, auto& r) {
    using S = GWSample;
    Head(io, r, &S::Label);
    DateLine(io, r);
    Triples(io, r, &S::X, &S::Y, &S::StaticWaterElevation, &S::GroundSurfaceElevation, &S::TopOfScreenElevation,
            &S::TopOfCasingElevation, &S::HydraulicConductivity, &S::TDS);
    Line(io, r, &S::FreeProductCode, &S::FreeProductText);
    Line(io, r, &S::UseFPDefaultsCode, &S::UseFPDefaultsText);
    ChemicalLines(io, r, Width::Bits16);
};

// Benzene and Toluene come without a chemical number.
const auto kSoilGasSample = [](auto& io, auto& r) {
    using S = SoilGasSample;
    Head(io, r, &S::SampleID);
    Line(io, r, &S::ReceptorsEvaluated);
    DateLine(io, r);
    Triples(io, r, &S::X, &S::Y, &S::SampleElevation);
    for (int k = 1; k <= NumSoilGasChems; ++k) {
        Concentration(io, r, k);
        io.EndLine();
    }
    Triples(io, r, &S::StaticWaterElevation, &S::GroundSurfaceElevation, &S::TopOfScreenElevation,
            &S::TopOfCasingElevation);
};

// One line per ignored key: the keyword, the list number and the key. A list number
// outside the lists ends the reader at once, leaving the key to the dispatcher.
Section IgnoreLists(int number, const char* keyword, VbArray<IgnoreList> SiteData::*lists, int lastList)
{
    Section s{number, keyword, OnError::Abort, {}, {}};
    s.write = [=](FieldWriter& w, const SiteData& site) {
        for (std::int32_t list = 1; list <= lastList; ++list) {
            const IgnoreList& l = (site.*lists)[list];
            for (int k = 1; k <= l.Count; ++k) {
                BeginSection(w, keyword, Shape::KeywordFirst);
                w.Integer(list);
                w.Text(l.SampleKeys[k]);
                w.EndLine();
            }
        }
    };
    s.read = [=](FieldReader& r, SiteData& site) {
        const std::int32_t list = r.ReadInt32();
        if (list < 1 || list > lastList) return;
        IgnoreList& l = (site.*lists)[list];
        if (l.Count >= kMaxListCount) throw ListFull();
        QString key = r.ReadText();
        l.SampleKeys.RedimPreserve(l.Count + 1);
        l.SampleKeys[l.Count + 1] = std::move(key);
        ++l.Count;
    };
    return s;
}

}  // namespace

void AddSampleSections(SectionList& sections)
{
    using S = SiteData;
    const auto line = Shape::KeywordLine;
    sections.push_back(PerElement(2, "SVASOILSAMPLEDATAPOINT", OnError::DropWithMessage, line, &S::SoilSamples,
                                  &S::NumSoilSamples, kSoilSample));
    sections.push_back(IgnoreLists(3, "SVASOILSAMPLEDATAIGNORE", &S::SoilIgnoreLists, NumChemicals));
    sections.push_back(IgnoreLists(5, "SVAGWSAMPLEDATAIGNORE", &S::GWIgnoreLists, NumChemicals + 1));
    sections.push_back(PerElement(6, "SVASOILGASSAMPLEDATAPOINT8483", OnError::DropSilently, line, &S::SoilGasSamples,
                                  &S::NumSoilGasSamples, kSoilGasSample));
    AddLists<GWSample>(sections, OnError::DropWithMessage, line, kGWSample,
                       {{4, "SVAGROUNDWATERSAMPLEDATA", &S::GWSamples, &S::NumGWSamples},
                        {83, "SVAWATERSUPPLYWELLGROUNDWATERSAMPLEDATA8574", &S::WSSSamples, &S::NumWSSSamples}});
}

}  // namespace strativa::ProjectFile
