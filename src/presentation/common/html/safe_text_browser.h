#pragma once

#include <QTextBrowser>

/// A text browser that loads nothing: no picture, style sheet or page, local or remote, and that
/// never follows a link itself (its owner decides what a click does).
class SafeTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit SafeTextBrowser(QWidget *parent = nullptr);
};
