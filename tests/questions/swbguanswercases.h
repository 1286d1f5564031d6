#pragma once
// Every state the visual inspection can reach, with the presence answer and the answers
// that lead to it (as stored: 1 the first option, 2 the second) and what the controls show.

#include <vector>

namespace strativa::test {

struct InspectionRow {
    const char* name;
    int presence;              // as stored: 1 "Yes", 2 "No", 3 "Unknown"
    std::vector<int> answers;  // questions 1.. in order; with "Yes" none means the opening "No"
    const char* label4;
    int lastOpen;  // questions 1..lastOpen open, the others closed
    bool typesOpen;
    bool label8;  // "Visual Inspection is Required"
    bool label9;  // "Justification Required."
    bool label6;  // "Required"
};

inline const std::vector<InspectionRow>& InspectionRows()
{
    static const std::vector<InspectionRow> rows = {
        {"PresenceNo", 2, {}, "Visual Inspection: Not Evaluated", 0, false, false, false, false},
        {"PresenceUnknown", 3, {}, "Visual Inspection: Not Evaluated", 0, false, false, false, false},
        {"PresenceYes", 1, {2}, "Visual Inspection: Not Evaluated", 1, false, true, false, false},
        {"Inspected", 1, {1}, "Visual Inspection: Continue", 2, false, false, false, false},
        {"NoSheen", 1, {1, 2}, "Visual Inspection: Passed", 2, false, false, false, false},
        {"Sheen", 1, {1, 1}, "Visual Inspection: Continue", 3, false, false, false, false},
        {"NotFromSite", 1, {1, 1, 2}, "Visual Inspection: Passed", 3, false, false, true, false},
        {"FromSite", 1, {1, 1, 1}, "Visual Inspection: Continue", 4, false, false, false, false},
        {"Regulated", 1, {1, 1, 1, 2}, "Visual Inspection: Failed", 4, true, false, false, false},
        {"NotRegulated", 1, {1, 1, 1, 1}, "Visual Inspection: Continue", 5, false, false, false, true},
        {"LabConfirms", 1, {1, 1, 1, 1, 1}, "Visual Inspection: Passed", 5, false, false, false, true},
        {"LabRefutes", 1, {1, 1, 1, 1, 2}, "Visual Inspection: Failed", 5, true, false, false, true},
    };
    return rows;
}

}  // namespace strativa::test
