#include "presentation/common/chat/project_sheet/project_chat_sheet.h"

#include "l10n/page_texts.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"

#include "ui/bottom_sheet.h"

#include <QLabel>
#include <QVBoxLayout>

ProjectChatSheet::ProjectChatSheet(
    state::Scope &scope, ProjectChatRequest request, ChatSheetHost host, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _request(std::move(request))
    , _host(std::move(host))
    , _scaffold(nullptr)
{
    auto header = _host.headerBuilder;
    if (!header) {
        header = [title = _request.projectName](QWidget *, std::function<void()>) {
            auto *label = new QLabel(title);
            label->setTextFormat(Qt::PlainText);
            return label;
        };
    }
    _scaffold = new ChatSheetScaffold({ .header = header }, pageTexts(this), this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_scaffold);
}

void ProjectChatSheet::show(
    state::Scope &scope, QWidget *context, const ProjectChatRequest &request)
{
    auto *content = new ProjectChatSheet(scope, request, {}, context);
    AppBottomSheet::build(context, content)->open();
}
