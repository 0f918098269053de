#pragma once

#include "presentation/common/chat/sheet/chat_sheet_host.h"
#include "presentation/common/chat/sheet/project_thread_sheet.h"
#include "presentation/common/navigation/chat_sheets.h"

#include <QWidget>

class QLabel;

/// A project's team chat: its header with the stage, code, client and overdue warning, search and
/// the jumps to the project and the client; the thread with its failure and retry; the composer.
/// A website chat adds the visitor's chips under the header, the visitor's details behind a globe
/// and a mark on the visitor's first message.
class ProjectChatSheet : public ProjectThreadSheet {
    Q_OBJECT
public:
    ProjectChatSheet(state::Scope &scope, ProjectChatRequest request, ChatSheetHost host,
        QWidget *parent = nullptr);

    /// Opens the sheet over `context`'s window.
    static void show(state::Scope &scope, QWidget *context, const ProjectChatRequest &request);

private:
    [[nodiscard]] bool isWidgetChat() const;
    QWidget *buildHeader(std::function<void()> toggleSearch);
    QWidget *buildDetailsLine();
    QWidget *buildVisitorStrip();

    ProjectChatRequest _request;
};
