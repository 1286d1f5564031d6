#pragma once
// What the receptor map window tests read back: the entities of an exported DXF file, the
// pixels of a colour in a picture, and a file exported through the print panel's button.

#include "support/scripteddialogs.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <cstdlib>

namespace strativa::test {

// Every entity of a DXF file in order, as its kind and layer ("CIRCLE sv_50ft"); the
// section frame and the vertices and ends of the polylines left out.
inline QStringList DxfEntityLayers(const QByteArray& dxf)
{
    const QList<QByteArray> lines = dxf.split('\n');
    QStringList out;
    for (qsizetype i = 0; i + 3 < lines.size(); ++i) {
        if (lines[i].trimmed() != "0") continue;
        const QByteArray kind = lines[i + 1].trimmed();
        if (kind == "SECTION" || kind == "ENDSEC" || kind == "EOF" || kind == "SEQEND" || kind == "VERTEX") continue;
        out << QString::fromLatin1(kind + ' ' + lines[i + 3].trimmed());
    }
    return out;
}

// The pixels of the image within 60 of the colour on each component.
inline int PixelsNear(const QImage& image, QColor want)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - want.red()) < 60 && std::abs(c.green() - want.green()) < 60 &&
                std::abs(c.blue() - want.blue()) < 60)
                ++n;
        }
    return n;
}

// "Export DXF File" pressed with the file path answered, and the file read back.
inline QByteArray ExportedThroughPanel(QWidget* window, ScriptedDialogs& dialogs, const QString& path)
{
    QFile::remove(path);
    dialogs.AnswerFile(path);
    window->findChild<QPushButton*>(QStringLiteral("cmdDXFOut"))->click();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

}  // namespace strativa::test
