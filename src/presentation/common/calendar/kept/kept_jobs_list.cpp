/*
 * Lists the activities kept on this machine as rows that open their activity pages. The
 * constructor only builds the empty, hidden frame; `refill` words it, replaces the rows and
 * decides whether it shows, so it has to run again whenever the list should reflect what is kept.
 * `jobTitle` and `jobDetails` turn one activity into the two texts of its row. `keptCopyReadText`
 * stands apart and words the moment a copy was read.
 */
#include "presentation/common/calendar/kept/kept_jobs_list.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/date_format_context.h"
#include "data/labels/calendar_labels.h"
#include "data/models/projects/project.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/field_action_queue.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A project named "Roof" and the type label "Repair" give "Roof · Repair"; with no project, or one
// without a name, the label stands alone.
QString jobTitle(const AppLocalizations &l10n, const ScheduledActivity &activity)
{
    // The type key wins over the plain type when the activity carries both.
    const QString type = activity.typeKey ? activityTypeKeyLabel(l10n, *activity.typeKey)
                                          : activityTypeLabel(l10n, activity.type);
    if (activity.project && !activity.project->name().isEmpty())
        return activity.project->name() + u" · "_s + type;
    return type;
}

// Absent parts are left out before joining, so no stray separator appears: a job with only a time
// and an address reads "time · address".
QString jobDetails(const AppLocalizations &l10n, const ScheduledActivity &activity)
{
    QStringList parts;
    // The scheduled day has no time of its own. Noon keeps the moment far from midnight, where a
    // small shift would land on the neighbouring day.
    if (activity.scheduledDate)
        parts.append(DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
                         .formatMediumDate(QDateTime(
                             QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate),
                             QTime(12, 0))));
    if (const auto time = activityTimeRange(activity))
        parts.append(*time);
    if (const QString address = activity.fullAddress(); !address.isEmpty())
        parts.append(address);
    return parts.join(u" · "_s);
}

// A scroll area that asks for the height of what it holds at its width: a few rows take no
// more, many scroll in what the page leaves.
class KeptRowsScroll final : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        // The width stays as the base class gives it; only the height is replaced, as the base
        // class caps its hint however many rows there are.
        QSize hint = QScrollArea::sizeHint();
        if (const QWidget *rows = widget()) {
            // Wrapped text makes the rows' height depend on their width. Before the first layout
            // the viewport may have no width yet, and the rows' plain size hint is used instead.
            const int width = viewport()->width();
            hint.setHeight(rows->hasHeightForWidth() && width > 0 ? rows->heightForWidth(width)
                                                                  : rows->sizeHint().height());
        }
        return hint;
    }
};

} // namespace

QString keptCopyReadText(
    state::Container &scope, const AppLocalizations &l10n, const DateTime &readAt)
{
    // A zone name that Qt does not know, an empty one included, gives an invalid zone; this
    // computer's own zone then takes its place.
    const QTimeZone named(scope.read(companyTimezoneProvider).toUtf8());
    const QTimeZone zone = named.isValid() ? named : QTimeZone::systemTimeZone();
    // The time alone for a read of today, so that it is seen whole on a narrow window.
    return DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
        .formatChatStamp(readAt.toQDateTime(), userNow(scope), zone);
}

KeptJobsList::KeptJobsList(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"keptJobs"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        ui::theme().spacing.lg, 0, ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.xs);
    _title = new QLabel;
    _title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    column->addWidget(_title);
    _hint = new QLabel;
    _hint->setWordWrap(true);
    keepMutedText(_hint);
    column->addWidget(_hint);
    // Many kept jobs scroll in the room the page leaves them; a few take only what they need.
    _scroll = new KeptRowsScroll;
    _scroll->setObjectName(u"keptJobsList"_s);
    // Keeps the rows as wide as the viewport, which is the width `KeptRowsScroll::sizeHint`
    // measures them at.
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Maximum makes the size hint the upper limit: the area may shrink and scroll but does not
    // stretch past its rows. The whole widget gets the same policy below, or it would take spare
    // room itself.
    _scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    _rows = new QWidget;
    auto *rows = new QVBoxLayout(_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    _scroll->setWidget(_rows);
    column->addWidget(_scroll);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    hide();
}

void KeptJobsList::refill()
{
    // Worded when shown, in the page's language: the list is made before it joins the page.
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::keptJobsTitle(l10n));
    _hint->setText(texts::keptJobsHint(l10n));
    // The cast relies on the constructor having given `_rows` a QVBoxLayout.
    auto *rows = static_cast<QVBoxLayout *>(_rows->layout());
    // `takeAt` hands the item over, and an item does not own its widget, so both are deleted. The
    // rows go at once, so `refill` must not be called from a row's own signal.
    while (QLayoutItem *item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<KeptActivity> kept = keptActivitiesOf(_scope);
    for (const KeptActivity &each : kept) {
        auto *row
            = new ui::ListTile(jobTitle(l10n, each.activity), jobDetails(l10n, each.activity));
        row->setObjectName(u"keptJob_"_s + each.activity.id);
        row->setLeadingIcon(u"event"_s);
        row->setTrailingIcon(u"chevron_right"_s);
        row->setSubtitleLines(2);
        // The id is copied because `kept` ends with this call. The router is looked up at the
        // click, and without one the click does nothing.
        connect(row, &ui::ListTile::clicked, this, [this, id = each.activity.id] {
            if (router::Router *router = routerOf(this))
                pushPage(*router, locationOf(routeids::calendarActivity, { { u"id", id } }));
        });
        rows->addWidget(row);
    }
    // The layout remembers the old size hint; this makes it ask again now that the rows differ.
    _scroll->updateGeometry();
    setVisible(!kept.isEmpty());
}
