#pragma once

#include <QListView>
#include <functional>

// The games list: one game record per line. The lines are held as the list
// file's text (its lines as read, each ended by CR LF) with where each one starts,
// so that a list of a million games takes little more than its file, and
// the view lays out no line it does not paint: every line is one height,
// and a line too long for the list is cut short with an ellipsis.
//
// A long list's file can be read once the window is on screen: the list
// then holds its loading step and runs it when first needed, or when told.
class TGamesList : public QListView {
    Q_OBJECT
public:
    explicit TGamesList(QWidget* parent = nullptr);

    int count();
    QString itemText(int row);
    void addItem(const QString& line);
    // The whole list, in the list file's form.
    void setText(QByteArray text);
    QByteArray text();
    // Scrolls so that the last line is the top one, as far as the list goes.
    void scrollToLast();

    void setPendingLoad(std::function<void()> load);
    void loadIfPending();

private:
    class Lines;
    Lines* lines;
    std::function<void()> pending;
};
