/*
 * Puts a text on the clipboard, then shows a two-second snack bar in the theme's primary colours.
 * The copy comes first and does not depend on the caller's widget, so a page closed meanwhile
 * loses only the confirmation.
 */
#include "presentation/common/widgets/clipboard_helper.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"

#include "ui/snack_bar.h"
#include "ui/theme.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

void ClipboardHelper::copy(const QPointer<QWidget> &context, const AppLocalizations &l10n,
    const QString &text, const Options &options)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return;
    clipboard->setText(text);
    if (context.isNull())
        return;
    const ui::ColorScheme &colors = ui::theme().colors;
    ui::SnackBar::Options shown;
    shown.iconName = u"check_circle"_s;
    shown.background = colors.primary;
    shown.foreground = colors.onPrimary;
    shown.duration = 2s;
    if (options.action)
        shown.actionLabel = options.action->label;
    const QString message
        = options.message.isEmpty() ? texts::copiedToClipboard(l10n) : options.message;
    ui::SnackBar *bar = ui::SnackBar::show(context, message, shown);
    // The bar is also the connection's context, so the callback is dropped with the bar. An action
    // without a callback still shows its label.
    if (options.action && options.action->onPressed)
        QObject::connect(bar, &ui::SnackBar::actionTriggered, bar, options.action->onPressed);
}
