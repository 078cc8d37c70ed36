#include "window/name_box.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

// What typing or pasting puts into a one-line box: the first line only.
QString firstLine(const QString& inserted)
{
    const auto lineBreak = std::find_if(inserted.begin(), inserted.end(), [](QChar c) {
        return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
    return inserted.left(lineBreak - inserted.begin());
}

// The capitals of as many whole characters of `text` as fit in `room`
// (a capital can be longer than its letter: ß is SS).
QString capitalsThatFit(const QString& text, qsizetype room)
{
    QString fitted;
    for (char32_t c : text.toUcs4()) {
        const QString capital = QString::fromUcs4(&c, 1).toUpper();
        if (fitted.size() + capital.size() > room)
            break;
        fitted += capital;
    }
    return fitted;
}

// A line edit runs its validator after every change. A typed change has
// just been put on the edit's undo list, while text set by the program has
// cleared that list; so an undo being available means the change was typed
// (or pasted, or dropped). Of a typed change the box keeps the first line,
// in capitals, as much as fits in 10 characters; the program's text is kept
// whole, and is held in capitals like the rest. The cursor stays after what
// was put in.
class NameValidator final : public QValidator {
public:
    explicit NameValidator(QLineEdit* box) : QValidator(box), box(box)
    {
        connect(box, &QLineEdit::textChanged, this, [this] { held = this->box->text(); });
    }

    State validate(QString& input, int& pos) const override
    {
        if (box->isUndoAvailable())
            keepWhatFits(input, pos);
        pos = int(input.left(pos).toUpper().size());
        input = input.toUpper();
        return Acceptable;
    }

private:
    // The change made `held` into `input`: the text before the cursor's
    // start was kept, the text after the cursor was kept, and what lies
    // between was typed in place of whatever the change removed.
    void keepWhatFits(QString& input, int& pos) const
    {
        const QString after = input.mid(pos);
        const qsizetype keptAfterStart = held.size() - after.size();
        qsizetype start = 0;
        while (start < pos && start < keptAfterStart && input[start] == held[start])
            ++start;
        const QString before = input.left(start);
        const qsizetype room = std::max<qsizetype>(0, kMaxTypedNameLength - before.size() - after.size());
        const QString typed = capitalsThatFit(firstLine(input.mid(start, pos - start)), room);
        input = before + typed + after;
        pos = int(before.size() + typed.size());
    }

    QLineEdit* box;
    QString held; // the text before the change being validated
};

} // namespace

void makeNameBox(QLineEdit* box)
{
    box->setValidator(new NameValidator(box));
}
