#include "presentation/features/calendar/activity_detail/other_activities_today_card.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/storage/preferences_source.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/distance_utils.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/projects/kanban_card/kanban_card_badges.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar/route_info/activity_route_info.h"

#include "prefs/preferences.h"
#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSameDayListHeight = 360;

QColor sameDayAccent()
{
    const ui::ColorScheme &colors = ui::theme().colors;
    return colors.tertiary.isValid() ? colors.tertiary : colors.secondary;
}

bool storedDismissal(state::Container &scope)
{
    try {
        return scope.read(preferencesSourceProvider)
            ->open()
            .getBool(QString::fromLatin1(OtherActivitiesTodayCard::kDismissedKey))
            .value_or(false);
    } catch (const std::exception &) {
        return false;
    }
}

// The entry's place in the suggested order, on the type's colour.
class SameDayNumberDisc final : public QWidget {
public:
    SameDayNumberDisc(int number, QColor colour)
        : _number(number)
        , _colour(std::move(colour))
    {
        setFixedSize(24, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_colour);
        painter.drawEllipse(rect());
        QFont font = painter.font();
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(argb(fixedcolors::kWhite));
        painter.drawText(rect(), Qt::AlignCenter, QString::number(_number));
    }

private:
    int _number;
    QColor _colour;
};

// A row that opens its activity on a click or Enter.
class SameDayRow final : public QWidget {
public:
    explicit SameDayRow(std::function<void()> onOpen)
        : _onOpen(std::move(onOpen))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (rect().contains(event->position().toPoint()))
            _onOpen();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            _onOpen();
        else
            QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> _onOpen;
};

QLabel *smallLine(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setFont(ui::theme().font(ui::theme().text.labelSmall));
    keepMutedText(label);
    return label;
}

} // namespace

OtherActivitiesTodayCard::OtherActivitiesTodayCard(
    state::Container &scope, QList<SameDayActivity> activities, bool capped, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"activitySameDayCard"_s);
    if (storedDismissal(scope)) {
        hide();
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.sm,
        ui::theme().spacing.md);
    column->setSpacing(ui::theme().spacing.xs);
    auto *header = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(u"route"_s, sameDayAccent(), 18).pixmap(18, 18));
    header->addWidget(icon);
    auto *title = new QLabel(texts::otherActivitiesToday(l10n));
    QFont titleFont = ui::theme().font(ui::theme().text.titleSmall);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    keepTextColor(title, sameDayAccent);
    header->addWidget(title, 1);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"activitySameDayDismiss"_s);
    close->setToolTip(texts::dismiss(l10n));
    connect(close, &ui::IconButton::clicked, this, [this] { dismiss(); });
    header->addWidget(close);
    column->addLayout(header);
    column->addWidget(smallLine(texts::suggestedOrder(l10n), u"activitySameDaySubtitle"_s));
    auto *list = new QWidget;
    list->setObjectName(u"activitySameDayList"_s);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, ui::theme().spacing.xs, 0, 0);
    rows->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    for (qsizetype i = 0; i < activities.size(); ++i)
        rows->addWidget(row(activities.at(i), int(i)));
    if (!capped) {
        column->addWidget(list);
        return;
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"activitySameDayScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    scroll->setWidget(list);
    scroll->setFixedHeight(std::min(list->sizeHint().height(), kSameDayListHeight));
    column->addWidget(scroll);
}

OtherActivitiesTodayCard::~OtherActivitiesTodayCard() = default;

void OtherActivitiesTodayCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor border = ui::theme().colors.tertiaryContainer;
    QColor fill = border;
    fill.setAlphaF(0.2);
    painter.setPen(border);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void OtherActivitiesTodayCard::dismiss()
{
    hide();
    try {
        _scope.read(preferencesSourceProvider)
            ->open()
            .setBool(QString::fromLatin1(kDismissedKey), true);
    } catch (const std::exception &) {
        // Kept hidden for this page; the next one asks the store again.
    }
}

QWidget *OtherActivitiesTodayCard::row(const SameDayActivity &entry, int index)
{
    QPointer<OtherActivitiesTodayCard> self(this);
    const QString id = entry.id;
    auto *tile = new SameDayRow([self, id] {
        if (router::Router *router = self ? routerOf(self) : nullptr)
            pushPage(*router, locationOf(routeids::calendarActivity, { { u"id", id } }));
    });
    tile->setObjectName(u"activitySameDayRow"_s);
    tile->setToolTip(entry.address);
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    const QColor colour = types.activityColorFor(entry.type, entry.typeKey);
    auto *line = new QHBoxLayout(tile);
    line->setContentsMargins(0, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
    line->setSpacing(ui::theme().spacing.sm);
    line->addWidget(new SameDayNumberDisc(index + 1, colour), 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    words->setSpacing(ui::theme().spacing.xxs);
    auto *first = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(
        ui::icon(types.activityIconFor(entry.type, entry.typeKey), colour, 14).pixmap(14, 14));
    first->addWidget(icon);
    // One line each, cut with an ellipsis in a narrow column.
    auto *title = new ElidedLine(entry.projectTitle.value_or(activityTypeEnglishName(entry.type)));
    title->setObjectName(u"activitySameDayTitle"_s);
    QFont titleFont = ui::theme().font(ui::theme().text.bodySmall);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setMinimumWidth(40);
    first->addWidget(title, 1);
    words->addLayout(first);
    auto *second = new QHBoxLayout;
    const QColor state = kanbanActivityStatusColor(entry.status);
    auto *chip = new PillLabel(
        [state] {
            QColor tint = state;
            tint.setAlphaF(0.15);
            return tint;
        },
        [state] { return readableAccent(state); });
    chip->setText(activityStatusEnglishName(entry.status));
    chip->setObjectName(u"activitySameDayStatus"_s);
    QFont chipFont = ui::theme().font(ui::theme().text.labelSmall);
    chipFont.setWeight(QFont::DemiBold);
    chip->setFont(chipFont);
    second->addWidget(chip);
    if (entry.time)
        second->addWidget(smallLine(*entry.time, u"activitySameDayTime"_s));
    second->addStretch(1);
    words->addLayout(second);
    auto *address = new ElidedLine(entry.address);
    address->setObjectName(u"activitySameDayAddress"_s);
    address->setFont(ui::theme().font(ui::theme().text.labelSmall));
    keepMutedText(address);
    address->setMinimumWidth(40);
    words->addWidget(address);
    line->addLayout(words, 1);
    if (entry.distanceKm) {
        // In the user's units: feet and miles only for whom measures in them.
        auto *distance = new QLabel(DistanceUtils::formatDistance(
            !usesMetric(_scope), *entry.distanceKm, QLocale(pageTexts(this).languageCode())));
        distance->setObjectName(u"activitySameDayDistance"_s);
        QFont bold = distance->font();
        bold.setWeight(QFont::DemiBold);
        distance->setFont(bold);
        keepTextColor(distance, sameDayAccent);
        line->addWidget(distance);
    }
    auto *chevron = new QLabel;
    chevron->setPixmap(
        ui::icon(u"chevron_right"_s, ui::theme().colors.onSurfaceVariant, 18).pixmap(18, 18));
    line->addWidget(chevron);
    return tile;
}
