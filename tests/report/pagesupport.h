#pragma once
// Looking into recorded report pages: the texts, rules and labels the page tests assert on.

#include "platform/recording.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace strativa::test {

inline std::vector<const DrawOp*> PageTexts(const RecordedPage& page)
{
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Text && !op.text.trimmed().isEmpty()) texts.push_back(&op);
    return texts;
}

inline const DrawOp* FindPageText(const RecordedPage& page, const QString& text)
{
    for (const DrawOp* op : PageTexts(page))
        if (op->text == text) return op;
    return nullptr;
}

inline int CountPageText(const RecordedPage& page, const QString& text)
{
    int n = 0;
    for (const DrawOp* op : PageTexts(page))
        n += op->text == text ? 1 : 0;
    return n;
}

// The distinct x of the page's vertical rules, ascending.
inline std::vector<float> VerticalRuleXs(const RecordedPage& page)
{
    std::vector<float> xs;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Line && op.x1 == op.x2 && op.y1 != op.y2) xs.push_back(op.x1);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// The y of the horizontal rules drawn with the pen width given, in drawing order.
inline std::vector<float> RuleYs(const RecordedPage& page, int width)
{
    std::vector<float> ys;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Line && op.y1 == op.y2 && op.x1 != op.x2 && op.pen.width == width)
            ys.push_back(op.y1);
    return ys;
}

// A line from (x1, y1) to (x2, y2), to a hundredth of a twip.
inline bool HasPageLine(const RecordedPage& page, float x1, float y1, float x2, float y2)
{
    auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Line && near(op.x1, x1) && near(op.y1, y1) && near(op.x2, x2) && near(op.y2, y2))
            return true;
    return false;
}

}  // namespace strativa::test
