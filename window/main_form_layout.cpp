// The window definition: every control with its name, parent, place, size,
// caption, hint, font and colours, created in painting order so that later
// controls lie over earlier ones.
#include "window/main_form.h"

#include "window/components/colours.h"
#include "window/event_hook.h"
#include "window/components/fonts.h"
#include "window/game_style.h"
#include "window/game_pictures.h"
#include "window/help_text.h"
#include "window/ok_label_places.h"
#include "window/components/align_edit.h"
#include "window/components/announcement.h"
#include "window/components/color_button.h"
#include "window/components/edit.h"
#include "window/components/games_list.h"
#include "window/components/grad_label.h"
#include "window/components/graphic_label.h"
#include "window/components/jv_shape.h"
#include "window/components/new_panel.h"
#include "window/components/panel.h"
#include "window/components/picture.h"
#include "window/components/picture_layer.h"
#include "window/components/radio_button.h"
#include "window/components/scrolling_credits.h"
#include "window/components/shape.h"
#include "window/components/shape_control.h"
#include "window/components/speed_button.h"
#include "window/components/wave_list.h"
#include "core/game_state.h"
#include "core/geometry.h"
#include "core/sound_cues.h"
#include "platform/game_timer.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

namespace {

// Hints are written with CR LF line breaks; a tooltip breaks on LF.
QString hintText(const char* hint)
{
    return QString::fromLatin1(hint).replace("\r\n", "\n");
}

// The constructor gets the extra arguments first and the parent last, so W must take its parent as
// its final parameter, as QLabel does with text and parent. The geometry is in the parent's
// coordinates, and Qt deletes the control along with its parent.
template <typename W, typename... Args>
W* place(QWidget* parent, const char* name, QRect geometry, Args&&... args)
{
    W* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

// A picture control on `layer`, which paints it.
TImage* picture(PictureLayer* layer, const char* name, QRect geometry, std::shared_ptr<const PictureSource> source)
{
    auto* image = new TImage(layer);
    image->setObjectName(name);
    image->setGeometry(geometry);
    image->setPicture(std::move(source));
    return image;
}

TGradLabel* outlineLabel(QWidget* parent, const char* name, QRect geometry, const char* caption,
                         const QFont& font, const QColor& colour = colours::white)
{
    auto* label = place<TGradLabel>(parent, name, geometry);
    label->setFont(font);
    label->setFontColor(colour);
    label->setCaption(QString::fromLatin1(caption));
    return label;
}

// One outline label of a table of them in one font and colour.
struct OutlineLabelRow {
    // The address of the form's own pointer member, which outlineLabels fills with the label it
    // makes.
    TGradLabel** label;
    const char* name;
    QRect place;
    const char* caption;
};

// The labels are made in the order of the rows, so where two overlap, the later row lies on top.
// Each row's pointer is set as soon as its label exists.
void outlineLabels(QWidget* parent, std::initializer_list<OutlineLabelRow> rows, const QFont& font,
                   const QColor& colour = colours::white)
{
    for (const OutlineLabelRow& row : rows)
        *row.label = outlineLabel(parent, row.name, row.place, row.caption, font, colour);
}

// The rectangle is fixed to suit bar: 6 down and 29 high in a bar of 41 leaves 6 below as well.
// Make it before the bar's other controls, or it will cover them.
TjvShape* barGradient(QWidget* parent, const char* name, const QColor& top, const QColor& bottom,
                      const QColor& outline)
{
    auto* shape = place<TjvShape>(parent, name, QRect(6, 6, 884, 29));
    shape->setGradient(top, bottom, TjvShape::Direction::Vertical);
    shape->setPenColor(outline);
    return shape;
}

// The wall's place, below the top bar; the games panel covers it.
constexpr QRect kWall(0, geometry::kWallTop, geometry::kClientWidth, geometry::kWallHeight);

// Every bar is 41 high. The name bar at 606 therefore ends where the command bar starts, at 647,
// and a change of height here would need new tops for both.
TPanel* bar(QWidget* parent, const char* name, int top, const QColor& colour)
{
    auto* panel = place<TPanel>(parent, name, QRect(0, top, geometry::kClientWidth, 41));
    panel->setBevels(3, TPanel::Bevel::Lowered, 0, false);
    panel->setColor(colour);
    return panel;
}

// A rule is 13 high and fills the gap between its neighbours: the upper one starts at 41, where
// the top bar ends, and the lower one runs from 593 to 606, where the name bar starts.
TShape* rule(QWidget* parent, const char* name, int top)
{
    auto* shape = place<TShape>(parent, name, QRect(0, top, geometry::kClientWidth, 13));
    shape->setBrushColor(colours::black);
    shape->setPen(colours::black, 4);
    return shape;
}

// The button fills its rectangle with the colour of the panel it lies on
// before Qt draws it, so that locking or unlocking it repaints the button
// alone, never its group box and the panel beneath.
void paintOwnBackground(QRadioButton* button, const TPanel* panel)
{
    button->ensurePolished(); // the style's polish clears the attribute
    button->setAttribute(Qt::WA_OpaquePaintEvent);
    // The painter is a temporary that ends with this statement, so it has let go of the button
    // before the button paints itself; two painters may not be active on one widget. The panel's
    // colour is read at each paint, so a later change of colour is followed. The panel must live
    // as long as the button.
    new EventHook(button, QEvent::Paint, [button, panel](QEvent* event) {
        QPainter(button).fillRect(static_cast<QPaintEvent*>(event)->rect(), panel->color());
    });
}

// One radio button of a group made from a table.
struct RadioRow {
    QRadioButton** button;
    const char* name;
    QRect place;
    QString caption;
};

// The buttons of one radio group, made in the table's order. They exclude
// each other and no others. (Qt's automatic grouping would take in every
// radio button below the parent, those inside its group boxes too.)
template <typename Button = QRadioButton>
void radioButtons(QWidget* parent, const QList<RadioRow>& rows)
{
    // All the buttons are made before any is grouped. None is checked here, so a group starts with
    // no choice until the caller or the player makes one; after that, its exclusive QButtonGroup
    // keeps exactly one checked.
    for (const RadioRow& row : rows) {
        *row.button = place<Button>(parent, row.name, row.place);
        (*row.button)->setText(row.caption);
    }
    auto* group = new QButtonGroup(parent);
    for (const RadioRow& row : rows)
        group->addButton(*row.button);
}

QGroupBox* groupBox(QWidget* parent, const char* name, QRect geometry, const char* caption)
{
    auto* box = place<QGroupBox>(parent, name, geometry);
    box->setTitle(QString::fromLatin1(caption));
    return box;
}

TSpeedButton* speedButton(QWidget* parent, const char* name, QRect geometry, const char* caption,
                          const char* hint)
{
    auto* button = place<TSpeedButton>(parent, name, geometry);
    button->setText(QString::fromLatin1(caption));
    button->setToolTip(hintText(hint));
    button->setFont(fonts::commandButton());
    return button;
}

// The text goes to QLabel's constructor. The colour is set through WindowText, the palette role in
// which QLabel draws its text, on a copy of the palette that is then put back.
QLabel* plainLabel(QWidget* parent, const char* name, QRect geometry, const char* caption,
                   const QFont& font, const QColor& colour)
{
    auto* label = place<QLabel>(parent, name, geometry, QString::fromLatin1(caption));
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// Base is the role that edits and item views use behind their text, so this colours the inside of
// a list or box and leaves its frame and text colour alone.
void setBaseColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    w->setPalette(pal);
}

// Read-only to the player, so the figure changes through the program alone. The button-face colour
// inside marks it off from the boxes that can be typed in.
TAlignEdit* counterBox(QWidget* parent, const char* name, int left)
{
    auto* edit = place<TAlignEdit>(parent, name, QRect(left, 7, 25, 30));
    edit->setReadOnly(true);
    edit->setText("0");
    edit->setFont(fonts::boxes());
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, colours::buttonFace);
    edit->setPalette(pal);
    return edit;
}

// Sets the look and the hint; the capitals and the limit on typed length are makeNameBox's work.
// Text and background are both set, so the name stays black on white whatever palette the box
// inherits.
QLineEdit* nameBox(QWidget* parent, const char* name, int left, const char* hint)
{
    auto* edit = place<TEdit>(parent, name, QRect(left, 6, 129, 30));
    edit->setFont(fonts::boxes());
    edit->setToolTip(hintText(hint));
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, colours::white);
    pal.setColor(QPalette::Text, colours::black);
    edit->setPalette(pal);
    return edit;
}

// The spider box's caption is large and red while the spider is awake.
void setSpiderBoxLook(QCheckBox* box, bool awake)
{
    box->setFont(awake ? fonts::spiderAwake() : fonts::window());
    QPalette pal = box->palette();
    pal.setColor(QPalette::WindowText, awake ? colours::red : colours::black);
    box->setPalette(pal);
}

// The box's look follows the spider's state, whoever changes it.
void showSpiderBoxLook(QCheckBox* box)
{
    // The signal comes on a change alone, so the sleeping look has to be set once by hand. Unlike
    // clicked, toggled also fires when the program calls setChecked. The box is the connection's
    // context, which ends the connection when the box goes.
    setSpiderBoxLook(box, false);
    QObject::connect(box, &QCheckBox::toggled, box, [box](bool awake) { setSpiderBoxLook(box, awake); });
}

// The open list of a drop-down box is made as wide as its longest item, so
// that long names show whole, within the screen; never narrower than the box.
void fitOpenListToItems(QComboBox* box)
{
    QAbstractItemView* list = box->view();
    // The view sits inside a separate popup window, and it is this window that must be widened,
    // not the view.
    QWidget* popup = list->window();
    // The width is worked out at every opening, because the items may have changed since the last
    // one.
    new EventHook(popup, QEvent::Show, [box, list, popup](QEvent*) {
        // The scroll bar takes room from the items, but it counts only when there are more items
        // than the list shows at once.
        const int scrollBar = box->count() > box->maxVisibleItems()
            ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0;
        // The last term is what the popup adds around the list. With an item hint of 200, a frame
        // of 1, a scroll bar of 16, and a popup of 126 around a list of 124, the sum is 200 + 2 +
        // 16 + 2 = 220.
        const int needed = list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar
            + (popup->width() - list->width());
        if (needed <= popup->width())
            return;
        QRect place = popup->geometry();
        place.setWidth(needed);
        const QRect screen = popup->screen()->availableGeometry();
        // The widened list is slid left when it passes the screen's right edge. On a screen from 0
        // to 1023, a list 220 wide at 900 would end at 1119, so it moves to 804. The left edge is
        // tested afterwards, so it wins if the list cannot fit both.
        if (place.right() > screen.right())
            place.moveRight(screen.right());
        if (place.left() < screen.left())
            place.moveLeft(screen.left());
        // Cuts off what still sticks out when the list is wider than the screen: 1100 wide on a
        // screen of 1024, it has been moved to 0 and is cut to 1024.
        popup->setGeometry(place.intersected(screen));
    });
}

} // namespace

// Builds the whole window by handing the client widget to one method for each area. The methods
// fill the form's member pointers, so nothing may use a control before this has run.
void TMainForm::createControls()
{
    QWidget* form = client();
    // Font and palette are set on the client widget so that the controls below it inherit them
    // wherever they set none of their own.
    form->setFont(fonts::window());
    QPalette formPalette = form->palette();
    formPalette.setColor(QPalette::Window, colours::buttonFace);
    formPalette.setColor(QPalette::Button, colours::buttonFace);
    formPalette.setColor(QPalette::WindowText, colours::windowText);
    form->setPalette(formPalette);
    form->setAutoFillBackground(true);
    setHintDelay(10);

    // The order of these calls is the stacking order. The fly choice box must follow the wall to
    // lie on it and come before the games panel to be covered by it; the configuration and board
    // panels come later still, so they open above all of these.
    createWall(form);
    createNameBar(form);
    createFlyChoiceBox(form);
    createGamesPanel(form);
    createCommandBar(form);
    createTopBar(form);
    createConfigPanel(form);
    createBoardPanel(form);
    createUnplacedControls(form);
}

// The wall with the flies, the spider and the title, on a layer of their own
// at the window's origin, so that their places are the window's. The layer
// paints the pictures and the title itself, and what of a fly lies below the
// wall is clipped away. Two black rules edge the wall.
void TMainForm::createWall(QWidget* form)
{
    // QRect::bottom() is the last row inside the rectangle, so the 1 is needed to take in the
    // whole wall: one that starts at 50 and is 500 high has its bottom at 549, and the layer must
    // be 550 high.
    auto* race = place<PictureLayer>(form, "racelayer", QRect(0, 0, geometry::kClientWidth, kWall.bottom() + 1));
    Image1 = picture(race, "Image1", kWall, wallPicture());
    TImage** flies[] = { &fly1, &fly2, &fly3, &fly4, &fly5, &fly6 };
    const char* flyNames[] = { "fly1", "fly2", "fly3", "fly4", "fly5", "fly6" };
    // The column table is read by fly number, from 1, while the loop counts from 0: fly1 stands at
    // kFlyColumns[1] and fly6 at kFlyColumns[6].
    for (int i = 0; i < 6; ++i)
        *flies[i] = picture(race, flyNames[i], QRect(geometry::kFlyColumns[i + 1], geometry::kFlyLayoutTop, 57, 77),
                            flyPicture());
    Shape1 = rule(form, "Shape1", 41);
    // Made after the flies on the same layer, so by the painting order it passes over them. It is
    // hidden until the game needs it.
    spider = picture(race, "spider", QRect(geometry::kSpiderColumns[1], geometry::kSpiderStartTop, 105, 105),
                     spiderPicture());
    spider->hide();
    // The title is a child of the form, not of the layer, so it has to be given to the layer
    // explicitly with carry to be painted there.
    grand = place<TLMDGraphicLabel>(form, "grand", QRect(152, 96, 1, 1));
    race->carry(grand); // a fly passing under the title repaints the layer alone
    grand->setFont(fonts::title());
    grand->setFontColor(colours::blue);
    grand->setLightEdge(colours::black, 2);
    grand->setShadow(colours::black, 3);
    grand->setAngle(geometry::kTitleRestAngle); // before the caption, so that its letters are shaped once
    grand->setCaption("Tollivane");
    grand->move(152, 96);
    Shape2 = rule(form, "Shape2", 593);
}

void TMainForm::createNameBar(QWidget* form)
{
    nextbott = bar(form, "nextbott", 606, colours::gold);
    // The gradient comes first so that the captions, arrows and name boxes made after it lie over
    // it.
    jvShape2 = barGradient(nextbott, "jvShape2", colours::black, colours::gray, colours::buttonFace);
    outlineLabels(nextbott,
                  {
                      { &GradLabel9, "GradLabel9", QRect(124, 8, 149, 41), "Player1 Name" },
                      { &GradLabel10, "GradLabel10", QRect(606, 8, 149, 41), "Player2 Name" },
                      { &GradLabel11, "GradLabel11", QRect(6, 8, 75, 41), "Fly No:" },
                      { &GradLabel12, "GradLabel12", QRect(766, 8, 75, 41), "Fly No:" },
                      { &P2flycap, "P2flycap", QRect(854, 8, 35, 41), "0" },
                      { &P1flycap, "P1flycap", QRect(94, 8, 27, 41), "0" },
                  },
                  fonts::barCaption());
    // The arrows stand at the outer ends of the name boxes: L1 runs from 266 to 296, where P1edit
    // starts, and L2 starts at 571, just past P2edit, which ends at 440 + 129 = 569. Moving a box
    // means moving its arrow too.
    L1 = place<TLMDShapeControl>(nextbott, "L1", QRect(266, 6, 30, 29), TLMDShapeControl::Direction::Right);
    L1->setCaption("S");
    L2 = place<TLMDShapeControl>(nextbott, "L2", QRect(571, 6, 30, 29), TLMDShapeControl::Direction::Left);
    L2->setCaption("   S");
    for (TLMDShapeControl* arrow : { L1, L2 }) {
        arrow->setFont(fonts::nameBarMark());
        arrow->setToolTip("Swap Names");
        arrow->setBrushColor(colours::cream);
        arrow->setShadow(colours::silver, 1);
    }
    Label8 = plainLabel(nextbott, "Label8", QRect(430, 14, 7, 15), "v", fonts::nameBarMark(), colours::white);
    P1edit = nameBox(nextbott, "P1edit", 296, "Player1's Name Here");
    P2edit = nameBox(nextbott, "P2edit", 440, "Player2's Name Here");
}

void TMainForm::createFlyChoiceBox(QWidget* form)
{
    NewPanel1 = place<TNewPanel>(form, "NewPanel1", QRect(0, 178, 87, 295));
    NewPanel1->setBevels(3, TPanel::Bevel::Lowered, 0, false);
    NewPanel1->setBevelColors(colours::buttonHighlight, colours::buttonShadow);
    NewPanel1->setColor(colours::cream);
    NewPanel1->setFont(fonts::window());
    // The flies are split between the players, 1, 3 and 5 for P1 and 2, 4 and 6 for P2, so the two
    // can never pick the same fly. Each box has a button group of its own, which lets one choice
    // stand in each.
    GroupBox5 = groupBox(NewPanel1, "GroupBox5", QRect(16, 16, 57, 129), "P1");
    GroupBox5->setToolTip(hintText("Player1 Chooses\r\nFly Here"));
    radioButtons(GroupBox5, {
                                { &R3, "R3", QRect(8, 57, 41, 25), "&3" },
                                { &R1, "R1", QRect(8, 32, 41, 18), "&1" },
                                { &R5, "R5", QRect(8, 96, 41, 18), "&5" },
                            });
    GroupBox6 = groupBox(NewPanel1, "GroupBox6", QRect(16, 152, 57, 129), "P2");
    GroupBox6->setToolTip(hintText("Player2 Chooses\r\nFly Here"));
    radioButtons(GroupBox6, {
                                { &R2, "R2", QRect(8, 32, 41, 18), "&2" },
                                { &R4, "R4", QRect(8, 64, 41, 18), "&4" },
                                { &R6, "R6", QRect(8, 96, 41, 18), "&6" },
                            });
    // This needs all six buttons to exist. The colour comes from NewPanel1 although the buttons'
    // parents are the group boxes, since the panel is what shows behind them.
    for (QRadioButton* button : { R1, R2, R3, R4, R5, R6 })
        paintOwnBackground(button, NewPanel1);
}

void TMainForm::createGamesPanel(QWidget* form)
{
    // Takes exactly the wall's rectangle, so the race is hidden while the panel is open. It starts
    // hidden, and listgames, being its child, appears and disappears with it.
    respanel = place<TNewPanel>(form, "respanel", kWall);
    respanel->setBevels(4, TPanel::Bevel::Raised, 3, false);
    respanel->setBevelColors(colours::black, colours::black);
    respanel->setColor(colours::gold);
    respanel->hide();
    listgames = place<TGamesList>(respanel, "listgames", QRect(11, 11, 874, 517));
    listgames->setFont(fonts::boxes());
    listgames->setFrameShape(QFrame::NoFrame);
    setBaseColour(listgames, colours::cream);
}

void TMainForm::createCommandBar(QWidget* form)
{
    Panel2 = bar(form, "Panel2", 647, colours::buttonFace);
    Panel2->setFont(fonts::window());
    jvShape3 = barGradient(Panel2, "jvShape3", colours::gray, colours::black, colours::black);
    // Each row holds the address of a form member, which the loop below fills. The ampersand in a
    // caption marks the letter after it as the shortcut key.
    const struct {
        TSpeedButton** button;
        const char* name;
        QRect place;
        const char* caption;
        const char* hint;
    } buttons[] = {
        { &starter, "starter", QRect(8, 8, 69, 25), "&Start", "Start Race" },
        { &reset, "reset", QRect(76, 8, 69, 25), "&Reset", "Return to Start" },
        { &helpbutton, "helpbutton", QRect(820, 8, 69, 25), "&Help", "Show/Hide\r\nHelp" },
        { &hfame, "hfame", QRect(752, 8, 69, 25), "&Board", "Top Scores Board" },
        { &sound, "sound", QRect(682, 8, 71, 25), "&Config", "Configure Game\r\n" },
    };
    for (const auto& row : buttons)
        *row.button = speedButton(Panel2, row.name, row.place, row.caption, row.hint);
    // The board cannot be opened from its button until something enables it.
    hfame->setEnabled(false);
    // The flies' numbers, each to the left of its win counter.
    const char* counterLabels[] = { "Label2", "Label3", "Label4", "Label5", "Label6", "Label7" };
    QLabel** labels[] = { &Label2, &Label3, &Label4, &Label5, &Label6, &Label7 };
    // Label and counter advance by the same 56, so each pair keeps its spacing: fly 1 has its
    // label at 152 and its counter at 172, fly 6 at 432 and 452. The last counter ends at 477,
    // just before the Names box at 480.
    for (int i = 0; i < 6; ++i)
        *labels[i] = plainLabel(Panel2, counterLabels[i], QRect(152 + 56 * i, 7, 13, 27),
                                QByteArray::number(i + 1).constData(), fonts::window(), colours::yellow);
    showres = speedButton(Panel2, "showres", QRect(610, 8, 71, 25), "&Games",
                          "Record of\r\nGames Played\r\nShow/Hide");
    const char* counterNames[] = { "ed1", "ed2", "ed3", "ed4", "ed5", "ed6" };
    TAlignEdit** counters[] = { &ed1, &ed2, &ed3, &ed4, &ed5, &ed6 };
    // Each counter is stored twice, under its own member and in flyCounters by fly number. The
    // index starts at 1, so ed1 is flyCounters[1]; slot 0 is not set here.
    for (int i = 0; i < 6; ++i)
        flyCounters[i + 1] = *counters[i] = counterBox(Panel2, counterNames[i], 172 + 56 * i);
    Names = place<QComboBox>(Panel2, "Names", QRect(480, 8, 126, 30));
    Names->setEditable(true);
    // Without this, pressing Enter in the editable box would add the typed text to the list. Names
    // enter the list through the program alone.
    Names->setInsertPolicy(QComboBox::NoInsert);
    Names->setFont(fonts::boxes());
    Names->setToolTip("Stored Names");
    // Shows a caption in the edit field without adding an item. It works only once the box is
    // editable, so it must stay after setEditable.
    Names->setEditText("NameList");
    setBaseColour(Names, colours::cream);
    fitOpenListToItems(Names);
}

void TMainForm::createTopBar(QWidget* form)
{
    Panel1 = bar(form, "Panel1", 0, colours::gold);
    jvShape1 = barGradient(Panel1, "jvShape1", colours::black, colours::gray, colours::black);
    // The rows below hold references to these two fonts, so both must stay in scope until the loop
    // has made the labels.
    const QFont caption = fonts::barCaption(), figure = fonts::barFigure();
    // The captions are starting texts. winner and howmany begin empty, and the two scores begin at
    // 10000 as text alone; nothing here sets the game's own figures.
    const struct {
        TGradLabel** label;
        const char* name;
        QRect place;
        const char* caption;
        const QFont& font;
    } labels[] = {
        { &windisp, "windisp", QRect(4, 8, 157, 41), "The Winner is :", caption },
        { &ptslabel, "ptslabel", QRect(236, 8, 85, 41), "Player1", caption },
        { &winner, "winner", QRect(168, 0, 37, 41), "", figure },
        { &addscore, "addscore", QRect(320, 1, 97, 41), "10000", figure },
        { &GradLabel1, "GradLabel1", QRect(672, 8, 65, 41), "Race:", caption },
        { &racecap, "racecap", QRect(735, 0, 50, 41), "0", figure },
        { &GradLabel7, "GradLabel7", QRect(588, 8, 85, 41), "Player2", caption },
        { &tot2, "tot2", QRect(480, 1, 113, 41), "10000", figure },
        { &GradLabel13, "GradLabel13", QRect(438, 8, 22, 41), "V", caption },
        { &howmany, "howmany", QRect(792, 0, 97, 41), "", figure },
    };
    for (const auto& row : labels)
        *row.label = outlineLabel(Panel1, row.name, row.place, row.caption, row.font);
    windisp->setShadow(false);
}

void TMainForm::createConfigPanel(QWidget* form)
{
    // The panel starts at 104, to the right of the fly choice box, which ends at 87, so that box
    // stays in view while the panel is open. Its lower edge, 61 + 530 = 591, stops just above the
    // lower rule at 593.
    confpan = place<TPanel>(form, "confpan", QRect(104, 61, 709, 530));
    confpan->setBevels(4, TPanel::Bevel::Lowered, 2, true);
    confpan->setColor(colours::cream);
    confpan->hide();
    confok = outlineLabel(confpan, "confok", QRect(508, 144, 157, 105), "OK", fonts::configOk(), colours::cream);
    confok->setToolTip("Click to Close");
    flyspeed = groupBox(confpan, "flyspeed", QRect(20, 24, 185, 165), "FlySpeed");
    flyspeed->setFocusPolicy(Qt::NoFocus);
    // These buttons are children of confpan, not of the flyspeed box they appear in, so their
    // places are in the panel's coordinates and they must be made after the box to lie over it.
    // Inside the box, flyslow's place would be (11, 40) instead of (31, 64).
    radioButtons<TRadioButton>(confpan, {
                                            { &flyslow, "flyslow", QRect(31, 64, 113, 17), "Slow" },
                                            { &flymedium, "flymedium", QRect(31, 104, 113, 17), "Medium" },
                                            { &Flyfast, "Flyfast", QRect(31, 144, 113, 17), "Fast" },
                                        });
    // Checked once the group exists, so that a speed is chosen from the start and the group can
    // never be without one.
    flymedium->setChecked(true);
    GroupBox1 = groupBox(confpan, "GroupBox1", QRect(20, 352, 185, 155), "Spider");
    spiderbox = place<QCheckBox>(GroupBox1, "spiderbox", QRect(12, 66, 165, 25));
    spiderbox->setText("Sleeping");
    showSpiderBoxLook(spiderbox);
    GroupBox2 = groupBox(confpan, "GroupBox2", QRect(20, 204, 185, 133), "Sounds");
    radioButtons(GroupBox2, {
                                { &sounds, "sounds", QRect(12, 44, 145, 17), "sounds On" },
                                { &RadioButton1, "RadioButton1", QRect(12, 88, 145, 17), "sounds Off" },
                            });
    GroupBox7 = groupBox(confpan, "GroupBox7", QRect(216, 24, 185, 164), "Play Computer");
    playcomp = place<QCheckBox>(GroupBox7, "playcomp", QRect(16, 72, 97, 25));
    playcomp->setText("Play");
    GroupBox8 = groupBox(confpan, "GroupBox8", QRect(216, 204, 185, 303), "Races");
    racefix = place<TEdit>(GroupBox8, "racefix", QRect(16, 32, 49, 35));
    racefix->setReadOnly(true);
    // The captions are the numbers of races a game may have.
    QRadioButton** races[] = { &many1, &many2, &many3, &many4, &many5, &many6, &many7 };
    const char* raceNames[] = { "many1", "many2", "many3", "many4", "many5", "many6", "many7" };
    const int raceTops[] = { 80, 112, 144, 176, 208, 239, 267 };
    QList<RadioRow> raceRows;
    for (int i = 0; i < 7; ++i)
        raceRows.append(
            { races[i], raceNames[i], QRect(16, raceTops[i], 113, 17), QString::number(kRaceChoices[i]) });
    radioButtons(GroupBox8, raceRows);
    // The element type is spelt out because the pointers are of different classes, and a plain
    // braced list could not settle on one type.
    for (QWidget* w : std::initializer_list<QWidget*> { flyspeed, flyslow, flymedium, Flyfast, GroupBox1,
                                                        GroupBox2 })
        w->setFont(fonts::window());
}

void TMainForm::createBoardPanel(QWidget* form)
{
    toptotals = place<TPanel>(form, "toptotals", QRect(104, 64, 709, 461));
    toptotals->setBevels(4, TPanel::Bevel::Lowered, 2, true);
    toptotals->setColor(colours::parchment);
    toptotals->hide();
    // Made first on the panel, as the backdrop for the headings, entries and buttons that follow.
    jvShape4 = place<TjvShape>(toptotals, "jvShape4", QRect(10, 10, 685, 437));
    jvShape4->setGradient(colours::olive, colours::cream, TjvShape::Direction::Diagonal);
    jvShape4->setPenColor(colours::black);

    // The five entries, made column by column.
    const int rowTops[] = { 113, 165, 217, 273, 329 };
    const struct {
        std::array<TGradLabel**, 5> labels;
        const char* name;
        int left;
        std::array<int, 5> widths;
        const char* caption;
    } columns[] = {
        { { &score1, &score2, &score3, &score4, &score5 }, "score", 36, { 113, 113, 113, 113, 113 }, "0" },
        { { &name1, &name2, &name3, &name4, &name5 }, "name", 244, { 309, 309, 305, 309, 309 }, "Names" },
        { { &race1, &race2, &race3, &race4, &race5 }, "race", 572, { 85, 85, 89, 85, 89 }, "0" },
    };
    // The object name is the column's prefix with the row number, so row 0 of the first column
    // becomes "score1". The joined name is a temporary that lasts until outlineLabel returns, and
    // setObjectName takes a copy of it.
    for (const auto& column : columns)
        for (int i = 0; i < 5; ++i)
            *column.labels[i] = outlineLabel(toptotals, column.name + QByteArray::number(i + 1),
                                             QRect(column.left, rowTops[i], column.widths[i], 41), column.caption,
                                             fonts::boardEntry(), colours::yellow);
    outlineLabels(toptotals,
                  {
                      { &scorelabel, "scorelabel", QRect(36, 61, 113, 41), "Score" },
                      { &namelabel, "namelabel", QRect(244, 61, 113, 41), "Name" },
                      { &racelabel, "racelabel", QRect(568, 61, 113, 41), "Races" },
                      { &TsLabel, "TsLabel", QRect(239, 9, 185, 41), "Top Scores" },
                  },
                  fonts::boardHeading(), colours::cream);

    // The help box covers the board's headings and lines while it is shown,
    // but not the OK label, which closes the board after Update.
    helper = place<TScrollingCredits>(toptotals, "helper", QRect(12, 8, 681, 409));
    helper->setFont(fonts::helpText());
    helper->setFontColor(colours::black);
    helper->setBackground(colours::cream);
    helper->setFrameColor(colours::white);
    helper->setLines(helpText());
    helper->hide();
    // The top of 369 set here is kept for good by the methods that move the label, since they
    // change its left edge alone.
    oklabel = outlineLabel(toptotals, "oklabel", QRect(okLabelPlaces::kOutOfSight, 369, 113, 41), "OK",
                           fonts::boardOk(), colours::cream);
    oklabel->setToolTip(hintText("Close Top Scores\r\nBoard"));

    addthis = place<TColorButton>(toptotals, "addthis", QRect(10, 420, 685, 29));
    addthis->setText("UpDate");
    addthis->setFont(fonts::updateButton());
    addthis->setBevelSize(6);
    addthis->setColor(colours::cream);
}

// The timers, the announcer a screen reader hears, and the cues.
void TMainForm::createUnplacedControls(QWidget* form)
{
    // The timers and the wave list belong to the form object itself, while the announcer is a
    // child of the client widget.
    Timer1 = new GameTimer(5, this);
    Timer1->setObjectName("Timer1");
    timespider = new GameTimer(5, this);
    timespider->setObjectName("timespider");
    announcer = new TAnnouncement(form);
    announcer->setObjectName("announcer");
    mfwav = new TLMDWaveList(this);
    mfwav->setObjectName("mfwav");
    // Every cue's sound is loaded now, in the order of the table, and stored under its name, so
    // none has to be loaded during a race.
    for (const SoundCue& cue : soundCues())
        mfwav->append(cue.name, loadCueImage(cue));
}
