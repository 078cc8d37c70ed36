#pragma once

#include "window/components/vevar_form.h"
#include "platform/platform.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class GameTimer;
class TAlignEdit;
class TAnnouncement;
class TColorButton;
class TGamesList;
class TGradLabel;
class TImage;
class TjvShape;
class TLMDGraphicLabel;
class TLMDShapeControl;
class TLMDWaveList;
class TNewPanel;
class TPanel;
class TScrollingCredits;
class TShape;
class TSpeedButton;
enum class Cue;

// The game's one window. It owns every control and all the state of a game,
// which the rules, records and panels read and write through GameState
// (core/game_state.h), never through the captions themselves.
// The window definition (controls, places, captions, fonts, colours) is in
// main_form_layout.cpp, the binding of events in main_form_events.cpp, and
// each handler's body in the file of the subsystem it belongs to:
//   window/main_form.cpp   the constructor, showEvent, paintEvent
//   window/main_form_layout.cpp createControls and its sections
//   window/main_form_events.cpp bindEvents, focusNextPrevChild
//   core/startup.cpp       FormCreate, FormShow, FormDestroy
//   core/race_engine.cpp   starterClick, Timer1Timer, resetClick
//   core/scoring.cpp       R1Click..R6Click, ScoreRace, ComputerPick, playcompClick,
//                          addscoreClick, windispDblClick, setNewGameCounts
//   core/spider.cpp        PlaceSpider, timespiderTimer, spiderboxClick, captionLine
//   core/sound_cues.cpp    PlayCue
//   records/top_scores.cpp LoadTopScores, EnterTopScore
//   records/game_record.cpp addthisClick
//   records/list_files.cpp loadGamesList, loadNamesList, loadNamesIfPending,
//                          saveGamesList, saveNamesList
//   records/player_names.cpp P1editClick, P2editClick, P1editExit, P2editExit,
//                          NamesClick, NamesKeyDown, L2Click, fillEmptyNameBoxes,
//                          takeStoredName
//   window/panels.cpp      soundClick, confokClick, hfameClick, oklabelClick,
//                          helpbuttonClick, showresClick, many1Click..many7Click,
//                          setRacesLocked, moveOkLabelIntoView
class TMainForm : public TVevarForm {
    Q_OBJECT
public:
    explicit TMainForm(const Platform& platform);
    ~TMainForm() override; // runs FormDestroy

    // --- game fields, in their order ---
    int32_t p1score = 0;
    int32_t p2score = 0;
    int32_t flystep = 0;
    int32_t racenum = 0;
    int32_t winpts = 0;
    int32_t losepts = 0;
    bool racing = false;
    bool killsound = false;
    bool halving = false;
    bool pickp1 = false;
    bool pickp2 = false;
    std::array<TGradLabel*, 6> scorelabs {}; // [1..5] used
    std::array<TGradLabel*, 6> namelabs {};
    std::array<TGradLabel*, 6> racelabs {};
    std::array<int32_t, 7> flywins {}; // [1..6] used
    std::array<TAlignEdit*, 7> flyCounters {}; // [1..6]: ed1..ed6, where flywins are shown
    QString topname;
    QString swapname;
    int32_t topscore = 0;

    // --- handlers ---
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void starterClick();
    void Timer1Timer();
    void resetClick();
    void R1Click();
    void R2Click();
    void R3Click();
    void R4Click();
    void R5Click();
    void R6Click();
    void playcompClick();
    void addscoreClick();
    void windispDblClick();
    void timespiderTimer();
    void spiderboxClick();
    void addthisClick();
    void P1editClick();
    void P2editClick();
    void P1editExit();
    void P2editExit();
    void NamesClick(int index);
    void NamesKeyDown(int key);
    void L2Click();
    void soundClick();
    void confokClick();
    void hfameClick();
    void oklabelClick();
    void helpbuttonClick();
    void showresClick();
    void many1Click();
    void many2Click();
    void many3Click();
    void many4Click();
    void many5Click();
    void many6Click();
    void many7Click();

    // --- operations the handlers share ---
    void ScoreRace();
    void ComputerPick();
    void PlaceSpider();
    void LoadTopScores();
    void EnterTopScore();
    void PlayCue(Cue cue);
    QString captionLine(bool spiderAwake);
    void setNewGameCounts(); // points, race count and win counts of a new game
    void moveOkLabelIntoView(); // so that the board can be closed after Update
    void fillEmptyNameBoxes();  // the default names, for a race or a record
    void setRacesLocked(bool locked); // the races box and its buttons, locked by OK until Update
    // The two list files, shared with other games in the folder: the games
    // list is saved at Update and at close, the names at close, each save
    // merging this run's changes into what the file holds by then. A
    // failure is reported.
    void loadGamesList();
    void loadNamesList();
    void saveGamesList();
    void saveNamesList();
    void loadNamesIfPending(); // a long names list is taken apart once the window is on screen
    void takeStoredName(); // Down in a name box picks the next stored name for it

    const Platform& platform() const { return sys; }

    // --- controls, in painting order, each with its caption or its job ---
    // The control names are the game's own: some are short or numbered. Their
    // places, fonts, colours and hints are in main_form_layout.cpp.
    // the wall
    TImage* Image1; // the wall's picture
    TImage* fly1; // fly 1, the leftmost
    TImage* fly2; // fly 2
    TImage* fly3; // fly 3
    TImage* fly4; // fly 4
    TImage* fly5; // fly 5
    TImage* fly6; // fly 6
    TShape* Shape1; // the black rule above the wall
    TImage* spider; // hidden until it drops
    TLMDGraphicLabel* grand; // the title "Tollivane", tilted
    TShape* Shape2; // the black rule below the wall
    // the name bar
    TPanel* nextbott; // the name bar
    TjvShape* jvShape2; // the bar's gradient
    TGradLabel* GradLabel9; // "Player1 Name"
    TGradLabel* GradLabel10; // "Player2 Name"
    TGradLabel* GradLabel11; // "Fly No:" of Player 1
    TGradLabel* GradLabel12; // "Fly No:" of Player 2
    TGradLabel* P2flycap; // Player 2's fly, "0" before the first choice
    TGradLabel* P1flycap; // Player 1's fly, "0" before the first choice
    TLMDShapeControl* L1; // the arrow "S" pointing right: swaps the names
    TLMDShapeControl* L2; // the arrow "S" pointing left: swaps the names
    QLabel* Label8; // "v" between the name boxes
    QLineEdit* P1edit; // Player 1's name
    QLineEdit* P2edit; // Player 2's name
    // the fly-choice box
    TNewPanel* NewPanel1; // the fly-choice box
    QGroupBox* GroupBox5; // "P1": Player 1's flies
    QRadioButton* R3; // "&3"
    QRadioButton* R1; // "&1"
    QRadioButton* R5; // "&5"
    QGroupBox* GroupBox6; // "P2": Player 2's flies
    QRadioButton* R2; // "&2"
    QRadioButton* R4; // "&4"
    QRadioButton* R6; // "&6"
    // the games panel
    TNewPanel* respanel; // the games panel, shown by "Games"
    TGamesList* listgames; // the record of the games played
    // the command bar
    TPanel* Panel2; // the command bar
    TjvShape* jvShape3; // the bar's gradient
    TSpeedButton* starter; // "Start": starts a race
    TSpeedButton* reset; // "Reset": returns to the start
    TSpeedButton* helpbutton; // "Help": shows and hides the help box
    TSpeedButton* hfame; // "Board": shows the top scores board
    TSpeedButton* sound; // "Config": shows the configuration panel (the sounds are `sounds`)
    QLabel* Label2; // "1": the flies' numbers, each left of its win counter
    QLabel* Label3; // "2"
    QLabel* Label4; // "3"
    QLabel* Label5; // "4"
    QLabel* Label6; // "5"
    QLabel* Label7; // "6"
    TSpeedButton* showres; // "Games": shows and hides the games panel
    TAlignEdit* ed1; // fly 1's wins in this game
    TAlignEdit* ed2; // fly 2's wins
    TAlignEdit* ed3; // fly 3's wins
    TAlignEdit* ed4; // fly 4's wins
    TAlignEdit* ed5; // fly 5's wins
    TAlignEdit* ed6; // fly 6's wins
    QComboBox* Names; // "NameList": the stored names
    // the top bar
    TPanel* Panel1; // the top bar
    TjvShape* jvShape1; // the bar's gradient
    TGradLabel* windisp; // "The Winner is :"; a double click puts Player 1's points and the race count back
    TGradLabel* ptslabel; // "Player1"
    TGradLabel* winner; // the winning fly's digit
    TGradLabel* addscore; // Player 1's points; a click adds the bonus
    TGradLabel* GradLabel1; // "Race:"
    TGradLabel* racecap; // the race count
    TGradLabel* GradLabel7; // "Player2"
    TGradLabel* tot2; // Player 2's points
    TGradLabel* GradLabel13; // "V" between the points
    TGradLabel* howmany; // "of" and the number of races
    // the configuration panel
    TPanel* confpan; // the configuration panel, shown by "Config"
    TGradLabel* confok; // "OK": closes the panel
    QGroupBox* flyspeed; // "FlySpeed"
    QRadioButton* flyslow; // "Slow"
    QRadioButton* flymedium; // "Medium"
    QRadioButton* Flyfast; // "Fast"
    QGroupBox* GroupBox1; // "Spider"
    QCheckBox* spiderbox; // "Sleeping", checked "Awake!": wakes the spider
    QGroupBox* GroupBox2; // "Sounds"
    QRadioButton* sounds; // "sounds On" (the Config button is `sound`)
    QRadioButton* RadioButton1; // "sounds Off"
    QGroupBox* GroupBox7; // "Play Computer"
    QCheckBox* playcomp; // "Play": the computer is Player 2
    QGroupBox* GroupBox8; // "Races"
    QLineEdit* racefix; // the number of races of a game, as chosen below it
    QRadioButton* many1; // "10" races
    QRadioButton* many2; // "20"
    QRadioButton* many3; // "30"
    QRadioButton* many4; // "40"
    QRadioButton* many5; // "50"
    QRadioButton* many6; // "75"
    QRadioButton* many7; // "100"
    // the board panel
    TPanel* toptotals; // the top scores board, shown by "Board"
    TjvShape* jvShape4; // the board's gradient
    TScrollingCredits* helper; // the help box, shown by "Help" over the board
    TGradLabel* score1; // the best entry's score
    TGradLabel* score2; // the second entry's score
    TGradLabel* score3; // the third entry's score
    TGradLabel* score4; // the fourth entry's score
    TGradLabel* score5; // the fifth entry's score
    TGradLabel* name1; // the best entry's name
    TGradLabel* name2; // the second entry's name
    TGradLabel* name3; // the third entry's name
    TGradLabel* name4; // the fourth entry's name
    TGradLabel* name5; // the fifth entry's name
    TGradLabel* race1; // the best entry's races
    TGradLabel* race2; // the second entry's races
    TGradLabel* race3; // the third entry's races
    TGradLabel* race4; // the fourth entry's races
    TGradLabel* race5; // the fifth entry's races
    TGradLabel* scorelabel; // "Score"
    TGradLabel* namelabel; // "Name"
    TGradLabel* racelabel; // "Races"
    TGradLabel* TsLabel; // "Top Scores"
    TGradLabel* oklabel; // "OK": closes the board; out of sight until Update
    TColorButton* addthis; // "UpDate": records the game
    // without a place on the screen
    GameTimer* Timer1; // the race's tick
    GameTimer* timespider; // the spider's tick
    TLMDWaveList* mfwav; // the ten cues
    TAnnouncement* announcer; // what a screen reader says unasked (window/spoken_game.h)

signals:
    // Down in a name box put a stored name there.
    void storedNameTaken();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Tab passes over the controls that a panel covers (main_form_events.cpp).
    bool focusNextPrevChild(bool next) override;

private:
    // main_form_layout.cpp: the window's controls, panel by panel in
    // painting order.
    void createControls();
    void createWall(QWidget* form);
    void createNameBar(QWidget* form);
    void createFlyChoiceBox(QWidget* form);
    void createGamesPanel(QWidget* form);
    void createCommandBar(QWidget* form);
    void createTopBar(QWidget* form);
    void createConfigPanel(QWidget* form);
    void createBoardPanel(QWidget* form);
    void createUnplacedControls(QWidget* form);
    void bindEvents();              // main_form_events.cpp

    Platform sys;
    bool shown = false;
    bool painted = false;
    qsizetype gamesInFile = 0; // the games list's text up to here is in its file
    QByteArray namesInFile;    // the stored names' list text as last loaded or saved: this run's changes differ from it
    std::function<void()> pendingNames; // the taking apart of a long names list read at start-up
    bool boardReadFailureShown = false; // an unreadable board is reported once a run
};
