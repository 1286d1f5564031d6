#pragma once
// A surface that records what is drawn on it, page by page, in twips. The printer keeps
// its jobs this way until they go out, the preview replays a recorded page, and tests
// assert on the recorded operations with metrics of their own.

#include "platform/surface.h"

#include <vector>

namespace strativa {

struct DrawOp {
    enum class Kind { Text, Line, Box, Circle };
    Kind kind = Kind::Line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text: top-left; Circle: centre and (x2) radius
    QString text;
    FontSpec font;
    PenSpec pen;
    FillSpec fill;
    bool operator==(const DrawOp&) const = default;
};

enum class Orientation { Portrait = 1, Landscape = 2 };

struct RecordedPage {
    Orientation orientation = Orientation::Portrait;
    float widthTwips = 0, heightTwips = 0;  // the printable area
    std::vector<DrawOp> ops;
};

// A surface whose primitives become drawing operations, handed to Add in drawing order.
class OpSurface : public Surface {
protected:
    using Surface::Surface;
    virtual void Add(DrawOp op) = 0;

    void DrawText(float x, float y, const QString& text, const FontSpec& font, std::int32_t color) override;
    void DrawLine(float x1, float y1, float x2, float y2, const PenSpec& pen) override;
    void DrawBox(float x1, float y1, float x2, float y2, const PenSpec& pen, const FillSpec& fill) override;
    void DrawCircle(float x, float y, float radius, const PenSpec& pen, const FillSpec& fill) override;
};

class RecordingSurface : public OpSurface {
public:
    RecordingSurface(float widthTwips, float heightTwips, const FontMetricsSource& metrics);

    // The page being drawn.
    const RecordedPage& Page() const { return page_; }
    RecordedPage TakePage();  // hands the page over and starts an empty one of the same size
    void SetOrientation(Orientation o, float widthTwips, float heightTwips);
    void SetMetrics(const FontMetricsSource& metrics) { metrics_ = &metrics; }

    using Surface::ResetPenAndFont;

protected:
    void Add(DrawOp op) override { page_.ops.push_back(std::move(op)); }
    void Clear() override;
    const FontMetricsSource& Metrics() const override { return *metrics_; }

private:
    const FontMetricsSource* metrics_;
    RecordedPage page_;
};

}  // namespace strativa
