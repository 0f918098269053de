/*
 * Draws one line on a quote's automatic follow-ups from what the constructor reads off the quote,
 * and adds a text button only where canToggle() allows it. A click goes through setStopped(),
 * which blocks the button, runs the given function as a task and unblocks the button on either
 * outcome. The row does not change its own icon, sentence or button label afterwards, so a new
 * state needs a new row.
 */
#include "presentation/features/quotes/quote_page/activity/quote_follow_up_row.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_page/activity/quote_follow_ups.h"
#include "presentation/features/quotes/quote_page/quote_rounded_box.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

QuoteFollowUpRow::QuoteFollowUpRow(
    const Quote &quote, const QString &timeZone, SetQuoteFollowUpsStopped send, QWidget *parent)
    : QWidget(parent)
    , _setStopped(std::move(send))
{
    setObjectName(u"quoteFollowUpRow"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const QuoteFollowUps followUps = QuoteFollowUps::of(quote);
    auto *box = new QuoteRoundedBox([] {
        QColor fill = ui::theme().colors.surfaceContainerHighest;
        fill.setAlphaF(0.5);
        return QuoteRoundedBox::Look { fill, {} };
    });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md,
        ui::theme().spacing.sm);
    // Having none left to send does not count here: with enabled true, stopped false and no next
    // date the icon is still schedule_send.
    const bool running = followUps.enabled && !followUps.stopped;
    row->addWidget(new IconView(running ? u"schedule_send"_s : u"notifications_off"_s, 18,
        ui::theme().colors.onSurfaceVariant));
    auto *text = new QLabel(quoteFollowUpsText(l10n, followUps, timeZone));
    text->setObjectName(u"quoteFollowUpText"_s);
    text->setWordWrap(true);
    keepMutedText(text);
    row->addWidget(text, 1);
    if (followUps.canToggle()) {
        _button = new ui::Button(
            followUps.stopped ? texts::quoteFollowUpsResume(l10n) : texts::quoteFollowUpsStop(l10n),
            ui::Button::Variant::Text);
        _button->setObjectName(u"quoteFollowUpToggle"_s);
        // A stopped quote gives false here, so the click resumes; the value is fixed when the row
        // is built.
        const bool stop = !followUps.stopped;
        connect(_button, &ui::Button::clicked, this, [this, stop] { setStopped(stop); });
        row->addWidget(_button);
    }
}

void QuoteFollowUpRow::setStopped(bool stopped)
{
    // Calling an empty std::function would throw, so without one a click does nothing.
    if (!_setStopped)
        return;
    // Disabled before the task starts, so a second click cannot send the same change while the
    // first is pending.
    _button->setEnabled(false);
    // The task gets its own copy of the function and so does not read the member of a row that may
    // be deleted while it waits.
    const SetQuoteFollowUpsStopped send = _setStopped;
    const QPointer self(this);
    runAction(this, [send, stopped]() -> QCoro::Task<void> { co_await send(stopped); },
        { .done = [self] { self->_button->setEnabled(true); },
            .failed = [self](const std::exception_ptr &) { self->_button->setEnabled(true); } });
}
