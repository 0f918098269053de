#pragma once

#include <QWidget>

/// The root application view that fills the main window.
class TorvanelApp : public QWidget {
    Q_OBJECT

public:
    explicit TorvanelApp(QWidget *parent = nullptr);
};
