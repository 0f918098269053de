#pragma once

#include <QWidget>

struct FloatingProjectChatRequest;

/// A project's chat as the floating window shows it until the message screens provide theirs:
/// the project's title and a field to write in.
class ProjectChatPanel : public QWidget {
    Q_OBJECT
public:
    ProjectChatPanel(const FloatingProjectChatRequest &request, QWidget *parent);
};
