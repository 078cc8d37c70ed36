#pragma once

#include "window/components/cached_drawing.h"

#include <QObject>
#include <QRect>
#include <memory>

class PictureLayer;

// Something that can draw itself stretched into a rectangle: the wall's JPEG,
// the fly's and the spider's metafiles.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual void draw(QPainter& painter, const QRectF& target) const = 0;
    // The picture drawn at `size` (in 96-dpi pixels) onto a transparent
    // pixmap of `ratio`, as a picture control keeps it.
    virtual QPixmap drawn(QSize size, qreal ratio) const;
    // Whether the picture covers every pixel of its rectangle.
    virtual bool isOpaque() const { return false; }
};

// A picture control: its picture stretched to its rectangle. It has no window
// of its own: the layer it lies on paints it, over the pictures placed there
// before it and under the layer's child widgets, so that a fly climbing the
// wall makes the layer repaint the strip it left and the strip it entered,
// and no window walks its controls for it. Its place is in the layer's
// coordinates. The picture is drawn once at the control's size and kept, so
// a move only copies pixels; controls showing one picture at one size (the
// six flies) share that drawing.
class TImage : public QObject {
    Q_OBJECT
public:
    explicit TImage(PictureLayer* layer);
    void setPicture(std::shared_ptr<const PictureSource> picture);

    QRect geometry() const { return place; }
    QPoint pos() const { return place.topLeft(); }
    int x() const { return place.x(); }
    int y() const { return place.y(); }
    int height() const { return place.height(); }
    void setGeometry(const QRect& geometry);
    void move(int x, int y) { setGeometry(QRect(QPoint(x, y), place.size())); }

    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isHidden() const { return hidden; }
    // Shown, on a layer that is shown.
    bool isVisible() const;
    // Kept for the game's rules; a picture looks the same either way.
    void setEnabled(bool enabled) { this->enabled = enabled; }
    bool isEnabled() const { return enabled; }

    bool isOpaque() const;
    // Draws the control where the painter's clip lets it.
    void paint(QPainter& painter) const;

private:
    void markForRepaint(const QRect& area) const;

    PictureLayer& layer;
    QRect place;
    bool hidden = false;
    bool enabled = true;
    std::shared_ptr<const PictureSource> source;
    QString look; // names the picture to the drawings the controls share
    mutable SharedDrawing drawing;
};
