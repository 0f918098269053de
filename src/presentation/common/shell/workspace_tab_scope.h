#pragma once

#include <QWidget>

/// Frames the screen of one workspace tab, so that views inside it can tell they are in a tab
/// (the scaffold then shows the bare page).
class WorkspaceTabScope : public QWidget {
    Q_OBJECT
public:
    /// Shows `content` filling the frame.
    explicit WorkspaceTabScope(QWidget *content, QWidget *parent = nullptr);

    /// Whether `widget` lies inside a workspace tab.
    static bool of(const QWidget *widget);
};
