#include "app/torvanel_app.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TorvanelApp::TorvanelApp(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"torvanelApp"_s);
    auto *title = new QLabel(u"Torvanel"_s, this);
    title->setObjectName(u"productName"_s);
    title->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
}
