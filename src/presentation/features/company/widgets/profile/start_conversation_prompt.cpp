/*
 * Builds a dialog around one text field and blocks in exec() until it closes. The result code
 * tells a sent message from the other ways out. The same trimming decides whether Send is enabled
 * and shapes the returned text, so surrounding spaces and line breaks do not count as a message.
 */
#include "presentation/features/company/widgets/profile/start_conversation_prompt.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/support_field_workflow_workspace.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Must differ from QDialog::Rejected, which is 0 and is what Cancel returns, because the result of
// exec() is compared with this value.
constexpr int kSent = 1;
constexpr int kLineHeightLines = 2;
constexpr int kMostLines = 4;

} // namespace

std::optional<QString> promptInitialMessage(QWidget *context)
{
    if (!context)
        return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    ui::Dialog dialog(texts::startConversation(l10n), context);
    dialog.setObjectName(u"startConversationDialog"_s);
    auto *field = new QPlainTextEdit(&dialog);
    field->setObjectName(u"startConversationMessage"_s);
    field->setPlaceholderText(texts::typeYourMessage(l10n));
    const int line = field->fontMetrics().lineSpacing();
    // With a line spacing of 18 the field is at least 18 * 2 + 16 = 52 and at most 18 * 4 + 16 =
    // 88 pixels high.
    field->setMinimumHeight(line * kLineHeightLines + 16);
    field->setMaximumHeight(line * kMostLines + 16);
    dialog.contentLayout()->addWidget(field);
    ui::Button *cancel = dialog.addAction(
        texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected);
    cancel->setObjectName(u"startConversationCancel"_s);
    ui::Button *send = dialog.addAction(texts::send(l10n), ui::Dialog::ActionRole::Primary, kSent);
    send->setObjectName(u"startConversationSend"_s);
    send->setEnabled(false);
    QObject::connect(field, &QPlainTextEdit::textChanged, send, [field, send] {
        const bool canSend = !field->toPlainText().trimmed().isEmpty();
        if (send->isEnabled() != canSend)
            send->setEnabled(canSend);
    });
    field->setFocus();
    if (dialog.exec() != kSent)
        return std::nullopt;
    // The dialog still exists here and owns the field, so the text has to be read before this
    // function returns.
    return field->toPlainText().trimmed();
}
