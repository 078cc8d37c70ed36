#include "window/components/cached_drawing.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <mutex>

QSize devicePixels(QSize size, qreal ratio)
{
    return QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
}

namespace {

QImage drawnImage(QSize size, qreal ratio, const CachedDrawing::Draw& draw)
{
    QImage image(devicePixels(size, ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter);
    return image;
}

// A few threads, not one per core: each thread keeps font engines and glyphs
// of its own for every face it draws with.
constexpr int kDrawingThreads = 2;

QThreadPool* pool = nullptr;

QThreadPool& drawingThreads()
{
    if (!pool) {
        pool = new QThreadPool;
        pool->setMaxThreadCount(std::min(kDrawingThreads, QThread::idealThreadCount()));
        // Its threads end as the application does, while the fonts they
        // drew with are still there to be let go.
        qAddPostRoutine([] {
            delete pool;
            pool = nullptr;
        });
    }
    return *pool;
}

} // namespace

// Made once, by whichever comes first: a drawing thread, or the control's
// paint (which then waits for a drawing thread that is already at it).
struct CachedDrawing::Prepared {
    QSize size;
    qreal ratio = 1;
    QString look;
    CachedDrawing::Draw draw;
    QImage image;
    std::once_flag made;

    void make()
    {
        std::call_once(made, [this] {
            image = drawnImage(size, ratio, draw);
            draw = nullptr; // what it held goes with the thread that used it
        });
    }
};

QPixmap CachedDrawing::drawn(QSize size, qreal ratio, const Draw& draw)
{
    return QPixmap::fromImage(drawnImage(size, ratio, draw));
}

bool CachedDrawing::holds(QSize size, qreal ratio, const QString& look) const
{
    return !pixmap.isNull() && drawnSize == size && pixmap.devicePixelRatio() == ratio && drawnLook == look;
}

void CachedDrawing::prepare(QSize size, qreal ratio, Draw draw, const QString& look)
{
    if (size.isEmpty() || holds(size, ratio, look))
        return;
    prepared = std::make_shared<Prepared>();
    prepared->size = size;
    prepared->ratio = ratio;
    prepared->look = look;
    prepared->draw = std::move(draw);
    drawingThreads().start([job = prepared] { job->make(); });
}

void CachedDrawing::paint(QPainter& onto, QPoint at, QSize size, qreal ratio, const Draw& draw, const QString& look)
{
    if (size.isEmpty())
        return;
    if (!holds(size, ratio, look)) {
        if (prepared && prepared->size == size && prepared->ratio == ratio && prepared->look == look) {
            prepared->make();
            pixmap = QPixmap::fromImage(std::move(prepared->image));
        } else {
            pixmap = drawn(size, ratio, draw);
        }
        prepared.reset();
        drawnSize = size;
        drawnLook = look;
    }
    onto.drawPixmap(at, pixmap);
}

void CachedDrawing::prepare(const QWidget& control, const Look& look, const QString& lookName)
{
    const qreal ratio = control.devicePixelRatioF();
    if (!control.size().isEmpty() && !holds(control.size(), ratio, lookName))
        prepare(control.size(), ratio, look(), lookName);
}

void CachedDrawing::paint(QWidget& control, const Look& look, const QString& lookName)
{
    QPainter painter(&control);
    paint(painter, QPoint(0, 0), control.size(), control.devicePixelRatioF(), [&](QPainter& p) { look()(p); },
          lookName);
}

void CachedDrawing::clear()
{
    pixmap = QPixmap();
    prepared.reset(); // a drawing thread may still finish it, for nobody
}

void SharedDrawing::paint(QPainter& onto, QPoint at, const QString& look, QSize size, qreal ratio, const Make& make)
{
    if (size.isEmpty())
        return;
    if (!pixmap || drawnSize != size || pixmap->devicePixelRatio() != ratio) {
        // Every drawing that some control still holds; the others are let go.
        static QHash<QString, std::weak_ptr<const QPixmap>> held;
        const QString key = QStringLiteral("%1 %2x%3@%4").arg(look).arg(size.width()).arg(size.height()).arg(ratio);
        pixmap = held.value(key).lock();
        if (!pixmap) {
            held.removeIf([](const auto& entry) { return entry.value().expired(); });
            pixmap = std::make_shared<const QPixmap>(make(size, ratio));
            held.insert(key, pixmap);
        }
        drawnSize = size;
    }
    onto.drawPixmap(at, *pixmap);
}
