#pragma once

#include <QPointer>
#include <QWidget>

class TImage;
class TLMDGraphicLabel;

// The widget that paints the picture controls on it (the wall, the flies and
// the spider), bottom to top in the order they were made, and over them the
// effect labels it carries (the title). Where no opaque picture lies it
// shows the window's colour, so nothing beneath it is ever painted.
class PictureLayer : public QWidget {
    Q_OBJECT
public:
    explicit PictureLayer(QWidget* parent = nullptr);
    // `label`, a sibling of the layer, is placed beneath it and drawn by it
    // from its kept drawing: a picture that moves under the label repaints
    // the layer alone, and a label that changes its look makes the layer
    // repaint where it lies.
    void carry(TLMDGraphicLabel* label);
    // A picture control made on the layer; the layer paints its pictures in
    // the order they were made.
    void add(const TImage* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QPointer<const TImage>> pictures; // one deleted before the layer reads as null
    QList<const TLMDGraphicLabel*> carried;
};
