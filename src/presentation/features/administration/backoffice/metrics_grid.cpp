/*
 * Turns the dashboard JSON into a fixed list of five totals and draws one of them per card.
 * metricItemsOf reads the numbers leniently, so an absent or mistyped member becomes zero or no
 * value instead of an exception. The MetricCard constructor then builds its whole content from one
 * MetricItem, asking monthTrendOf for the arrow, metricFootOf for the bottom line and compactCount
 * for the large figure. metricsShape stands apart: it picks columns and tile ratio from a width
 * alone.
 */
#include "presentation/features/administration/backoffice/metrics_grid.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/backoffice/backoffice_styles.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

#include <nlohmann/json.hpp>

#include <unicode/numberformatter.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kMetricIconSize = 14;
constexpr int kBadgePixels = 10;
constexpr int kBackofficeArrowSize = 12;
constexpr qreal kMonthWash = 0.10;
// The falling arrow's red as it reads on a dark ground.
constexpr QRgb kRed300 = 0xFFE57373;

// Looks a member up without throwing: a parent that is not an object, or a missing key, yields a
// shared null value. Null is not an object either, so lookups can be chained: a dashboard without
// `metrics` gives null for `users` and then 0 for its counts. The result may refer into the given
// object, which must outlive it.
const Json &metricMember(const Json &object, const char *key)
{
    // Static, because a reference to it is returned.
    static const Json none;
    if (!object.is_object())
        return none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

// Strings, booleans and null read as 0; a fractional number is cut towards zero, so 12.7 gives 12.
qint64 backofficeCountOf(const Json &object, const char *key)
{
    const Json &value = metricMember(object, key);
    return value.is_number() ? value.get<qint64>() : 0;
}

// Keeps an absent count apart from a real 0. monthTrendOf depends on the difference: a last month
// of 0 gives an arrow, an absent one gives none.
std::optional<qint64> optionalCountOf(const Json &object, const char *key)
{
    const Json &value = metricMember(object, key);
    if (!value.is_number())
        return std::nullopt;
    return value.get<qint64>();
}

// Gives a tag such as `en-US`, or just `en` without a country, in the form ICU's forLanguageTag
// reads.
QString metricsLocaleTag(const AppLocalizations &l10n)
{
    return l10n.countryCode().isEmpty() ? l10n.languageCode()
                                        : l10n.languageCode() + u'-' + l10n.countryCode();
}

// Reads the theme at each call, so a callback that calls it gets the shade for the ground in force
// at that moment.
QColor monthColor(bool up)
{
    const bool dark = ui::theme().isDark();
    if (up)
        return argb(dark ? fixedcolors::kGreen300 : fixedcolors::kGreen700);
    return argb(dark ? kRed300 : fixedcolors::kRed700);
}

// This month's count on its green wash: a shade darker than the arrow on a light ground, so
// that the small figure stays readable on the tile's tint.
QColor monthCountColor()
{
    if (ui::theme().isDark())
        return argb(fixedcolors::kGreen300);
    return readableAccent(argb(fixedcolors::kGreen800));
}

} // namespace

// Only users read `last_month`, so theirs is the only item here that can lead to a trend arrow.
// Only companies carry a pending count and a subtitle. The names become the cards' object names.
QList<MetricItem> metricItemsOf(const Json &dashboard, const AppLocalizations &l10n)
{
    const Json &metrics = metricMember(dashboard, "metrics");
    const Json &users = metricMember(metrics, "users");
    const Json &companies = metricMember(metrics, "companies");
    const Json &clients = metricMember(metrics, "clients");
    const Json &projects = metricMember(metrics, "projects");
    const Json &quotes = metricMember(metrics, "quotes");
    return {
        { .name = u"metricUsers"_s,
            .icon = u"people_outline"_s,
            .label = texts::backofficeUsers(l10n),
            .total = backofficeCountOf(users, "total"),
            .thisMonth = backofficeCountOf(users, "this_month"),
            .lastMonth = optionalCountOf(users, "last_month"),
            .color = argb(fixedcolors::kBlue500) },
        { .name = u"metricCompanies"_s,
            .icon = u"business"_s,
            .label = texts::backofficeCompanies(l10n),
            .total = backofficeCountOf(companies, "total"),
            .thisMonth = backofficeCountOf(companies, "this_month"),
            .color = argb(fixedcolors::kOrange500),
            .pendingApproval = backofficeCountOf(companies, "pending_approval"),
            .subtitle = QString::number(backofficeCountOf(companies, "verified")) + u' '
                + texts::backofficeVerified(l10n).toLower() },
        { .name = u"metricClients"_s,
            .icon = u"person_outline"_s,
            .label = texts::backofficeClients(l10n),
            .total = backofficeCountOf(clients, "total"),
            .thisMonth = backofficeCountOf(clients, "this_month"),
            .color = argb(fixedcolors::kPurple500) },
        { .name = u"metricProjects"_s,
            .icon = u"folder_open"_s,
            .label = texts::projects(l10n),
            .total = backofficeCountOf(projects, "total"),
            .thisMonth = backofficeCountOf(projects, "this_month"),
            .color = argb(fixedcolors::kGreen500) },
        { .name = u"metricQuotes"_s,
            .icon = u"description"_s,
            .label = texts::quotes(l10n),
            .total = backofficeCountOf(quotes, "total"),
            .thisMonth = backofficeCountOf(quotes, "this_month"),
            .color = argb(fixedcolors::kIndigo500) },
    };
}

// Widths are tested from the widest down and the first match wins. A width of 900 gives three
// columns at 2.6, 899 three at 2.2, and 500 falls through to two at 1.6.
TileGridShape metricsShape(int width)
{
    if (width >= 1200)
        return { 6, 1.4 };
    if (width >= 900)
        return { 3, 2.6 };
    if (width > 500)
        return { 3, 2.2 };
    return { 2, 1.6 };
}

// An unchanged month counts as up: 5 against 5 points up, 4 against 5 down.
MonthTrend monthTrendOf(const MetricItem &item)
{
    if (!item.lastMonth || *item.lastMonth < 0)
        return MonthTrend::none;
    return item.thisMonth < *item.lastMonth ? MonthTrend::down : MonthTrend::up;
}

QString metricFootOf(const MetricItem &item, const AppLocalizations &l10n)
{
    // A subtitle wins even when this month has a count, so companies show their verified number,
    // also when it is 0.
    if (item.subtitle)
        return *item.subtitle;
    if (item.thisMonth >= 1)
        return texts::backofficeThisMonth(l10n) + u": "_s + QString::number(item.thisMonth);
    return {};
}

QString compactCount(qint64 count, const AppLocalizations &l10n)
{
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray tag = metricsLocaleTag(l10n).toUtf8();
    icu::Locale locale = icu::Locale::forLanguageTag(tag.constData(), status);
    // ICU calls do nothing when handed a status that already holds a failure, so it is cleared
    // before formatting goes on with the root locale.
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        locale = icu::Locale::getRoot();
    }
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(locale)
                                        .notation(icu::number::Notation::compactShort())
                                        .formatInt(count, status)
                                        .toString(status);
    // A count that cannot be formatted is still shown, as plain digits.
    if (U_FAILURE(status))
        return QString::number(count);
    // The buffer of a UnicodeString need not end in a null character, so its length is passed
    // along.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text.getBuffer()), text.length());
}

MetricCard::MetricCard(const MetricItem &item, const AppLocalizations &l10n, QWidget *parent)
    : TintedTile(item.color, parent)
{
    setObjectName(item.name);
    const ui::Theme &theme = ui::theme();

    auto *label = new ElidedLabel(item.label);
    label->setObjectName(u"metricLabel"_s);
    label->setFont(theme.font(theme.text.bodySmall.withWeight(500)));
    keepMutedText(label);
    auto *top = new QHBoxLayout;
    top->setSpacing(theme.spacing.sm);
    top->addWidget(backofficeIconChip(item.icon, item.color, kMetricIconSize));
    // The label takes the spare width, which pushes the pending badge to the right edge.
    top->addWidget(label, 1);
    if (item.pendingApproval > 0) {
        auto *pending = new PillLabel([] { return argb(fixedcolors::kOrange500); },
            [] { return argb(fixedcolors::kGrey900); });
        pending->setObjectName(u"metricPending"_s);
        pending->setText(QString::number(item.pendingApproval));
        QFont bold = theme.font(theme.text.labelSmall.withWeight(700));
        // Replaces only the size; the weight set on the line before stays.
        bold.setPixelSize(kBadgePixels);
        pending->setFont(bold);
        top->addWidget(pending);
    }

    auto *figures = new QHBoxLayout;
    figures->setSpacing(theme.spacing.sm);
    auto *total
        = styledLabel(compactCount(item.total, l10n), theme.text.headlineSmall.withWeight(700));
    total->setObjectName(u"metricTotal"_s);
    figures->addWidget(total, 0, Qt::AlignBaseline);
    // Pill and arrow are decided separately: with 0 this month and 3 last month there is no pill,
    // but the arrow still points down.
    if (item.thisMonth > 0) {
        auto *month
            = new PillLabel([] { return ui::withAlpha(argb(fixedcolors::kGreen500), kMonthWash); },
                [] { return monthCountColor(); });
        month->setObjectName(u"metricThisMonth"_s);
        month->setText(u"+"_s + QString::number(item.thisMonth));
        QFont semi = theme.font(theme.text.labelSmall.withWeight(600));
        semi.setPixelSize(kBadgePixels);
        month->setFont(semi);
        figures->addWidget(month, 0, Qt::AlignVCenter);
    }
    const MonthTrend trend = monthTrendOf(item);
    if (trend != MonthTrend::none) {
        const bool up = trend == MonthTrend::up;
        // The direction is captured by value, since the colour callback may run after this
        // constructor has returned.
        auto *arrow = IconView::themed(up ? u"arrow_upward"_s : u"arrow_downward"_s,
            kBackofficeArrowSize, [up] { return monthColor(up); });
        arrow->setObjectName(up ? u"metricTrendUp"_s : u"metricTrendDown"_s);
        figures->addWidget(arrow, 0, Qt::AlignVCenter);
    }
    figures->addStretch(1);

    const int inset = theme.spacing.md;
    auto *column = ui::column(this, 0, {}, QMargins(inset, inset, inset, inset));
    column->addLayout(top);
    column->addStretch(1);
    column->addLayout(figures);
    const QString foot = metricFootOf(item, l10n);
    // Without a foot, the one stretch above the figures holds them at the bottom of the tile. With
    // a foot, a second equal stretch shares the spare height, so the figures sit midway between
    // the header and the foot.
    if (!foot.isEmpty()) {
        auto *line = new ElidedLabel(foot);
        line->setObjectName(u"metricFoot"_s);
        QFont small = theme.font(theme.text.labelSmall);
        small.setPixelSize(kBadgePixels);
        line->setFont(small);
        keepMutedText(line);
        column->addStretch(1);
        column->addWidget(line);
    }
}
