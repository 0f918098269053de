#include "presentation/features/calendar/activity_detail/activity_detail_content.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/app_clock.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/field_action_queue.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_as_made.h"
#include "presentation/common/calendar/activity_map_links.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/customer_signature_card.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/calendar/kept/kept_jobs_list.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/outside_link.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/detail_layout_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/timers/floating_timers_reach_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/features/calendar/activity_detail/activity_checklist_card.h"
#include "presentation/features/calendar/activity_detail/activity_contacts_card.h"
#include "presentation/features/calendar/activity_detail/activity_departure_tile.h"
#include "presentation/features/calendar/activity_detail/activity_detail_cards.h"
#include "presentation/features/calendar/activity_detail/activity_header_card.h"
#include "presentation/features/calendar/activity_detail/activity_notes_card.h"
#include "presentation/features/calendar/activity_detail/activity_notes_editor.h"
#include "presentation/features/calendar/activity_detail/activity_page_rules.h"
#include "presentation/features/calendar/activity_detail/activity_photo_upload.h"
#include "presentation/features/calendar/activity_detail/activity_quick_edit.h"
#include "presentation/features/calendar/activity_detail/activity_reschedule_sheet.h"
#include "presentation/features/calendar/activity_detail/activity_route_block.h"
#include "presentation/features/calendar/activity_detail/activity_time_card.h"
#include "presentation/features/calendar/activity_detail/related_checklist_section.h"
#include "presentation/features/calendar/activity_detail/sign_off_to_collect_card.h"
#include "presentation/features/calendar/activity_detail/waiting_field_actions_card.h"

#include "state/widgets.h"
#include "ui/page_scroll.h"

#include <QHBoxLayout>
#include <QHash>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kActivityCardGap = 16;
constexpr int kRowsWidth = 1040;

QWidget *stacked(const QList<ActivityCard> &cards, const QHash<ActivityCard, QWidget *> &built)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kActivityCardGap);
    for (const ActivityCard card : cards)
        layout->addWidget(built.value(card));
    layout->addStretch(1);
    return holder;
}

// Holds the activity actions until the signature is saved; throws when it is not.
QCoro::Task<> saveActivitySignature(std::shared_ptr<ActivityActionsNotifier> actions,
    QString activityId, QString name, QString dataUrl)
{
    co_await actions->saveSignature(activityId, name, dataUrl);
}

} // namespace

ActivityDetailContent::ActivityDetailContent(state::Container &scope, ScheduledActivity activity,
    std::function<void()> onReschedule, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activity(std::move(activity))
    , _onReschedule(std::move(onReschedule))
    // A step's button goes with the cards it was on: the focus it hands on moves no card.
    , _scroll(new ui::PageScrollArea(this))
    , _timersStrip(new QWidget(this))
    , _rebuildSoon(this, [this] { rebuild(); })
{
    _scroll->setObjectName(u"activityDetailScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // What the crew did that has not arrived, kept across the cards' rebuilds: under the cards'
    // view, whose foot it takes as it comes (the card keeps one height however many steps wait),
    // so that its coming and going moves none of the cards under the pointer.
    _waiting = new WaitingFieldActionsCard(_scope, _activity.id, this);
    layout->addWidget(_scroll, 1);
    layout->addWidget(_waiting);
    _timersStrip->setObjectName(u"activityTimersStrip"_s);
    _timersStrip->setFixedHeight(0);
    layout->addWidget(_timersStrip);
    // Changes that arrive together rebuild the cards once.
    const auto again = [this](const auto &) { _rebuildSoon.request(); };
    _checklist = state::watch(_scope, activityChecklistProvider(_activity.id), this, again);
    _photos = state::watch(_scope, activityPhotosProvider(_activity.id), this, again);
    _trail = state::watch(_scope, activityAuditLogsProvider(_activity.id), this, again);
    // The type's colour, icon and label follow the company's types and colours.
    _types = state::watch(_scope, activityTypeLookupProvider, this, again);
    // The history names the people its changes point at as the team knows them.
    const QString company = _scope.read(currentCompanyIdProvider).value_or(QString());
    if (!company.isEmpty())
        _team = state::watch(_scope, teamMembersProvider(company), this, again);
    _rowsSetting
        = state::watch(_scope, detailRowsLayoutProvider(DetailScreen::activity), this, again);
    _timersReach = state::watch(_scope, floatingTimersReachProvider, this,
        [this](const FloatingTimersReach &) { keepClearOfTheTimers(); });
    // Built once it is shown in its window, whose width picks the layout; built meanwhile
    // against its own width, it would be built twice.
    _rebuildSoon.request();
}

ActivityDetailContent::~ActivityDetailContent() = default;

void ActivityDetailContent::setActivity(ScheduledActivity activity)
{
    _activity = std::move(activity);
    _rebuildSoon.request();
}

void ActivityDetailContent::keepClearOfTheTimers()
{
    // The running activities' timers float over the window's lower right corner: the cards
    // scroll above them, never under them.
    const int reach = _scope.read(floatingTimersReachProvider).to;
    const int below = window()->height() - mapTo(window(), QPoint(0, height())).y();
    const int strip = reach > 0 ? std::max(0, reach - below + kActivityCardGap) : 0;
    if (_timersStrip->height() != strip)
        _timersStrip->setFixedHeight(strip);
}

void ActivityDetailContent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    keepClearOfTheTimers();
    const ActivityLayout layout = currentLayout();
    if (_layout < 0 || int(layout) != _layout
        || activityPagePadding(layout, window()->width()) != _padding)
        rebuild();
    else
        keepWithinTheView(false);
}

ActivityLayout ActivityDetailContent::currentLayout() const
{
    // The window's width decides, as on every page, whatever the sidebar takes of it; then the
    // user's rows or columns.
    return activityLayoutFor(
        window()->width(), _scope.read(detailRowsLayoutProvider(DetailScreen::activity)));
}

void ActivityDetailContent::rebuild()
{
    _rebuildSoon.cancel();
    const ActivityLayout layout = currentLayout();
    _layout = int(layout);
    const int scrolled = _scroll->verticalScrollBar()->value();
    QWidget *previous = _scroll->takeWidget();
    _cards = buildCards(_layout);
    ui::setScrolledPage(_scroll, _cards);
    keepWithinTheView(true);
    if (previous)
        previous->deleteLater();
    // The cards built again stand where the user had scrolled them, once they have a height.
    ui::scrollOnceLaidOut(*_scroll, scrolled);
}

QWidget *ActivityDetailContent::checklistCard(const ChecklistPhases &phases)
{
    // One card serves every rebuild, so its open state and a title being typed survive them.
    if (!_checklistCard) {
        QPointer<ActivityDetailContent> self(this);
        state::Container *scope = &_scope;
        const QString activityId = _activity.id;
        auto *card = new ActivityChecklistCard(
            [self, scope, activityId](
                QString itemId, std::optional<QString> note) -> QCoro::Task<> {
                // Its title names it while the tick waits to be sent.
                QString title;
                for (const auto &[phase, grouped] :
                    checklistAsRead(*scope, activityId).value_or(ChecklistPhases()))
                    for (const ActivityChecklistItem &item : grouped)
                        if (item.id == itemId)
                            title = item.title;
                runActivityAction(self, *scope,
                    [itemId, note, activityId, title](ActivityActionsNotifier &actions) {
                        return actions.toggleChecklistItem(itemId, note, activityId, title);
                    });
                co_return;
            },
            [self, scope, activityId](QString title, std::function<void()> added) {
                runActivityAction(self, *scope,
                    [activityId, title](ActivityActionsNotifier &actions) {
                        return actions.addChecklistItem(activityId, title);
                    },
                    { .done = std::move(added) });
            });
        _checklistCard = new SectionCard(SectionCardOptions { .child = card });
        _checklistCard->setObjectName(u"activityChecklistCard"_s);
    }
    QList<ActivityChecklistItem> items;
    for (const auto &[phase, grouped] : phases)
        items.append(grouped);
    // Ticked as the crew ticked them, those still on their way marked so.
    ChecklistAsMade made
        = checklistAsMade(items, _scope.read(fieldActionQueueProvider)->waiting(_activity.id));
    _checklistCard->findChild<ActivityChecklistCard *>()->setItems(std::move(made.items),
        _activity.checklistTotalItems + made.totalChange,
        _activity.checklistCompletedItems + made.completedChange, std::move(made.waiting));
    return _checklistCard;
}

void ActivityDetailContent::keepWithinTheView(bool measure)
{
    // The side padding gives way, down to the gap between cards, before the cards' own widths
    // would make the page scroll sideways beside a sidebar. The view is taken with its scroll
    // bar, which a longer page brings.
    auto *outer = _cards ? qobject_cast<QVBoxLayout *>(_cards->layout()) : nullptr;
    if (!outer)
        return;
    QMargins margins = outer->contentsMargins();
    const int view = _scroll->width() - 2 * _scroll->frameWidth()
        - _scroll->verticalScrollBar()->sizeHint().width();
    const int padding = std::max(kActivityCardGap, _padding.left());
    // The cards' least width takes a layout pass over every card: it is measured when they are
    // built, and again only when the view crosses it, where a card grown since would show.
    const auto roomy = [&] { return view - _cardsWidth >= 2 * padding; };
    if (measure || roomy() != _cardsRoomy)
        _cardsWidth = _cards->minimumSizeHint().width() - margins.left() - margins.right();
    _cardsRoomy = roomy();
    const int side = std::clamp((view - _cardsWidth) / 2, kActivityCardGap, padding);
    if (margins.left() == side && margins.right() == side)
        return;
    margins.setLeft(side);
    margins.setRight(side);
    outer->setContentsMargins(margins);
}

QWidget *ActivityDetailContent::buildCards(int layoutIndex)
{
    const auto layout = ActivityLayout(layoutIndex);
    const AppLocalizations l10n = pageTexts(this);
    QPointer<ActivityDetailContent> self(this);
    const ScheduledActivity activity = _activity;
    state::Container *scope = &_scope;
    const std::shared_ptr<const AppClock> clock = _scope.read(appClockProvider);
    // Today and the countdown as the calendar reads them: in the zone the user's dates are in.
    ActivityCardContext context { .activity = _activity, .l10n = l10n, .now = userNow(_scope) };
    context.overdue = _activity.isOverdue(*clock);
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    context.type = { types.scheduledActivityColor(_activity),
        types.scheduledActivityIcon(_activity), types.scheduledActivityTypeLabel(l10n, _activity) };
    context.zone = _scope.read(companyTimezoneProvider);
    const auto settings = _scope.read(userSettingsProvider);
    context.metric = !settings.hasValue() || settings.value().measurementUnit == u"metric"_s;
    context.country = companyCountryCode(_scope);
    if (const std::optional<DateTime> kept = activityAsRead(_scope, _activity.id).keptReadAt)
        context.keptCopy = texts::activityKeptCopy(l10n, keptCopyReadText(_scope, l10n, *kept));
    // The job's day, times and confirmation are changed by who may edit activities: the backend
    // refuses the others' change, and the crew is offered only its own work on the job.
    const bool mayEditTheJob = signedInMay(_scope, u"calendar.edit"_s);
    if (mayEditTheJob) {
        context.onReschedule = _onReschedule;
        context.onPickDate = [self, scope, activity] {
            runForOwner(self,
                [self, scope, activity] { return quickPickActivityDate(self, *scope, activity); });
        };
        context.onPickTime = [self, scope, activity] {
            runForOwner(self,
                [self, scope, activity] { return quickPickActivityTime(self, *scope, activity); });
        };
    }
    if (const QString address = _activity.fullAddress(); !address.isEmpty()) {
        context.onOpenInMaps
            = [scope, address] { openOutsideRouteLink(*scope, mapSearchLinkFor(address)); };
        context.onOpenDirections
            = [scope, address] { openOutsideRouteLink(*scope, directionsLinkFor(address)); };
        context.onOpenNavigation
            = [scope, address] { openOutsideRouteLink(*scope, navigationAppLinkFor(address)); };
        context.makeRouteBlock = [this, layout]() -> QWidget * {
            const bool capped
                = layout == ActivityLayout::TwoColumns || layout == ActivityLayout::ThreeColumns;
            return new ActivityRouteBlock(_scope, _activity, capped);
        };
    }
    context.makeDepartureTile = [this](QWidget *card) -> QWidget * {
        return new ActivityDepartureTile(_scope, _activity, card);
    };
    // Offered only to who may edit them: the backend refuses the others' edit, which would
    // otherwise be taken offline and lost on arrival.
    if (mayEditTheJob) {
        context.onEditNotes = [self, scope, activity] {
            runForOwner(self,
                [self, scope, activity] { return openEditNotesDialog(self, *scope, activity); });
        };
    }
    if (_activity.projectId) {
        const QString projectId = *_activity.projectId;
        context.onOpenProject = [self, projectId] {
            if (router::Router *router = self ? routerOf(self) : nullptr)
                pushPage(*router, locationOf(routeids::projectDetail, { { u"id", projectId } }));
        };
        // As the activity's notes: the project's is offered only to who may edit the project.
        if (signedInMay(_scope, u"projects.edit"_s)) {
            context.onEditProjectNote = [self, scope, activity] {
                runForOwner(self, [self, scope, activity] {
                    return openEditProjectNoteDialog(self, *scope, activity);
                });
            };
        }
    }
    if (const auto &client = _activity.project ? _activity.project->client : std::nullopt;
        client && client->accountId && !client->accountId->isEmpty()) {
        const QString accountId = *client->accountId;
        context.onOpenAccount = [self, accountId] {
            if (router::Router *router = self ? routerOf(self) : nullptr)
                pushPage(*router, locationOf(routeids::accountDetail, { { u"id", accountId } }));
        };
    }
    if (mayEditTheJob) {
        context.onConfirmationSwitched = [self, scope, activity](bool on) {
            runForOwner(self, [self, scope, activity, on]() -> QCoro::Task<> {
                if (!on) {
                    co_await toggleActivityConfirmation(self, *scope, activity.id);
                    co_return;
                }
                // Turning it on asks the day and times agreed with the client, and confirms there.
                co_await showActivityRescheduleSheet(
                    self, *scope, activity, RescheduleMode::Confirmation);
                // A sheet closed without confirming leaves the switch as the activity stands.
                if (self)
                    self->_rebuildSoon.request();
            });
        };
    }

    const QString activityId = _activity.id;
    if (_activity.status != ScheduledActivityStatus::Cancelled) {
        context.onAddPhoto = [self, scope, activityId](QString photoType) {
            runAction(self, [self, scope, activityId, photoType] {
                return pickAndUploadActivityPhoto(self, *scope, activityId, photoType);
            });
        };
    }
    // Awaited: the gallery takes the photo from its list only once it is gone.
    context.onDeletePhoto = [self, scope](QString photoId) -> QCoro::Task<bool> {
        const auto actions = scope->notifier(activityActionsProvider);
        auto deleting = awaitAction(self, actions->deleteActivityPhoto(photoId));
        co_return co_await std::move(deleting);
    };
    context.clock = clock;
    context.onSaveSignature = [scope, activityId](QString dataUrl, QString name) {
        return saveActivitySignature(
            scope->notifier(activityActionsProvider), activityId, name, dataUrl);
    };

    QHash<ActivityCard, QWidget *> built;
    const auto put = [&built](ActivityCard card, QWidget *widget) {
        if (widget)
            built.insert(card, widget);
    };
    context.makeConfirmationRequest
        = [scope, activity, l10n] { return activityConfirmationRequest(*scope, activity, l10n); };
    QWidget *contacts = activityContactsCard(_scope, _activity, l10n);
    if (layout == ActivityLayout::Rows)
        context.headerContacts = std::exchange(contacts, nullptr);
    put(ActivityCard::Contacts, contacts);
    put(ActivityCard::Header, activityHeaderCard(context));
    // One notes card serves every rebuild, so its switch and a note being written survive them.
    if (!_notesCard)
        _notesCard = new ActivityNotesCard(_scope, _activity.id, this);
    _notesCard->setNotes(_activity.notes, context.onEditNotes);
    put(ActivityCard::Notes, _notesCard);
    put(ActivityCard::Schedule,
        activityScheduleCard(
            context, activityTimeCard(_scope, this, _activity), layout != ActivityLayout::Narrow));
    if (layout == ActivityLayout::Narrow)
        put(ActivityCard::Address, activityAddressCard(context));
    put(ActivityCard::Participants, activityParticipantsCard(context));
    put(ActivityCard::Areas, activityAreasCard(context, _scope, this));
    put(ActivityCard::ChangeReason, activityReasonCard(context, ActivityReason::Change));
    put(ActivityCard::CancellationReason,
        activityReasonCard(context, ActivityReason::Cancellation));
    put(ActivityCard::RelatedChecklist, relatedChecklistCard(_scope, _activity, l10n));
    // No checklist card for an activity without items that is not being worked, unless an item
    // the crew added waits to be sent.
    const QList<WaitingFieldAction> waiting
        = _scope.read(fieldActionQueueProvider)->waiting(_activity.id);
    const bool itemAdded = std::any_of(waiting.cbegin(), waiting.cend(), [](const auto &each) {
        return !each.standsAside() && each.action.kind == FieldAction::Kind::ChecklistItem;
    });
    if (_activity.checklistTotalItems >= 1
        || _activity.status == ScheduledActivityStatus::InProgress || itemAdded) {
        // A list read before stays when a later read fails, as the activity does, so that the
        // crew keeps working away from the server.
        const auto checklist = _scope.read(activityChecklistProvider(_activity.id));
        if (const std::optional<ChecklistPhases> shown = checklistAsRead(_scope, _activity.id)) {
            put(ActivityCard::Checklist, checklistCard(*shown));
        } else {
            const auto retryChecklist
                = [this] { _scope.invalidate(activityChecklistProvider(_activity.id)); };
            put(ActivityCard::Checklist,
                activityUnreadCard(texts::checklist(l10n), u"checklist"_s, u"activityChecklist"_s,
                    checklist.isLoading() ? nullptr : checklist.error(), retryChecklist));
        }
    }
    const auto photos = _scope.read(activityPhotosProvider(_activity.id));
    if (photos.hasValue()) {
        put(ActivityCard::Photos, activityPhotosCard(context, photos.value()));
    } else {
        const auto retryPhotos
            = [this] { _scope.invalidate(activityPhotosProvider(_activity.id)); };
        put(ActivityCard::Photos,
            activityUnreadCard(texts::photos(context.l10n), u"photo_library"_s, u"activityPhotos"_s,
                photos.isLoading() ? nullptr : photos.error(), retryPhotos));
    }
    // A signature being drawn survives the page's refreshes.
    const auto *capturing = _signature ? _signature->findChild<CustomerSignatureCard *>() : nullptr;
    if (!capturing || !capturing->isCapturing())
        _signature = activitySignatureCard(context);
    put(ActivityCard::Signature, _signature);
    if (mayAwaitItsSignOff(_activity))
        put(ActivityCard::SignOff, new SignOffToCollectCard(_scope, _activity, this));
    const QList<AuditLog> trail = _scope.read(activityAuditLogsProvider(_activity.id)).valueOr({});
    const QString company = _scope.read(currentCompanyIdProvider).value_or(QString());
    context.people = activityPeople(_activity,
        company.isEmpty() ? QList<TeamMember>()
                          : _scope.read(teamMembersProvider(company)).valueOr({}));
    const bool multiColumn
        = layout == ActivityLayout::TwoColumns || layout == ActivityLayout::ThreeColumns;
    put(ActivityCard::History, activityHistoryCard(context, trail, multiColumn));
    put(ActivityCard::Files, activityFilesCard(context, _scope));

    const QList<QList<ActivityCard>> columns = activityCardColumns(layout, built.keys());
    auto *page = new QWidget;
    page->setObjectName(u"activityCards"_s);
    auto *outer = new QVBoxLayout(page);
    _padding = activityPagePadding(layout, window()->width());
    outer->setContentsMargins(_padding);
    outer->setSpacing(kActivityCardGap);
    if (columns.size() == 1) {
        QWidget *list = stacked(columns.first(), built);
        if (layout == ActivityLayout::Rows) {
            // As wide as the page allows up to its limit, centred beyond it: an aligned widget
            // would keep the width its cards ask for.
            list->setMaximumWidth(kRowsWidth);
            auto *centred = new QHBoxLayout;
            centred->setSpacing(0);
            centred->addStretch(0);
            centred->addWidget(list, 1);
            centred->addStretch(0);
            outer->addLayout(centred);
        } else {
            outer->addWidget(list);
        }
    } else {
        auto *row = new QHBoxLayout;
        row->setSpacing(kActivityCardGap);
        for (const QList<ActivityCard> &cards : columns)
            row->addWidget(stacked(cards, built), 1, Qt::AlignTop);
        outer->addLayout(row);
        if (QWidget *files = built.value(ActivityCard::Files))
            outer->addWidget(files);
    }
    outer->addSpacing(100);
    outer->addStretch(1);
    // Cards no layout placed (the wide layouts carry contacts and address inside others).
    for (auto entry = built.cbegin(); entry != built.cend(); ++entry) {
        if (!entry.value()->parent())
            delete entry.value();
    }
    return page;
}
