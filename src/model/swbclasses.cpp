#include "model/swbclasses.h"

#include "runtime/errors.h"

namespace strativa::SWBClasses {

const std::array<SWBClass, kCount>& All()
{
    static constexpr std::array<SWBClass, kCount> classes = {{
        {1, true, 1, "B(CW): Cold Water", "DU-BCW", "B(CW)", "B(CW)", " DU: B(CW); Designated Use, Cold Water "},
        {2, true, 2, "B(WW): Warm Water", "DU-BWW", "B(WW)", "B(WW)", " DU: B(WW); Designated Use, Warm Water "},
        {3, true, 3, "B(LR): Limited Resources", "DU-BLR", "B(LR)", "B(LR)",
         " DU: B(LR); Designated Use, Limited Resources "},
        {4, true, 4, "B(LW): Lakes and Wetlands", "DU-BLW", "B(LW)", "B(LW)",
         " DU: B(LW); Designated Use, Lakes and Wetlands "},
        {5, true, 5, "C, Drinking Water", "DU-C", "C", "C", " DU: C; Designated Use, Drinking Water "},
        {6, true, 6, "SOL, State Owned Lake", "DU-SOL", "SOL", "SOL", " DU: SOL; Designated Use, State-Owned Lakes "},
        {7, false, 1, "Other", "GU-ASW", "ASW", "GU(ASW)", " GU: ASW; General Use, All Surface Water "},
        {8, false, 2, "Pond or Lake", "GU-PL", "PL", "GU(PL)", " GU: PL; General Use, Ponds and Lakes "},
    }};
    return classes;
}

const SWBClass& Class(int number)
{
    if (number < 1 || number > kCount) Raise(err::SubscriptOutOfRange);
    return All()[static_cast<std::size_t>(number - 1)];
}

const SWBClass& DesignatedUse(int i)
{
    if (i < 1 || i > kDesignatedUseTypes) Raise(err::SubscriptOutOfRange);
    return Class(i);
}

const SWBClass& GeneralUse(int i)
{
    if (i < 1 || i > kGeneralUseTypes) Raise(err::SubscriptOutOfRange);
    return Class(kDesignatedUseTypes + i);
}

QString Caption(const SWBClass& c)
{
    return QString::fromLatin1(c.caption);
}

QString ReceptorCode(const SWBClass& c)
{
    return QString::fromLatin1(c.receptorCode);
}

QString SummaryName(const SWBClass& c)
{
    return QString::fromLatin1(c.summaryName);
}

QString ReceptorTitle(const SWBClass& c)
{
    return QString::fromLatin1(c.receptorTitle);
}

QString TypeName(const SWBClass& c)
{
    return QString::fromLatin1(c.typeName);
}

}  // namespace strativa::SWBClasses
