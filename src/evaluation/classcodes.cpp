#include "evaluation/classcodes.h"

namespace strativa {

QString GWIClass::Text(int code)
{
    switch (code) {
    case NA: return QStringLiteral("N/A");
    case NE: return QStringLiteral("NE");
    case NSC: return QStringLiteral("NSC");
    case N: return QStringLiteral("N");
    case L: return QStringLiteral("L");
    case H: return QStringLiteral("H");
    case CNE: return QStringLiteral("CNE");
    default: return QString();
    }
}

QString SLClass::Text(int code)
{
    switch (code) {
    case NA: return QStringLiteral("N/A");
    case NSC: return QStringLiteral("NSC");
    case H: return QStringLiteral("H");
    case N: return QStringLiteral("N");
    default: return QString();
    }
}

QString VaporClass::Text(int code)
{
    switch (code) {
    case NA: return QStringLiteral("N/A");
    case N: return QStringLiteral("N");
    case L: return QStringLiteral("L");
    case H: return QStringLiteral("H");
    case TooFewPoints: return QStringLiteral("<3D.P.");
    default: return QString();
    }
}

QString ReceptorType::Name(int typeCode)
{
    switch (typeCode) {
    case PGWS: return QStringLiteral("PGWS");
    case DWW: return QStringLiteral("DWW");
    case NDWW: return QStringLiteral("NDWW");
    case PWSW: return QStringLiteral("PWSW");
    case PWL: return QStringLiteral("PWL");
    case 5: return QStringLiteral("B(CW)");
    case 6: return QStringLiteral("B(WW)");
    case 7: return QStringLiteral("B(LR)");
    case 8: return QStringLiteral("B(LW)");
    case 9: return QStringLiteral("C");
    case 10: return QStringLiteral("SOL");
    case 11: return QStringLiteral("GU(ASW)");
    case 12: return QStringLiteral("GU(PL)");
    default: return QString();
    }
}

QString YesNoText(int value)
{
    return value == 1 ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString CurrentRiskText(int value)
{
    switch (value) {
    case 1: return QStringLiteral("N");
    case 2: return QStringLiteral("L");
    case 3: return QStringLiteral("H");
    default: return QString();
    }
}

}  // namespace strativa
