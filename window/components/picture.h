#pragma once

#include "window/components/cached_drawing.h"

#include <QWidget>
#include <memory>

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

// A picture control: draws its picture stretched to its size, with no
// background. An opaque picture hides what lies beneath it, which then is
// not painted at all (the window under the wall, at every move of a fly). The picture is drawn once at the control's size and kept, so
// moving the control (a fly climbing the wall) only copies pixels; controls
// showing one picture at one size (the six flies) share that drawing.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    void setPicture(std::shared_ptr<const PictureSource> picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const PictureSource> source;
    QString look; // names the picture to the drawings the controls share
    SharedDrawing drawing;
};
