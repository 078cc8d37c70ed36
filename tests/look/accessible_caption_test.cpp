// The custom-drawn labels are read by screen readers: each reports its
// caption as its accessible name, and a new caption at once.
#include "common/fake_platform.h"

#include "window/components/grad_label.h"
#include "window/components/graphic_label.h"
#include "window/components/shape_control.h"

#include <QAccessible>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Asks Qt's accessibility layer for the name, the route a screen reader's query takes. The lookup
// returns null for a widget without an interface; the marker text then makes the comparison fail
// readably instead of crashing.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The labels differ in class, so each case reaches its label through functions that hide the type.
// They take the form as an argument because the cases are built before any test has a form.
struct CaptionedLabel {
    const char* name;
    std::function<QWidget*(TMainForm&)> widget;
    std::function<QString(TMainForm&)> caption;
    std::function<void(TMainForm&, const QString&)> setCaption;
};

// Captures the pointer to member, not a label, so one case works on whichever form the test passes
// in.
template <typename Label>
CaptionedLabel captioned(const char* name, Label* TMainForm::*member)
{
    return { name, [member](TMainForm& f) -> QWidget* { return f.*member; },
             [member](TMainForm& f) { return (f.*member)->caption(); },
             [member](TMainForm& f, const QString& c) { (f.*member)->setCaption(c); } };
}

class AccessibleCaption : public ::testing::TestWithParam<CaptionedLabel> {
protected:
    // Must stay above form: members are built in order and destroyed in reverse, so the platform
    // outlives the form made from it.
    FakePlatform fake;
    std::unique_ptr<TMainForm> form = fake.makeShownForm();
};

TEST_P(AccessibleCaption, IsTheCaptionAndFollowsItsChanges)
{
    const CaptionedLabel& label = GetParam();
    QWidget* widget = label.widget(*form);
    EXPECT_EQ(accessibleName(widget), label.caption(*form));
    label.setCaption(*form, "12345");
    EXPECT_EQ(accessibleName(widget), "12345");
    // Clearing comes after a non-empty caption, so a name still left at 12345 would show.
    label.setCaption(*form, "");
    EXPECT_EQ(accessibleName(widget), "");
}

INSTANTIATE_TEST_SUITE_P(Labels, AccessibleCaption,
                         ::testing::Values(captioned("addscore", &TMainForm::addscore),
                                           captioned("windisp", &TMainForm::windisp),
                                           captioned("name1", &TMainForm::name1),
                                           captioned("grand", &TMainForm::grand),
                                           captioned("L2", &TMainForm::L2)),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
