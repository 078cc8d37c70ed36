#include "window/accessibility.h"

#include "window/components/align_edit.h"
#include "window/components/announcement.h"
#include "window/components/color_button.h"
#include "window/components/edit.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/new_panel.h"
#include "window/components/panel.h"
#include "window/components/radio_button.h"
#include "window/components/scrolling_credits.h"
#include "window/components/shape_control.h"
#include "window/components/vevar_form.h"
#include "window/focus_told_first.h"
#include "window/main_form.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QHash>
#include <QPointer>
#include <array>
#include <functional>

namespace {

// Set on an outline label that acts as a button when clicked.
const char* const kPressable = "tollivanePressable";

// --- The board's lines ---------------------------------------------------
//
// The board's fifteen labels lie in columns: read in the order they were
// made they give five scores, then five names, then five races. A screen
// reader gets instead one list, "Top Scores", of five rows, each row
// holding the score, the name and the races of one line. The list and its
// rows have no widgets of their own.

struct Board {
    QPointer<QWidget> panel;
    std::array<std::array<QPointer<QWidget>, 3>, 5> lines; // score, name, races
    QAccessible::Id list = 0;                               // made when first asked for
    std::array<QAccessible::Id, 5> rows {};
};

QHash<const QObject*, Board*>& boardsByPanel()
{
    static QHash<const QObject*, Board*> boards;
    return boards;
}

Board* boardOfPanel(const QObject* panel)
{
    return boardsByPanel().value(panel);
}

// The board and line a label belongs to, or {nullptr, -1}.
std::pair<Board*, int> boardLineOf(const QObject* label)
{
    if (Board* board = label && label->parent() ? boardOfPanel(label->parent()) : nullptr)
        for (int line = 0; line < 5; ++line)
            for (const QPointer<QWidget>& part : board->lines[line])
                if (part == label)
                    return { board, line };
    return { nullptr, -1 };
}

QAccessibleInterface* accessibleOf(QObject* object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// --- Labels and what they label -------------------------------------------
//
// The window shows a caption beside each value ("Player1" beside the points,
// "Fly No:" beside the chosen fly): the two are told to a screen reader as
// label and labelled.

QHash<const QObject*, QPointer<QWidget>>& labelsOfValues()
{
    static QHash<const QObject*, QPointer<QWidget>> labels;
    return labels;
}

void label(QWidget* value, QWidget* caption)
{
    labelsOfValues().insert(value, caption);
}

using Relations = QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>;

Relations captionRelations(const QObject* object, QAccessible::Relation match)
{
    Relations found;
    const auto& labels = labelsOfValues();
    // Qt's pairs read from the other object: (caption, Label) is "the
    // caption labels this", (value, Labelled) "the value is labelled by this".
    if (match & QAccessible::Label)
        if (QWidget* caption = labels.value(object))
            found.append({ accessibleOf(caption), QAccessible::Label });
    if (match & QAccessible::Labelled)
        for (auto it = labels.begin(); it != labels.end(); ++it)
            if (it.value() == object)
                found.append({ accessibleOf(const_cast<QObject*>(it.key())), QAccessible::Labelled });
    return found;
}

// A text interface gives its attributes in runs; the game's texts have one
// style each, so one run covers the whole text. (An empty run makes a
// screen reader drop the last character, or the whole value.)
QString wholeTextRun(int characterCount, int* startOffset, int* endOffset)
{
    *startOffset = 0;
    *endOffset = characterCount;
    return {};
}

// Common to the list and its rows: an interface without a widget, whose
// place is that of its children.
class BoardPart : public QAccessibleInterface {
public:
    explicit BoardPart(Board& board) : board(board) {}
    bool isValid() const override { return board.panel; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board.panel ? board.panel->window()->windowHandle() : nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c)
                return i;
        return -1;
    }
    QRect rect() const override
    {
        QRect united;
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i))
                united |= c->rect();
        return united;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !board.panel || !board.panel->isVisible();
        return s;
    }

protected:
    Board& board;
};

class BoardRow final : public BoardPart {
public:
    BoardRow(Board& board, int line) : BoardPart(board), line(line) {}
    QAccessibleInterface* parent() const override;
    int childCount() const override { return 3; }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < 3 ? accessibleOf(board.lines[line][index]) : nullptr;
    }
    // The line as it reads: "12000, ANNE, 10"; an empty line reads as nothing.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        QStringList parts;
        for (const QPointer<QWidget>& part : board.lines[line])
            if (part && !part->accessibleName().isEmpty())
                parts << part->accessibleName();
        return parts.join(QStringLiteral(", "));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

private:
    const int line;
};

class BoardList final : public BoardPart {
public:
    using BoardPart::BoardPart;
    QAccessibleInterface* parent() const override { return accessibleOf(board.panel); }
    int childCount() const override { return 5; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= 5)
            return nullptr;
        if (!board.rows[index])
            board.rows[index] = QAccessible::registerAccessibleInterface(new BoardRow(board, index));
        return QAccessible::accessibleInterface(board.rows[index]);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Top Scores") : QString();
    }
    QAccessible::Role role() const override { return QAccessible::List; }
};

QAccessibleInterface* boardList(Board& board)
{
    if (!board.list)
        board.list = QAccessible::registerAccessibleInterface(new BoardList(board));
    return QAccessible::accessibleInterface(board.list);
}

QAccessibleInterface* BoardRow::parent() const
{
    return boardList(board);
}

void forgetBoard(const QObject* panel)
{
    Board* board = boardsByPanel().take(panel);
    if (!board)
        return;
    for (QAccessible::Id id : board->rows)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    if (board->list)
        QAccessible::deleteAccessibleInterface(board->list);
    delete board;
}

// --- Our component kinds -----------------------------------------------

// Outline labels, the title and the swap arrows: a label named by its
// caption, or a button with its press action.
class CaptionAccessible final : public QAccessibleWidget {
public:
    explicit CaptionAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override { return pressable() ? QAccessible::Button : QAccessible::StaticText; }
    QAccessibleInterface* parent() const override
    {
        if (auto [board, line] = boardLineOf(object()); board)
            return boardList(*board)->child(line);
        return QAccessibleWidget::parent();
    }
    Relations relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + captionRelations(object(), match);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && pressable() && widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), "clicked");
        else
            QAccessibleWidget::doAction(action);
    }

private:
    bool pressable() const
    {
        return qobject_cast<TLMDShapeControl*>(widget()) || widget()->property(kPressable).toBool();
    }
};

// The help box: text that can be read, not edited.
class ReadOnlyTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role, std::function<QString()> content)
        : QAccessibleWidget(widget, role), content(std::move(content))
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? content() : QAccessibleWidget::text(t);
    }

    // The text interface, read-only: no selection, no caret to move.
    QString text(int startOffset, int endOffset) const override
    {
        return content().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(content().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        return wholeTextRun(characterCount(), startOffset, endOffset);
    }

private:
    std::function<QString()> content;
};

// The one-line edits: the name boxes, the races box and the counters, with
// their text read whole, and the label that names each.
class EditAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    Relations relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + captionRelations(object(), match);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = *startOffset + edit()->selectionLength();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    // Where a character stands on the screen, from the font's advances.
    QRect characterRect(int offset) const override
    {
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = edit()->fontMetrics();
        const QRect contents = edit()->contentsRect();
        const int textWidth = metrics.horizontalAdvance(text);
        const int left = edit()->alignment() & Qt::AlignHCenter ? contents.center().x() - textWidth / 2 : contents.left();
        const QRect local(left + metrics.horizontalAdvance(text.left(offset)), contents.top(),
                          metrics.horizontalAdvance(text.at(offset)), contents.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { edit()->setCursorPosition(endIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        return wholeTextRun(characterCount(), startOffset, endOffset);
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// A radio button whose group's frame lies beside it: as Qt reads a radio
// button, with that frame as its label.
class RadioAccessible final : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    Relations relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + captionRelations(object(), match);
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

// The announcements: a notification named by its message, which a screen
// reader says when it is shown.
class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(TAnnouncement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<TAnnouncement*>(widget())->message() : QString();
    }
};

// The window: a frame named by the game, its caption line as description.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::applicationName();
        if (t == QAccessible::Description)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// A panel; on the board panel the list of board lines stands where the
// board's labels would.
class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override { return children().value(index); }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface*>(c)));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessibleInterface* c : children())
            if (!c->state().invisible && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    QList<QAccessibleInterface*> children() const
    {
        Board* board = boardOfPanel(object());
        QList<QAccessibleInterface*> found;
        bool listPlaced = false;
        for (QObject* o : object()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || isCoveredByPanel(w))
                continue;
            if (board && boardLineOf(w).first) {
                if (!std::exchange(listPlaced, true))
                    found << boardList(*board);
            } else if (QAccessibleInterface* c = accessibleOf(w)) {
                found << c;
            }
        }
        return found;
    }
};

QAccessibleInterface* gameAccessible(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("TGradLabel") || className == QLatin1String("TLMDGraphicLabel")
        || className == QLatin1String("TLMDShapeControl"))
        return new CaptionAccessible(widget);
    if (className == QLatin1String("TEdit"))
        return new EditAccessible(static_cast<TEdit*>(widget));
    if (className == QLatin1String("TRadioButton"))
        return new RadioAccessible(static_cast<TRadioButton*>(widget));
    if (className == QLatin1String("TAnnouncement"))
        return new AnnouncementAccessible(static_cast<TAnnouncement*>(widget));
    if (className == QLatin1String("TScrollingCredits")) {
        auto* box = static_cast<TScrollingCredits*>(widget);
        return new ReadOnlyTextAccessible(widget, QAccessible::StaticText, [box] { return box->shownText(); });
    }
    if (className == QLatin1String("TPanel"))
        return new PanelAccessible(widget);
    if (className == QLatin1String("TVevarForm"))
        return new FrameAccessible(widget);
    return nullptr;
}

void registerBoard(TMainForm& form)
{
    auto* board = new Board;
    board->panel = form.toptotals;
    const std::array<std::array<TGradLabel*, 3>, 5> lines { {
        { form.score1, form.name1, form.race1 },
        { form.score2, form.name2, form.race2 },
        { form.score3, form.name3, form.race3 },
        { form.score4, form.name4, form.race4 },
        { form.score5, form.name5, form.race5 },
    } };
    for (int line = 0; line < 5; ++line)
        for (int part = 0; part < 3; ++part)
            board->lines[line][part] = lines[line][part];
    boardsByPanel().insert(form.toptotals, board);
    QObject::connect(form.toptotals, &QObject::destroyed, [](QObject* panel) { forgetBoard(panel); });
}

// A screen reader may ask for a control's interface as soon as the control
// is made, so our kinds are known before the first widget is.
void installGameAccessible()
{
    QAccessible::installFactory(gameAccessible);
    tellFocusBeforeCaret();
}
Q_COREAPP_STARTUP_FUNCTION(installGameAccessible)

} // namespace

void makeAccessible(TMainForm& form)
{
    form.P1edit->setAccessibleName(QStringLiteral("Player1 Name"));
    form.P2edit->setAccessibleName(QStringLiteral("Player2 Name"));
    for (int fly = 1; fly <= 6; ++fly)
        form.flyCounters[fly]->setAccessibleName(QStringLiteral("Fly %1 wins").arg(fly));
    form.helper->setAccessibleName(QStringLiteral("Help"));
    form.listgames->setAccessibleName(QStringLiteral("Games Played"));
    // The arrows' captions are a lone "S": their hint says what they do, and
    // which box each stands beside tells them apart.
    form.L1->setAccessibleName(form.L1->toolTip() + QStringLiteral(" beside Player1"));
    form.L2->setAccessibleName(form.L2->toolTip() + QStringLiteral(" beside Player2"));
    form.addthis->setAccessibleName(QStringLiteral("Update"));
    form.Label8->setAccessibleName(QStringLiteral("versus"));
    for (TGradLabel* ok : { form.oklabel, form.confok })
        ok->setProperty(kPressable, true);

    // Each player's name, fly and points, each with the caption beside it.
    label(form.P1edit, form.GradLabel9);
    label(form.P2edit, form.GradLabel10);
    label(form.P1flycap, form.GradLabel11);
    label(form.P2flycap, form.GradLabel12);
    label(form.addscore, form.ptslabel);
    label(form.tot2, form.GradLabel7);
    label(form.winner, form.windisp);
    label(form.racecap, form.GradLabel1);
    for (QRadioButton* speed : { form.flyslow, form.flymedium, form.Flyfast })
        label(speed, form.flyspeed);

    registerBoard(form);
}
