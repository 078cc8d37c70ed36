// The three faces the window is designed with come out as free fonts of the
// same size, and every caption of the window fits its control.
#include "common/shown_window.h"

#include "window/components/grad_label.h"
#include "window/components/speed_button.h"
#include "window/components/fonts.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

struct FaceCase {
    Face face;
    unsigned style;
    const char* family;
    int minimumWeight;
};

class GameFont : public ::testing::TestWithParam<FaceCase> {};

TEST_P(GameFont, IsAFreeFontOfTheAskedPixelHeight)
{
    const FaceCase& c = GetParam();
    for (int height : { 11, 19, 32, 67 }) {
        const QFontInfo info(gameFont(c.face, height, c.style));
        EXPECT_EQ(info.family(), c.family);
        EXPECT_EQ(info.pixelSize(), height);
        EXPECT_GE(info.weight(), c.minimumWeight);
        EXPECT_EQ(info.italic(), bool(c.style & Italic));
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, GameFont,
                         ::testing::Values(FaceCase { Face::Arial, Regular, "Liberation Sans", QFont::Normal },
                                           FaceCase { Face::Arial, Bold, "Liberation Sans", QFont::Bold },
                                           FaceCase { Face::TimesNewRoman, Bold, "Liberation Serif", QFont::Bold },
                                           // No free face matches Arial Black: the heaviest Liberation Sans.
                                           FaceCase { Face::ArialBlack, Regular, "Liberation Sans", QFont::Bold },
                                           FaceCase { Face::ArialBlack, Bold | Italic, "Liberation Sans",
                                                      QFont::Bold }));

class CaptionsFit : public ShownWindow {
protected:
    template <typename W>
    QList<W*> all() const
    {
        return form->client()->findChildren<W*>();
    }
};

// A caption's width as drawn, without the ampersand of its accelerator.
int textWidth(const QWidget* w, const QString& caption)
{
    return w->fontMetrics().horizontalAdvance(QString(caption).remove('&'));
}

TEST_F(CaptionsFit, OutlineLabels)
{
    // The longest game the configuration offers.
    form->howmany->setCaption("of 100");
    for (const TGradLabel* label : all<TGradLabel>())
        EXPECT_LE(label->drawnWidth(), label->width()) << label->objectName().toStdString();
}

TEST_F(CaptionsFit, ButtonsBoxesAndPlainLabels)
{
    for (const QAbstractButton* b : all<TSpeedButton>()) // inside the 2-pixel edge
        EXPECT_LE(textWidth(b, b->text()) + 4, b->width()) << b->objectName().toStdString();
    for (const QAbstractButton* b : all<QRadioButton>())
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
    for (const QAbstractButton* b : all<QCheckBox>())
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
    for (const QGroupBox* box : all<QGroupBox>())
        EXPECT_LE(textWidth(box, box->title()) + 8, box->width()) << box->objectName().toStdString();
    for (const QLabel* label : all<QLabel>())
        EXPECT_LE(textWidth(label, label->text()), label->width()) << label->objectName().toStdString();
}

} // namespace
