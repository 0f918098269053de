/*
 * Shows design time for a chosen period and exports it as CSV. A period chip or the range picker
 * sets _period and _custom, then watchReport() ticks the chips, subscribes to the provider entry
 * for the resulting days and draws it; later changes of that entry run render() again. render()
 * swaps the single widget held in _content for an error, the report or a loader, and keeps the
 * value in _loaded, from which exportCsv() writes the file.
 */
#include "presentation/features/layout/design_time/design_time_report_screen.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/file_download_helper.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/design_time.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/layout/design_time/design_time_csv.h"
#include "presentation/features/layout/design_time/design_time_report_body.h"
#include "presentation/features/layout/design_time/design_time_report_provider.h"

#include "state/container.h"
#include "state/state.h"
#include "state/widgets.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/pickers/date_range_picker.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWidest = 820;
// pickCustom() moves an earlier start up to this day; the fixed periods are not held to it here.
const QDate kEarliestDay(2026, 1, 1);

using ReportDays = DesignTimeReportDays;

// Two ranges with the same first and last day give the same key and so share one provider entry,
// whichever chip they came from.
ReportDays keyOf(const DayRange &days)
{
    return { dayText(days.first), dayText(days.second) };
}

} // namespace

DesignTimeReportScreen::DesignTimeReportScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _export(new ui::IconButton(u"download"_s, ui::IconButton::Variant::Standard, this))
    , _content(new QVBoxLayout)
{
    setObjectName(u"designTimeReportScreen"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();

    auto *title = new QLabel(texts::dtTitle(l10n), this);
    title->setObjectName(u"design-time-title"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    _export->setObjectName(u"design-time-export"_s);
    _export->setToolTip(texts::dtExportCsv(l10n));
    connect(_export, &QAbstractButton::clicked, this, &DesignTimeReportScreen::exportCsv);
    auto *bar = new QHBoxLayout;
    bar->addWidget(title, 1);
    bar->addWidget(_export);

    auto *chips = new QWidget(this);
    auto *flow = new ui::FlowLayout(chips, theme.spacing.sm);
    flow->setContentsMargins(0, 0, 0, 0);
    // The order counts: watchReport() compares a chip's index with the number of the period and
    // rewrites the label of the last chip, so the entries follow the enum's values and custom
    // stays at the end.
    const std::pair<DesignTimePeriod, QString> periods[] {
        { DesignTimePeriod::week, texts::dtThisWeek(l10n) },
        { DesignTimePeriod::month, texts::dtThisMonth(l10n) },
        { DesignTimePeriod::lastMonth, texts::dtLastMonth(l10n) },
        { DesignTimePeriod::custom, texts::customRange(l10n) },
    };
    for (const auto &[choice, label] : periods) {
        const DesignTimePeriod period = choice; // clang before 16 cannot capture a binding
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Filter, chips);
        chip->setObjectName(u"design-time-period-"_s + QString::number(int(period)));
        connect(chip, &QAbstractButton::clicked, this, [this, period] {
            if (period == DesignTimePeriod::custom)
                pickCustom();
            else
                choosePeriod(period);
        });
        flow->addWidget(chip);
        _chips.append(chip);
    }

    auto *page = new QWidget;
    page->setMaximumWidth(kWidest);
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(theme.spacing.md);
    pageColumn->addWidget(chips);
    // _content is created without a parent and gets its owner here; the widget that render() puts
    // in it sits between the chips and the stretch.
    pageColumn->addLayout(_content);
    pageColumn->addStretch(1);
    auto *holder = new QWidget;
    auto *centre = new QHBoxLayout(holder);
    centre->setContentsMargins(0, 0, 0, 0);
    // Top alignment keeps a short report at its own height, while the width still fills up to
    // kWidest and is centred beyond that.
    centre->addWidget(page, 0, Qt::AlignTop);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(holder);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(theme.spacing.page);
    column->setSpacing(theme.spacing.md);
    column->addLayout(bar);
    column->addWidget(scroll, 1);
    // Comes last because it needs the filled _chips list, the export button and _content.
    watchReport();
}

QDate DesignTimeReportScreen::today() const
{
    return _scope.read(appClockProvider)->now().date();
}

// Worked out at each call from the period, the clock's current date and the custom range, so there
// is no stored range to keep in step when one of them is set.
DayRange DesignTimeReportScreen::days() const
{
    return daysOf(_period, today(), _custom);
}

// Leaves _custom alone, so the picker still opens on the last custom range after a fixed period
// was chosen.
void DesignTimeReportScreen::choosePeriod(DesignTimePeriod period)
{
    _period = period;
    watchReport();
}

// Takes the range as given; the limits on its days are applied in pickCustom(), not here.
void DesignTimeReportScreen::chooseCustom(DayRange range)
{
    _custom = range;
    _period = DesignTimePeriod::custom;
    watchReport();
}

void DesignTimeReportScreen::pickCustom()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::PickerTexts picker { .title = texts::customRange(l10n),
        .confirm = texts::confirm(l10n),
        .cancel = texts::cancel(l10n) };
    const std::optional<DayRange> picked = ui::DateRangePicker::pick(this, picker, _custom);
    if (!picked)
        return;
    // Each end is cut on its own: a range that runs from last week to next week ends today and
    // keeps its start.
    const DayRange within { std::max(picked->first, kEarliestDay),
        std::min(picked->second, today()) };
    chooseCustom(within);
}

void DesignTimeReportScreen::watchReport()
{
    const AppLocalizations l10n = pageTexts(this);
    const DayRange range = days();
    for (qsizetype i = 0; i < _chips.size(); ++i)
        _chips[i]->setChecked(int(_period) == i);
    _chips.last()->setText(_period == DesignTimePeriod::custom
            ? dayText(range.first) + u" – "_s + dayText(range.second)
            : texts::customRange(l10n));
    _loaded.reset();
    _watch = state::watch(
        _scope, designTimeReportProvider(keyOf(range)), this, [this](const auto &) { render(); });
    // Draws the entry's present state at once instead of waiting for the watch to report a change.
    render();
}

void DesignTimeReportScreen::render()
{
    const auto report = _scope.read(designTimeReportProvider(keyOf(days())));
    // The old widget leaves the layout and is hidden now, but its deletion waits for the event
    // loop, because this call may have started from a signal of that same widget, such as the
    // retry of the error.
    if (_shown) {
        _content->removeWidget(_shown);
        _shown->hide();
        _shown->deleteLater();
    }
    _loaded = report.valueOrNull();
    _export->setEnabled(_loaded && _loaded->totalSeconds != 0 && !report.isLoading());
    // Tested before the value, so a report that carries both an error and a value shows the error.
    if (report.hasError()) {
        const ReportDays key = keyOf(days());
        // The key is captured by value, so a retry reads again the range that failed, even if
        // another period has been chosen since.
        auto *error = new ErrorState({ .title = friendlyErrorMessage(report.error()),
            .onRetry = [this, key] { _scope.invalidate(designTimeReportProvider(key)); },
            .failure = report.error() });
        error->setObjectName(u"design-time-error"_s);
        _shown = error;
    } else if (report.hasValue()) {
        _shown = new DesignTimeReportBody(report.value());
    } else {
        _shown = new AppLoader(40);
    }
    _content->addWidget(_shown);
}

void DesignTimeReportScreen::exportCsv()
{
    // Repeats the button's test on the value, so a call with nothing loaded or with zero seconds
    // writes no file.
    if (!_loaded || _loaded->totalSeconds == 0)
        return;
    const DayRange range = days();
    // Building the bytes and delivering them both sit inside the try: a failure in either becomes
    // a snack bar, since an exception must not leave a slot into Qt's event loop.
    try {
        const QByteArray bytes = designTimeCsv(pageTexts(this), *_loaded, range);
        FileDownloadHelper(
            _scope.read(fileCopiesFolderProvider), _scope.read(fileSaveChooserProvider))
            .deliverBytes(bytes, designTimeCsvName(range));
    } catch (...) {
        SnackBarHelper::showError(this,
            texts::quickbooksExportError(pageTexts(this)) + u": "_s
                + friendlyErrorMessage(std::current_exception()));
    }
}
