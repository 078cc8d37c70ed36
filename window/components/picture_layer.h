#pragma once

#include <QWidget>

class TImage;

// The widget that paints the picture controls on it (the wall, the flies and
// the spider), bottom to top in the order they were made, with its child
// widgets (the title) over them. Where no opaque picture lies it shows the
// window's colour, so nothing beneath it is ever painted.
class PictureLayer : public QWidget {
    Q_OBJECT
public:
    explicit PictureLayer(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
