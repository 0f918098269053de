/*
 * Shows a day's workload as a wrapping row of labels, rebuilt from the stored activities whenever
 * these, the calendar settings or the activity types change. rebuild reads the settings and types
 * itself and ignores the values handed to the watchers, so one routine serves all three triggers.
 * The background is painted by the strip beneath its child labels, and a left click is reported
 * through opened.
 */
#include "presentation/features/calendar/widgets/daily_workload_strip.h"

#include "core/theme/argb.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar/widgets/workload_capacity.h"

#include "state/widgets.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kOverCapacityColor = 0xFFA63A2B;

// A short text of the band, shown whole.
QLabel *stripText(const QString &text, const ui::TextStyle &style, QColor (*color)())
{
    auto *label = new QLabel(text);
    // Keeps a type name that contains markup characters from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(style));
    keepTextColor(label, color);
    return label;
}

QColor stripInk()
{
    return ui::theme().colors.onSurface;
}

QColor stripMutedInk()
{
    return ui::theme().colors.onSurfaceVariant;
}

QColor stripOverInk()
{
    const QColor over = QColor::fromRgba(kOverCapacityColor);
    // The fixed colour is too dark to read well on a dark surface, so it is brightened there by 70
    // per cent.
    return ui::theme().isDark() ? over.lighter(170) : over;
}

} // namespace

DailyWorkloadStrip::DailyWorkloadStrip(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"dailyWorkloadStrip"_s);
    setCursor(Qt::PointingHandCursor);
    new ui::FlowLayout(this, 16);
    layout()->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.sm);
    // Hidden from the start, as there are no activities yet; rebuild decides from then on.
    hide();
    // Settings and types may change after the activities were set, and each change rebuilds the
    // labels from the stored list.
    _settings = state::watch(
        _scope, calendarSettingsProvider(QString()), this, [this](const auto &) { rebuild(); });
    _types = state::watch(
        _scope, activityTypeLookupProvider, this, [this](const auto &) { rebuild(); });
}

void DailyWorkloadStrip::setActivities(const QList<ScheduledActivity> &activities)
{
    _activities = activities;
    rebuild();
}

void DailyWorkloadStrip::rebuild()
{
    // No signal of these labels is running: they go at once, and the band is laid out anew.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    // The company's own types are not served yet, so nothing counts as another type.
    const DailyWorkload workload = computeDailyWorkload(_activities, workloadTypeGroups({}));
    // The counts by type decide, not the number of stops. The old labels are already deleted here,
    // so an empty day keeps none of the previous day's.
    setVisible(!workload.countsByType.isEmpty());
    if (workload.countsByType.isEmpty())
        return;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const auto settings = _scope.read(calendarSettingsProvider(QString()));
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    // Settings that have no value yet, or that set no capacity, both give nullopt; the boxes are
    // then shown without a limit and are not marked as over.
    const std::optional<qint64> capacity
        = settings.hasValue() ? settings.value().dailyInstallCapacity : std::nullopt;
    layout()->addWidget(stripText(texts::stopsCount(l10n, workload.stopCount),
        theme.text.labelMedium.withWeight(700), stripInk));
    if (workload.installJobsWithoutLayout > 0) {
        QLabel *missing
            = stripText(texts::withoutLayoutShort(l10n, workload.installJobsWithoutLayout),
                theme.text.labelMedium, stripMutedInk);
        QFont italic = missing->font();
        italic.setItalic(true);
        missing->setFont(italic);
        layout()->addWidget(missing);
    }
    for (const auto &[key, count] : workload.sortedByType()) {
        const ActivityTypeChrome chrome = types.activityTypeChromeForKey(l10n, key);
        QString text = chrome.label + u" ("_s + QString::number(count) + u")"_s;
        bool over = false;
        // Only installations are measured in boxes. With 3 jobs, 42 boxes and a capacity of 40,
        // the text gets (3), the boxes text for 42 and / 40, in bold and in the over colour.
        if (key == u"install") {
            text += u" "_s + texts::catalogQuoteBoxes(l10n, workload.installBoxes);
            if (capacity)
                text += u" / "_s + QString::number(*capacity);
            // Strictly over: 40 boxes against a capacity of 40 still count as within it. The
            // optional is tested before it is read.
            over = capacity && *capacity < workload.installBoxes;
        }
        // The dot and its text share one widget, so the flow layout moves them to the next line
        // together.
        auto *entry = new QWidget;
        entry->setObjectName(u"workloadStripEntry:"_s + key);
        auto *row = new QHBoxLayout(entry);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        row->addWidget(new IconView(u"circle"_s, 8, chrome.color));
        QLabel *label = stripText(text,
            over ? theme.text.labelMedium.withWeight(700) : theme.text.labelMedium,
            over ? stripOverInk : stripInk);
        label->setObjectName(u"workloadStripText"_s);
        row->addWidget(label);
        layout()->addWidget(entry);
    }
}

void DailyWorkloadStrip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), theme.colors.surfaceContainerLow);
    // A one pixel line along the bottom edge parts the band from what lies below.
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme.colors.outlineVariant);
}

void DailyWorkloadStrip::mouseReleaseEvent(QMouseEvent *event)
{
    // The button must be released inside the strip, so dragging off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit opened();
    QWidget::mouseReleaseEvent(event);
}
