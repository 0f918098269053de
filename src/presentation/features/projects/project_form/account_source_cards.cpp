/*
 * Shows account and commission facts in tinted panels whose content is rebuilt as a whole. show()
 * returns early when the facts equal those on display; otherwise it drops the old content widget
 * and fills a new one through the shared row and chip helpers. A theme change takes the same path:
 * the base panel calls refill(), which forgets the stored facts and shows them again, so fonts and
 * colours are read afresh.
 */
#include "presentation/features/projects/project_form/account_source_cards.h"

#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

/// One line of small text cut with an ellipsis at the width it is given; the whole text in the
/// tooltip.
class OneLineFact : public QLabel {
public:
    explicit OneLineFact(QString text)
        : _full(std::move(text))
    {
        // Plain text keeps characters such as < in the data from being read as markup.
        setTextFormat(Qt::PlainText);
        setFont(ui::theme().font(ui::theme().text.bodySmall));
        // With the width hint ignored, the row alone decides the label's width. Otherwise a long
        // text would push the panel wider, and each cut text would ask for a new width.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setToolTip(_full);
        QLabel::setText(_full);
    }

    [[nodiscard]] QString fullText() const { return _full; }
    // Width 0 lets the row shrink below the text; the height stays that of a line.
    QSize minimumSizeHint() const override { return { 0, QLabel::minimumSizeHint().height() }; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // Cuts from _full and not from the text on display, so widening the row brings back what
        // an earlier, narrower size had cut off.
        QLabel::setText(fontMetrics().elidedText(_full, Qt::ElideRight, event->size().width()));
        QLabel::resizeEvent(event);
    }

private:
    QString _full;
};

QWidget *accountFactRow(const AccountFactLine &line)
{
    auto *row = new QWidget;
    row->setObjectName(u"accountFactRow"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    layout->addWidget(new IconView(line.icon, 16, ui::theme().colors.outline), 0, Qt::AlignVCenter);
    auto *text = new OneLineFact(line.text);
    text->setObjectName(u"accountFactText"_s);
    text->setProperty("factIcon", line.icon);
    keepMutedText(text);
    layout->addWidget(text, 1);
    return row;
}

// An empty group adds nothing at all, so no divider is left without rows under it.
void addFactRows(QVBoxLayout *layout, const QList<AccountFactLine> &lines)
{
    if (lines.isEmpty())
        return;
    layout->addWidget(new ui::Divider);
    for (const AccountFactLine &line : lines)
        layout->addWidget(accountFactRow(line));
}

/// The commission's chips in a wrapping row, then its notes in two lines at most.
void addCommissionFacts(QVBoxLayout *layout, const CommissionFacts &facts)
{
    auto *chips = new QWidget;
    chips->setObjectName(u"commissionChips"_s);
    auto *flow = new ui::FlowLayout(chips, 6);
    for (const QString &chip : facts.chips)
        flow->addWidget(
            new InfoChip({ .label = chip, .color = ui::theme().colors.tertiary, .compact = true }));
    layout->addWidget(chips);
    if (facts.notes.isEmpty())
        return;
    auto *notes = new QLabel;
    notes->setObjectName(u"commissionNotes"_s);
    notes->setTextFormat(Qt::PlainText);
    notes->setWordWrap(true);
    QFont font = ui::theme().font(ui::theme().text.bodySmall);
    font.setItalic(true);
    notes->setFont(font);
    // Two lines at most: the text is cut to what two lines of the widest line hold.
    const QFontMetrics metrics(font);
    // Caps the height only: with a line spacing of 16 the label gets at most 34 pixels, and
    // further lines fall outside it. The label still holds the whole text, which the tooltip shows
    // in full.
    notes->setMaximumHeight(metrics.lineSpacing() * 2 + 2);
    notes->setText(facts.notes);
    notes->setToolTip(facts.notes);
    keepMutedText(notes);
    layout->addWidget(notes);
}

// Replaces the part of a panel that depends on its facts and leaves the rest of the body alone.
// The old widget is deleted at once, not later, so both are never laid out together; null is fine
// on the first call. Because of that, show() must not be reached from a signal of a widget inside
// the content. The new widget always has a QVBoxLayout, which the callers' static_cast relies on.
QWidget *freshContent(QVBoxLayout *body, QWidget *old)
{
    delete old;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    body->addWidget(content);
    return content;
}

} // namespace

TintedFactsPanel::TintedFactsPanel(Tint tint, QWidget *parent)
    : QFrame(parent)
    , _tint(tint)
    , _body(new QVBoxLayout(this))
{
    _body->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    _body->setSpacing(ui::theme().spacing.sm);
    // refill() is pure virtual here, but the lambda runs only on a later theme change, when the
    // derived card is complete.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { refill(); });
}

void TintedFactsPanel::paintEvent(QPaintEvent *)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    const QColor container
        = _tint == Tint::Primary ? colors.primaryContainer : colors.tertiaryContainer;
    const QColor edge = _tint == Tint::Primary ? colors.primary : colors.tertiary;
    const ui::CardTheme shape = AppGlass::tintedCardShape(ui::theme().components.card, edge);
    QColor fill = container;
    fill.setAlphaF(0.3);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A card shape without a border colour of its own falls back to the edge colour of the tint.
    painter.setPen(QPen(shape.border.value_or(edge), shape.borderWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, shape.radius, shape.radius);
}

AccountInfoCard::AccountInfoCard(QWidget *parent)
    : TintedFactsPanel(Tint::Primary, parent)
{ }

// Hides QWidget::show() for callers that hold this type; setVisible(true) still makes the card
// visible.
void AccountInfoCard::show(const AccountInfoFacts &facts)
{
    // An empty optional equals no facts, so the first call always builds, even for facts with
    // every field empty.
    if (_shown == facts)
        return;
    _shown = facts;
    _content = freshContent(body(), _content);
    auto *layout = static_cast<QVBoxLayout *>(_content->layout());

    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.sm);
    header->addWidget(new IconView(u"business"_s, 18, ui::theme().colors.primary));
    auto *name = new QLabel(facts.accountName);
    name->setObjectName(u"accountInfoName"_s);
    name->setTextFormat(Qt::PlainText);
    name->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(700)));
    keepTextColor(name, [] { return ui::theme().colors.primary; });
    header->addWidget(name);
    if (facts.dealerChip) {
        auto *chip = new InfoChip({ .label = *facts.dealerChip,
            .color = ui::theme().colors.onPrimaryContainer,
            .compact = true });
        chip->setObjectName(u"accountInfoDealer"_s);
        header->addWidget(chip);
    }
    header->addStretch(1);
    layout->addLayout(header);
    // Commission and fact groups each bring their own divider, so any of them can be absent
    // without leaving two dividers in a row.
    if (facts.commission) {
        layout->addWidget(new ui::Divider);
        addCommissionFacts(layout, *facts.commission);
    }
    addFactRows(layout, facts.pricing);
    addFactRows(layout, facts.contacts);
}

void AccountInfoCard::refill()
{
    if (!_shown)
        return;
    // Emptying _shown is what forces the rebuild: left in place, it would equal the facts and
    // show() would return at once. The facts are moved into a local first because show() takes a
    // reference and writes to _shown.
    const AccountInfoFacts facts = *std::exchange(_shown, std::nullopt);
    show(facts);
}

ProjectFormCommissionCard::ProjectFormCommissionCard(const QString &title, QWidget *parent)
    : TintedFactsPanel(Tint::Tertiary, parent)
{
    auto *heading = new QHBoxLayout;
    heading->setSpacing(ui::theme().spacing.sm);
    heading->addWidget(new IconView(u"percent"_s, 18, ui::theme().colors.tertiary));
    auto *label = new QLabel(title);
    label->setObjectName(u"commissionTitle"_s);
    label->setFont(ui::theme().font(ui::theme().text.titleSmall));
    keepTextColor(label, [] { return ui::theme().colors.tertiary; });
    heading->addWidget(label, 1);
    // The heading goes straight into the body, above the content widget that show() replaces, so
    // it is built once and stays.
    body()->addLayout(heading);
}

void ProjectFormCommissionCard::show(const CommissionFacts &facts)
{
    if (_shown == facts)
        return;
    _shown = facts;
    _content = freshContent(body(), _content);
    addCommissionFacts(static_cast<QVBoxLayout *>(_content->layout()), facts);
}

void ProjectFormCommissionCard::refill()
{
    if (!_shown)
        return;
    // Cleared before showing again for the same reason as in the account card: equal facts would
    // stop the rebuild.
    const CommissionFacts facts = *std::exchange(_shown, std::nullopt);
    show(facts);
}
