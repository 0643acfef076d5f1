#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/emf/EmfPicture.h"
#include "platform/emf/internal/DrawingBudget.h"
#include "platform/emf/internal/EmfRecordReader.h"
#include "platform/emf/internal/EmfState.h"
#include "platform/emf/internal/Visibility.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::emf {

// Plays records onto a canvas. The header fixes how the metafile's device units map onto
// the target rectangle; each record then goes to the handler its type names.
class EmfPlayer {
public:
    EmfPlayer(Canvas& canvas, const DevRect& target);

    // The header record; false when it is no usable metafile header.
    bool header(EmfRecordReader& r, std::string& reason);
    // One record after the header (number counts from 1, the header); false at the
    // end-of-file record.
    bool record(std::uint32_t type, EmfRecordReader& r, int number);
    // Brings the canvas back to the state it had before the first record, and completes the
    // lines of skipped records.
    void finish();

    EmfPlayback& playback() { return m_playback; }
    // Why the playback was ended before the metafile's end: it costs more work than one
    // picture may (see kMaxRecords, kMaxPoints and DrawingBudget); empty while it keeps within
    // that.
    const std::string& refusal() const
    {
        return m_refusal.empty() ? m_budget.refusal() : m_refusal;
    }

    // Handlers, one per record type they serve (the table in EmfRecords.cpp).
    void eof(EmfRecordReader&) {}
    void ignore(EmfRecordReader&) {}
    void setMapMode(EmfRecordReader& r);
    void setWindowExt(EmfRecordReader& r);
    void setWindowOrg(EmfRecordReader& r);
    void setViewportExt(EmfRecordReader& r);
    void setViewportOrg(EmfRecordReader& r);
    void scaleViewportExt(EmfRecordReader& r);
    void scaleWindowExt(EmfRecordReader& r);
    void setWorldTransform(EmfRecordReader& r);
    void modifyWorldTransform(EmfRecordReader& r);
    void saveDc(EmfRecordReader& r);
    void restoreDc(EmfRecordReader& r);
    void createPen(EmfRecordReader& r);
    void extCreatePen(EmfRecordReader& r);
    void createBrush(EmfRecordReader& r);
    void createPatternBrush(EmfRecordReader& r);
    void createFont(EmfRecordReader& r);
    void selectObject(EmfRecordReader& r);
    void deleteObject(EmfRecordReader& r);
    void setTextColor(EmfRecordReader& r);
    void setBackColor(EmfRecordReader& r);
    void setBackMode(EmfRecordReader& r);
    void setTextAlign(EmfRecordReader& r);
    void moveTo(EmfRecordReader& r);
    void lineTo(EmfRecordReader& r);
    void polygon(EmfRecordReader& r);
    void polygon16(EmfRecordReader& r);
    void polyline(EmfRecordReader& r);
    void polyline16(EmfRecordReader& r);
    void polylineTo(EmfRecordReader& r);
    void polylineTo16(EmfRecordReader& r);
    void polyBezier(EmfRecordReader& r);
    void polyBezier16(EmfRecordReader& r);
    void polyBezierTo(EmfRecordReader& r);
    void polyBezierTo16(EmfRecordReader& r);
    void polyPolygon(EmfRecordReader& r);
    void polyPolygon16(EmfRecordReader& r);
    void polyPolyline(EmfRecordReader& r);
    void polyPolyline16(EmfRecordReader& r);
    void rectangle(EmfRecordReader& r);
    void roundRect(EmfRecordReader& r);
    void ellipse(EmfRecordReader& r);
    void textOutW(EmfRecordReader& r);
    void textOutA(EmfRecordReader& r);
    void stretchDiBits(EmfRecordReader& r);
    void bitBlt(EmfRecordReader& r);
    void stretchBlt(EmfRecordReader& r);
    void intersectClipRect(EmfRecordReader& r);
    void beginPath(EmfRecordReader& r);
    void endPath(EmfRecordReader& r);
    void closeFigure(EmfRecordReader& r);
    void fillPath(EmfRecordReader& r);
    void strokePath(EmfRecordReader& r);
    void strokeAndFillPath(EmfRecordReader& r);
    void abortPath(EmfRecordReader& r);

    // Records the record type as skipped with the reason: the first record of each kind of
    // fault (the same type, every unknown type alike, and the same reason but for its numbers)
    // gets a line of its own, which finish() ends with how many more there were.
    void skip(std::uint32_t type, const std::string& reason);
    // Records why the playback ends at record `number`.
    void endAt(int number, const std::string& reason);

private:
    enum class Points { Wide, Short }; // 32-bit or 16-bit coordinates
    enum class Shape { Polygon, Polyline, PolylineTo, Bezier, BezierTo };

    PointD toDevice(PointD logical) const;
    DevPoint map(double x, double y) const;
    double lengthScale() const;
    Pen devicePen() const;
    bool readPoints(EmfRecordReader& r, std::size_t offset, std::size_t count, Points kind,
                    std::vector<PointD>& out);
    void drawShape(std::vector<PointD> points, Shape shape);
    // Each drawing call first drops what cannot be seen, then charges the budget for what is
    // left and draws it while the picture keeps within the budget.
    void drawPolygonDevice(const std::vector<DevPoint>& points, bool fill, bool stroke);
    void drawPolylineDevice(const std::vector<DevPoint>& points);
    void drawBox(const DevRect& box, bool ellipse);
    // Whether a shape is drawn as it is, its outline crossing what can be seen. One beside it
    // draws nothing; one whose inside covers all of it, its outline out of sight, has the brush
    // fill what can be seen instead.
    bool drawnAsItIs(Coverage coverage, const Brush& brush);
    void polyPoly(EmfRecordReader& r, Points kind, bool closed);
    void boxShape(EmfRecordReader& r, bool ellipse);
    void textOut(EmfRecordReader& r, bool wide);
    void bitmap(EmfRecordReader& r, const DevRect& dest, std::uint32_t rop, std::size_t offBmi,
                std::size_t cbBmi, std::size_t offBits, std::size_t cbBits);
    void finishPath(bool fill, bool stroke);
    std::vector<DevPoint> mapAll(const std::vector<PointD>& points) const;
    std::optional<GdiObject> stockObject(std::uint32_t index) const;
    void failed(EmfRecordReader& r, std::uint32_t type);
    // Counts points to be drawn against the bound; false, with the refusal set, beyond it.
    bool charge(std::size_t points);

    Canvas& m_canvas;
    DevRect m_target;
    // Reference device of the metafile: pixels per millimetre, and its picture frame in
    // device units, which is stretched over the target.
    double m_devPerMmX = 1;
    double m_devPerMmY = 1;
    double m_frameLeft = 0, m_frameTop = 0, m_frameWidth = 1, m_frameHeight = 1;
    DcState m_dc;
    std::vector<DcState> m_savedDcs;
    int m_canvasSaves = 0;
    std::map<std::uint32_t, GdiObject> m_objects;
    bool m_inPath = false;
    std::vector<PathFigure> m_path;
    std::uint32_t m_currentType = 0;
    int m_recordNumber = 1;
    EmfPlayback m_playback;
    // The line in m_playback.skipped of each kind of skipped record, and how many records each
    // line stands for.
    std::map<std::string, std::size_t> m_skippedKinds;
    std::vector<int> m_skippedCounts;
    std::size_t m_pointsDrawn = 0;
    std::string m_refusal;
    DrawingBudget m_budget;
};

} // namespace platform::emf
