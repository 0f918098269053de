/*
 * Asks where to write to an e-mail address and carries out the answer. The sheet runs modally and
 * ends with an integer, which is turned into an EmailTarget or into none. The second step then
 * either calls the caller's composer callback or hands a mailto link to the launcher. The sheet
 * runs its own event loop, so the calling widget can disappear while it is open and is watched
 * through a QPointer.
 */
#include "presentation/common/email/email_action_sheet.h"

#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/utils/contact_launcher.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"

#include "ui/bottom_sheet.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The two results must differ from each other and from what the sheet returns on a plain close,
// because every other value counts as no choice.
constexpr int kComposerChosen = 10;
constexpr int kMailAppChosen = 11;

// Clicking the tile ends the sheet's exec() with the given result. The tile is created without a
// parent and gets one when the caller adds it to the sheet's layout.
ui::ListTile *emailTargetTile(ui::BottomSheet *sheet, const QString &icon, const QString &title,
    const QString &subtitle, int result, const QString &name)
{
    auto *tile = new ui::ListTile(title, subtitle);
    tile->setObjectName(name);
    tile->setLeadingIcon(icon);
    QObject::connect(tile, &ui::ListTile::clicked, sheet, [sheet, result] { sheet->done(result); });
    return tile;
}

} // namespace

std::optional<EmailTarget> chooseEmailTarget(QWidget *context, const QString &email)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(context);
    ui::BottomSheet sheet(context->window());
    sheet.setObjectName(u"emailActionSheet"_s);
    QVBoxLayout *content = sheet.contentLayout();
    auto *title = new QLabel(texts::sendEmail(l10n));
    title->setFont(theme.font(theme.text.titleMedium.withWeight(600)));
    content->addWidget(title);
    auto *address = new QLabel(email);
    // QLabel otherwise guesses the format, and an address containing something like <b>x</b> would
    // be shown as markup rather than as its characters.
    address->setTextFormat(Qt::PlainText);
    address->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(address);
    content->addSpacing(ui::theme().spacing.xs);
    content->addWidget(address);
    content->addWidget(emailTargetTile(&sheet, u"edit"_s, texts::composeEmail(l10n),
        texts::composeEmailInAppDescription(l10n), kComposerChosen, u"emailComposeTile"_s));
    content->addWidget(emailTargetTile(&sheet, u"open_in_new"_s, texts::openInEmailApp(l10n),
        texts::openInEmailAppDescription(l10n), kMailAppChosen, u"emailMailAppTile"_s));
    content->addSpacing(ui::theme().spacing.sm);
    switch (sheet.exec()) {
    case kComposerChosen:
        return EmailTarget::composer;
    case kMailAppChosen:
        return EmailTarget::mailApp;
    default:
        return std::nullopt;
    }
}

void showEmailActions(QWidget *context, QString email, const EmailActionsOptions &options)
{
    const QPointer<QWidget> caller(context);
    const std::optional<EmailTarget> target = options.choose(context, email);
    // Once the caller is destroyed nothing happens, even if a tile was chosen.
    if (!target || !caller)
        return;
    if (*target == EmailTarget::composer) {
        // Calling an empty std::function throws, so without a callback this choice does nothing.
        if (options.openComposer)
            options.openComposer(email);
        return;
    }
    // The caller is tested again after the launch, before the message is attached to it.
    if (!launchContactUri(options.launcher, buildMailtoUri(email)) && caller)
        SnackBarHelper::showError(caller, texts::couldNotOpenEmail(pageTexts(caller)));
}
