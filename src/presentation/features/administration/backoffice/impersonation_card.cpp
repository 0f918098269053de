#include "presentation/features/administration/backoffice/impersonation_card.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/rows/tap_area.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/administration/backoffice/admin_live_feed_notifier.h"
#include "presentation/features/administration/shared/admin_users_notifier.h"
#include "presentation/features/administration/shared/impersonation_sequence.h"
#include "presentation/features/administration/shared/recent_impersonation_chips.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds kBackofficeSearchPause { 300 };
constexpr int kHeadingIconSize = 20;
constexpr int kSearchLoaderSize = 40;
constexpr qreal kResultAvatarRadius = 18;
constexpr qreal kBackofficeChipAvatarRadius = 10;

QLabel *chipsLabel(const QString &text)
{
    auto *label = styledLabel(text, ui::theme().text.bodySmall.withWeight(600));
    keepMutedText(label);
    return label;
}

} // namespace

OnlineTodayChips::OnlineTodayChips(state::Scope &scope, Chosen chosen, QWidget *parent)
    : QWidget(parent)
    , _chosen(std::move(chosen))
{
    setObjectName(u"onlineTodayChips"_s);
    const ui::Theme &theme = ui::theme();
    auto *column = ui::column(this, theme.spacing.sm - theme.spacing.xxs, {},
        QMargins(0, theme.spacing.md - theme.spacing.xxs, 0, 0));
    column->addWidget(chipsLabel(texts::backofficeOnlineToday(pageTexts(parent))));
    hide();
    _feed = state::watch(
        scope, adminLiveFeedProvider, this, [this](const state::AsyncValue<AdminLiveFeed> &feed) {
            // While the feed reloads or after it failed, the chips of the last list stay.
            if (feed.hasValue() && !feed.isLoading() && !feed.hasError())
                show(feed.value().online.activeTodayUsers);
        });
}

void OnlineTodayChips::show(const QList<AdminOnlineUser> &users)
{
    delete _chips;
    _chips = nullptr;
    setVisible(!users.isEmpty());
    if (users.isEmpty())
        return;
    const ui::Theme &theme = ui::theme();
    _chips = new QWidget;
    auto *flow = new ui::FlowLayout(_chips, theme.spacing.sm - theme.spacing.xxs);
    flow->setContentsMargins({});
    for (const AdminOnlineUser &user : users) {
        auto *chip = new ui::Chip(RecentImpersonationChips::chipLabelOf(user.name));
        chip->setObjectName(u"onlineToday_"_s + user.id);
        chip->setLeadingWidget(new UserAvatar({ .avatarUrl = user.avatar.value_or(QString()),
            .name = user.name,
            .radius = kBackofficeChipAvatarRadius }));
        connect(chip, &ui::Chip::clicked, this, [this, user] { _chosen(user); });
        flow->addWidget(chip);
    }
    layout()->addWidget(_chips);
}

ImpersonationCard::ImpersonationCard(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _field(nullptr)
    , _suggestions(new QWidget)
    , _outcome(new QWidget)
    , _outcomeColumn(ui::column(_outcome, 0))
    , _debounce(std::make_unique<ClockTimer>(scope.read(appClockProvider)))
{
    setObjectName(u"impersonationCard"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    auto *card = new ui::Card;
    const int inset = theme.spacing.lg;
    card->contentLayout()->setContentsMargins(inset, inset, inset, inset);
    card->contentLayout()->setSpacing(0);

    auto *title = styledLabel(texts::impersonateUser(l10n), theme.text.bodyLarge.withWeight(600));
    auto *heading = new QHBoxLayout;
    heading->setSpacing(theme.spacing.sm);
    heading->addWidget(IconView::themed(
        u"admin_panel_settings"_s, kHeadingIconSize, [] { return ui::theme().colors.primary; }));
    heading->addWidget(title, 1);
    card->contentLayout()->addLayout(heading);
    card->contentLayout()->addSpacing(theme.spacing.sm);

    _field = new SearchField(texts::searchUsers(l10n));
    _field->setObjectName(u"impersonationSearch"_s);
    _field->setCompact(true);
    card->contentLayout()->addWidget(_field);
    connect(_field->lineEdit(), &QLineEdit::textChanged, this,
        [this](const QString &text) { onSearchChanged(text); });
    connect(_debounce.get(), &ClockTimer::timeout, this, [this] {
        const QString text = _pending;
        const quint64 asked = ++_generation;
        runForOwner(this, [this, text, asked]() -> QCoro::Task<> { return search(text, asked); });
    });

    _suggestions->setObjectName(u"impersonationSuggestions"_s);
    auto *suggestions = ui::column(_suggestions, 0);
    suggestions->addWidget(new RecentImpersonationChips(
        *scope.read(preferencesSourceProvider),
        [this](const AdminUser &user) { impersonateUser(user); }, _suggestions));
    suggestions->addWidget(new OnlineTodayChips(
        scope, [this](const AdminOnlineUser &user) { impersonateFromOnline(user); }, _suggestions));
    card->contentLayout()->addWidget(_suggestions);
    _outcome->setObjectName(u"impersonationOutcome"_s);
    card->contentLayout()->addWidget(_outcome);
    ui::column(this, 0, { card });
    render();
}

ImpersonationCard::~ImpersonationCard() = default;

void ImpersonationCard::onSearchChanged(const QString &text)
{
    _debounce->stop();
    if (text.trimmed().isEmpty()) {
        ++_generation;
        _failure = nullptr;
        _results.clear();
        _searching = false;
        _searched = false;
        render();
        return;
    }
    _searching = true;
    _pending = text;
    _debounce->start(kBackofficeSearchPause);
    render();
}

QCoro::Task<> ImpersonationCard::search(QString text, quint64 asked)
{
    QPointer<ImpersonationCard> self(this);
    const auto users = _scope.notifier(adminProvider);
    co_await users->searchUsers(text);
    // Emptied meanwhile, or a later search was sent: that one shows its own results.
    if (!self || asked != _generation)
        co_return;
    const auto answered = _scope.read(adminProvider);
    // A failed search is no list of users: the rows held belong to an earlier one.
    _failure = answered.hasError() ? answered.error() : std::exception_ptr();
    _results = _failure ? QList<AdminUser>() : users->users();
    // A keystroke since this one was sent waits for its own search.
    _searching = _debounce->isActive();
    _searched = true;
    render();
}

void ImpersonationCard::retrySearch()
{
    _failure = nullptr;
    _searching = true;
    const QString text = _pending;
    const quint64 asked = ++_generation;
    render();
    runForOwner(this, [this, text, asked]() -> QCoro::Task<> { return search(text, asked); });
}

void ImpersonationCard::impersonateUser(const AdminUser &user)
{
    impersonateAfterConfirming(this, _scope, user);
}

void ImpersonationCard::impersonateFromOnline(const AdminOnlineUser &user)
{
    impersonateUser(AdminUser { .id = user.id,
        .name = user.name,
        .email = user.email,
        .avatar = user.avatar,
        .companyName = user.companyName });
}

void ImpersonationCard::render()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    _suggestions->setVisible(!_searched);
    deleteLayoutItems(_outcomeColumn);
    if (_searching) {
        auto *loader = new AppLoader(kSearchLoaderSize);
        loader->setObjectName(u"impersonationSearching"_s);
        _outcomeColumn->addSpacing(theme.spacing.md);
        _outcomeColumn->addWidget(loader, 0, Qt::AlignCenter);
        return;
    }
    if (!_searched)
        return;
    if (_failure) {
        auto *error = new ErrorState({ .title = friendlyErrorMessage(_failure),
            .onRetry = [this] { retrySearch(); },
            .iconSize = kHeadingIconSize,
            .compact = true,
            .failure = _failure });
        error->setObjectName(u"impersonationSearchError"_s);
        _outcomeColumn->addSpacing(theme.spacing.sm);
        _outcomeColumn->addWidget(error);
        return;
    }
    if (_results.isEmpty()) {
        auto *none = styledLabel(texts::noUsersFound(l10n), theme.text.bodySmall);
        none->setObjectName(u"impersonationNoUsers"_s);
        none->setAlignment(Qt::AlignCenter);
        keepMutedText(none);
        _outcomeColumn->addSpacing(theme.spacing.sm);
        _outcomeColumn->addWidget(none);
        return;
    }
    for (qsizetype index = 0; index < std::min(_results.size(), kShownResults); ++index) {
        _outcomeColumn->addWidget(new ui::Divider);
        _outcomeColumn->addWidget(resultRow(_results[index]));
    }
    if (_results.size() > kShownResults) {
        auto *all = new ui::Button(texts::viewAllResults(l10n), ui::Button::Variant::Text);
        all->setObjectName(u"impersonationViewAll"_s);
        connect(all, &ui::Button::clicked, this, [this] {
            if (router::Router *router = routerOf(this))
                pushPage(*router, locationOf(routeids::adminUsers));
        });
        _outcomeColumn->addWidget(all, 0, Qt::AlignLeft);
    }
}

QWidget *ImpersonationCard::resultRow(const AdminUser &user)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new TapArea([this, user] { impersonateUser(user); });
    row->setObjectName(u"impersonationResult_"_s + user.id);
    auto *line
        = ui::row(row, theme.spacing.md, {}, QMargins(0, theme.spacing.sm, 0, theme.spacing.sm));
    line->addWidget(new UserAvatar({ .avatarUrl = user.avatar.value_or(QString()),
        .name = user.name,
        .radius = kResultAvatarRadius }));
    auto *name = new ElidedLabel(user.name);
    name->setObjectName(u"impersonationResultName"_s);
    name->setFont(theme.font(theme.text.bodyMedium.withWeight(500)));
    QString where = user.email;
    if (user.companyName && !user.companyName->isEmpty())
        where += u" · "_s + *user.companyName;
    auto *detail = new ElidedLabel(where);
    detail->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(detail);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(name);
    texts->addWidget(detail);
    line->addLayout(texts, 1);
    auto *act = new ui::IconButton(u"login"_s);
    act->setObjectName(u"impersonationResultAct"_s);
    act->setToolTip(texts::impersonate(l10n));
    connect(act, &ui::IconButton::clicked, this, [this, user] { impersonateUser(user); });
    line->addWidget(act);
    return row;
}
