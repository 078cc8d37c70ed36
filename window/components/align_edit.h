#pragma once

#include <QLineEdit>

// A one-line edit that shows its text centred.
class TAlignEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TAlignEdit(QWidget* parent = nullptr) : QLineEdit(parent)
    {
        setAlignment(Qt::AlignCenter);
    }
};
