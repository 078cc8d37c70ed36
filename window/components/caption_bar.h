#pragma once

#include "window/components/cached_drawing.h"

#include <QPalette>
#include <QPoint>
#include <QWidget>

class QAbstractButton;
class QAction;
class QIcon;
class QMenu;

// The colours of a classic desktop's raised frames and buttons.
QPalette classicFramePalette();

// The game's icon, a fly on a cream tile, for the caption bar and the task bar.
QIcon gameIcon();

// The window's own caption bar, drawn as a classic desktop draws one: the
// system-menu icon, the window's title, the minimise and close buttons, and
// no maximise button. Dragging the bar moves the window; a double click on
// it (not on its buttons or its icon) asks for the window to roll up or down.
class TCaptionBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 18;

    explicit TCaptionBar(QWidget* window);
    QMenu* systemMenu() const { return menu; }
    // Restore rolls a rolled-up window down again, so it is offered only then.
    void setRestoreEnabled(bool enabled);

signals:
    void doubleClicked();
    void restoreRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildSystemMenu();
    void openSystemMenu(const QPoint& globalPos);
    QRect textRect() const;
    // The bar as it looks now: a drawing that holds copies of all it uses.
    CachedDrawing::Draw currentLook() const;

    QAbstractButton* icon;
    QAbstractButton* minimiseButton;
    QAbstractButton* closeButton;
    QMenu* menu;
    QAction* restoreAction;
    bool dragging = false;
    QPoint pressPos;    // where the left button went down, in global pixels
    QPoint windowStart; // the window's position at that moment
};
