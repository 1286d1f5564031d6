/*
 * Checks a depth to groundwater that the user typed, and turns that check and the depth computed
 * from the samples into the texts the plastic water line window shows. A ValidateDepth result
 * picks the DepthMessage text.
 */
#include "questions/pwlanswers.h"

#include "runtime/format.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

namespace strativa::PWLAnswers {

DepthCheck ValidateDepth(const QString& typed)
{
    const QString depth = Trim(typed);
    if (depth.isEmpty()) return DepthCheck::Valid;
    const std::optional<float> value = SingleValue(depth);
    if (!value) return DepthCheck::NotANumber;
    // Exactly 0 and negative values are NotPositive.
    return *value > 0.0f ? DepthCheck::Valid : DepthCheck::NotPositive;
}

QString DepthMessage(DepthCheck check)
{
    switch (check) {
        case DepthCheck::NotANumber:
            return QStringLiteral("Depth to groundwater cannot be evaluated as a number. Please re-enter.");
        case DepthCheck::NotPositive:
            return QStringLiteral("Depth to GW must be greater than 0 feet.");
        case DepthCheck::Valid:
            break;
    }
    return QString();
}

QString DataDepthText(float depth)
{
    // Only values strictly below -500 count as no data; -500 itself is still formatted.
    if (depth < -500.0f) return QStringLiteral("No Data");
    return Format(depth, QStringLiteral("###,###,##0.00"));
}

}  // namespace strativa::PWLAnswers
