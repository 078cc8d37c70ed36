#pragma once

#include <QFont>

// The three faces the window is designed with, mapped to free fonts that
// the set-up installs. Heights are em heights in 96-dpi pixels.
enum class Face { Arial, ArialBlack, TimesNewRoman };

enum FontStyle : unsigned {
    Regular = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
};

QFont gameFont(Face face, int pixelHeight, unsigned style = Regular);

// The window's fonts, named by what they letter.
namespace fonts {
QFont dialogs();       // message boxes, menus, and whatever has no font of its own
QFont captionBar();    // the window's caption on its caption bar
QFont window();        // the window's own controls: radio buttons, check boxes, group boxes, the counters' digits
QFont boxes();         // what is typed or listed: the name boxes, the counters, the stored names, the games list
QFont title();         // "Tollivane" on the wall
QFont barCaption();    // the bars' captions: "Player1 Name", "Fly No:", "Race:", the players' flies
QFont barFigure();     // the bars' figures: the winner, the points, the race count
QFont commandButton(); // the command bar's buttons
QFont nameBarMark();   // the swap arrows' letters and the "v" between the name boxes
QFont boardHeading();  // the board's "Top Scores" and its columns' headings
QFont boardEntry();    // the board's scores, names and races
QFont boardOk();       // the board's "OK"
QFont configOk();      // the configuration panel's "OK"
QFont updateButton();  // "UpDate"
QFont helpText();      // the help box's lines
QFont spiderAwake();   // the spider box's caption while the spider is awake
} // namespace fonts
