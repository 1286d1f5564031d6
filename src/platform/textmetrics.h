#pragma once
// What text measuring code needs of a drawing surface: the width of a text in the
// surface's current font and scale unit. The printer surface implements it (text is
// measured on the printer, never on the screen); tests use fixed metrics.

#include <QString>

namespace strativa {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float TextWidth(const QString& text) const = 0;
};

}  // namespace strativa
