/*
 * Counts paint events and gathers their regions through a filter on the whole application, so a
 * QApplication must live as long as the counter does.
 */
#pragma once

#include <QApplication>
#include <QHash>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

// How many paint events each control took while it counted, and where, in
// its parent's coordinates.
class PaintCounts : public QObject {
public:
    PaintCounts() { qApp->installEventFilter(this); }
    ~PaintCounts() override { qApp->removeEventFilter(this); }
    int of(const QObject* control) const { return counts.value(control); }
    QRegion where(const QObject* control) const { return regions.value(control); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++counts[watched];
            // Shifting by pos() turns the widget's own coordinates into its parent's: point (2, 3)
            // in a widget at (10, 20) becomes (12, 23).
            if (const auto* widget = qobject_cast<const QWidget*>(watched))
                regions[watched] += static_cast<QPaintEvent*>(event)->region().translated(widget->pos());
        }
        return false;
    }

private:
    QHash<const QObject*, int> counts;
    QHash<const QObject*, QRegion> regions;
};
