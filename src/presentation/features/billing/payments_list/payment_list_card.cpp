/*
 * Turns one payment into a clickable card and supplies the status colour, method icon and method
 * wording it is made of. The constructor reads the payment once and builds fixed labels from it,
 * so a changed payment needs a new card. The status colour travels in two forms: the plain one
 * tints the badge, and the one adjusted to the theme's brightness draws the method icon and the
 * badge's text. After that the card only paints its own frame and reports a click through
 * opened().
 */
#include "presentation/features/billing/payments_list/payment_list_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/payments_list_page.h"
#include "presentation/common/payments/payment_labels.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/widgets/colors/warm_status_color.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "ui/box_layouts.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace paymentlistcard {
namespace {

constexpr int kMarkSize = 40;
constexpr int kMarkIcon = 20;
constexpr int kCardRadius = 12;
constexpr int kReferenceSize = 11;

// Draws the method's icon on a square tinted with 12% of the same colour. The label has no parent,
// so the caller must put it in a layout that belongs to a widget.
QLabel *methodMark(const QString &method, const QColor &colour)
{
    auto *mark = new QLabel;
    mark->setObjectName(u"paymentCardMark"_s);
    mark->setFixedSize(kMarkSize, kMarkSize);
    mark->setAlignment(Qt::AlignCenter);
    mark->setPixmap(
        ui::icon(paymentCardMethodIcon(method), colour, kMarkIcon).pixmap(kMarkIcon, kMarkIcon));
    // HexArgb writes the alpha into the colour's name; the default name() has no alpha, and the
    // tint would come out solid.
    mark->setStyleSheet(u"background: %1; border-radius: 10px;"_s.arg(
        ui::withAlpha(colour, 0.12).name(QColor::HexArgb)));
    return mark;
}

// Plain text keeps a client's name or a reference holding "<b>" as it was typed. The ignored width
// lets a layout squeeze the label below the length of its text, so a long name cannot widen the
// card.
QLabel *oneLine(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace
} // namespace paymentlistcard

QColor paymentListStatusColor(PaymentStatus status)
{
    switch (status) {
    case PaymentStatus::Pending:
        return argb(fixedcolors::kUmber);
    case PaymentStatus::Completed:
        return argb(fixedcolors::kForest);
    case PaymentStatus::Failed:
        return argb(fixedcolors::kBrick);
    case PaymentStatus::Refunded:
        return argb(fixedcolors::kGrey500);
    case PaymentStatus::PartiallyRefunded:
        return argb(fixedcolors::kOrange500);
    }
    // Reached only by a value outside the enumerators, which then looks like a pending payment.
    return argb(fixedcolors::kUmber);
}

// The result depends on the theme's brightness at the time of the call, so it has to be asked for
// again after the theme changes.
QColor readablePaymentStatusColor(PaymentStatus status)
{
    return readableWarmColor(paymentListStatusColor(status), ui::theme().brightness());
}

QString paymentCardMethodIcon(const QString &method)
{
    // The icon font has no outlined bank: a bank or a transfer shows the bank building too.
    static const std::array<std::pair<QStringView, QStringView>, 8> kIcons { {
        { u"credit", u"credit_card" },
        { u"card", u"credit_card" },
        { u"check", u"account_balance" },
        { u"cheque", u"account_balance" },
        { u"cash", u"payments" },
        { u"bank", u"account_balance" },
        { u"ach", u"account_balance" },
        { u"wire", u"account_balance" },
    } };
    const QString lower = method.toLower();
    // The order of the table decides when several words occur: "Cashier's check" meets "check"
    // before "cash" and gets the bank building, not the banknotes. Matching is by substring, and
    // the table's words must stay lower case because the text is lowered first.
    for (const auto &[word, icon] : kIcons) {
        if (lower.contains(word))
            return icon.toString();
    }
    // A method holding none of the words, the empty one included, gets the general payment icon.
    return u"payment"_s;
}

QString paymentCardMethodLine(const Payment &payment, const AppLocalizations &l10n)
{
    const QString method = paymentMethodLabel(payment.paymentMethod, l10n);
    const QString gateway = payment.gateway.value_or(QString());
    if (gateway.isEmpty())
        return method;
    // The general rule raises the first letter only and leaves the rest, so "acme pay" becomes
    // "Acme pay". A name with a capital inside needs its own case, compared without regard to
    // case.
    const QString name = gateway.toLower() == u"quickbooks"_s
        ? u"QuickBooks"_s
        : gateway.left(1).toUpper() + gateway.mid(1);
    return method + u" · "_s + name;
}

PaymentListCard::PaymentListCard(const Payment &payment, const PaymentListFormats &formats,
    const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    using namespace paymentlistcard;
    setObjectName(u"paymentCard"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    const QColor colour = readablePaymentStatusColor(payment.status);
    const QString methodLine = paymentCardMethodLine(payment, l10n);
    // With a client's name the title is that name and the subtitle "method · date". Without one
    // the method moves up into the title and the subtitle keeps the date alone, so the method is
    // not written twice.
    const bool named = payment.clientName && !payment.clientName->isEmpty();

    QLabel *first = oneLine(named ? *payment.clientName : methodLine, u"paymentCardTitle"_s);
    QFont semi = theme.font(theme.text.titleSmall);
    semi.setWeight(QFont::DemiBold);
    first->setFont(semi);
    QLabel *amount
        = oneLine(formats.showAmounts ? formats.money(payment.amount, payment.currency) : u"***"_s,
            u"paymentCardAmount"_s);
    // Undoes the ignored width set by oneLine(): the amount keeps the room it needs, and the title
    // beside it, with a stretch of 1, gives way.
    amount->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QFont bold = theme.font(theme.text.titleSmall);
    bold.setBold(true);
    amount->setFont(bold);
    keepAccentText(amount, paymentListStatusColor(payment.status));
    auto *top = new QHBoxLayout;
    top->addWidget(first, 1);
    top->addWidget(amount);

    const QString date = formats.date(payment.paymentDate);
    QLabel *second = oneLine(named ? methodLine + u" · "_s + date : date, u"paymentCardSubtitle"_s);
    second->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(second);
    auto *badge = new StatusBadge({ .label = paymentStatusLabel(payment.status, l10n),
        .variant = BadgeVariant::neutral,
        .backgroundColor = ui::withAlpha(paymentListStatusColor(payment.status), 0.15),
        .foregroundColor = colour });
    badge->setObjectName(u"paymentCardStatus"_s);
    auto *middle = new QHBoxLayout;
    middle->addWidget(second, 1);
    middle->addWidget(badge);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(theme.spacing.xxs);
    lines->addLayout(top);
    lines->addLayout(middle);
    const QString reference = payment.referenceNumber.value_or(QString());
    // The third line is added only when it has something to hold, so a payment with neither a
    // project code nor a reference stays two lines high.
    if (payment.projectCode || !reference.isEmpty()) {
        auto *third = new QHBoxLayout;
        third->setSpacing(theme.spacing.sm);
        if (payment.projectCode)
            third->addWidget(new ProjectCodeBadge(*payment.projectCode));
        if (!reference.isEmpty()) {
            QLabel *ref
                = oneLine(texts::paymentReference(l10n, reference), u"paymentCardReference"_s);
            QFont small = theme.font(theme.text.bodySmall);
            small.setPixelSize(kReferenceSize);
            ref->setFont(small);
            keepMutedText(ref);
            third->addWidget(ref, 1);
        }
        // Keeps a lone project code at the left. With a reference present, the reference's stretch
        // of 1 takes the spare width instead.
        third->addStretch();
        lines->addLayout(third);
    }
    auto *row = ui::row(this, theme.spacing.md, { methodMark(payment.paymentMethod, colour) },
        QMargins(theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md));
    // The labels and nested layouts were made without a parent; joining the card's own layout here
    // makes them its children.
    row->addLayout(lines, 1);
}

// A press dragged off the card and released outside opens nothing. The base class is called after
// the signal, so a slot of opened() must not delete the card at once; deleteLater() is fine.
void PaymentListCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit opened();
    QWidget::mouseReleaseEvent(event);
}

void PaymentListCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ui::Theme &theme = ui::theme();
    painter.setPen(QPen(theme.colors.outlineVariant, 1));
    painter.setBrush(theme.colors.surfaceContainerLow);
    // A pen one pixel wide is centred on its path. Inset by half a pixel, a card 380 wide is
    // outlined from 0.5 to 379.5, so the stroke fills whole pixels and is not cut at the edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5),
        paymentlistcard::kCardRadius, paymentlistcard::kCardRadius);
}
