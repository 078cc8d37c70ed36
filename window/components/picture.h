#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>

// Something that can draw itself stretched into a rectangle: the wall's JPEG,
// the fly's and the spider's metafiles.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual void draw(QPainter& painter, const QRectF& target) const = 0;
};

// A picture control: draws its picture stretched to its size, with no
// background. The drawn picture is cached at the control's size.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    void setPicture(std::shared_ptr<const PictureSource> picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<const PictureSource> source;
    QPixmap cache;
};
