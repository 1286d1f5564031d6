#pragma once
// The eight surface water classes in one table, with every label the program shows or
// prints for them: designated use B(CW), B(WW), B(LR), B(LW), C, SOL (classes 1 to 6) and
// general use ASW and PL (classes 7 and 8).

#include <QString>
#include <array>

namespace strativa::SWBClasses {

struct SWBClass {
    int number;                 // 1..8, the column of the surface water target levels
    bool designatedUse;         // classes 1..6; the others are of general use
    int typeIndex;              // element of SWBDUTypesPresent (1..6) or SWBGUTypesFailed (1..2)
    const char* caption;        // the question windows' check box
    const char* receptorCode;   // the receptor lists: "DU-BCW" .. "GU-PL"
    const char* summaryName;    // the data summary: "B(CW)" .. "SOL", "ASW", "PL"
    const char* typeName;       // the receptor table: "B(CW)" .. "SOL", "GU(ASW)", "GU(PL)"
    const char* receptorTitle;  // the surface water receptor window's class chooser
    const char* mapCode;        // the groundwater receptor map's chooser: "DU:B(CW)" .. "GU:PL"
    const char* mapTypeName;    // its name of the type: "Designated Use, Cold Water (B:CW)"
    const char* mapTitle;       // its printed title: "GW to Surface Water: Designated Use - ..."
};

inline constexpr int kCount = 8;
inline constexpr int kDesignatedUseTypes = 6;
inline constexpr int kGeneralUseTypes = 2;

// Classes 1..8 in order (index 0 is class 1).
const std::array<SWBClass, kCount>& All();
// Class number 1..8; raises error 9 outside.
const SWBClass& Class(int number);
// The designated-use type i (1..6) and the general-use type i (1..2); error 9 outside.
const SWBClass& DesignatedUse(int i);
const SWBClass& GeneralUse(int i);

QString Caption(const SWBClass& c);
QString ReceptorCode(const SWBClass& c);
QString SummaryName(const SWBClass& c);
QString TypeName(const SWBClass& c);
QString ReceptorTitle(const SWBClass& c);
QString MapCode(const SWBClass& c);
QString MapTypeName(const SWBClass& c);
QString MapTitle(const SWBClass& c);

}  // namespace strativa::SWBClasses
