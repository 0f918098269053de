/*
 * Paints a tinted, rounded box whose contents are rebuilt from the row list on each showRows()
 * call. _rows and _buttons run in parallel, one button per row at the same index, and
 * setAccepting() relies on this to decide which buttons may be pressed. A click just emits the
 * row's token; the running state comes back in through setAccepting().
 */
#include "presentation/features/company/widgets/setup/pending_invitations_banner.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/company_roles_schedules.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PendingInvitationsBanner::PendingInvitationsBanner(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"pendingInvitationsBanner"_s);
    hide();
}

void PendingInvitationsBanner::showRows(const QList<PendingInvitationRow> &rows)
{
    _rows = rows;
    // Emptied before the buttons it points to are deleted, so that no dangling pointers stay in
    // the list.
    _buttons.clear();
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    // Deleting the child widgets leaves the layout in place, and a widget that has a layout does
    // not accept a new one. On the first call layout() is null and the delete does nothing.
    delete layout();
    setVisible(!rows.isEmpty());
    if (rows.isEmpty())
        return;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md);
    auto *titleRow = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(ui::icon(u"mail"_s, theme.colors.primary, 22).pixmap(22, 22));
    auto *title = new QLabel(texts::pendingInvitations(l10n), this);
    title->setFont(theme.font(theme.text.titleMedium));
    titleRow->addWidget(icon);
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);
    for (const PendingInvitationRow &row : rows) {
        auto *line = new QHBoxLayout;
        auto *text
            = new QLabel(texts::invitedYouToJoin(l10n, row.inviterName, row.companyName), this);
        text->setWordWrap(true);
        auto *accept
            = new ui::Button(texts::acceptInvitation(l10n), ui::Button::Variant::Filled, this);
        accept->setObjectName(u"acceptInvitation"_s);
        line->addWidget(text, 1);
        line->addWidget(accept);
        column->addLayout(line);
        _buttons.append(accept);
        // A row without a token has nothing to emit, so its button is left unconnected, and
        // setAccepting() keeps it disabled.
        if (row.token) {
            connect(accept, &ui::Button::clicked, this,
                [this, token = *row.token] { emit acceptRequested(token); });
        }
    }
    // Applies the remembered state to the new buttons, so rows that arrive while an acceptance
    // runs are disabled too.
    setAccepting(_accepting);
}

// With two rows of which only the first has a token, false enables the first button and leaves the
// second disabled, while true disables both. The state is stored even when there are no buttons
// yet.
void PendingInvitationsBanner::setAccepting(bool accepting)
{
    _accepting = accepting;
    const AppLocalizations l10n = pageTexts(this);
    for (qsizetype index = 0; index < _buttons.size(); ++index) {
        ui::Button *button = _buttons.at(index);
        button->setEnabled(!accepting && _rows.at(index).token.has_value());
        button->setText(accepting ? u"…"_s : texts::acceptInvitation(l10n));
        button->setIconName(accepting ? u"hourglass_empty"_s : QString());
    }
}

void PendingInvitationsBanner::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ui::withAlpha(theme.colors.primary, 0.4), 1));
    painter.setBrush(ui::withAlpha(theme.colors.primaryContainer, 0.35));
    // A one pixel pen is centred on the outline, so the half pixel inset keeps the whole border
    // inside: a 200 by 60 widget is outlined from 0.5 to 199.5 and from 0.5 to 59.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}
