#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QPainterPath>
#include <QRect>
#include <QSizeF>
#include <vector>

class QPainter;

// The record functions the player understands.
enum class MetafileFunction : quint16 {
    EndOfFile = 0x0000,
    SetBkMode = 0x0102,
    SetPolyFillMode = 0x0106,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    CreatePenIndirect = 0x02FA,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
};

// A placeable Windows metafile (the fly's and the spider's pictures), parsed
// once into ready-made shapes so that playing it is cheap.
//
// Only the records these pictures use are understood: window origin and
// extent, background and fill modes, pens and brushes (create, select,
// delete), polygons, polylines and ellipses. Other records are skipped. The
// window maps onto the whole target, so the drawing stretches with it and is
// clipped to it; the background is never painted, whatever the background
// mode says.
class Metafile {
public:
    // Throws GameError when the data is not a whole, sound placeable
    // metafile: bad key or checksum, a record cut short or lying about its
    // size, an object used that was never created, a missing end record.
    static Metafile parse(QByteArrayView data);

    // The picture's frame, from its placeable header.
    QSizeF frameMillimetres() const;

    void play(QPainter& painter, const QRectF& target) const;

private:
    friend class MetafileParser;

    // One drawing call with the pen and brush that were selected for it;
    // coordinates are fractions of the window, so 0..1 spans the frame.
    struct Shape {
        QPainterPath path;
        bool filled = false;
        QColor fill;
        bool stroked = false;
        QColor stroke;
        double penWidthX = 0; // fractions of the window's width and height;
        double penWidthY = 0; // zero draws the thinnest line
    };

    QRect bounds;
    int inch = 0;
    std::vector<Shape> drawing;
};
