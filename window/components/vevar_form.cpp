#include "window/components/vevar_form.h"

TVevarForm::TVevarForm(QSize clientSize, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      clientArea(new QWidget(this))
{
    clientArea->setObjectName("client");
    clientArea->setGeometry(QRect(QPoint(0, 0), clientSize));
    setFixedSize(clientSize);
}

void TVevarForm::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}
