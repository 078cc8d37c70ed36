// A race repaints what moved and what changed, nothing else: the title,
// the outline labels, the fly buttons and the box around them are painted
// only when what they show changes.
#include "common/paint_counts.h"
#include "common/shown_window.h"

#include "platform/game_timer.h"
#include "window/components/grad_label.h"
#include "window/components/graphic_label.h"
#include "window/components/new_panel.h"
#include "window/components/picture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QRadioButton>

namespace {

// What each watched control shows: a control whose look this leaves the same
// must not have been painted.
struct Shown {
    QHash<const TGradLabel*, QString> captions;
    QHash<const QRadioButton*, std::pair<bool, bool>> buttons; // enabled, checked
};

class Repaints : public ShownWindow {
protected:
    QList<QRadioButton*> flyButtons() const
    {
        return { form->R1, form->R2, form->R3, form->R4, form->R5, form->R6 };
    }

    Shown shown() const
    {
        Shown now;
        for (const TGradLabel* label : form->findChildren<TGradLabel*>())
            now.captions.insert(label, label->caption());
        for (const QRadioButton* button : flyButtons())
            now.buttons.insert(button, { button->isEnabled(), button->isChecked() });
        return now;
    }

    // Runs `step` with the window's paints counted, and checks that no
    // control was painted that looks as it did.
    template <typename Step>
    void expectOnlyChangesPainted(const char* stepName, Step&& step)
    {
        QCoreApplication::processEvents();
        const Shown before = shown();
        PaintCounts paints;
        step();
        QCoreApplication::processEvents();
        const Shown after = shown();
        EXPECT_EQ(paints.of(form->grand), 0) << stepName << ": the title";
        for (const QWidget* box : std::initializer_list<const QWidget*> { form->GroupBox5, form->GroupBox6,
                                                                          form->NewPanel1 })
            EXPECT_EQ(paints.of(box), 0) << stepName << ": " << box->objectName().toStdString();
        // Where a label whose caption changed overlaps a neighbour (the race
        // count's letters reach into "Race:"), Qt paints that neighbour there.
        QHash<const QWidget*, QRegion> overlapped;
        for (auto label = before.captions.begin(); label != before.captions.end(); ++label)
            if (after.captions.value(label.key()) != label.value())
                overlapped[label.key()->parentWidget()] += label.key()->geometry();
        for (auto label = before.captions.begin(); label != before.captions.end(); ++label) {
            if (after.captions.value(label.key()) != label.value())
                continue;
            const std::string name = label.key()->objectName().toStdString();
            const QRegion painted = paints.where(label.key());
            if (overlapped.value(label.key()->parentWidget()).intersects(label.key()->geometry())) {
                EXPECT_EQ(painted - overlapped.value(label.key()->parentWidget()), QRegion())
                    << stepName << ": " << name << " painted beyond its changed neighbour";
            } else {
                EXPECT_EQ(paints.of(label.key()), 0)
                    << stepName << ": " << name << " still shows \"" << label.value().toStdString() << '"';
            }
        }
        for (auto button = before.buttons.begin(); button != before.buttons.end(); ++button) {
            if (after.buttons.value(button.key()) == button.value()) {
                EXPECT_EQ(paints.of(button.key()), 0) << stepName << ": " << button.key()->objectName().toStdString();
            }
        }
    }
};

TEST_F(Repaints, ARacePaintsOnlyWhatChanged)
{
    form->spiderbox->setChecked(true);
    for (int race = 1; race <= 3; ++race) {
        expectOnlyChangesPainted("Start", [&] {
            form->starterClick();
            form->Timer1->stop();
            form->timespider->stop();
        });
        expectOnlyChangesPainted("the race", [&] {
            while (form->racing) {
                fake.clock.ticks += 35;
                form->Timer1Timer();
                if (form->spider->isVisible())
                    form->timespiderTimer();
                QCoreApplication::processEvents();
            }
        });
        expectOnlyChangesPainted("Reset", [&] { form->resetClick(); });
    }
}

} // namespace
