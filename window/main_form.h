#pragma once

#include "window/components/vevar_form.h"
#include "platform/platform.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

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
// The window definition (controls, places, captions, fonts) is in
// main_form_layout.cpp, the binding of events in main_form_events.cpp, and
// each handler's body in the file of the subsystem it belongs to:
//   core/startup.cpp       FormCreate, FormShow, FormDestroy
//   core/race_engine.cpp   starterClick, Timer1Timer, resetClick
//   core/scoring.cpp       R1Click..R6Click, ScoreRace, ComputerPick, playcompClick,
//                          addscoreClick, windispDblClick, setNewGameCounts
//   core/spider.cpp        PlaceSpider, timespiderTimer, spiderboxClick, captionLine
//   core/sound_cues.cpp    PlayCue
//   records/top_scores.cpp LoadTopScores, EnterTopScore
//   records/game_record.cpp addthisClick
//   records/list_files.cpp loadGamesList, loadNamesList, saveGamesList, saveNamesList
//   records/player_names.cpp P1editClick, P2editClick, P1editExit, P2editExit,
//                          NamesClick, NamesKeyDown, L2Click, fillEmptyNameBoxes,
//                          takeStoredName
//   window/panels.cpp      soundClick, confokClick, hfameClick, oklabelClick,
//                          helpbuttonClick, showresClick, many1Click..many7Click,
//                          setRacesLocked, moveOkLabelIntoView
// Some controls keep short names that do not say what they are; where each
// is placed, window/main_form_layout.cpp gives it its caption and its hint.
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
    void takeStoredName(); // Down in a name box picks the next stored name for it

    const Platform& platform() const { return sys; }

    // --- controls: the window's own surface (the wall) ---
    TImage* Image1;
    TImage* fly1;
    TImage* fly2;
    TImage* fly3;
    TImage* fly4;
    TImage* fly5;
    TImage* fly6;
    TShape* Shape1;
    TImage* spider;
    TLMDGraphicLabel* grand;
    TShape* Shape2;
    // the name bar
    TPanel* nextbott;
    TjvShape* jvShape2;
    TGradLabel* GradLabel9;
    TGradLabel* GradLabel10;
    TGradLabel* GradLabel11;
    TGradLabel* GradLabel12;
    TGradLabel* P2flycap;
    TGradLabel* P1flycap;
    TLMDShapeControl* L1;
    TLMDShapeControl* L2;
    QLabel* Label8;
    QLineEdit* P1edit;
    QLineEdit* P2edit;
    // the fly-choice box
    TNewPanel* NewPanel1;
    QGroupBox* GroupBox5;
    QRadioButton* R3;
    QRadioButton* R1;
    QRadioButton* R5;
    QGroupBox* GroupBox6;
    QRadioButton* R2;
    QRadioButton* R4;
    QRadioButton* R6;
    // the games panel
    TNewPanel* respanel;
    TGamesList* listgames;
    // the command bar
    TPanel* Panel2;
    TjvShape* jvShape3;
    TSpeedButton* starter;
    TSpeedButton* reset;
    TSpeedButton* helpbutton;
    TSpeedButton* hfame; // "Board"
    TSpeedButton* sound; // "Config"
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    TSpeedButton* showres; // "Games"
    TAlignEdit* ed1;
    TAlignEdit* ed2;
    TAlignEdit* ed3;
    TAlignEdit* ed4;
    TAlignEdit* ed5;
    TAlignEdit* ed6;
    QComboBox* Names;
    // the top bar
    TPanel* Panel1;
    TjvShape* jvShape1;
    TGradLabel* windisp; // "The Winner is :"
    TGradLabel* ptslabel;
    TGradLabel* winner; // the winning fly's digit
    TGradLabel* addscore; // Player 1's points
    TGradLabel* GradLabel1;
    TGradLabel* racecap; // the race count
    TGradLabel* GradLabel7;
    TGradLabel* tot2; // Player 2's points
    TGradLabel* GradLabel13;
    TGradLabel* howmany; // "of" and the number of races
    // the configuration panel
    TPanel* confpan;
    TGradLabel* confok;
    QGroupBox* flyspeed;
    QRadioButton* flyslow;
    QRadioButton* flymedium;
    QRadioButton* Flyfast;
    QGroupBox* GroupBox1;
    QCheckBox* spiderbox;
    QGroupBox* GroupBox2;
    QRadioButton* sounds; // "sounds On"
    QRadioButton* RadioButton1; // "sounds Off"
    QGroupBox* GroupBox7;
    QCheckBox* playcomp;
    QGroupBox* GroupBox8;
    QLineEdit* racefix; // the number of races
    QRadioButton* many1;
    QRadioButton* many2;
    QRadioButton* many3;
    QRadioButton* many4;
    QRadioButton* many5;
    QRadioButton* many6;
    QRadioButton* many7;
    // the board panel
    TPanel* toptotals;
    TjvShape* jvShape4;
    TScrollingCredits* helper; // the help box
    TGradLabel* score1;
    TGradLabel* score2;
    TGradLabel* score3;
    TGradLabel* score4;
    TGradLabel* score5;
    TGradLabel* name1;
    TGradLabel* name2;
    TGradLabel* name3;
    TGradLabel* name4;
    TGradLabel* name5;
    TGradLabel* race1;
    TGradLabel* race2;
    TGradLabel* race3;
    TGradLabel* race4;
    TGradLabel* race5;
    TGradLabel* scorelabel;
    TGradLabel* namelabel;
    TGradLabel* racelabel;
    TGradLabel* TsLabel;
    TGradLabel* oklabel;
    TColorButton* addthis; // "UpDate": records the game
    // without a place on the screen
    GameTimer* Timer1;
    GameTimer* timespider;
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
    void createControls();          // main_form_layout.cpp
    void createBoardPanelControls(); // main_form_layout.cpp
    void bindEvents();              // main_form_events.cpp

    Platform sys;
    bool shown = false;
    bool painted = false;
    qsizetype gamesInFile = 0; // the games list's text up to here is in its file
    QByteArray namesInFile;    // the stored names' list text as last loaded or saved: this run's changes differ from it
    bool boardReadFailureShown = false; // an unreadable board is reported once a run
};
