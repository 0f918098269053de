/*
 * Draws one search result as a clickable row, with the details on the left and the tags and an end
 * icon on the right. The constructor copies the item and the texts first, and buildDetails and
 * buildTags then read those copies, so the caller's item may go away. Optional fields add a widget
 * only when they hold text, while a deleted item changes the title, the icons and the opacity. A
 * left click sends the item out through activated; where it leads is up to the receiver.
 */
#include "presentation/features/dashboard/search/search_result_row.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/phone_formatter.h"
#include "data/labels/order_labels.h"
#include "data/models/quotes/order.h"
#include "l10n/texts/activity_types_back_office.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/search/search_result_formats.h"

#include "ui/theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kDeletedRowOpacity = 0.6;
// The alpha of a tag's background, for the extra tag as well as the payment one.
constexpr qreal kPaymentTint = 0.15;
constexpr QRgb kSearchMoneyGreen = 0xFF43A047;

QRgb paymentColor(OrderPaymentStatus status)
{
    switch (status) {
    case OrderPaymentStatus::Unpaid:
        return fixedcolors::kBrick;
    case OrderPaymentStatus::Partial:
        return fixedcolors::kOrange500;
    case OrderPaymentStatus::Paid:
        return fixedcolors::kForest;
    case OrderPaymentStatus::Refunded:
        return fixedcolors::kPurple500;
    }
    // For a value without a case above: the same grey buildTags gives a status it does not know.
    return fixedcolors::kBlueGrey500;
}

// Puts a small icon and a muted text on one line. buildDetails fetches the label of the amount
// line again with findChild, so another QLabel added here could be taken in its place.
QWidget *iconLine(const QString &icon, const QString &text, const QString &name, QWidget *parent)
{
    auto *line = new QWidget(parent);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    row->addWidget(new IconView(icon, 14, ui::theme().colors.onSurfaceVariant, line));
    auto *label = new QLabel(text, line);
    label->setObjectName(name);
    // Addresses, phones and emails are data, so markup in them is shown as typed and not rendered.
    label->setTextFormat(Qt::PlainText);
    keepMutedText(label);
    row->addWidget(label);
    // Keeps the icon and its text together at the left when the line is wider than both.
    row->addStretch();
    return line;
}

} // namespace

SearchResultRow::SearchResultRow(const GlobalSearchItem &item, bool moneyShown,
    const CurrencyFormatContext &money, const std::optional<QString> &country,
    const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _item(item)
    , _l10n(l10n)
{
    setObjectName(u"searchResultRow"_s);
    setCursor(Qt::PointingHandCursor);
    // A row does not grow past its size hint, so spare height is not spread over the rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.lg,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->addWidget(buildDetails(moneyShown, money, country), 1);
    row->addWidget(buildTags(), 0, Qt::AlignTop);
    const QColor end
        = item.isDeleted ? ui::theme().colors.error : ui::theme().colors.onSurfaceVariant;
    // The restore icon goes with the trash that a deleted result opens; the others get the
    // chevron.
    row->addWidget(new IconView(item.isDeleted ? u"restore"_s : u"chevron_right"_s, 20, end, this));
    if (item.isDeleted) {
        // The effect covers the row with its children, so icons and pills fade with the text. The
        // row takes ownership of it.
        auto *fade = new QGraphicsOpacityEffect(this);
        fade->setOpacity(kDeletedRowOpacity);
        setGraphicsEffect(fade);
    }
}

QWidget *SearchResultRow::buildDetails(
    bool moneyShown, const CurrencyFormatContext &money, const std::optional<QString> &country)
{
    auto *details = new QWidget(this);
    auto *column = new QVBoxLayout(details);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto *titleRow = new QHBoxLayout;
    if (_item.isDeleted)
        titleRow->addWidget(new IconView(u"delete"_s, 14, ui::theme().colors.error, details));
    auto *title = new QLabel(_item.title, details);
    title->setObjectName(u"searchResultTitle"_s);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    // Starts from the label's own font, so only the weight and the strike-out differ. A live item
    // sets the strike-out to false.
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    font.setStrikeOut(_item.isDeleted);
    title->setFont(font);
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);
    if (_item.isDeleted) {
        auto *deleted = new QLabel(texts::deleted(_l10n), details);
        // The colour is given as a function, which reads the theme each time it is called.
        keepTextColor(deleted, [] { return ui::theme().colors.error; });
        column->addWidget(deleted);
    }
    // An empty text counts as a missing one, here and in the fields below, so no blank line is
    // left in the column.
    if (_item.subtitle && !_item.subtitle->isEmpty()) {
        auto *subtitle = new QLabel(*_item.subtitle, details);
        subtitle->setObjectName(u"searchResultSubtitle"_s);
        subtitle->setTextFormat(Qt::PlainText);
        keepMutedText(subtitle);
        column->addWidget(subtitle);
    }
    if (_item.address && !_item.address->isEmpty())
        column->addWidget(iconLine(u"place"_s, *_item.address, u"searchResultAddress"_s, details));
    const bool hasPhone = _item.phone && !_item.phone->isEmpty();
    const bool hasEmail = _item.email && !_item.email->isEmpty();
    // Phone and email share one line, and either can stand on it alone.
    if (hasPhone || hasEmail) {
        auto *contact = new QHBoxLayout;
        contact->setSpacing(ui::theme().spacing.sm);
        if (hasPhone)
            contact->addWidget(iconLine(u"phone"_s, PhoneFormatter::format(_item.phone, country),
                u"searchResultPhone"_s, details));
        if (hasEmail)
            contact->addWidget(iconLine(u"email"_s, *_item.email, u"searchResultEmail"_s, details));
        contact->addStretch();
        column->addLayout(contact);
    }
    // While money is hidden the amount is "***" and never nullopt, so this line is shown even for
    // a result with neither amount nor date.
    const auto amount = searchResultAmount(_item, moneyShown, money);
    const auto date = searchResultDate(_item, _l10n);
    if (amount || date) {
        auto *line = new QHBoxLayout;
        line->setSpacing(ui::theme().spacing.md);
        if (amount) {
            // Hides the parameter of the same name, which is not needed past searchResultAmount
            // above.
            auto *money = iconLine(u"payments"_s, *amount, u"searchResultAmount"_s, details);
            auto *label = money->findChild<QLabel *>();
            QFont bold = label->font();
            bold.setWeight(QFont::DemiBold);
            label->setFont(bold);
            // Comes after iconLine has made the label muted: the amount alone is lifted out in
            // bold green.
            keepAccentText(label, argb(kSearchMoneyGreen));
            line->addWidget(money);
        }
        if (date)
            line->addWidget(iconLine(u"calendar_today"_s, *date, u"searchResultDate"_s, details));
        line->addStretch();
        column->addLayout(line);
    }
    return details;
}

// Builds the column at the top right. It is added to the row even when empty, for a result with
// neither an extra text nor a payment status.
QWidget *SearchResultRow::buildTags()
{
    auto *tags = new QWidget(this);
    auto *column = new QVBoxLayout(tags);
    column->setContentsMargins(0, 0, 0, 0);
    if (_item.extra && !_item.extra->isEmpty()) {
        const QColor muted = ui::theme().colors.onSurfaceVariant;
        auto *extra = new PillLabel([muted] { return ui::withAlpha(muted, kPaymentTint); },
            [] { return ui::theme().colors.onSurfaceVariant; }, tags);
        extra->setObjectName(u"searchResultExtra"_s);
        extra->setText(*_item.extra);
        column->addWidget(extra, 0, Qt::AlignRight);
    }
    if (_item.paymentStatus && !_item.paymentStatus->isEmpty()) {
        // Lower case makes "PAID" and "Paid" compare alike with the wire names.
        const QString value = _item.paymentStatus->toLower();
        // The grey and the backend's own text stand until an entry matches, so an unknown status
        // is still shown, as it came.
        QRgb color = fixedcolors::kBlueGrey500;
        QString label = *_item.paymentStatus;
        for (const auto &entry : kOrderPaymentStatusNames) {
            if (value == QLatin1StringView(entry.wire)) {
                color = paymentColor(entry.value);
                label = getLabel(entry.value, _l10n);
            }
        }
        const QColor shown = argb(color);
        auto *chip = new PillLabel([shown] { return ui::withAlpha(shown, kPaymentTint); },
            [shown] { return readableAccent(shown); }, tags);
        chip->setObjectName(u"searchResultPayment"_s);
        chip->setText(label);
        column->addWidget(chip, 0, Qt::AlignRight);
    }
    return tags;
}

void SearchResultRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed, even when the pointer has left it. The
    // test of the position lets the user call a click off by dragging out of the row.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated(_item);
    QWidget::mouseReleaseEvent(event);
}
