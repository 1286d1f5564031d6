/*
 * Keeps one ConstantTables in a function-local static, filled by InitializeConstants and read
 * through Consts, which fills it on first use. Because Tables and Filled are local statics, they
 * are built on first call whatever the order of static initialization across files. FillFrom1 and
 * FillTable write from index 1, leaving index 0 (and any skipped column) as Redim leaves it.
 * Calling InitializeConstants again rewrites the same tables in place.
 */
#include "model/constants.h"

#include <initializer_list>

namespace strativa {

namespace {

ConstantTables& Tables()
{
    static ConstantTables tables;
    return tables;
}

bool& Filled()
{
    static bool filled = false;
    return filled;
}

template <class T>
void FillFrom1(VbArray<T>& a, int upper, std::initializer_list<T> values)
{
    // Values go to indices 1 upward in list order; with upper 7 and seven names, index i holds the
    // i-th name.
    a.Redim(upper);
    int i = 1;
    for (const T& v : values)
        a[i++] = v;
}

// One row per chemical 1..7, one value per column from firstColumn on.
void FillTable(VbArray2<float>& t, int upperColumn, int firstColumn,
               std::initializer_list<std::initializer_list<float>> rows)
{
    // Each inner list is one chemical's row, in order from chemical 1. Its values fill columns
    // firstColumn onward; columns before firstColumn are left as Redim leaves them.
    t.Redim(NumChemicals, upperColumn);
    int chem = 1;
    for (const auto& row : rows) {
        int col = firstColumn;
        for (float v : row)
            t(chem, col++) = v;
        ++chem;
    }
}

}  // namespace

void InitializeConstants()
{
    ConstantTables& c = Tables();
    c.VersionTag = QStringLiteral("SVA,V-1.20");
    c.ProgramTitle = QStringLiteral("Strativa, Version 1.20");
    c.PathwayEvalFlag = 1;
    c.NumChemicals = NumChemicals;
    c.NumSoilGasChems = NumSoilGasChems;
    FillFrom1<float>(c.SoilGasTargetLevels, 2, {600000.0f, 9250000.0f});
    FillFrom1<float>(c.SoilGasContourFloors, 2, {597000.0f, 9203750.0f});
    c.NumGWIReceptorTypes = NumGWIReceptorTypes;
    FillFrom1<QString>(c.ChemNames, 7,
                       {QStringLiteral("Benzene"), QStringLiteral("Toluene"), QStringLiteral("Ethylbenzene"),
                        QStringLiteral("Xylenes"), QStringLiteral("TEH-Diesel"), QStringLiteral("TEH-Waste Oil"),
                        QStringLiteral("Naphthalene")});
    FillFrom1<QString>(c.ChemShortNames, 7,
                       {QStringLiteral("B"), QStringLiteral("T"), QStringLiteral("E"), QStringLiteral("X"),
                        QStringLiteral("TEH-D"), QStringLiteral("TEH-WO"), QStringLiteral("N")});
    FillFrom1<double>(c.SLTargetLevels, 7, {0.54, 42, 15, -1, 3800, -1, 7.6});

    // Columns 1 (drinking water), 2 (non-drinking water), 3 (not used), 4 (plastic water line).
    c.GWTargetLevels.Redim(NumChemicals, 4);
    // Each chemical's three values go to columns 1, 2 and 4. For the first chemical, (1,1) = 5,
    // (1,2) = 290 and (1,4) = 290, and column 3 is never written.
    const float gw[7][3] = {{5, 290, 290},        {1000, 7300, 7300},  {700, 3700, 3700}, {10000, 73000, 73000},
                            {1200, 75000, 75000}, {400, 40000, 40000}, {150, 150, 150}};
    for (int chem = 1; chem <= NumChemicals; ++chem) {
        c.GWTargetLevels(chem, 1) = gw[chem - 1][0];
        c.GWTargetLevels(chem, 2) = gw[chem - 1][1];
        c.GWTargetLevels(chem, 4) = gw[chem - 1][2];
    }

    // With firstColumn 4, the five values of each row land in columns 4 to 8.
    FillTable(c.SoilTargetLevels, 8, 4,
              {{1.16f, 2.19f, 2.32f, 4.38f, 1.8f},
               {48, 75, 96, 150, 120},
               {79, 124, 158, -1, 43},
               {-1, -1, -1, -1, -1},
               {47500, 74000, 95000, 148000, 10500},
               {-1, -1, -1, -1, -1},
               {95, 148, 190, 296, 21}});

    c.ModelConstants.ResDepthToFoundation = 9.84f;
    c.ModelConstants.ResVolumeToArea = 6.56f;
    c.ModelConstants.NonResDepthToFoundation = 9.84f;
    c.ModelConstants.NonResVolumeToArea = 9.84f;

    FillFrom1<QString>(
        c.CorrectiveActionTexts, 13,
        {QStringLiteral("1. Plugged drinking water wells"), QStringLiteral("2. Plugged non-drinking water wells"),
         QStringLiteral("3. Notified VEWB Water Supply Section"),
         QStringLiteral("4. Notified designated county authority"),
         QStringLiteral("5. Notified sanitary sewer public authority"),
         QStringLiteral("6. Notified utility compamy-plastic water line"),
         QStringLiteral("7. Relocated plastic water lines"), QStringLiteral("8. Replaced plastic water lines"),
         QStringLiteral("9. Established institutional controls"), QStringLiteral("10. Conducted soil excavation"),
         QStringLiteral("11. Cleared with soil gas"), QStringLiteral("12. Zoning"),
         QStringLiteral("13. For actual PWL, GW > 3 feet")});

    FillFrom1<QString>(
        c.SLLegend, 11,
        {QStringLiteral("L: Low Risk."),
         QStringLiteral(
             "L or H: For PGWS, monitoring well(s) needed in vicinity of soil source to complete risk classification."),
         QStringLiteral("H: High Risk."),
         QStringLiteral("N: No action required, or no receptors present for potential receptors."),
         QStringLiteral("N/A: Chemical not applicable for soil."), QStringLiteral("NSC: No Source Concentration."),
         QStringLiteral("N(1): Soil source <= Tier 2 Default."),
         QStringLiteral("N(2): Modeled GW at Soil Source <= GW TL."),
         QStringLiteral("N(3): Modeled GW at Receptor <= GW TL."),
         QStringLiteral("N(4): Chemical not applicable for GW."),
         QStringLiteral("N(PE): No action required, based on Preliminary Pathway Evaluation.")});

    // With firstColumn 1, the eight values of each row fill surface water classes 1 to 8.
    FillTable(c.SWBTargetLevels, 8, 1,
              {{713, 713, 11000, 713, 5, 2, 16500, 11000},
               {1000, 1000, 1000, 1000, 1000, 2, 19050, 8750},
               {16000, 16000, 16000, 16000, 700, 2, 22650, 16000},
               {-1, -1, -1, -1, 10000, 5, -1, -1},
               {1650000, 1650000, 1650000, 1650000, 1650000, 500, 1650000, 50000000},
               {5000000, 5000000, 5000000, 5000000, 5000000, 400, -1, 5000000},
               {3300, 3300, 3300, 3300, 3300, 3300, 3300, -1}});
    // Set only after every table is written, so Consts keeps calling the fill until it has
    // completed once.
    Filled() = true;
}

const ConstantTables& Consts()
{
    // Once the tables are filled, later calls return them without refilling.
    if (!Filled()) InitializeConstants();
    return Tables();
}

}  // namespace strativa
