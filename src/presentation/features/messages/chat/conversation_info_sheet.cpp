/*
 * Lays out a chat party's name and logo with a Close button and opens the result in a bottom
 * sheet. The static opener builds the content, hands it to a sheet and ties the two by one signal,
 * so the content can ask to be closed without knowing the sheet. The party is read once, while the
 * content is built, so a later change to it does not reach an open sheet.
 */
#include "presentation/features/messages/chat/conversation_info_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/company_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shares of the height: the sheet opens at 0.5 and can be dragged between 0.3 and 0.8, so the
// opening share must stay inside that range.
constexpr qreal kInfoSheetShare = 0.5;
constexpr qreal kInfoSheetMinShare = 0.3;
constexpr qreal kInfoSheetMaxShare = 0.8;

QLabel *infoSheetLabel(const QString &text, const ui::TextStyle &style, const QString &name)
{
    QLabel *label = styledLabel(text, style);
    label->setObjectName(name);
    // A name is data, and a QLabel left to guess the format would render one such as "<b>A</b>" as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

ConversationInfoSheet::ConversationInfoSheet(const ChatParty &party, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"conversationInfoSheet"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    QLabel *company
        = infoSheetLabel(texts::company(l10n), theme.text.bodyMedium, u"conversationInfoKind"_s);
    keepMutedText(company);
    auto *names = new QWidget;
    ui::column(names, theme.spacing.xxs,
        { infoSheetLabel(party.name, theme.text.titleMedium, u"conversationInfoName"_s), company });
    auto *avatar = CompanyAvatar::large(party.companyLogo.value_or(QString()), party.name);
    avatar->setObjectName(u"conversationInfoAvatar"_s);
    auto *who = new QWidget;
    QHBoxLayout *line = ui::row(who, theme.spacing.lg, { avatar, names });
    // The names take the spare width, so a long name wraps beside the avatar.
    line->setStretchFactor(names, 1);
    line->setAlignment(names, Qt::AlignVCenter);
    auto *close = new ui::Button(texts::close(l10n), ui::Button::Variant::Outlined);
    close->setObjectName(u"conversationInfoClose"_s);
    close->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(close, &ui::Button::clicked, this, &ConversationInfoSheet::closeRequested);
    QVBoxLayout *column = ui::column(this, theme.spacing.lg,
        { infoSheetLabel(
              texts::conversationInfo(l10n), theme.text.titleLarge, u"conversationInfoTitle"_s),
            who },
        { theme.spacing.xl, theme.spacing.sm, theme.spacing.xl, theme.spacing.xl });
    // The stretch takes the spare height and keeps Close at the bottom, whatever height the sheet
    // is dragged to.
    column->addStretch(1);
    column->addWidget(close);
}

void ConversationInfoSheet::show(QWidget *context, const ChatParty &party)
{
    auto *content = new ConversationInfoSheet(party, context);
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, kInfoSheetShare);
    sheet->setHeightFraction(kInfoSheetShare);
    sheet->setDragRange(kInfoSheetMinShare, kInfoSheetMaxShare);
    connect(content, &ConversationInfoSheet::closeRequested, sheet, &ui::BottomSheet::reject);
    sheet->open();
}
