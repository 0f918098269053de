#include "presentation/features/calendar/activity_detail/sign_off_to_collect_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/field_work_offline.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/calendar/install_sign_off_gate.h"
#include "presentation/common/calendar/install_sign_off_holder.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/cards/section_card.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

bool mayAwaitItsSignOff(const ScheduledActivity &activity)
{
    const bool done = activity.checkedOutAt.has_value()
        || activity.status == ScheduledActivityStatus::Completed;
    return activity.type == ScheduledActivityType::Install && done
        && activity.status != ScheduledActivityStatus::Cancelled;
}

SignOffToCollectCard::SignOffToCollectCard(
    state::Container &scope, ScheduledActivity activity, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activity(std::move(activity))
    , _page(parent)
{
    setObjectName(u"signOffToCollect"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    auto *text = new QLabel(texts::installSignOffToCollect(l10n));
    text->setObjectName(u"signOffToCollectText"_s);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    column->addWidget(text);
    auto *collect
        = new ui::Button(texts::installSignOffCollectNow(l10n), ui::Button::Variant::Tonal);
    collect->setObjectName(u"signOffToCollectButton"_s);
    collect->setIconName(u"draw"_s);
    connect(collect, &ui::Button::clicked, this, &SignOffToCollectCard::collect);
    column->addWidget(collect, 0, Qt::AlignLeft);
    auto *card = new SectionCard(
        { .child = body, .title = texts::installSignOff(l10n), .icon = u"draw"_s });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(card);
    setVisible(false);
    if (!mayAwaitItsSignOff(_activity))
        return;
    _signOff = state::watch(
        _scope, activitySignOffProvider(_activity.id), this, [this](const auto &) { refresh(); });
    QPointer<SignOffToCollectCard> self(this);
    runAction(this, [self, scope = &_scope]() -> QCoro::Task<> {
        const bool required = co_await companyRequiresInstallSignOff(*scope);
        if (!self)
            co_return;
        self->_required = required;
        self->refresh();
    });
    refresh();
}

void SignOffToCollectCard::refresh()
{
    // Waiting, and not known to be collected: while the sign-off is read, or cannot be, the card
    // stays as it stood.
    const auto signOff = _scope.read(activitySignOffProvider(_activity.id));
    if (!signOff.hasValue())
        return;
    const std::optional<InstallSignOff> &held = signOff.value();
    setVisible(_required && !(held && held->isAccepted));
}

void SignOffToCollectCard::collect()
{
    QPointer<QWidget> self(_page ? _page.data() : this);
    const QString activityId = _activity.id;
    state::Container *scope = &_scope;
    runAction(self, [self, scope, activityId]() -> QCoro::Task<> {
        const auto signOff = scope->read(activitySignOffProvider(activityId));
        std::optional<InstallSignOff> held;
        if (signOff.hasValue())
            held = signOff.value();
        co_await signTheSignOff(self, *scope, activityId, held);
    });
}
