#include "records/name_box.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// A line edit runs its validator after every change. A typed change has
// just been put on the edit's undo list, while text set by the program has
// cleared that list; so an undo being available means the change was typed.
// A typed change that the validator finds invalid is undone; the program's
// text is kept, and is held in capitals like the rest.
class NameValidator final : public QValidator {
public:
    explicit NameValidator(QLineEdit* box) : QValidator(box), box(box)
    {
        connect(box, &QLineEdit::textChanged, this, [this] { held = this->box->text(); });
    }

    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        const bool typed = box->isUndoAvailable();
        // Shortening a longer name the program put in is still typing allowed.
        const bool grewPastLimit = input.size() > kMaxTypedNameLength && input.size() > held.size();
        return typed && grewPastLimit ? Invalid : Acceptable;
    }

private:
    QLineEdit* box;
    QString held; // the text before the change being validated
};

} // namespace

void makeNameBox(QLineEdit* box)
{
    box->setValidator(new NameValidator(box));
}
