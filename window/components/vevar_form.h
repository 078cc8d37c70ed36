#pragma once

#include <QWidget>

// The form base: a fixed-size window whose client area is laid out in
// 96-dpi pixels. Controls are children of client().
class TVevarForm : public QWidget {
    Q_OBJECT
public:
    explicit TVevarForm(QSize clientSize, QWidget* parent = nullptr);
    QWidget* client() const { return clientArea; }
    // The caption, shown in the window's caption bar and the task bar.
    void setCaption(const QString& caption);
    QString caption() const { return windowTitle(); }

private:
    QWidget* clientArea;
};
