#include "contour/linking.h"

#include "runtime/rounding.h"

#include <algorithm>
#include <vector>

namespace strativa {

namespace {

using Slots = std::array<std::int16_t, 7>;
using Points = CellSegments::Points;

enum Side : std::int16_t { Bottom = 1, Left = 2, Top = 3, Right = 4 };

struct PointList {
    std::vector<float> x, y;
    void Add(const CellSegments::Point& p)
    {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    void Clear()
    {
        x.clear();
        y.clear();
    }
};

// Walks a line from a start cell, one piece per cell, consuming the pieces it takes.
class Walker {
public:
    Walker(int nx, int ny, CellCases& cases, CellSegments& segments)
        : nx_(nx), ny_(ny), cases_(cases), segments_(segments)
    {
    }

    // toStart: a closed line, ending where it began; otherwise an open one, ending on the border.
    void Walk(int i, int j, int side, bool toStart, PointList& out)
    {
        out.Clear();
        const int startI = i, startJ = j, startSide = side;
        int record = cases_.Record(i, j);
        if (record < 0) return;
        out.Add(FirstPoint(record, side));
        // Every step takes a piece; a walk can never take more than the grid holds, so
        // damaged input ends the walk instead of going round for ever.
        for (int budget = cases_.RecordCount() * 2; budget > 0; --budget) {
            const Slots& sl = cases_.RecordSlots(record);
            if (sl[0] != 1 && sl[0] != 2) return;  // nothing left to follow here
            const int exit = TakePiece(record, side, out);
            if (!toStart && IsBorder(i, j, exit)) return;
            switch (exit) {
                case Bottom:
                    --j;
                    side = Top;
                    break;
                case Left:
                    --i;
                    side = Right;
                    break;
                case Top:
                    ++j;
                    side = Bottom;
                    break;
                default:
                    ++i;
                    side = Left;
                    break;
            }
            if (toStart && i == startI && j == startJ && side == startSide) return;
            if (i < 1 || i > nx_ || j < 1 || j > ny_) return;
            record = cases_.Record(i, j);
            if (record < 0) return;
        }
    }

private:
    bool IsBorder(int i, int j, int exit) const
    {
        return (j == 1 && exit == Bottom) || (i == nx_ && exit == Right) || (j == ny_ && exit == Top) ||
               (i == 1 && exit == Left);
    }

    // The point of the cell on the entry side.
    CellSegments::Point FirstPoint(int record, int e)
    {
        const Slots& s = cases_.RecordSlots(record);
        const Points& p = segments_.OfRecord(record);
        if (s[0] == 2) {
            if (s[1] == e) return p[1];
            if (s[2] == e) return p[3];
            return s[4] == e ? p[4] : p[6];
        }
        return s[1] == e ? p[1] : p[static_cast<std::size_t>(s[3] == 4 ? 4 : 3)];
    }

    // Appends the rest of the piece that touches side e and returns its far side.
    int TakePiece(int record, int e, PointList& out)
    {
        Slots& s = cases_.RecordSlots(record);
        Points& p = segments_.OfRecord(record);
        int exit;
        if (s[0] == 1) {
            const bool four = s[3] == 4;
            if (s[1] == e) {
                out.Add(p[2]);
                out.Add(p[3]);
                if (four) out.Add(p[4]);
                exit = s[2];
            } else {
                if (four) out.Add(p[3]);
                out.Add(p[2]);
                out.Add(p[1]);
                exit = s[1];
            }
            s[0] = 0;
            return exit;
        }
        if (s[1] == e || s[2] == e) {
            if (s[1] == e) {
                out.Add(p[2]);
                out.Add(p[3]);
                exit = s[2];
            } else {
                out.Add(p[2]);
                out.Add(p[1]);
                exit = s[1];
            }
            s[1] = s[4];
            s[2] = s[5];
            p[1] = p[4];
            p[2] = p[5];
            p[3] = p[6];
        } else if (s[4] == e) {
            out.Add(p[5]);
            out.Add(p[6]);
            exit = s[5];
        } else {
            out.Add(p[5]);
            out.Add(p[4]);
            exit = s[4];
        }
        s[4] = 0;
        s[5] = 0;
        s[0] = 1;
        return exit;
    }

    int nx_, ny_;
    CellCases& cases_;
    CellSegments& segments_;
};

// Points first .. first + count - 1 of the list as points 1 .. count.
void CopyOut(const PointList& pts, std::size_t first, std::size_t count, std::int16_t& n, VbArray<float>& X,
             VbArray<float>& Y)
{
    n = ToInt16Checked(static_cast<long long>(count));
    X.Redim(n);
    Y.Redim(n);
    for (int k = 1; k <= n; ++k) {
        X[k] = pts.x[first + static_cast<std::size_t>(k - 1)];
        Y[k] = pts.y[first + static_cast<std::size_t>(k - 1)];
    }
}

void CopyOut(const PointList& pts, std::int16_t& n, VbArray<float>& X, VbArray<float>& Y)
{
    CopyOut(pts, 0, pts.x.size(), n, X, Y);
}

void Follow(std::int16_t nx, std::int16_t ny, int i, int j, int side, bool toStart, CellCases& cases,
            CellSegments& segments, std::int16_t& n, VbArray<float>& X, VbArray<float>& Y)
{
    PointList pts;
    Walker(nx, ny, cases, segments).Walk(i, j, side, toStart, pts);
    CopyOut(pts, n, X, Y);
}

class Linker {
public:
    Linker(int nx, int ny, CellCases& cases, CellSegments& segments, ContourLevel& level)
        : nx_(nx), ny_(ny), cases_(cases), segments_(segments), level_(level), walker_(nx, ny, cases, segments)
    {
    }

    void Run()
    {
        level_.NumLines = 0;
        level_.Lines.Redim(0);
        for (int i = 1; i <= nx_; ++i)
            Visit(i, 1, Bottom);
        for (int j = 1; j <= ny_; ++j)
            Visit(nx_, j, Right);
        for (int i = 1; i <= nx_; ++i)
            Visit(i, ny_, Top);
        for (int j = 1; j <= ny_; ++j)
            Visit(1, j, Left);
        // Pass 5 over every cell in the order i, then j: the records are in that order, and
        // a cell without a record holds nothing.
        for (int r = 0; r < cases_.RecordCount(); ++r)
            Visit(cases_.RecordI(r), cases_.RecordJ(r), 0);
    }

private:
    void Visit(int i, int j, int border)
    {
        const int record = cases_.Record(i, j);
        if (record < 0) return;
        Slots& s = cases_.RecordSlots(record);
        if (s[0] == -1) {
            const Points& p = segments_.OfRecord(record);
            pts_.Clear();
            for (int k : {1, 2, 3, 4, 1})
                pts_.Add(p[static_cast<std::size_t>(k)]);
            Append();
            s[0] = 0;
        }
        if (s[0] <= 0) return;
        if (border != 0) {
            if (s[1] == border || s[2] == border || s[4] == border || s[5] == border) {
                walker_.Walk(i, j, border, false, pts_);
                Append();
            }
        } else {
            walker_.Walk(i, j, s[1], true, pts_);
            Append();
        }
    }

    // A line holds at most kMostPoints points: a longer one goes in as consecutive lines, each
    // beginning on the point where the one before it ends, so that drawn one after the other
    // they are the same line.
    void Append()
    {
        constexpr std::size_t kMostPoints = 32767;
        const std::size_t total = pts_.x.size();
        std::size_t first = 0;
        for (;;) {
            const std::size_t count = std::min(kMostPoints, total - first);
            AppendLine(first, count);
            if (first + count >= total) return;
            first += count - 1;
        }
    }

    void AppendLine(std::size_t first, std::size_t count)
    {
        const std::int16_t n = ToInt16Checked(static_cast<long long>(level_.NumLines) + 1);
        level_.Lines.RedimPreserve(n);
        level_.NumLines = n;
        ContourLine& line = level_.Lines[n];
        CopyOut(pts_, first, count, line.NumPoints, line.X, line.Y);
    }

    int nx_, ny_;
    CellCases& cases_;
    CellSegments& segments_;
    ContourLevel& level_;
    Walker walker_;
    PointList pts_;
};

}  // namespace

namespace ScreenPlot {

void LinkContourSegments(std::int16_t nx, std::int16_t ny, CellCases& cases, CellSegments& segments,
                         ContourLevel& level)
{
    Linker(nx, ny, cases, segments, level).Run();
}

}  // namespace ScreenPlot

namespace Contour {

void FollowContourToBoundary(std::int16_t nx, std::int16_t ny, std::int16_t i, std::int16_t j, std::int16_t side,
                             CellCases& cases, CellSegments& segments, std::int16_t& n, VbArray<float>& X,
                             VbArray<float>& Y)
{
    Follow(nx, ny, i, j, side, false, cases, segments, n, X, Y);
}

void FollowContourToStart(std::int16_t nx, std::int16_t ny, std::int16_t i, std::int16_t j, std::int16_t side,
                          CellCases& cases, CellSegments& segments, std::int16_t& n, VbArray<float>& X,
                          VbArray<float>& Y)
{
    Follow(nx, ny, i, j, side, true, cases, segments, n, X, Y);
}

}  // namespace Contour
}  // namespace strativa
