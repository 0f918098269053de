/*
 * Shows a chat as a bottom sheet that holds nothing but a title. The three public methods differ
 * in the object name they give the sheet and in the request field used as title; the rest of the
 * request is not read.
 */
#include "presentation/common/navigation/chat_sheets.h"

#include "ui/bottom_sheet.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void showTitledSheet(QWidget *context, const QString &objectName, const QString &title)
{
    auto *sheet = new ui::BottomSheet(context);
    sheet->setObjectName(objectName);
    // The sheet is on the heap and no pointer to it is kept, so closing it has to delete it.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    auto *label = new QLabel(title);
    label->setObjectName(u"chatSheetTitle"_s);
    label->setFont(ui::theme().font(ui::theme().text.titleMedium));
    sheet->contentLayout()->addWidget(label);
    sheet->open();
}

} // namespace

void TitleOnlyChatSheets::showProjectChat(QWidget *context, const ProjectChatRequest &request)
{
    showTitledSheet(context, u"projectChatSheet"_s, request.projectName);
}

void TitleOnlyChatSheets::showClientChat(QWidget *context, const ClientChatRequest &request)
{
    showTitledSheet(context, u"clientChatSheet"_s, request.title);
}

void TitleOnlyChatSheets::showConversationChat(
    QWidget *context, const ConversationChatRequest &request)
{
    showTitledSheet(context, u"conversationChatSheet"_s, request.title);
}
