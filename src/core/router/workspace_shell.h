#pragma once

#include <QWidget>

/// Frames the workspace pages until the workspace scaffold exists: a plain container around
/// the navigator that shows the current page.
class WorkspaceShell : public QWidget {
    Q_OBJECT

public:
    explicit WorkspaceShell(QWidget *navigator, QWidget *parent = nullptr);
};
