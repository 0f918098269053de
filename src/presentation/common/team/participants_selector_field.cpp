/*
 * Draws the chosen participants as chips above an add button, and builds that content anew
 * whenever the company, the team list or the arguments change. Two subscriptions drive it: the one
 * on the company runs watchMembers(), which subscribes to that company's members, and the one on
 * the members runs render(). The selected ids are not edited here. A chip's close icon or the
 * picker hands a new list to `onChanged`, and the chips follow once the owner calls setArgs().
 */
#include "presentation/common/team/participants_selector_field.h"

#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/team/participant_groups.h"
#include "presentation/common/team/participant_picker_sheet.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "ui/flow_layout.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A bordered box that runs its action when clicked.
class AddParticipantButton : public QWidget {
public:
    // `onTap` may be empty; a click then does nothing.
    explicit AddParticipantButton(std::function<void()> onTap)
        : _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset below centres the one-pixel pen inside the widget, so the outer
        // half of the line is not cut off at the edges.
        painter.setPen(QPen(ui::theme().colors.outlineVariant, 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The press widget gets the release even when the pointer has left it, so the position is
        // tested: dragging off the box before letting go cancels the click.
        if (rect().contains(event->position().toPoint()) && _onTap)
            _onTap();
    }

private:
    std::function<void()> _onTap;
};

// A chip of a participant: avatar, name and a close icon that removes it.
QWidget *participantChip(const TeamMember &member, std::function<void()> onRemove)
{
    const ui::Theme &theme = ui::theme();
    auto *chip = new QWidget;
    chip->setObjectName(u"participantChip"_s);
    chip->setAttribute(Qt::WA_StyledBackground);
    // The rule selects by object name, which keeps the background and the rounding off the avatar,
    // the name and the close button inside the chip.
    chip->setStyleSheet(u"#participantChip { background: %1; border-radius: 16px; }"_s.arg(
        theme.colors.surfaceContainerHigh.name()));
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(ui::theme().spacing.xxs, ui::theme().spacing.xxs,
        ui::theme().spacing.xs, ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // `member.user` is read without a test, so the caller must pass a member that has one.
    row->addWidget(new UserAvatar({ .avatarUrl = member.user->avatar.value_or(QString()),
        .name = member.user->name,
        .radius = 14 }));
    QLabel *name = rowText(member.user->name, theme.text.labelLarge, theme.colors.onSurface);
    name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(name);
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard);
    close->setObjectName(u"participantChipRemove"_s);
    close->setFixedSize(24, 24);
    close->setIconSize(QSize(16, 16));
    // The chip is the connection's context, so the handler goes when the chip does.
    QObject::connect(close, &QAbstractButton::clicked, chip, std::move(onRemove));
    row->addWidget(close);
    return chip;
}

} // namespace

ParticipantsSelectorField::ParticipantsSelectorField(
    state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _args(std::move(args))
{
    setObjectName(u"participantsSelectorField"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The constructor builds no content itself: the first appears when this callback, or
    // setArgs(), runs watchMembers().
    _company = state::watch(_scope, currentCompanyIdProvider, this,
        [this](const std::optional<QString> &) { watchMembers(); });
}

void ParticipantsSelectorField::setArgs(Args args)
{
    // The new arguments may name another company, so this goes through watchMembers() and not
    // straight to render().
    _args = std::move(args);
    watchMembers();
}

// A company in the arguments wins over the signed-in one even when it is an empty string; the
// field then stays blank. Without either the result is empty too.
QString ParticipantsSelectorField::companyId() const
{
    if (_args.companyId)
        return *_args.companyId;
    return _scope.read(currentCompanyIdProvider).value_or(QString());
}

// Brings the members subscription in line with companyId() and redraws. It is run for a company
// change and for new arguments alike, so it must cope with nothing having changed.
void ParticipantsSelectorField::watchMembers()
{
    const QString company = companyId();
    if (company.isEmpty()) {
        // The old company's subscription is replaced by an empty one, and clearing
        // `_watchedCompany` makes render() take the content away without building more.
        _members = {};
        _watchedCompany.clear();
        render();
        return;
    }
    // Same company, subscription still running: only the arguments differ. Going from ids {3} to
    // {3, 7}, for example, redraws the chips without subscribing again.
    if (company == _watchedCompany && _members.active()) {
        render();
        return;
    }
    // render() looks the members up by `_watchedCompany`, so the name has to be in place before
    // the watch that calls it begins.
    _watchedCompany = company;
    _members = state::watch(_scope, teamMembersProvider(company), this,
        [this](const state::AsyncValue<QList<TeamMember>> &) { render(); });
}

// Replaces the content as a whole, so no widget from an earlier state has to be updated. Below the
// label it shows one of four things: an error, a progress bar, a note that nobody is available, or
// the chips with the add button.
void ParticipantsSelectorField::render()
{
    if (_content != nullptr) {
        // The old chip may be the one whose signal is running: it goes on the next turn.
        layout()->removeWidget(_content);
        // Until the deferred delete the old content is still a child of this field, and it would
        // be seen beside the new one if it were not hidden.
        _content->hide();
        _content->deleteLater();
        _content = nullptr;
    }
    if (_watchedCompany.isEmpty())
        return;
    const ui::Theme &theme = ui::theme();
    _content = new QWidget;
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel *label = rowText(_args.label.value_or(texts::participantsOptional(_l10n)),
        theme.text.labelLarge, theme.colors.onSurface);
    label->setObjectName(u"participantsLabel"_s);
    column->addWidget(label);
    if (_args.helperText) {
        column->addWidget(
            rowText(*_args.helperText, theme.text.bodySmall, theme.colors.onSurfaceVariant));
    }
    column->addSpacing(ui::theme().spacing.sm);

    const auto members = _scope.read(teamMembersProvider(_watchedCompany));
    // The error is tested before the value, so a state that has both shows as an error.
    if (members.hasError()) {
        QLabel *error = rowText(
            texts::couldNotLoadTeamMembers(_l10n), theme.text.bodySmall, theme.colors.error);
        error->setObjectName(u"participantsError"_s);
        column->addWidget(error);
    } else if (!members.hasValue()) {
        auto *progress = new ui::LinearProgress;
        progress->setObjectName(u"participantsLoading"_s);
        // With nobody to pick, neither chips nor button are built, even if ids are selected. The
        // ids themselves are left as they are.
        column->addWidget(progress);
    } else if (const QList<TeamMember> kept = pickableMembers(members.value()); kept.isEmpty()) {
        QLabel *none = rowText(
            texts::noTeamMembersAvailable(_l10n), theme.text.bodySmall, theme.colors.onSurface);
        none->setObjectName(u"participantsNone"_s);
        column->addWidget(none);
    } else {
        if (!_args.selectedIds.isEmpty()) {
            column->addWidget(chips(kept));
            column->addSpacing(ui::theme().spacing.sm);
        }
        column->addWidget(addButton());
    }
    // The content has had no parent so far; adding it to the layout makes this field its owner.
    layout()->addWidget(_content);
}

QWidget *ParticipantsSelectorField::chips(const QList<TeamMember> &members)
{
    auto *box = new QWidget;
    box->setObjectName(u"participantChips"_s);
    auto *flow = new ui::FlowLayout(box, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    // The chips follow the order of the ids, not that of the members. The click handler reads
    // `_args.selectedIds` when it runs, so a removal starts from the latest list: with ids {4, 9},
    // the chip of 4 reports {9}.
    for (const int id : _args.selectedIds) {
        const auto member = chipMember(members, id);
        flow->addWidget(
            participantChip(*member, [this, id] { report(withoutFirst(_args.selectedIds, id)); }));
    }
    return box;
}

QWidget *ParticipantsSelectorField::addButton()
{
    const ui::Theme &theme = ui::theme();
    auto *button = new AddParticipantButton([this] { openPicker(); });
    button->setObjectName(u"addParticipantsButton"_s);
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(rowIcon(u"group_add"_s, theme.colors.primary, 18));
    // Wording and count depend on the ids alone: none gives the plain "add" text without a badge,
    // three give the "add more" text and a badge with 3.
    const bool any = !_args.selectedIds.isEmpty();
    QLabel *text = rowText(any ? texts::addMoreParticipants(_l10n) : texts::addParticipants(_l10n),
        theme.text.bodyMedium, theme.colors.primary);
    text->setObjectName(u"addParticipantsText"_s);
    row->addWidget(text, 1);
    if (any) {
        // The colours are passed as functions that read the theme each time they run, not as fixed
        // values.
        auto *count = new PillLabel([] { return ui::theme().colors.primaryContainer; },
            [] { return ui::theme().colors.onPrimaryContainer; });
        count->setObjectName(u"participantsCount"_s);
        count->setTextFormat(Qt::PlainText);
        count->setText(QString::number(_args.selectedIds.size()));
        count->setFont(theme.font(theme.text.labelSmall.withWeight(600)));
        count->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xxs,
            ui::theme().spacing.sm, ui::theme().spacing.xxs);
        row->addWidget(count);
    }
    return button;
}

void ParticipantsSelectorField::openPicker()
{
    // This is public, so it can be called while the field is blank and has no add button.
    if (_watchedCompany.isEmpty())
        return;
    // The answer is heard while the picker's context lives: the owner, whose fields may be
    // built anew meanwhile, or else this field.
    QWidget *context = _args.owner ? _args.owner.data() : this;
    // The answer may come after this field is gone, so the lambda holds a copy of `onChanged` and
    // must not use `this`. A dismissed sheet gives no list and changes nothing, whereas "Done"
    // with nobody ticked gives an empty list, which is reported.
    showParticipantsPicker(context, _scope, _l10n, _args.activityType, _watchedCompany,
        _args.selectedIds, [onChanged = _args.onChanged](const std::optional<QList<int>> &ids) {
            if (ids && onChanged)
                onChanged(*ids);
        });
}

void ParticipantsSelectorField::report(const QList<int> &ids)
{
    // The owner may hand new parameters back from inside its callback: call a copy.
    if (const auto onChanged = _args.onChanged)
        onChanged(ids);
}
