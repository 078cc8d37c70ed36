// Makes the game's desktop icon, a fly on a bevelled wall tile, as hicolor
// PNGs from 16 to 256 px and one scalable SVG. Both come from the same list
// of shapes, so the picture is drawn in one place. The output is the same on
// every run.
//
//   cmake --build <build> --target make_icons
//   <build>/tools/make_icons install/icons io.github.tollivane.Tollivane

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double canvas = 256;   // the design's own units; a PNG scales them
constexpr int pngSizes[] = { 16, 22, 24, 32, 48, 64, 128, 256 };

// One painted layer of the picture. The order in the list is the painting order, so later shapes
// cover earlier ones in the PNGs and the SVG alike.
struct Shape {
    QPainterPath path;
    QColor fill;                     // invalid: not filled
    QColor stroke;                   // invalid: no outline
    double strokeWidth = 0;
    int smallestSize = 0;            // left out of PNGs smaller than this
};

Shape filled(const QPainterPath& path, const QColor& colour, int smallestSize = 0)
{
    return { path, colour, {}, 0, smallestSize };
}

// Without a fill the colour stays invalid, which both writers take as no fill; the open leg lines
// rely on that.
Shape outlined(const QPainterPath& path, const QColor& stroke, double width, const QColor& fill = {})
{
    return { path, fill, stroke, width, 0 };
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    return path;
}

// The turn is about the ellipse's own centre: QTransform applies the last call first, so the
// centre moves to the origin, the shape is rotated and then moved back. With y pointing down,
// positive degrees turn clockwise.
QPainterPath ellipse(QPointF centre, double rx, double ry, double degrees = 0)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    QTransform turn;
    turn.translate(centre.x(), centre.y()).rotate(degrees).translate(-centre.x(), -centre.y());
    return turn.map(path);
}

// Reflects across the vertical middle line at x = 128: a leg point at 116 lands at 140.
QPointF mirrored(QPointF p)
{
    return { canvas - p.x(), p.y() };
}

// The tile: a grey face with a light top and left edge and a dark bottom and
// right edge, like the tiles of the game's wall.
void addTile(std::vector<Shape>& shapes)
{
    // The bevel is 24 units wide, from 12 to 36, and the 12 units outside it stay transparent.
    const double outer0 = 12, outer1 = canvas - 12, inner0 = 36, inner1 = canvas - 36;
    const QColor light(0xd6, 0xd6, 0xd2), dark(0x62, 0x62, 0x60), face(0xa4, 0xa4, 0xa0);
    // The four edges are trapezoids that meet along the corner diagonals, which gives the mitred
    // look where light turns to dark.
    shapes.push_back(filled(polygon({ { outer0, outer0 }, { outer1, outer0 }, { inner1, inner0 }, { inner0, inner0 } }), light));
    shapes.push_back(filled(polygon({ { outer0, outer0 }, { inner0, inner0 }, { inner0, inner1 }, { outer0, outer1 } }), light));
    shapes.push_back(filled(polygon({ { outer1, outer0 }, { outer1, outer1 }, { inner1, inner1 }, { inner1, inner0 } }), dark));
    shapes.push_back(filled(polygon({ { outer0, outer1 }, { inner0, inner1 }, { inner1, inner1 }, { outer1, outer1 } }), dark));
    shapes.push_back(filled(polygon({ { inner0, inner0 }, { inner1, inner0 }, { inner1, inner1 }, { inner0, inner1 } }), face));
}

// The fly, head up as it climbs the wall.
void addFly(std::vector<Shape>& shapes)
{
    const QColor leg(0x1c, 0x1c, 0x1c), body(0x2a, 0x2a, 0x2e), eye(0xc8, 0x1e, 0x1e);
    const QColor wing(0xe8, 0xf4, 0xff, 0xd8), vein(0x50, 0x64, 0x78);
    // Each leg runs from the body to the foot. Its first point lies inside a body ellipse, which
    // is painted later and hides the round line end.
    const std::vector<std::vector<QPointF>> leftLegs {
        { { 116, 112 }, { 84, 92 }, { 70, 62 } },
        { { 112, 128 }, { 76, 130 }, { 56, 150 } },
        { { 116, 146 }, { 84, 172 }, { 76, 206 } },
    };
    for (const auto& l : leftLegs) {
        shapes.push_back(outlined(polyline({ l[0], l[1], l[2] }), leg, 9));
        shapes.push_back(outlined(polyline({ mirrored(l[0]), mirrored(l[1]), mirrored(l[2]) }), leg, 9));
    }
    shapes.push_back(filled(ellipse({ 128, 170 }, 26, 42), body));
    shapes.push_back(filled(ellipse({ 128, 122 }, 30, 24), body));
    // The wings come after the abdomen and thorax, which show through their partly transparent
    // fill. The opposite angles spread the lower ends outwards.
    shapes.push_back(outlined(ellipse({ 100, 164 }, 26, 58, 28), vein, 5, wing));
    shapes.push_back(outlined(ellipse({ 156, 164 }, 26, 58, -28), vein, 5, wing));
    shapes.push_back(filled(ellipse({ 128, 90 }, 24, 16), body));
    shapes.push_back(filled(ellipse({ 109, 86 }, 15, 16), eye));
    shapes.push_back(filled(ellipse({ 147, 86 }, 15, 16), eye));
    // Glints in the eyes, too fine for the small sizes.
    shapes.push_back(filled(ellipse({ 104, 80 }, 4, 4), Qt::white, 48));
    // Each glint sits 5 units left of and 6 above its eye's centre, so the pair is shifted across,
    // not mirrored like the eyes.
    shapes.push_back(filled(ellipse({ 142, 80 }, 4, 4), Qt::white, 48));
}

// The tile must come first, or it would cover the fly.
std::vector<Shape> design()
{
    std::vector<Shape> shapes;
    addTile(shapes);
    addFly(shapes);
    return shapes;
}

QImage render(const std::vector<Shape>& shapes, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds uninitialized pixels, so it has to be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes keep their design units and the painter shrinks them. At 16 px the scale is 0.0625,
    // so one pixel is 16 units and a leg of 9 is widened to 16; at 32 px one pixel is 8 units and
    // the leg keeps its 9.
    const double scale = size / canvas;
    painter.scale(scale, scale);
    for (const Shape& s : shapes) {
        if (size < s.smallestSize)
            continue;
        // No outline thinner than one pixel, so the legs still show at 16 px.
        const double width = std::max(s.strokeWidth, 1 / scale);
        QPen pen = s.stroke.isValid() ? QPen(s.stroke, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen);
        // Pen and brush are set for every shape, even to none, because the painter would otherwise
        // keep those of the shape before.
        painter.setPen(pen);
        painter.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
        painter.drawPath(s.path);
    }
    return image;
}

// Rounds to two decimals and drops trailing zeros, which keeps the SVG short. QString::number
// ignores the locale, so the decimal separator is a point, as SVG requires.
QString number(double v)
{
    return QString::number(std::round(v * 100) / 100, 'g', 10);
}

QString svgColour(const char* attribute, const QColor& c)
{
    // Must be written out for fill, because SVG fills a path with black by default and the bent
    // legs would become solid triangles.
    if (!c.isValid())
        return QStringLiteral(" %1=\"none\"").arg(attribute);
    QString text = QStringLiteral(" %1=\"%2\"").arg(attribute, c.name(QColor::HexRgb));
    // The #rrggbb form leaves out alpha, so it goes into an attribute of its own: the wings' 216
    // of 255 becomes fill-opacity 0.85.
    if (c.alpha() != 255)
        text += QStringLiteral(" %1-opacity=\"%2\"").arg(attribute, number(c.alphaF()));
    return text;
}

// Turns Qt's path elements into SVG commands. Qt stores a curve as one curve element and two data
// elements, so "C" is written once and the other two points follow it. A closed polygon needs no
// "Z", as closeSubpath has already added the line back to its start.
QString svgPathData(const QPainterPath& path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = number(e.x) + ',' + number(e.y);
        if (e.isMoveTo())
            d += (i ? " M" : "M") + point;
        else if (e.isLineTo())
            d += " L" + point;
        else if (e.isCurveTo())
            d += " C" + point;
        else
            d += ' ' + point;   // the two further points of a curve
    }
    return d;
}

// Writes every shape whatever its smallestSize, with stroke widths as designed, since the picture
// has no fixed pixel size. The 256 in the header repeats canvas and must change with it.
QString svg(const std::vector<Shape>& shapes)
{
    QString text;
    QTextStream out(&text);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const Shape& s : shapes) {
        out << "  <path d=\"" << svgPathData(s.path) << "\"" << svgColour("fill", s.fill) << svgColour("stroke", s.stroke);
        if (s.stroke.isValid())
            out << " stroke-width=\"" << number(s.strokeWidth) << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        out << "/>\n";
    }
    out << "</svg>\n";
    return text;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an existing icon as it was.
bool writeText(const QString& fileName, const QString& text)
{
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icons folder> <icon name>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + "/hicolor/";
    const QString name = QString::fromLocal8Bit(argv[2]);
    const std::vector<Shape> shapes = design();
    // Stops at the first size that fails; the PNGs already saved stay in place.
    for (int size : pngSizes) {
        // Both %1 marks take the size, giving for example 16x16/apps/.
        const QString folder = root + QStringLiteral("%1x%1/apps/").arg(size);
        if (!QDir().mkpath(folder) || !render(shapes, size).save(folder + name + ".png")) {
            std::fprintf(stderr, "cannot write the %d px icon in %s\n", size, qPrintable(folder));
            return 1;
        }
    }
    const QString folder = root + "scalable/apps/";
    if (!QDir().mkpath(folder) || !writeText(folder + name + ".svg", svg(shapes))) {
        std::fprintf(stderr, "cannot write the scalable icon in %s\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
