#include "platform/emf/internal/EmfPlayer.h"

#include "platform/emf/internal/EmfRecords.h"
#include "platform/emf/internal/EmfText.h"
#include "platform/emf/internal/Visibility.h"
#include "platform/picture/Picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::emf {
namespace {

constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kStockObjectFlag = 0x80000000;
// Device coordinates beyond this are clamped, so a broken transform cannot overflow the canvas.
constexpr double kMaxDevice = 1 << 24;
// Sample steps per cubic Bézier segment.
constexpr int kBezierSteps = 16;
constexpr int kEllipseSteps = 48;
// A broken file must not make the player keep unbounded state.
constexpr std::size_t kMaxSavedDcs = 1024;
constexpr std::size_t kMaxObjects = 65536;
// The work one metafile may cost: each record is a step of its own and each point drawn ends
// a segment to stroke or fill, on every page the picture lies under. A page background within
// these (a detailed logo has a few thousand points) costs a sheet a few seconds at most; one
// beyond them is refused whole rather than drawn for minutes into gigabytes of memory.
constexpr int kMaxRecords = 100000;
constexpr std::size_t kMaxPoints = 100000;

// Millimetres per logical unit of the fixed map modes 2 to 6.
struct FixedMapMode {
    int mode;
    double mmPerUnit;
};
constexpr FixedMapMode kFixedMapModes[] = {
    {2, 0.1}, {3, 0.01}, {4, 0.254}, {5, 0.0254}, {6, 25.4 / 1440.0},
};

bool finite(double v) { return std::isfinite(v) && std::fabs(v) < 1e12; }

bool finite(const XForm& x)
{
    return finite(x.m11) && finite(x.m12) && finite(x.m21) && finite(x.m22) && finite(x.dx) &&
           finite(x.dy);
}

int clampToDevice(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::lround(std::clamp(v, -kMaxDevice, kMaxDevice)));
}

PenStyle penStyle(std::uint32_t style)
{
    switch (style & 0xF) {
    case 1: return PenStyle::Dash;
    case 2: return PenStyle::Dot;
    case 3: return PenStyle::DashDot;
    case 4: return PenStyle::DashDotDot;
    case 5: return PenStyle::Clear;
    default: return PenStyle::Solid;
    }
}

// How far beyond a shape's outline its pen can draw: half its width, and a margin for
// smoothing.
double reach(const Pen& pen)
{
    constexpr double kMargin = 2;
    return pen.style == PenStyle::Clear ? kMargin : std::max(pen.width, 1) / 2.0 + kMargin;
}

double distance(DevPoint a, DevPoint b)
{
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

// The length of the closed outline through the points.
double perimeter(const std::vector<DevPoint>& points)
{
    double length = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        length += distance(points[i], points[(i + 1) % points.size()]);
    return length;
}

// The rectangle two opposite corners span.
DevRect boxOf(DevPoint a, DevPoint b)
{
    const DevPoint corners[] = {a, b};
    return boundsOf(corners);
}

constexpr Pen kNoPen{PenStyle::Clear, 0, 0};
constexpr Brush kNoBrush{BrushStyle::Clear, 0};

XForm readXForm(EmfRecordReader& r, std::size_t offset)
{
    return {r.f32(offset), r.f32(offset + 4), r.f32(offset + 8),
            r.f32(offset + 12), r.f32(offset + 16), r.f32(offset + 20)};
}

} // namespace

XForm XForm::then(const XForm& n) const
{
    return {m11 * n.m11 + m12 * n.m21, m11 * n.m12 + m12 * n.m22,
            m21 * n.m11 + m22 * n.m21, m21 * n.m12 + m22 * n.m22,
            dx * n.m11 + dy * n.m21 + n.dx, dx * n.m12 + dy * n.m22 + n.dy};
}

EmfPlayer::EmfPlayer(Canvas& canvas, const DevRect& target)
    : m_canvas(canvas),
      m_target(target),
      m_budget(area(target))
{
    m_dc.clip = target;
}

bool EmfPlayer::header(EmfRecordReader& r, std::string& reason)
{
    const std::int32_t boundsLeft = r.i32(8), boundsTop = r.i32(12);
    const std::int32_t boundsRight = r.i32(16), boundsBottom = r.i32(20);
    const std::int32_t frameLeft = r.i32(24), frameTop = r.i32(28);
    const std::int32_t frameRight = r.i32(32), frameBottom = r.i32(36);
    const std::uint32_t signature = r.u32(40);
    const std::int32_t deviceX = r.i32(72), deviceY = r.i32(76);
    const std::int32_t millimetresX = r.i32(80), millimetresY = r.i32(84);
    if (!r.ok()) {
        reason = "the header record is too short";
        return false;
    }
    if (signature != kEmfSignature) {
        reason = "the header has no EMF signature";
        return false;
    }
    if (deviceX > 0 && deviceY > 0 && millimetresX > 0 && millimetresY > 0) {
        m_devPerMmX = static_cast<double>(deviceX) / millimetresX;
        m_devPerMmY = static_cast<double>(deviceY) / millimetresY;
    }
    // The frame is kept in hundredths of a millimetre; without a usable one the bounds
    // (device units) stand in.
    const double frameWidth = (static_cast<double>(frameRight) - frameLeft) / 100.0 * m_devPerMmX;
    const double frameHeight = (static_cast<double>(frameBottom) - frameTop) / 100.0 * m_devPerMmY;
    if (frameWidth > 0 && frameHeight > 0) {
        m_frameLeft = frameLeft / 100.0 * m_devPerMmX;
        m_frameTop = frameTop / 100.0 * m_devPerMmY;
        m_frameWidth = frameWidth;
        m_frameHeight = frameHeight;
    } else if (boundsRight > boundsLeft && boundsBottom > boundsTop) {
        m_frameLeft = boundsLeft;
        m_frameTop = boundsTop;
        m_frameWidth = static_cast<double>(boundsRight) - boundsLeft + 1;
        m_frameHeight = static_cast<double>(boundsBottom) - boundsTop + 1;
    } else {
        reason = "the header gives neither a picture frame nor bounds";
        return false;
    }
    m_canvas.save();
    ++m_canvasSaves;
    m_canvas.clipRect(m_target);
    return true;
}

bool EmfPlayer::record(std::uint32_t type, EmfRecordReader& r, int number)
{
    m_recordNumber = number;
    if (type == kEmrEof || !refusal().empty())
        return false;
    if (number > kMaxRecords) {
        m_refusal = "it has more than " + std::to_string(kMaxRecords) +
                    " records, more than one picture may have: simplify the drawing";
        return false;
    }
    const EmfRecordType* known = emfRecordType(type);
    if (known == nullptr) {
        skip(type, "unknown record type");
        return true;
    }
    if (type == kEmrHeader) {
        skip(type, "a second header");
        return true;
    }
    m_currentType = type;
    (this->*known->handler)(r);
    if (!r.ok())
        failed(r, type);
    else
        ++m_playback.played;
    return true;
}

void EmfPlayer::finish()
{
    while (m_canvasSaves > 0) {
        m_canvas.restore();
        --m_canvasSaves;
    }
    for (std::size_t line = 0; line < m_skippedCounts.size(); ++line) {
        if (const int more = m_skippedCounts[line] - 1; more > 0) {
            m_playback.skipped[line] += ", and " + std::to_string(more) + " more record" +
                                        (more == 1 ? "" : "s") + " like it";
        }
    }
}

void EmfPlayer::skip(std::uint32_t type, const std::string& reason)
{
    const EmfRecordType* known = emfRecordType(type);
    const std::string name = known != nullptr ? std::string(known->name) : std::to_string(type);
    // One kind for every unknown type, and for faults that differ in their numbers only.
    std::string kind = (known != nullptr ? name : std::string("unknown")) + ':';
    for (const char c : reason) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit)
            kind.push_back(c);
        else if (kind.back() != '#')
            kind.push_back('#');
    }
    const auto [at, added] = m_skippedKinds.try_emplace(std::move(kind), m_playback.skipped.size());
    if (added) {
        m_playback.skipped.push_back("record " + std::to_string(m_recordNumber) + " (" + name +
                                     "): " + reason);
        m_skippedCounts.push_back(1);
    } else {
        ++m_skippedCounts[at->second];
    }
}

void EmfPlayer::endAt(int number, const std::string& reason)
{
    m_playback.skipped.push_back("record " + std::to_string(number) + ": " + reason);
    m_skippedCounts.push_back(1);
}

void EmfPlayer::failed(EmfRecordReader&, std::uint32_t type)
{
    skip(type, "its data is shorter than its fields");
}

// Mapping: logical -> world transform -> page -> map mode -> reference device -> target.

PointD EmfPlayer::toDevice(PointD logical) const
{
    const PointD page = m_dc.world.apply(logical);
    double sx = 1, sy = 1;
    if (m_dc.mapMode == 7 || m_dc.mapMode == 8) {
        sx = m_dc.viewportExt.x / m_dc.windowExt.x;
        sy = m_dc.viewportExt.y / m_dc.windowExt.y;
        if (m_dc.mapMode == 7) {
            // Isotropic: one scale for both axes, the smaller one, each keeping its sign.
            const double s = std::min(std::fabs(sx), std::fabs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
    } else {
        for (const FixedMapMode& fixed : kFixedMapModes) {
            if (fixed.mode == m_dc.mapMode) {
                sx = fixed.mmPerUnit * m_devPerMmX;
                sy = -fixed.mmPerUnit * m_devPerMmY;
            }
        }
    }
    return {(page.x - m_dc.windowOrg.x) * sx + m_dc.viewportOrg.x,
            (page.y - m_dc.windowOrg.y) * sy + m_dc.viewportOrg.y};
}

DevPoint EmfPlayer::map(double x, double y) const
{
    const PointD device = toDevice({x, y});
    return {clampToDevice(m_target.left + (device.x - m_frameLeft) * m_target.width() / m_frameWidth),
            clampToDevice(m_target.top + (device.y - m_frameTop) * m_target.height() / m_frameHeight)};
}

double EmfPlayer::lengthScale() const
{
    const DevPoint o = map(0, 0);
    const DevPoint x = map(1000, 0);
    const DevPoint y = map(0, 1000);
    const double sx = std::hypot(x.x - o.x, x.y - o.y) / 1000.0;
    const double sy = std::hypot(y.x - o.x, y.y - o.y) / 1000.0;
    return (sx + sy) / 2;
}

std::vector<DevPoint> EmfPlayer::mapAll(const std::vector<PointD>& points) const
{
    std::vector<DevPoint> out;
    out.reserve(points.size());
    for (const PointD& p : points)
        out.push_back(map(p.x, p.y));
    return out;
}

Pen EmfPlayer::devicePen() const
{
    Pen pen;
    pen.style = m_dc.pen.style;
    pen.color = m_dc.pen.color;
    pen.width = m_dc.pen.width <= 0
                    ? 0
                    : static_cast<int>(std::lround(std::clamp(m_dc.pen.width * lengthScale(), 0.0, 10000.0)));
    return pen;
}

// Mapping records.

void EmfPlayer::setMapMode(EmfRecordReader& r)
{
    const std::uint32_t mode = r.u32(8);
    if (r.ok() && mode >= 1 && mode <= 8)
        m_dc.mapMode = static_cast<int>(mode);
}

void EmfPlayer::setWindowExt(EmfRecordReader& r)
{
    const double x = r.i32(8), y = r.i32(12);
    if (!r.ok())
        return;
    if (x == 0 || y == 0)
        return skip(m_currentType, "a zero extent");
    m_dc.windowExt = {x, y};
}

void EmfPlayer::setWindowOrg(EmfRecordReader& r)
{
    const double x = r.i32(8), y = r.i32(12);
    if (r.ok())
        m_dc.windowOrg = {x, y};
}

void EmfPlayer::setViewportExt(EmfRecordReader& r)
{
    const double x = r.i32(8), y = r.i32(12);
    if (!r.ok())
        return;
    if (x == 0 || y == 0)
        return skip(m_currentType, "a zero extent");
    m_dc.viewportExt = {x, y};
}

void EmfPlayer::setViewportOrg(EmfRecordReader& r)
{
    const double x = r.i32(8), y = r.i32(12);
    if (r.ok())
        m_dc.viewportOrg = {x, y};
}

namespace {
bool scaleExtent(PointD& extent, double xNum, double xDenom, double yNum, double yDenom)
{
    if (xNum == 0 || xDenom == 0 || yNum == 0 || yDenom == 0)
        return false;
    const PointD scaled{extent.x * xNum / xDenom, extent.y * yNum / yDenom};
    if (!finite(scaled.x) || !finite(scaled.y) || scaled.x == 0 || scaled.y == 0)
        return false;
    extent = scaled;
    return true;
}
} // namespace

void EmfPlayer::scaleViewportExt(EmfRecordReader& r)
{
    const double xNum = r.i32(8), xDenom = r.i32(12), yNum = r.i32(16), yDenom = r.i32(20);
    if (r.ok() && !scaleExtent(m_dc.viewportExt, xNum, xDenom, yNum, yDenom))
        skip(m_currentType, "a zero or unusable scale");
}

void EmfPlayer::scaleWindowExt(EmfRecordReader& r)
{
    const double xNum = r.i32(8), xDenom = r.i32(12), yNum = r.i32(16), yDenom = r.i32(20);
    if (r.ok() && !scaleExtent(m_dc.windowExt, xNum, xDenom, yNum, yDenom))
        skip(m_currentType, "a zero or unusable scale");
}

void EmfPlayer::setWorldTransform(EmfRecordReader& r)
{
    const XForm x = readXForm(r, 8);
    if (!r.ok())
        return;
    if (!finite(x))
        return skip(m_currentType, "a transform that is no finite number");
    m_dc.world = x;
}

void EmfPlayer::modifyWorldTransform(EmfRecordReader& r)
{
    const XForm x = readXForm(r, 8);
    const std::uint32_t mode = r.u32(32);
    if (!r.ok())
        return;
    if (mode == 1) {
        m_dc.world = XForm{};
        return;
    }
    if (!finite(x))
        return skip(m_currentType, "a transform that is no finite number");
    XForm result;
    switch (mode) {
    case 2: result = x.then(m_dc.world); break;
    case 3: result = m_dc.world.then(x); break;
    case 4: result = x; break;
    default: return skip(m_currentType, "an unknown mode " + std::to_string(mode));
    }
    if (!finite(result))
        return skip(m_currentType, "a transform that is no finite number");
    m_dc.world = result;
}

void EmfPlayer::saveDc(EmfRecordReader&)
{
    if (m_savedDcs.size() >= kMaxSavedDcs)
        return skip(m_currentType, "more than " + std::to_string(kMaxSavedDcs) + " saved states");
    m_savedDcs.push_back(m_dc);
    m_canvas.save();
    ++m_canvasSaves;
}

void EmfPlayer::restoreDc(EmfRecordReader& r)
{
    const std::int32_t relative = r.i32(8);
    if (!r.ok())
        return;
    // Negative: that many states back; positive: the state of that number (1 the first saved).
    const std::int64_t size = static_cast<std::int64_t>(m_savedDcs.size());
    const std::int64_t keep = relative < 0 ? size + relative : static_cast<std::int64_t>(relative) - 1;
    if (keep < 0 || keep >= size)
        return skip(m_currentType, "no saved state " + std::to_string(relative));
    m_dc = m_savedDcs[static_cast<std::size_t>(keep)];
    while (static_cast<std::int64_t>(m_savedDcs.size()) > keep) {
        m_savedDcs.pop_back();
        m_canvas.restore();
        --m_canvasSaves;
    }
}

// Objects.

void EmfPlayer::createPen(EmfRecordReader& r)
{
    const std::uint32_t index = r.u32(8);
    const std::uint32_t style = r.u32(12);
    const std::int32_t width = r.i32(16);
    const std::uint32_t color = r.u32(24);
    if (!r.ok())
        return;
    if (m_objects.size() >= kMaxObjects && !m_objects.contains(index))
        return skip(m_currentType, "more than " + std::to_string(kMaxObjects) + " objects");
    m_objects[index] = LogicalPen{penStyle(style), color & 0xFFFFFF, static_cast<double>(std::max(width, 0))};
}

void EmfPlayer::extCreatePen(EmfRecordReader& r)
{
    const std::uint32_t index = r.u32(8);
    const std::uint32_t style = r.u32(28);
    const std::uint32_t width = r.u32(32);
    const std::uint32_t brushStyle = r.u32(36);
    const std::uint32_t color = r.u32(40);
    if (!r.ok())
        return;
    if (m_objects.size() >= kMaxObjects && !m_objects.contains(index))
        return skip(m_currentType, "more than " + std::to_string(kMaxObjects) + " objects");
    constexpr std::uint32_t kGeometric = 0x10000;
    LogicalPen pen{penStyle(style), color & 0xFFFFFF, 0};
    if (brushStyle == 1)
        pen.style = PenStyle::Clear;
    if ((style & kGeometric) != 0)
        pen.width = std::min<double>(width, 1e6);
    m_objects[index] = pen;
}

void EmfPlayer::createBrush(EmfRecordReader& r)
{
    const std::uint32_t index = r.u32(8);
    const std::uint32_t style = r.u32(12);
    const std::uint32_t color = r.u32(16);
    if (!r.ok())
        return;
    if (m_objects.size() >= kMaxObjects && !m_objects.contains(index))
        return skip(m_currentType, "more than " + std::to_string(kMaxObjects) + " objects");
    Brush brush{BrushStyle::Solid, color & 0xFFFFFF};
    if (style == 1) {
        brush.style = BrushStyle::Clear;
    } else if (style != 0) {
        // Hatches and patterns have no canvas counterpart; the area is left unfilled rather
        // than covered in one colour.
        brush.style = BrushStyle::Clear;
        skip(m_currentType, "a hatched or patterned brush, drawn unfilled");
    }
    m_objects[index] = brush;
}

void EmfPlayer::createPatternBrush(EmfRecordReader& r)
{
    const std::uint32_t index = r.u32(8);
    if (!r.ok())
        return;
    if (m_objects.size() >= kMaxObjects && !m_objects.contains(index))
        return skip(m_currentType, "more than " + std::to_string(kMaxObjects) + " objects");
    m_objects[index] = Brush{BrushStyle::Clear, 0};
    skip(m_currentType, "a bitmap pattern brush, drawn unfilled");
}

void EmfPlayer::createFont(EmfRecordReader& r)
{
    const std::uint32_t index = r.u32(8);
    LogicalFont font;
    font.height = r.i32(12);
    font.weight = static_cast<int>(std::min<std::uint32_t>(r.u32(28), 1000));
    font.italic = r.u8(32) != 0;
    font.underline = r.u8(33) != 0;
    font.charset = r.u8(35);
    const std::string face = utf16ToUtf8(r.bytes(40, 64), true);
    if (!r.ok())
        return;
    if (m_objects.size() >= kMaxObjects && !m_objects.contains(index))
        return skip(m_currentType, "more than " + std::to_string(kMaxObjects) + " objects");
    if (!face.empty())
        font.face = face;
    if (font.weight == 0)
        font.weight = 400;
    m_objects[index] = font;
}

std::optional<GdiObject> EmfPlayer::stockObject(std::uint32_t index) const
{
    switch (index) {
    case 0: return Brush{BrushStyle::Solid, 0xFFFFFF};
    case 1: return Brush{BrushStyle::Solid, 0xC0C0C0};
    case 2: return Brush{BrushStyle::Solid, 0x808080};
    case 3: return Brush{BrushStyle::Solid, 0x404040};
    case 4: return Brush{BrushStyle::Solid, 0x000000};
    case 5: return Brush{BrushStyle::Clear, 0};
    case 6: return LogicalPen{PenStyle::Solid, 0xFFFFFF, 0};
    case 7: return LogicalPen{PenStyle::Solid, 0x000000, 0};
    case 8: return LogicalPen{PenStyle::Clear, 0, 0};
    case 10: case 11: case 12: case 13: case 14: case 16: case 17:
        return LogicalFont{};
    case 18: return Brush{BrushStyle::Solid, 0xFFFFFF};
    case 19: return LogicalPen{PenStyle::Solid, 0x000000, 0};
    default: return std::nullopt;
    }
}

void EmfPlayer::selectObject(EmfRecordReader& r)
{
    const std::uint32_t index = r.u32(8);
    if (!r.ok())
        return;
    std::optional<GdiObject> object;
    if ((index & kStockObjectFlag) != 0) {
        object = stockObject(index & ~kStockObjectFlag);
    } else if (auto it = m_objects.find(index); it != m_objects.end()) {
        object = it->second;
    }
    if (!object)
        return skip(m_currentType, "no object " + std::to_string(index));
    if (const auto* pen = std::get_if<LogicalPen>(&*object))
        m_dc.pen = *pen;
    else if (const auto* brush = std::get_if<Brush>(&*object))
        m_dc.brush = *brush;
    else if (const auto* font = std::get_if<LogicalFont>(&*object))
        m_dc.font = *font;
}

void EmfPlayer::deleteObject(EmfRecordReader& r)
{
    const std::uint32_t index = r.u32(8);
    if (r.ok())
        m_objects.erase(index);
}

void EmfPlayer::setTextColor(EmfRecordReader& r)
{
    const std::uint32_t color = r.u32(8);
    if (r.ok())
        m_dc.textColor = color & 0xFFFFFF;
}

void EmfPlayer::setBackColor(EmfRecordReader& r)
{
    const std::uint32_t color = r.u32(8);
    if (r.ok())
        m_dc.backColor = color & 0xFFFFFF;
}

void EmfPlayer::setBackMode(EmfRecordReader& r)
{
    const std::uint32_t mode = r.u32(8);
    if (r.ok())
        m_dc.opaqueBackground = mode == 2;
}

void EmfPlayer::setTextAlign(EmfRecordReader& r)
{
    const std::uint32_t align = r.u32(8);
    if (r.ok())
        m_dc.textAlign = align;
}

// Lines and shapes.

void EmfPlayer::moveTo(EmfRecordReader& r)
{
    const double x = r.i32(8), y = r.i32(12);
    if (!r.ok())
        return;
    m_dc.current = {x, y};
    if (m_inPath)
        m_path.push_back({{map(x, y)}, false});
}

void EmfPlayer::lineTo(EmfRecordReader& r)
{
    const double x = r.i32(8), y = r.i32(12);
    if (!r.ok())
        return;
    drawShape({{x, y}}, Shape::PolylineTo);
}

bool EmfPlayer::readPoints(EmfRecordReader& r, std::size_t offset, std::size_t count, Points kind,
                           std::vector<PointD>& out)
{
    const std::size_t itemSize = kind == Points::Wide ? 8 : 4;
    if (!r.fitsArray(offset, count, itemSize)) {
        (void)r.bytes(offset, r.size()); // marks the record as too short
        return false;
    }
    if (count > kMaxPoints - m_pointsDrawn)
        return charge(count); // refused before the points are read
    out.reserve(out.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = offset + i * itemSize;
        if (kind == Points::Wide)
            out.push_back({static_cast<double>(r.i32(at)), static_cast<double>(r.i32(at + 4))});
        else
            out.push_back({static_cast<double>(r.i16(at)), static_cast<double>(r.i16(at + 2))});
    }
    return true;
}

namespace {
std::vector<PointD> flattenBeziers(const std::vector<PointD>& points)
{
    std::vector<PointD> out;
    if (points.empty())
        return out;
    out.push_back(points.front());
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        const PointD p0 = points[i], c1 = points[i + 1], c2 = points[i + 2], p3 = points[i + 3];
        for (int step = 1; step <= kBezierSteps; ++step) {
            const double t = static_cast<double>(step) / kBezierSteps;
            const double u = 1 - t;
            out.push_back({u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
                           u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y});
        }
    }
    return out;
}
} // namespace

void EmfPlayer::drawShape(std::vector<PointD> points, Shape shape)
{
    if (shape == Shape::BezierTo || shape == Shape::PolylineTo)
        points.insert(points.begin(), m_dc.current);
    if (shape == Shape::Bezier || shape == Shape::BezierTo)
        points = flattenBeziers(points);
    if (points.empty() || !charge(points.size()))
        return;
    // Only the "to" records move the current position.
    if (shape == Shape::PolylineTo || shape == Shape::BezierTo)
        m_dc.current = points.back();
    const std::vector<DevPoint> device = mapAll(points);
    if (m_inPath) {
        // A figure continues where the path's current figure ended.
        const bool continues = (shape == Shape::PolylineTo || shape == Shape::BezierTo) &&
                               !m_path.empty() && !m_path.back().closed;
        if (continues)
            m_path.back().points.insert(m_path.back().points.end(), device.begin() + 1, device.end());
        else
            m_path.push_back({device, shape == Shape::Polygon});
        return;
    }
    if (shape == Shape::Polygon)
        drawPolygonDevice(device, true, true);
    else
        drawPolylineDevice(device);
}

bool EmfPlayer::charge(std::size_t points)
{
    if (!m_refusal.empty())
        return false;
    if (points <= kMaxPoints - m_pointsDrawn) {
        m_pointsDrawn += points;
        return true;
    }
    m_refusal = "it draws more than " + std::to_string(kMaxPoints) +
                " points, more than one picture may draw: simplify the drawing";
    return false;
}

bool EmfPlayer::drawnAsItIs(Coverage coverage, const Brush& brush)
{
    switch (coverage) {
    case Coverage::Outside:
        return false;
    case Coverage::Covers:
        if (brush.style == BrushStyle::Clear)
            return false;
        m_budget.fill(4, area(m_dc.clip));
        if (m_budget.within())
            m_canvas.drawRect(m_dc.clip, kNoPen, brush);
        return false;
    case Coverage::Crosses:
        return true;
    }
    return false;
}

void EmfPlayer::drawPolygonDevice(const std::vector<DevPoint>& points, bool fill, bool stroke)
{
    if (points.size() < 2)
        return;
    const Pen pen = stroke ? devicePen() : kNoPen;
    const Brush brush = fill ? m_dc.brush : kNoBrush;
    if (pen.style == PenStyle::Clear && brush.style == BrushStyle::Clear)
        return;
    if (!drawnAsItIs(polygonCoverage(points, m_dc.clip, reach(pen)), brush))
        return;
    const auto corners = static_cast<double>(points.size());
    m_budget.stroke(perimeter(points), corners, corners, pen);
    if (brush.style != BrushStyle::Clear)
        m_budget.fill(corners, area(intersection(boundsOf(points), m_dc.clip)));
    if (m_budget.within())
        m_canvas.drawPolygon(points, pen, brush);
}

void EmfPlayer::drawPolylineDevice(const std::vector<DevPoint>& points)
{
    const Pen pen = devicePen();
    if (pen.style == PenStyle::Clear)
        return;
    // Each segment is a line of its own, its dashes starting afresh: one out of sight is left
    // out whole, and the others stay as they are.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!lineMeets(points[i - 1], points[i], m_dc.clip, reach(pen)))
            continue;
        m_budget.stroke(distance(points[i - 1], points[i]), 1, 2, pen);
        if (!m_budget.within())
            return;
        m_canvas.drawLine(points[i - 1], points[i], pen);
    }
}

void EmfPlayer::drawBox(const DevRect& box, bool ellipse)
{
    const Pen pen = devicePen();
    const Brush brush = m_dc.brush;
    if (pen.style == PenStyle::Clear && brush.style == BrushStyle::Clear)
        return;
    const Coverage coverage = ellipse ? ellipseCoverage(box, m_dc.clip, reach(pen))
                                      : rectCoverage(box, m_dc.clip, reach(pen));
    if (!drawnAsItIs(coverage, brush))
        return;
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    const double edges = ellipse ? DrawingBudget::ellipseSegments(rx, ry) : 4;
    const double length = ellipse ? DrawingBudget::ellipseLength(rx, ry) : 4 * (rx + ry);
    m_budget.stroke(length, edges, ellipse ? 0 : 4, pen);
    if (brush.style != BrushStyle::Clear)
        m_budget.fill(edges, area(intersection(box, m_dc.clip)));
    if (!m_budget.within())
        return;
    if (ellipse)
        m_canvas.drawEllipse(box, pen, brush);
    else
        m_canvas.drawRect(box, pen, brush);
}

void EmfPlayer::polygon(EmfRecordReader& r)
{
    std::vector<PointD> points;
    if (readPoints(r, 28, r.u32(24), Points::Wide, points))
        drawShape(std::move(points), Shape::Polygon);
}

void EmfPlayer::polygon16(EmfRecordReader& r)
{
    std::vector<PointD> points;
    if (readPoints(r, 28, r.u32(24), Points::Short, points))
        drawShape(std::move(points), Shape::Polygon);
}

void EmfPlayer::polyline(EmfRecordReader& r)
{
    std::vector<PointD> points;
    if (readPoints(r, 28, r.u32(24), Points::Wide, points))
        drawShape(std::move(points), Shape::Polyline);
}

void EmfPlayer::polyline16(EmfRecordReader& r)
{
    std::vector<PointD> points;
    if (readPoints(r, 28, r.u32(24), Points::Short, points))
        drawShape(std::move(points), Shape::Polyline);
}

void EmfPlayer::polylineTo(EmfRecordReader& r)
{
    std::vector<PointD> points;
    if (readPoints(r, 28, r.u32(24), Points::Wide, points))
        drawShape(std::move(points), Shape::PolylineTo);
}

void EmfPlayer::polylineTo16(EmfRecordReader& r)
{
    std::vector<PointD> points;
    if (readPoints(r, 28, r.u32(24), Points::Short, points))
        drawShape(std::move(points), Shape::PolylineTo);
}

void EmfPlayer::polyBezier(EmfRecordReader& r)
{
    std::vector<PointD> points;
    if (readPoints(r, 28, r.u32(24), Points::Wide, points))
        drawShape(std::move(points), Shape::Bezier);
}

void EmfPlayer::polyBezier16(EmfRecordReader& r)
{
    std::vector<PointD> points;
    if (readPoints(r, 28, r.u32(24), Points::Short, points))
        drawShape(std::move(points), Shape::Bezier);
}

void EmfPlayer::polyBezierTo(EmfRecordReader& r)
{
    std::vector<PointD> points;
    if (readPoints(r, 28, r.u32(24), Points::Wide, points))
        drawShape(std::move(points), Shape::BezierTo);
}

void EmfPlayer::polyBezierTo16(EmfRecordReader& r)
{
    std::vector<PointD> points;
    if (readPoints(r, 28, r.u32(24), Points::Short, points))
        drawShape(std::move(points), Shape::BezierTo);
}

void EmfPlayer::polyPoly(EmfRecordReader& r, Points kind, bool closed)
{
    const std::uint32_t polygons = r.u32(24);
    const std::uint32_t total = r.u32(28);
    if (!r.ok())
        return;
    if (!r.fitsArray(32, polygons, 4)) {
        (void)r.bytes(32, r.size());
        return;
    }
    std::vector<PointD> points;
    if (!readPoints(r, 32 + static_cast<std::size_t>(polygons) * 4, total, kind, points))
        return;
    std::size_t start = 0;
    for (std::uint32_t i = 0; i < polygons; ++i) {
        const std::size_t count = r.u32(32 + static_cast<std::size_t>(i) * 4);
        if (count > points.size() - start)
            return skip(m_currentType, "point counts beyond the points given");
        std::vector<PointD> figure(points.begin() + static_cast<std::ptrdiff_t>(start),
                                   points.begin() + static_cast<std::ptrdiff_t>(start + count));
        start += count;
        drawShape(std::move(figure), closed ? Shape::Polygon : Shape::Polyline);
    }
}

void EmfPlayer::polyPolygon(EmfRecordReader& r) { polyPoly(r, Points::Wide, true); }
void EmfPlayer::polyPolygon16(EmfRecordReader& r) { polyPoly(r, Points::Short, true); }
void EmfPlayer::polyPolyline(EmfRecordReader& r) { polyPoly(r, Points::Wide, false); }
void EmfPlayer::polyPolyline16(EmfRecordReader& r) { polyPoly(r, Points::Short, false); }

void EmfPlayer::boxShape(EmfRecordReader& r, bool ellipse)
{
    const double left = r.i32(8), top = r.i32(12), right = r.i32(16), bottom = r.i32(20);
    if (!r.ok())
        return;
    std::vector<PointD> outline;
    if (ellipse) {
        const double cx = (left + right) / 2, cy = (top + bottom) / 2;
        const double rx = (right - left) / 2, ry = (bottom - top) / 2;
        for (int i = 0; i < kEllipseSteps; ++i) {
            const double a = 2 * std::numbers::pi * i / kEllipseSteps;
            outline.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        }
    } else {
        outline = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    }
    if (m_inPath || !m_dc.world.axisAligned())
        return drawShape(std::move(outline), Shape::Polygon);
    // Without rotation or shear the canvas draws the shape itself.
    const DevPoint a = map(left, top);
    const DevPoint b = map(right, bottom);
    drawBox(boxOf(a, b), ellipse);
}

void EmfPlayer::rectangle(EmfRecordReader& r) { boxShape(r, false); }
void EmfPlayer::roundRect(EmfRecordReader& r) { boxShape(r, false); }
void EmfPlayer::ellipse(EmfRecordReader& r) { boxShape(r, true); }

// Text.

void EmfPlayer::textOut(EmfRecordReader& r, bool wide)
{
    const double x = r.i32(36), y = r.i32(40);
    const std::uint32_t chars = r.u32(44);
    const std::uint32_t offString = r.u32(48);
    if (!r.ok())
        return;
    const std::size_t byteCount = static_cast<std::size_t>(chars) * (wide ? 2 : 1);
    if (!r.fitsArray(offString, chars, wide ? 2 : 1)) {
        (void)r.bytes(offString, byteCount);
        return;
    }
    const std::string text = wide ? utf16ToUtf8(r.bytes(offString, byteCount), false)
                                  : latin1ToUtf8(r.bytes(offString, byteCount));
    if (text.empty())
        return;
    // Shaping costs by the character, before anything is measured.
    m_budget.text(static_cast<double>(chars), 0);
    if (!m_budget.within())
        return;
    constexpr std::uint32_t kUpdateCp = 1;
    const PointD at = (m_dc.textAlign & kUpdateCp) != 0 ? m_dc.current : PointD{x, y};
    const double scale = lengthScale();
    FontDesc font;
    font.face = m_dc.font.face;
    font.charset = m_dc.font.charset;
    font.weight = m_dc.font.weight;
    font.italic = m_dc.font.italic;
    font.underline = m_dc.font.underline;
    // A positive height is the cell height; the em is about its 7/8.
    const double logicalHeight = m_dc.font.height < 0 ? -static_cast<double>(m_dc.font.height)
                                 : m_dc.font.height > 0 ? m_dc.font.height * 0.875
                                                        : 12.0 / std::max(scale, 1e-6);
    font.height = static_cast<int>(std::lround(std::clamp(logicalHeight * scale, 1.0, 10000.0)));
    m_canvas.setFont(font);
    m_canvas.setTextColor(m_dc.textColor);
    m_canvas.setTextBackground(m_dc.opaqueBackground ? std::optional<Colorref>(m_dc.backColor)
                                                     : std::nullopt);
    const DevPoint p = map(at.x, at.y);
    const TextExtent extent = m_canvas.measureText(text);
    int top = p.y;
    const std::uint32_t vertical = m_dc.textAlign & 24;
    if (vertical == 8)
        top -= extent.height;
    else if (vertical == 24)
        top -= static_cast<int>(std::lround(font.height * 0.8));
    const std::uint32_t horizontal = m_dc.textAlign & 6;
    const TextAlign align = horizontal == 6   ? TextAlign::Center
                            : horizontal == 2 ? TextAlign::Right
                                              : TextAlign::Left;
    const int left = align == TextAlign::Center  ? p.x - extent.width / 2
                     : align == TextAlign::Right ? p.x - extent.width
                                                 : p.x;
    const DevRect box{left, top, left + extent.width, top + extent.height};
    // Glyphs may reach beyond the line's box (italic overhangs, accents): half a line's margin.
    if (rectCoverage(box, m_dc.clip, extent.height / 2.0) == Coverage::Outside)
        return;
    m_budget.text(0, area(intersection(box, m_dc.clip)));
    if (m_budget.within())
        m_canvas.drawText(p.x, top, text, align);
}

void EmfPlayer::textOutW(EmfRecordReader& r) { textOut(r, true); }
void EmfPlayer::textOutA(EmfRecordReader& r) { textOut(r, false); }

// Bitmaps.

void EmfPlayer::bitmap(EmfRecordReader& r, const DevRect& dest, std::uint32_t rop,
                       std::size_t offBmi, std::size_t cbBmi, std::size_t offBits, std::size_t cbBits)
{
    const std::string_view info = r.bytes(offBmi, cbBmi);
    const std::string_view bits = r.bytes(offBits, cbBits);
    if (!r.ok())
        return;
    if (info.size() < 12)
        return skip(m_currentType, "a bitmap without its header");
    const DevRect seen = intersection(dest, m_dc.clip);
    if (area(seen) <= 0)
        return;
    // Decoding costs by the pixels the header claims, charged before the bitmap is decoded.
    EmfRecordReader header(info);
    const bool core = header.u32(0) == 12;
    const double width = core ? header.u16(4) : std::abs(static_cast<double>(header.i32(4)));
    const double height = core ? header.u16(6) : std::abs(static_cast<double>(header.i32(8)));
    m_budget.bitmap(width * height, area(seen));
    if (!m_budget.within())
        return;
    // A device-independent bitmap becomes a BMP file for the picture reader.
    std::string file = "BM";
    const auto put32 = [&file](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put32(static_cast<std::uint32_t>(14 + info.size() + bits.size()));
    put32(0);
    put32(static_cast<std::uint32_t>(14 + info.size()));
    file.append(info);
    file.append(bits);
    auto picture = Picture::fromBytes(file, "bitmap in metafile", PictureKinds::Raster);
    if (!picture)
        return skip(m_currentType, picture.error());
    constexpr std::uint32_t kSrcAnd = 0x008800C6;
    m_canvas.drawPicture(*picture, dest, rop == kSrcAnd ? RasterOp::And : RasterOp::Copy);
}


void EmfPlayer::stretchDiBits(EmfRecordReader& r)
{
    const double x = r.i32(24), y = r.i32(28);
    const std::uint32_t offBmi = r.u32(48), cbBmi = r.u32(52), offBits = r.u32(56), cbBits = r.u32(60);
    const std::uint32_t rop = r.u32(68);
    const double cx = r.i32(72), cy = r.i32(76);
    if (!r.ok())
        return;
    bitmap(r, boxOf(map(x, y), map(x + cx, y + cy)), rop, offBmi, cbBmi, offBits, cbBits);
}

void EmfPlayer::bitBlt(EmfRecordReader& r)
{
    const double x = r.i32(24), y = r.i32(28), cx = r.i32(32), cy = r.i32(36);
    const std::uint32_t rop = r.u32(40);
    const std::uint32_t offBmi = r.u32(84), cbBmi = r.u32(88), offBits = r.u32(92), cbBits = r.u32(96);
    if (!r.ok())
        return;
    const DevRect dest = boxOf(map(x, y), map(x + cx, y + cy));
    if (cbBmi == 0) {
        // No source bitmap: the destination is filled with the brush.
        const DevRect seen = intersection(dest, m_dc.clip);
        if (area(seen) <= 0 || m_dc.brush.style == BrushStyle::Clear)
            return;
        m_budget.fill(4, area(seen));
        if (m_budget.within())
            m_canvas.drawRect(dest, kNoPen, m_dc.brush);
        return;
    }
    bitmap(r, dest, rop, offBmi, cbBmi, offBits, cbBits);
}

void EmfPlayer::stretchBlt(EmfRecordReader& r) { bitBlt(r); }

void EmfPlayer::intersectClipRect(EmfRecordReader& r)
{
    const double left = r.i32(8), top = r.i32(12), right = r.i32(16), bottom = r.i32(20);
    if (!r.ok())
        return;
    const DevRect box = boxOf(map(left, top), map(right, bottom));
    m_dc.clip = intersection(box, m_dc.clip);
    m_canvas.clipRect(box);
}

// Paths.

void EmfPlayer::beginPath(EmfRecordReader&)
{
    m_inPath = true;
    m_path.clear();
}

void EmfPlayer::endPath(EmfRecordReader&) { m_inPath = false; }

void EmfPlayer::closeFigure(EmfRecordReader&)
{
    if (!m_path.empty())
        m_path.back().closed = true;
}

void EmfPlayer::abortPath(EmfRecordReader&)
{
    m_inPath = false;
    m_path.clear();
}

void EmfPlayer::finishPath(bool fill, bool stroke)
{
    m_inPath = false;
    for (const PathFigure& figure : m_path) {
        // Filling closes every figure; stroking closes only the closed ones.
        if (fill)
            drawPolygonDevice(figure.points, true, stroke && figure.closed);
        if (stroke && (!fill || !figure.closed)) {
            std::vector<DevPoint> line = figure.points;
            if (figure.closed && !line.empty())
                line.push_back(line.front());
            drawPolylineDevice(line);
        }
    }
    m_path.clear();
}

void EmfPlayer::fillPath(EmfRecordReader&) { finishPath(true, false); }
void EmfPlayer::strokePath(EmfRecordReader&) { finishPath(false, true); }
void EmfPlayer::strokeAndFillPath(EmfRecordReader&) { finishPath(true, true); }

} // namespace platform::emf
