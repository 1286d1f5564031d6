/*
 * Builds the twelve leading columns the sample grids share: five fixed ones, then one 1000-wide
 * column for each chemical, with the given unit as its last header line.
 */
#include "entry/samples/samplefields.h"

namespace strativa {

std::vector<EntryField> SampleLeadingFields(const QString& unit)
{
    std::vector<EntryField> fields = {
        {{"", "", "Count"}, 600},  {{"", "Well/BH", "Label"}, 1200}, {{"", "Sample", "Date"}, 1200},
        {{"", "", "X (ft)"}, 800}, {{"", "", "Y (ft)"}, 800},
    };
    for (const char* chemical : {"Benzene", "Toluene", "EthylBen.", "Xylenes", "TEH-D", "TEH-WO", "Naph."})
        fields.push_back({{"", QString::fromLatin1(chemical), unit}, 1000});
    return fields;
}

}  // namespace strativa
