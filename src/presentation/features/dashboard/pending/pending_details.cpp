/*
 * Turns a pending project into rows of details and draws them on a dark card. Each row builder
 * returns nothing when its part of the record is missing or blank, and pendingDetailRows keeps the
 * rest in a fixed order. PendingDetailsCard then lays these rows out with dividers between them.
 * The rows are plain data made without any widget, so their content can be compared apart from the
 * drawing.
 */
#include "presentation/features/dashboard/pending/pending_details.h"

#include "core/theme/app_theme.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "core/utils/time/time_ago.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPendingDetailsWidth = 280;

// A missing text and an empty one count the same, so neither leaves a blank line or a stray
// separator.
bool pendingFilled(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// The brand's dark surface, in either theme: the card hovers over the page.
QColor hoverPanelColor()
{
    // Taken from the dark theme on purpose, not from the current one: the texts on the card are
    // white in both themes.
    return AppTheme::darkTheme(std::nullopt, 1.0, 1.0).colors.surface;
}

// Separators go only between filled parts: a missing name with the phone "555" gives "555" alone,
// and no filled part gives an empty string.
QString joinedFilled(std::initializer_list<std::optional<QString>> parts)
{
    QStringList kept;
    for (const auto &part : parts) {
        if (pendingFilled(part))
            kept.append(*part);
    }
    return kept.join(u" · "_s);
}

QString pendingMonthDay(const AppLocalizations &l10n, const DateTime &moment)
{
    // The skeleton asks for a short month and the day, and the locale decides their order. The
    // moment is moved to local time first, so one late in the evening UTC may read as the next day
    // further east.
    return icutext::formatSkeleton(
        l10n.languageCode(), u"MMMd"_s, moment.toQDateTime().toLocalTime());
}

std::optional<PendingDetailRow> placeRow(const ProjectPendingWarning &record)
{
    const std::optional<QString> line = record.bestAddressLine();
    // The address line decides about the whole row: without it the contact at the address is not
    // shown either.
    if (!pendingFilled(line))
        return std::nullopt;
    QString further;
    if (record.address)
        further = joinedFilled({ record.address->contactName, record.address->contactPhone });
    return PendingDetailRow { u"place"_s, *line, further };
}

std::optional<PendingDetailRow> pendingContactRow(const ProjectPendingWarning &record)
{
    if (!record.clientContact || !record.clientContact->hasContact())
        return std::nullopt;
    const PendingActionContact &contact = *record.clientContact;
    // The email and phone share the bold first line, and the empty `further` leaves out the
    // second.
    return PendingDetailRow { u"contact_phone"_s,
        joinedFilled({ contact.email, contact.bestPhone() }), {} };
}

std::optional<PendingDetailRow> datesRow(
    const ProjectPendingWarning &record, const AppLocalizations &l10n, const QDateTime &now)
{
    if (!record.dates)
        return std::nullopt;
    const PendingActionDates &dates = *record.dates;
    QStringList lines;
    if (dates.createdAt)
        lines.append(texts::pendingDetailsCreated(l10n, pendingMonthDay(l10n, *dates.createdAt)));
    if (dates.stageChangedAt)
        lines.append(texts::pendingDetailsInStageSince(
            l10n, timeAgo(dates.stageChangedAt->toQDateTime(), now, texts::timeagoLocale(l10n))));
    if (dates.scheduledInstallationAt)
        lines.append(texts::installation(l10n) + u": "_s
            + pendingMonthDay(l10n, *dates.scheduledInstallationAt));
    if (lines.isEmpty())
        return std::nullopt;
    // The first date present becomes the bold line and the rest go below. With no creation date,
    // for example, the time in the stage moves up and the installation stays under it. The check
    // for an empty list must come first, because takeFirst needs an element.
    const QString first = lines.takeFirst();
    return PendingDetailRow { u"event"_s, first, lines.join(u'\n') };
}

std::optional<PendingDetailRow> requirementsRow(
    const ProjectPendingWarning &record, const AppLocalizations &l10n)
{
    if (record.warnings.isEmpty())
        return std::nullopt;
    QStringList lines;
    for (const StageWarning &warning : record.warnings)
        lines.append(u"•  "_s + warning.label);
    // The title carries the number of warnings, with one bulleted line for each below it; the
    // final `true` turns the row's icon amber.
    return PendingDetailRow { u"warning"_s,
        texts::pendingDetailsPendingTitle(l10n, int(record.warnings.size())), lines.join(u'\n'),
        true };
}

QLabel *whiteText(const QString &text, const ui::TextStyle &style, double opacity)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    setTextColor(label, ui::withAlpha(argb(fixedcolors::kWhite), opacity));
    return label;
}

QWidget *detailRowView(const PendingDetailRow &row)
{
    const ui::Theme &theme = ui::theme();
    auto *view = new QWidget;
    view->setObjectName(u"pendingDetailRow"_s);
    auto *line = new QHBoxLayout(view);
    line->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    line->setSpacing(theme.spacing.sm);
    const QColor iconColor = row.warning ? argb(fixedcolors::kAmber700)
                                         : ui::withAlpha(argb(fixedcolors::kWhite), 0.8);
    line->addWidget(new IconView(row.icon, 16, iconColor), 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(ui::theme().spacing.xxs);
    lines->addWidget(whiteText(row.first, theme.text.bodySmall.withWeight(700), 1.0));
    // The second label is added only when it has text, so a row with a single line takes no extra
    // height.
    if (!row.further.isEmpty())
        lines->addWidget(whiteText(row.further, theme.text.bodySmall, 0.85));
    line->addLayout(lines, 1);
    return view;
}

} // namespace

QList<PendingDetailRow> pendingDetailRows(
    const ProjectPendingWarning &record, const AppLocalizations &l10n, const QDateTime &now)
{
    QList<PendingDetailRow> rows;
    // The order of this list is the order on the card; absent rows drop out without leaving a gap.
    for (const auto &row : { placeRow(record), pendingContactRow(record),
             datesRow(record, l10n, now), requirementsRow(record, l10n) }) {
        if (row)
            rows.append(*row);
    }
    return rows;
}

PendingDetailsCard::PendingDetailsCard(const ProjectPendingWarning &record,
    const AppLocalizations &l10n, const QDateTime &now, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"pendingDetailsCard"_s);
    // With the width fixed, long texts wrap and the card grows only in height.
    setFixedWidth(kPendingDetailsWidth);
    // The selector must match the object name set above. It confines the background and the
    // rounding to the card, so the child labels do not inherit them.
    setStyleSheet(u"#pendingDetailsCard { background: %1; border-radius: %2px; }"_s.arg(
        hoverPanelColor().name(), QString::number(kRadius)));
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm);
    column->setSpacing(0);
    const QList<PendingDetailRow> rows = pendingDetailRows(record, l10n, now);
    // A record without details still gets a card with content, namely the project's name.
    if (rows.isEmpty()) {
        column->addWidget(whiteText(record.projectName, theme.text.bodySmall, 1.0));
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        // Dividers stand between rows only, so three rows get two.
        if (i > 0)
            column->addWidget(new ui::Divider);
        column->addWidget(detailRowView(rows[i]));
    }
}
