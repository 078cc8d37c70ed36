#pragma once

#include "window/components/clickable_drawing.h"

#include <QColor>
#include <QString>

// The outline label: its caption on one line, left-aligned and clipped, in the
// font colour inside a black 1-pixel outline, over an optional black shadow
// moved 1 pixel right and down. No background: what lies below shows around
// the letters. The caption is also the label's accessible name. A label
// given a focus policy is pressed by Space or Return while it has the focus,
// as by a click.
class TGradLabel : public ClickableDrawing {
    Q_OBJECT
public:
    explicit TGradLabel(QWidget* parent = nullptr);

    QString caption() const { return text; }
    void setCaption(const QString& caption);
    void setFontColor(const QColor& color);
    void setShadow(bool on);
    // How wide the drawn caption is, outline and shadow included.
    int drawnWidth() const;

protected:
    CachedDrawing::Draw currentLook() const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the caption's pixels lie.
    QRect drawnArea() const;

    QString text;
    QColor textColor = Qt::white;
    bool shadowOn = true;
};
