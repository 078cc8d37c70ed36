#include "window/components/vevar_form.h"

#include "window/components/caption_bar.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// The client area starts below the bar and the one-pixel line under it.
constexpr int clientTop = TVevarForm::frameWidth + TCaptionBar::barHeight + 1;

// The whole window around a client area of this size.
QSize windowSize(QSize client)
{
    return client + QSize(2 * TVevarForm::frameWidth, clientTop + TVevarForm::frameWidth);
}

} // namespace

TVevarForm::TVevarForm(QSize clientSize, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      titleBar(new TCaptionBar(this)),
      clientView(new QWidget(this)),
      clientArea(new QWidget(clientView))
{
    setWindowIcon(gameIcon());
    titleBar->setGeometry(frameWidth, frameWidth, clientSize.width(), TCaptionBar::barHeight);
    clientView->setGeometry(QRect(QPoint(frameWidth, clientTop), clientSize));
    clientArea->setObjectName("client");
    clientArea->setGeometry(QRect(QPoint(0, 0), clientSize));
    setFixedSize(windowSize(clientSize));
    connect(titleBar, &TCaptionBar::doubleClicked, this, [this] { setRolledUp(!rolledUp); });
    connect(titleBar, &TCaptionBar::restoreRequested, this, [this] { setRolledUp(false); });
}

void TVevarForm::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

// Rolling changes only how much of the window shows: the client area and
// every control in it keep their places, and timers and races go on.
void TVevarForm::setRolledUp(bool up)
{
    rolledUp = up;
    const QSize clientSize = clientArea->size();
    clientView->resize(clientSize.width(), up ? 0 : clientSize.height());
    setFixedSize(windowSize(clientView->size()));
    titleBar->setRestoreEnabled(up);
}

// Placed before the window first maps, so that Qt and the window manager
// agree from the start on where it stands. Moved while it maps, the window
// keeps a stale place on Qt's side, and the next resize (a roll-up) sends
// it there, to the screen's corner.
void TVevarForm::setVisible(bool visible)
{
    if (visible && !placed && screen()) {
        placed = true;
        move(centredOnDesktop(screen()->availableGeometry(), size()));
    }
    QWidget::setVisible(visible);
}

void TVevarForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette pal = classicFramePalette();
    qDrawWinPanel(&p, rect(), pal, false, &pal.brush(QPalette::Window));
}

void TVevarForm::changeEvent(QEvent* event)
{
    // The caption bar is drawn in the active or inactive colours.
    if (event->type() == QEvent::ActivationChange)
        titleBar->update();
    QWidget::changeEvent(event);
}

QPoint centredOnDesktop(const QRect& available, QSize window)
{
    const QPoint centred = available.center() - QRect(QPoint(0, 0), window).center();
    return QPoint(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
}
