#pragma once

#include "window/components/edit.h"

// A one-line edit that shows its text centred.
class TAlignEdit : public TEdit {
    Q_OBJECT
public:
    explicit TAlignEdit(QWidget* parent = nullptr) : TEdit(parent)
    {
        setAlignment(Qt::AlignCenter);
    }
};
