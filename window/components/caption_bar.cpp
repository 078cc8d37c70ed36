#include "window/components/caption_bar.h"

#include "window/components/colours.h"
#include "window/components/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <qdrawutil.h>

namespace {

// A classic caption: blue fading to light blue while the window is active,
// greys while it is not.
const QColor activeStart(10, 36, 106);
const QColor activeEnd(166, 202, 240);
const QColor inactiveStart(128, 128, 128);
const QColor inactiveEnd(192, 192, 192);

const QSize buttonSize(16, 14);
constexpr int margin = 2;

// One of the bar's three buttons. None takes the focus, so the game's tab
// order is the same with or without the bar.
class CaptionButton final : public QAbstractButton {
public:
    enum class Kind { SystemMenu, Minimise, Close };

    CaptionButton(Kind kind, const QString& name, QWidget* parent) : QAbstractButton(parent), kind(kind)
    {
        setObjectName(name);
        setAccessibleName(name);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (kind == Kind::SystemMenu) {
            gameIcon().paint(&p, rect());
            return;
        }
        const QPalette pal = classicFramePalette();
        qDrawWinPanel(&p, rect(), pal, isDown(), &pal.brush(QPalette::Button));
        // A pressed button's glyph sinks one pixel to the right and down.
        const QPoint at = QPoint(4, 3) + (isDown() ? QPoint(1, 1) : QPoint());
        if (kind == Kind::Minimise) {
            p.fillRect(QRect(at + QPoint(0, 6), QSize(6, 2)), colours::black);
            return;
        }
        for (int i = 0; i < 7; ++i) { // an X of two-pixel strokes, 8 x 7
            p.fillRect(QRect(at.x() + i, at.y() + i, 2, 1), colours::black);
            p.fillRect(QRect(at.x() + 6 - i, at.y() + i, 2, 1), colours::black);
        }
    }

private:
    Kind kind;
};

} // namespace

// Raised, as Qt draws a Windows panel: the outer edge button face at the
// top and left and black at the bottom and right, the inner edge button
// highlight and button shadow.
QPalette classicFramePalette()
{
    QPalette pal;
    pal.setColor(QPalette::Light, colours::buttonFace);
    pal.setColor(QPalette::Midlight, colours::buttonHighlight);
    pal.setColor(QPalette::Button, colours::buttonFace);
    pal.setColor(QPalette::Window, colours::buttonFace);
    pal.setColor(QPalette::Dark, colours::buttonShadow);
    pal.setColor(QPalette::Shadow, colours::black);
    return pal;
}

// The desktop's icon, the very files installed for the menu and AppStream
// (made by tools/make_icons), at the sizes the caption bar and the task bar
// use; each is read when it is first drawn.
QIcon gameIcon()
{
    static const QIcon icon = [] {
        QIcon sizes;
        for (const char* size : { "16x16", "32x32", "48x48" })
            sizes.addFile(QStringLiteral(":/icons/%1/apps/io.github.tollivane.Tollivane.png").arg(QLatin1String(size)));
        return sizes;
    }();
    return icon;
}

TCaptionBar::TCaptionBar(QWidget* window)
    : QWidget(window),
      icon(new CaptionButton(CaptionButton::Kind::SystemMenu, "System menu", this)),
      minimiseButton(new CaptionButton(CaptionButton::Kind::Minimise, "Minimize", this)),
      closeButton(new CaptionButton(CaptionButton::Kind::Close, "Close", this)),
      menu(new QMenu(this))
{
    setObjectName("captionBar");
    setFont(fonts::captionBar());
    icon->setGeometry(1, 1, 16, 16);
    buildSystemMenu();
    // A classic system menu opens as the button goes down, just below the bar.
    connect(icon, &QAbstractButton::pressed, this, [this] {
        icon->setDown(false);
        openSystemMenu(mapToGlobal(QPoint(0, height())));
    });
    connect(minimiseButton, &QAbstractButton::clicked, window, &QWidget::showMinimized);
    connect(closeButton, &QAbstractButton::clicked, window, &QWidget::close);
    connect(window, &QWidget::windowTitleChanged, this, [this] { update(); });
}

void TCaptionBar::buildSystemMenu()
{
    QWidget* form = window();
    restoreAction = menu->addAction("&Restore", this, &TCaptionBar::restoreRequested);
    restoreAction->setEnabled(false);
    menu->addAction("Mi&nimize", form, &QWidget::showMinimized);
    menu->addSeparator();
    QAction* closeAction = menu->addAction("&Close", form, &QWidget::close);
    closeAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Alt+F4 closes the window even where no window manager offers it.
    closeAction->setShortcutContext(Qt::WindowShortcut);
    form->addAction(closeAction);
    menu->setFont(fonts::dialogs());
}

void TCaptionBar::setRestoreEnabled(bool enabled)
{
    restoreAction->setEnabled(enabled);
}

void TCaptionBar::openSystemMenu(const QPoint& globalPos)
{
    menu->popup(globalPos);
}

QRect TCaptionBar::textRect() const
{
    const int left = icon->geometry().right() + 1 + 3;
    return QRect(left, 0, minimiseButton->x() - margin - left, height());
}

CachedDrawing::Draw TCaptionBar::currentLook() const
{
    const bool active = window()->isActiveWindow();
    const QRect text = textRect();
    return [area = rect(), text, active, font = font(), title = window()->windowTitle()](QPainter& p) {
        QLinearGradient gradient(0, 0, area.width(), 0);
        gradient.setColorAt(0, active ? activeStart : inactiveStart);
        gradient.setColorAt(1, active ? activeEnd : inactiveEnd);
        p.fillRect(area, gradient);
        p.setFont(font);
        p.setPen(active ? colours::white : colours::buttonFace);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(font).elidedText(title, Qt::ElideRight, text.width()));
    };
}

void TCaptionBar::paintEvent(QPaintEvent*)
{
    paintDrawnOnce(*this, currentLook());
}

void TCaptionBar::resizeEvent(QResizeEvent*)
{
    const QPoint closeAt(width() - margin - buttonSize.width(), margin);
    closeButton->setGeometry(QRect(closeAt, buttonSize));
    minimiseButton->setGeometry(QRect(closeAt - QPoint(margin + buttonSize.width(), 0), buttonSize));
}

void TCaptionBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging = true;
    pressPos = event->globalPosition().toPoint();
    windowStart = window()->pos();
}

void TCaptionBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint moved = event->globalPosition().toPoint() - pressPos;
    if (moved.manhattanLength() < QApplication::startDragDistance())
        return;
    // The window manager moves the window where it can (and so keeps the
    // double click intact until the pointer really moves); a bare X server
    // or the offscreen platform leaves the move to us.
    if (window()->windowHandle()->startSystemMove()) {
        dragging = false;
        return;
    }
    window()->move(windowStart + moved);
}

void TCaptionBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging = false;
}

void TCaptionBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    dragging = false;
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void TCaptionBar::contextMenuEvent(QContextMenuEvent* event)
{
    openSystemMenu(event->globalPos());
}
