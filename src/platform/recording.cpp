/*
 * Turns each drawing primitive into a DrawOp handed to Add, and RecordingSurface appends these to
 * the page it holds, whose orientation and printable size follow SetOrientation and outlast
 * TakePage and Clear.
 */
#include "platform/recording.h"

namespace strativa {

RecordingSurface::RecordingSurface(float widthTwips, float heightTwips, const FontMetricsSource& metrics)
    : OpSurface(widthTwips, heightTwips), metrics_(&metrics)
{
    page_.widthTwips = widthTwips;
    page_.heightTwips = heightTwips;
}

RecordedPage RecordingSurface::TakePage()
{
    RecordedPage taken = std::move(page_);
    // The moved-from page is reset to empty before its orientation and size are copied back, so
    // the next page starts with no operations but the same layout.
    page_ = RecordedPage{};
    page_.orientation = taken.orientation;
    page_.widthTwips = taken.widthTwips;
    page_.heightTwips = taken.heightTwips;
    return taken;
}

void RecordingSurface::SetOrientation(Orientation o, float widthTwips, float heightTwips)
{
    page_.orientation = o;
    page_.widthTwips = widthTwips;
    page_.heightTwips = heightTwips;
    // The surface's own size is kept in step with the page's.
    SetSizeTwips(widthTwips, heightTwips);
}

void OpSurface::DrawText(float x, float y, const QString& text, const FontSpec& font, std::int32_t color)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    op.font = font;
    // A text's colour travels in its pen, where replay reads it.
    op.pen.color = color;
    Add(std::move(op));
}

void OpSurface::DrawLine(float x1, float y1, float x2, float y2, const PenSpec& pen)
{
    Add({DrawOp::Kind::Line, x1, y1, x2, y2, {}, {}, pen, {}});
}

void OpSurface::DrawBox(float x1, float y1, float x2, float y2, const PenSpec& pen, const FillSpec& fill)
{
    Add({DrawOp::Kind::Box, x1, y1, x2, y2, {}, {}, pen, fill});
}

void OpSurface::DrawCircle(float x, float y, float radius, const PenSpec& pen, const FillSpec& fill)
{
    Add({DrawOp::Kind::Circle, x, y, radius, 0, {}, {}, pen, fill});
}

void RecordingSurface::Clear()
{
    page_.ops.clear();
}

}  // namespace strativa
