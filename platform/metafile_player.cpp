/*
 * Turns the bytes of a placeable metafile into a list of ready shapes, then paints that list into
 * a rectangle of any size. Parsing checks both headers, then walks the records in order; state
 * records change the window, fill rule, object table or current pen and brush, and each drawing
 * record copies that state into a shape. Coordinates are divided by the window's extent on the way
 * in, so painting needs only the target rectangle and none of the parser's state. Damaged input
 * ends in a GameError, so no half-read picture is returned.
 */
#include "platform/metafile_player.h"

#include "platform/game_error.h"

#include <QPainter>
#include <QtEndian>
#include <cmath>
#include <variant>

namespace {

constexpr quint32 placeableKey = 0x9AC6CDD7;
// Eleven 16-bit words, the last of which is the checksum.
constexpr qsizetype placeableHeaderBytes = 22;
constexpr qsizetype metafileHeaderBytes = 18;
// A 32-bit size, counted in words and including this header, then the 16-bit function number.
constexpr qsizetype recordHeaderBytes = 6;

constexpr quint16 penNull = 5;
constexpr quint16 brushNull = 1;
constexpr quint16 fillWinding = 2;

[[noreturn]] void damaged(const QString& why)
{
    throw GameError(QStringLiteral("The metafile picture cannot be read: %1").arg(why));
}

// The little-endian 16-bit words of a header or of a record's parameters;
// every read is checked against the words that are really there.
class Words {
public:
    // The offset is the record's place in the file and serves error messages only; indexes count
    // from the start of `bytes`.
    Words(QByteArrayView bytes, qsizetype offset) : bytes(bytes), offset(offset) {}

    void require(qsizetype count) const
    {
        // The division rounds down, so an odd last byte never counts as a word.
        if (bytes.size() / 2 < count)
            damaged(QStringLiteral("the record at byte %1 is too short").arg(offset));
    }
    quint16 u16(qsizetype index) const
    {
        require(index + 1);
        return qFromLittleEndian<quint16>(bytes.data() + 2 * index);
    }
    qint16 i16(qsizetype index) const { return qint16(u16(index)); }
    // The low word comes first: 0x5678 followed by 0x1234 gives 0x12345678.
    quint32 u32(qsizetype index) const { return u16(index) | quint32(u16(index + 1)) << 16; }
    // A colour reference: red, green, blue and a reserved byte.
    QColor colour(qsizetype index) const
    {
        const quint16 redGreen = u16(index), blue = u16(index + 1);
        return QColor(redGreen & 0xFF, redGreen >> 8, blue & 0xFF);
    }

private:
    QByteArrayView bytes;
    qsizetype offset;
};

// The defaults are what shapes get when they are drawn before any pen is selected.
struct Pen {
    bool visible = true;
    QColor colour = Qt::black;
    int width = 0;
};

struct Brush {
    bool visible = true;
    QColor colour = Qt::white;
};

// A slot of the metafile's object table: free, a pen or a brush.
using GdiObject = std::variant<std::monostate, Pen, Brush>;

} // namespace

using enum MetafileFunction;

// Walks the records once, keeping the drawing state that the metafile's
// device would keep, and turns every drawing call into a ready shape.
class MetafileParser {
public:
    explicit MetafileParser(QByteArrayView data) : data(data) {}

    // Good for one call only, since the finished picture is moved out at the end record.
    Metafile run()
    {
        readHeaders();
        qsizetype at = placeableHeaderBytes + metafileHeaderBytes;
        for (;;) {
            if (data.size() - at < recordHeaderBytes)
                damaged(QStringLiteral("it ends without its end record"));
            const Words head(data.sliced(at, recordHeaderBytes), at);
            // Widened before doubling, because a large 32-bit word count would wrap round and
            // could pass as a small size. The lower limit also guarantees that `at` advances, so a
            // size of zero cannot loop forever.
            const qint64 recordBytes = qint64(head.u32(0)) * 2;
            if (recordBytes < recordHeaderBytes || recordBytes > data.size() - at)
                damaged(QStringLiteral("the record at byte %1 has a wrong size").arg(at));
            const auto function = MetafileFunction(head.u16(2));
            // Bytes after the end record are ignored.
            if (function == EndOfFile)
                return std::move(picture);
            play(function, Words(data.sliced(at + recordHeaderBytes, recordBytes - recordHeaderBytes), at));
            at += recordBytes;
        }
    }

private:
    void readHeaders()
    {
        if (data.size() < placeableHeaderBytes + metafileHeaderBytes)
            damaged(QStringLiteral("it is too short"));
        const Words placeable(data.first(placeableHeaderBytes), 0);
        if (placeable.u32(0) != placeableKey)
            damaged(QStringLiteral("it is not a placeable metafile"));
        // The XOR of the first ten words must equal the eleventh.
        quint16 checksum = 0;
        for (int i = 0; i < 10; ++i)
            checksum ^= placeable.u16(i);
        if (checksum != placeable.u16(10))
            damaged(QStringLiteral("its header checksum is wrong"));
        const int left = placeable.i16(3), top = placeable.i16(4);
        const int right = placeable.i16(5), bottom = placeable.i16(6);
        picture.inch = placeable.u16(7);
        if (right <= left || bottom <= top || picture.inch == 0)
            damaged(QStringLiteral("its frame is empty"));
        picture.bounds = QRect(left, top, right - left, bottom - top);
        // Until a record sets another window, the frame itself is the window.
        windowOrigin = QPoint(left, top);
        windowExtent = QSize(right - left, bottom - top);

        const Words header(data.sliced(placeableHeaderBytes, metafileHeaderBytes), placeableHeaderBytes);
        const quint16 type = header.u16(0), headerWords = header.u16(1), version = header.u16(2);
        if ((type != 1 && type != 2) || headerWords != metafileHeaderBytes / 2
            || (version != 0x0100 && version != 0x0300))
            damaged(QStringLiteral("its metafile header is wrong"));
        // The table gets its final size here, with every slot free; records refer to objects by
        // slot number.
        objects.resize(header.u16(5));
    }

    void play(MetafileFunction function, const Words& params)
    {
        switch (function) {
        case SetBkMode: // the background is never painted
            params.require(1);
            break;
        case SetPolyFillMode:
            fillRule = params.u16(0) == fillWinding ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case SetWindowOrg:
            // Parameters are stored y first, here and in the extent.
            windowOrigin = QPoint(params.i16(1), params.i16(0));
            break;
        case SetWindowExt:
            windowExtent = QSize(params.i16(1), params.i16(0));
            // Zero is refused because coordinates and pen widths are divided by the extent. A
            // negative extent is allowed and mirrors the drawing.
            if (windowExtent.width() == 0 || windowExtent.height() == 0)
                damaged(QStringLiteral("its window has no size"));
            break;
        case CreatePenIndirect:
            params.require(5);
            // The style is in the low four bits; word 2 must be present but is not used.
            create(Pen{(params.u16(0) & 0x0F) != penNull, params.colour(3), std::abs(params.i16(1))});
            break;
        case CreateBrushIndirect:
            params.require(4);
            create(Brush{params.u16(0) != brushNull, params.colour(1)});
            break;
        case SelectObject:
            // The object's type picks the `select` overload. A free slot has already thrown in
            // `object`, so the empty overload is there only because the visit must cover every
            // alternative.
            std::visit([this](const auto& object) { select(object); }, object(params.u16(0)));
            break;
        case DeleteObject:
            // The current pen and brush are copies, so deleting a selected object does not change
            // later shapes.
            object(params.u16(0)) = std::monostate{};
            break;
        case Polygon:
        case Polyline: {
            const QPolygonF points = readPoints(params);
            QPainterPath path;
            path.addPolygon(points);
            if (function == Polygon)
                path.closeSubpath();
            addShape(std::move(path), function == Polygon);
            break;
        }
        case Ellipse: {
            QPainterPath path;
            // The corners are stored as bottom, right, top, left. Normalizing restores a positive
            // size when they come swapped or the window is mirrored.
            path.addEllipse(QRectF(toWindow(params.i16(3), params.i16(2)),
                                   toWindow(params.i16(1), params.i16(0))).normalized());
            addShape(std::move(path), true);
            break;
        }
        default: // not used by our pictures
            break;
        }
    }

    GdiObject& object(quint16 index)
    {
        if (index >= objects.size() || std::holds_alternative<std::monostate>(objects[index]))
            damaged(QStringLiteral("it uses object %1, which does not exist").arg(index));
        return objects[index];
    }

    // A new object takes the lowest free slot of the table.
    void create(GdiObject made)
    {
        // The order matters, as later records name the slot: with 0 to 2 taken and 1 deleted, the
        // next object becomes 1.
        for (GdiObject& slot : objects) {
            if (std::holds_alternative<std::monostate>(slot)) {
                slot = made;
                return;
            }
        }
        damaged(QStringLiteral("it creates more objects than its header declares"));
    }

    void select(const Pen& chosen) { pen = chosen; }
    void select(const Brush& chosen) { brush = chosen; }
    void select(std::monostate) {}

    QPolygonF readPoints(const Words& params) const
    {
        const quint16 count = params.u16(0);
        // Checked before memory is reserved: three points need seven words, the count and three x,
        // y pairs.
        params.require(1 + 2 * qsizetype(count));
        QPolygonF points;
        points.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            points.append(toWindow(params.i16(1 + 2 * i), params.i16(2 + 2 * i)));
        return points;
    }

    QPointF toWindow(int x, int y) const
    {
        // With origin (100, 50) and extent (200, 100), the point (150, 100) becomes (0.25, 0.5).
        // Points outside the window fall outside 0..1 and are kept.
        return QPointF(double(x - windowOrigin.x()) / windowExtent.width(),
                       double(y - windowOrigin.y()) / windowExtent.height());
    }

    void addShape(QPainterPath path, bool closed)
    {
        path.setFillRule(fillRule);
        Metafile::Shape shape;
        shape.path = std::move(path);
        // An open polyline is never filled, whatever the brush.
        shape.filled = closed && brush.visible;
        shape.fill = brush.colour;
        shape.stroked = pen.visible;
        shape.stroke = pen.colour;
        // A pen 4 wide in a 200 by 100 window gives 0.02 and 0.04; the absolute value keeps widths
        // positive in a mirrored window.
        shape.penWidthX = double(pen.width) / std::abs(windowExtent.width());
        shape.penWidthY = double(pen.width) / std::abs(windowExtent.height());
        picture.drawing.push_back(std::move(shape));
    }

    QByteArrayView data;
    Metafile picture;
    std::vector<GdiObject> objects;
    Pen pen;
    Brush brush;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPoint windowOrigin;
    QSize windowExtent;
};

Metafile Metafile::parse(QByteArrayView data)
{
    return MetafileParser(data).run();
}

QSizeF Metafile::frameMillimetres() const
{
    // A frame of 2000 by 1000 units at 1000 to the inch is 50.8 by 25.4 mm. Parsing refuses an
    // `inch` of zero.
    return QSizeF(bounds.size()) * 25.4 / inch;
}

void Metafile::play(QPainter& painter, const QRectF& target) const
{
    const QTransform toTarget(target.width(), 0, 0, target.height(), target.x(), target.y());
    painter.save();
    // Like a picture control, the drawing stays inside its rectangle, even
    // where a shape or a wide pen reaches past the window.
    painter.setClipRect(target, Qt::IntersectClip);
    for (const Shape& shape : drawing) {
        painter.setBrush(shape.filled ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        if (shape.stroked) {
            // A stretched pen keeps its weight: the mean of the two stretches.
            const double width = std::sqrt(shape.penWidthX * target.width() * shape.penWidthY * target.height());
            // Fractions 0.02 and 0.04 on a 400 by 100 target stretch to 8 and 4, giving a width of
            // about 5.7.
            painter.setPen(QPen(shape.stroke, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            painter.setPen(Qt::NoPen);
        }
        // The path is mapped instead of the painter, whose transform would scale the pen width a
        // second time.
        painter.drawPath(toTarget.map(shape.path));
    }
    painter.restore();
}
