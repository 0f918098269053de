#pragma once

#include <QWidget>

/// The notice on top of a client or project form that the support assistant filled in.
class ConciergePrefillBanner : public QWidget {
    Q_OBJECT
public:
    explicit ConciergePrefillBanner(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
