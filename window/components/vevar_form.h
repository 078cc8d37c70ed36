#pragma once

#include <QWidget>

class TCaptionBar;

// The form base: a window of fixed size that draws its own classic frame and
// caption bar, with its client area laid out in 96-dpi pixels below the bar.
// Controls are children of client(). A double click on the caption bar rolls
// the window up to the bar, and the next one rolls it down again.
class TVevarForm : public QWidget {
    Q_OBJECT
public:
    // The raised frame around the whole window.
    static constexpr int frameWidth = 3;

    explicit TVevarForm(QSize clientSize, QWidget* parent = nullptr);
    QWidget* client() const { return clientArea; }
    TCaptionBar* captionBar() const { return titleBar; }
    // The caption, shown in the window's caption bar and the task bar.
    void setCaption(const QString& caption);
    QString caption() const { return windowTitle(); }

    bool isRolledUp() const { return rolledUp; }
    void setRolledUp(bool up);
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TCaptionBar* titleBar;
    QWidget* clientView; // clips the client area away while rolled up
    QWidget* clientArea;
    bool rolledUp = false;
    bool placed = false;
};

// Where a window of this size stands centred in the desktop's free area;
// on a desktop too small for it, its caption bar is kept in reach.
QPoint centredOnDesktop(const QRect& available, QSize window);
