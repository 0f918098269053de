/*
 * Shows an install's sign-off as one of two faces: a prompt to collect it, or the decision once
 * signed. The constructor builds both faces hidden, and only for a job that may await a sign-off
 * does it subscribe to it and ask whether the company requires one. Both answers arrive in their
 * own time and end in refresh, which alone decides what is visible after that. The collection runs
 * on the page instead of the card, since the card may be rebuilt meanwhile.
 */
#include "presentation/features/calendar/activity_detail/sign_off_to_collect_card.h"

#include "core/services/timezone_service.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/field_work_offline.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/audit/audit_log_words.h"
#include "presentation/common/calendar/install_sign_off_gate.h"
#include "presentation/common/calendar/install_sign_off_holder.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Plain text is forced because QLabel otherwise guesses the format, and a name or reason holding
// markup would be rendered as such. The label has no parent until a layout takes it.
QLabel *plainLine(const QString &name)
{
    auto *line = new QLabel;
    line->setObjectName(name);
    line->setWordWrap(true);
    line->setTextFormat(Qt::PlainText);
    return line;
}

} // namespace

bool mayAwaitItsSignOff(const ScheduledActivity &activity)
{
    // Either sign of completion is enough, but a cancelled status overrules a check-out: an
    // install checked out and then cancelled gives false.
    const bool done = activity.checkedOutAt.has_value()
        || activity.status == ScheduledActivityStatus::Completed;
    return activity.type == ScheduledActivityType::Install && done
        && activity.status != ScheduledActivityStatus::Cancelled;
}

// The scope is kept by reference and must outlive the card. The parent is also kept in _page,
// because placing the card in a layout can give it another parent.
SignOffToCollectCard::SignOffToCollectCard(
    state::Container &scope, ScheduledActivity activity, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activity(std::move(activity))
    , _page(parent)
{
    setObjectName(u"activitySignOffCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *body = new QWidget;
    auto *faces = new QVBoxLayout(body);
    faces->setContentsMargins({});
    _waiting = new QWidget;
    _waiting->setObjectName(u"signOffToCollect"_s);
    auto *column = new QVBoxLayout(_waiting);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    QLabel *text = plainLine(u"signOffToCollectText"_s);
    text->setText(texts::installSignOffToCollect(l10n));
    column->addWidget(text);
    auto *collect
        = new ui::Button(texts::installSignOffCollectNow(l10n), ui::Button::Variant::Tonal);
    collect->setObjectName(u"signOffToCollectButton"_s);
    collect->setIconName(u"draw"_s);
    connect(collect, &ui::Button::clicked, this, &SignOffToCollectCard::collect);
    column->addWidget(collect, 0, Qt::AlignLeft);
    faces->addWidget(_waiting);
    _outcome = new QWidget;
    _outcome->setObjectName(u"signOffOutcome"_s);
    auto *told = new QVBoxLayout(_outcome);
    told->setContentsMargins({});
    told->setSpacing(ui::theme().spacing.xs);
    _decision = plainLine(u"signOffDecision"_s);
    QFont strong = _decision->font();
    strong.setWeight(QFont::DemiBold);
    _decision->setFont(strong);
    _signer = plainLine(u"signOffSigner"_s);
    _reason = plainLine(u"signOffRejectionReason"_s);
    for (QLabel *line : { _decision, _signer, _reason })
        told->addWidget(line);
    faces->addWidget(_outcome);
    _outcome->hide();
    auto *card = new SectionCard(
        { .child = body, .title = texts::installSignOff(l10n), .icon = u"draw"_s });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(card);
    // An explicit hide holds even when the parent is shown. A job that fails the next test stays
    // this way, with no subscription and no question to the company.
    setVisible(false);
    if (!mayAwaitItsSignOff(_activity))
        return;
    _signOff = state::watch(
        _scope, activitySignOffProvider(_activity.id), this, [this](const auto &) { refresh(); });
    // The card can be destroyed while the coroutine waits, so self is tested after the co_await
    // before any member is touched.
    QPointer<SignOffToCollectCard> self(this);
    runAction(this, [self, scope = &_scope]() -> QCoro::Task<> {
        const bool required = co_await companyRequiresInstallSignOff(*scope);
        if (!self)
            co_return;
        // _required starts as true, so an unsigned install may show its prompt before this answer
        // comes; a false answer then hides it. If the question throws, the true stays.
        self->_required = required;
        self->refresh();
    });
    // Shows a sign-off that is already loaded without waiting for the company's answer.
    refresh();
}

void SignOffToCollectCard::refresh()
{
    // While the sign-off is read, or cannot be, the card stays as it stood.
    const auto signOff = _scope.read(activitySignOffProvider(_activity.id));
    if (!signOff.hasValue())
        return;
    const std::optional<InstallSignOff> &held = signOff.value();
    // No sign-off at all and one that exists unsigned are treated alike: both show the prompt.
    const bool signedOff = held && held->isSigned;
    _outcome->setVisible(signedOff);
    _waiting->setVisible(!signedOff);
    // A signed one stays visible even where the company requires none; an unsigned one shows only
    // when required.
    setVisible(signedOff || _required);
    if (!signedOff)
        return;
    const AppLocalizations l10n = pageTexts(this);
    _decision->setText(installSignOffStatusLabel(*held, l10n));
    // Whatever is signed but not accepted is shown in red.
    keepAccentText(_decision,
        QColor::fromRgba(held->isAccepted ? fixedcolors::kGreen700 : fixedcolors::kRed700));
    const QString zone = _scope.read(companyTimezoneProvider);
    // Without a signing moment the text gets an empty time. An empty company zone falls back to
    // that of the device.
    const QString when = held->signedAt
        ? logMomentText(l10n, held->signedAt->toQDateTime(),
            zone.isEmpty() ? QTimeZone::systemTimeZone() : TimezoneService::getLocation(zone))
        : QString();
    _signer->setText(
        texts::installSignOffSignedBy(l10n, held->signedByName.value_or(QString()), when));
    _reason->setText(held->rejectionReason.value_or(QString()));
    // The text is set first because this line reads it back: a rejection without a reason leaves
    // no blank line.
    _reason->setVisible(held->isRejected() && !_reason->text().isEmpty());
}

void SignOffToCollectCard::collect()
{
    // Falls back to the card when there is no page. The coroutine gets copies and the scope's
    // address, never the card's this, so it can go on after the card is gone.
    QPointer<QWidget> self(_page ? _page.data() : this);
    const QString activityId = _activity.id;
    state::Container *scope = &_scope;
    runAction(self, [self, scope, activityId]() -> QCoro::Task<> {
        const auto signOff = scope->read(activitySignOffProvider(activityId));
        // Stays empty when the sign-off is still loading or could not be read, just as when there
        // is none.
        std::optional<InstallSignOff> held;
        if (signOff.hasValue())
            held = signOff.value();
        co_await signTheSignOff(self, *scope, activityId, held);
    });
}
