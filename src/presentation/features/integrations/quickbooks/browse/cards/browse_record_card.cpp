/*
 * Turns a card look into widgets: a painted round mark, a column with the title and detail lines,
 * a column of amounts and a stack of action buttons. Tones are the shared vocabulary: `toneAccent`
 * holds those with a fixed colour, and `browseToneColor` resolves a tone against the theme in
 * force. The mark asks for its colour at each paint, and the buttons are recoloured on
 * `themeChanged`. A press on a button leaves the card as `actionRequested` with its action, while
 * the generic card just prints the record's JSON.
 */
#include "presentation/features/integrations/quickbooks/browse/cards/browse_record_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBrowseMarkSize = 40;
// Out of 255, so the tint is about 15 percent opaque.
constexpr int kBrowseTintAlpha = 38;
constexpr int kGenericCardLines = 3;
// Far above the space after the chips, so that the title has all the room it can take first.
constexpr int kTitleStretch = 1000;

// The round mark before the title, its colours read when painted so that a change of theme
// shows.
class BrowseMark : public QWidget {
public:
    BrowseMark(QString icon, BrowseTone tone, bool tinted)
        : _icon(std::move(icon))
        , _tone(tone)
        , _tinted(tinted)
    {
        setFixedSize(kBrowseMarkSize, kBrowseMarkSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor color = browseToneColor(_tone);
        // The tint is a faint copy of the tone's colour; the icon is drawn over it in the same
        // colour at full strength.
        QColor fill = color;
        fill.setAlpha(kBrowseTintAlpha);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_tinted ? fill : ui::theme().colors.surfaceContainerHighest);
        painter.drawEllipse(rect());
        // A quarter on each side: the mark of 40 leaves 10 all round, so the icon gets 20 by 20.
        const int inset = kBrowseMarkSize / 4;
        ui::paintIcon(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), _icon, color);
    }

private:
    QString _icon;
    BrowseTone _tone;
    bool _tinted;
};

// The fixed colour of a tone that means the same on every theme.
std::optional<QColor> toneAccent(BrowseTone tone)
{
    switch (tone) {
    case BrowseTone::green:
        return argb(fixedcolors::kForest);
    case BrowseTone::amber:
        return argb(fixedcolors::kUmber);
    case BrowseTone::gold:
        return argb(fixedcolors::kOchre);
    case BrowseTone::red:
        return argb(fixedcolors::kBrick);
    case BrowseTone::blue:
        return argb(fixedcolors::kBlue500);
    // Text, primary and grey follow the theme and have no fixed colour, so callers resolve them. A
    // tone added to the enum also ends here without a compiler warning, because the default covers
    // it.
    default:
        return std::nullopt;
    }
}

// Makes one label of a card, its font and colour taken from the text's weight and tone. With
// `elided` the label gives way with an ellipsis in a narrow card; without it the text keeps its
// full width.
QLabel *browseCardText(const BrowseCardText &text, const ui::TextStyle &style, bool elided)
{
    QLabel *label = elided ? new ElidedLabel(text.text) : new QLabel(text.text);
    // The text comes from the record, so a name such as "<b>Acme</b>" must show letter by letter;
    // QLabel's default format would guess from the content and could render it as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(text.bold ? style.withWeight(700) : style));
    // A `text` tone matches none of the branches and leaves the label in its default colour.
    if (text.tone == BrowseTone::grey)
        keepMutedText(label);
    else if (const auto accent = toneAccent(text.tone))
        keepAccentText(label, *accent);
    else if (text.tone == BrowseTone::primary)
        keepTextColor(label, [] { return ui::theme().colors.primary; });
    return label;
}

// What a button needs for one action: `name` becomes its object name, and `label` is a function
// that is called with the translations once the button is built.
struct BrowseActionLook {
    const char *name;
    QString icon;
    BrowseTone tone;
    QString (*label)(const AppLocalizations &);
};

BrowseActionLook browseActionLook(BrowseCardAction action)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new action without a look.
    switch (action) {
    case BrowseCardAction::importCustomer:
        return { "browseImportCustomer", u"download"_s, BrowseTone::green,
            texts::quickbooksImportClient };
    case BrowseCardAction::linkCustomer:
        return { "browseLinkCustomer", u"link"_s, BrowseTone::primary,
            texts::quickbooksLinkToClient };
    case BrowseCardAction::viewClient:
        return { "browseViewClient", u"person_search"_s, BrowseTone::green,
            texts::viewClientDetails };
    case BrowseCardAction::unlinkCustomer:
        return { "browseUnlinkCustomer", u"link_off"_s, BrowseTone::red, texts::unlinkLabel };
    case BrowseCardAction::linkInvoice:
        return { "browseLinkInvoice", u"link"_s, BrowseTone::primary,
            texts::quickbooksLinkToOrder };
    case BrowseCardAction::linkEstimate:
        return { "browseLinkEstimate", u"link"_s, BrowseTone::primary,
            texts::quickbooksLinkToQuote };
    case BrowseCardAction::linkPayment:
        return { "browseLinkPayment", u"link"_s, BrowseTone::primary, texts::linkToPayment };
    }
    // Reached only by a value that is none of the enumerators; `name` and `label` are then null.
    return {};
}

} // namespace

QColor browseToneColor(BrowseTone tone)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    // Fixed accents are settled first and adjusted for readability. That leaves primary, grey and
    // text, the last of which takes the ordinary `onSurface` colour.
    if (const auto accent = toneAccent(tone))
        return readableAccent(*accent);
    if (tone == BrowseTone::primary)
        return colors.primary;
    return tone == BrowseTone::grey ? colors.onSurfaceVariant : colors.onSurface;
}

BrowseRecordCard::BrowseRecordCard(
    const BrowseCardLook &look, const AppLocalizations &l10n, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
{
    setObjectName(u"browseRecordCard"_s);
    setClickable(true);
    const ui::Theme &theme = ui::theme();

    auto *titleRow = new QWidget;
    QLabel *title
        = browseCardText({ look.title, BrowseTone::text, true }, theme.text.titleSmall, true);
    title->setObjectName(u"browseCardTitle"_s);
    // The layout is kept because the badge and the chip join the row later, each only if the look
    // has one. The badge is added first, so it stands nearer the title.
    auto *titleLayout = ui::row(titleRow, theme.spacing.sm, { title });
    // A record without a status shows no empty pill.
    if (look.badge && !look.badge->text.isEmpty()) {
        auto *badge = new StatusBadge({ .label = look.badge->text,
            .uppercase = true,
            .color = browseToneColor(look.badge->tone) });
        badge->setObjectName(u"browseCardBadge"_s);
        titleLayout->addWidget(badge);
    }
    if (look.chip) {
        auto *chip = new InfoChip({ .label = look.chip->text,
            .color = browseToneColor(look.chip->tone),
            .compact = true });
        chip->setObjectName(u"browseCardChip"_s);
        titleLayout->addWidget(chip);
    }
    // The title takes its whole width where there is room and gives way with an ellipsis where
    // there is not, the chips kept beside it.
    title->setMaximumWidth(title->fontMetrics().horizontalAdvance(look.title) + 1);
    // The maximum width above is measured in the bold font that `browseCardText` has set, so the
    // font must not change after it. With weights of 1000 to 1 the title grows to that maximum
    // first; the room left over goes to the empty stretch, which keeps the chips beside the title
    // and not at the far edge.
    titleLayout->setStretchFactor(title, kTitleStretch);
    titleLayout->addStretch(1);

    auto *middle = new QWidget;
    auto *lines = ui::column(middle, theme.spacing.xxs, { titleRow });
    for (const BrowseCardText &line : look.lines) {
        QLabel *label = browseCardText(line, theme.text.bodySmall, true);
        label->setObjectName(u"browseCardLine"_s);
        lines->addWidget(label);
    }

    auto *end = new QWidget;
    auto *trailing = ui::column(end, theme.spacing.xxs, {});
    for (const BrowseCardText &text : look.trailing) {
        // Bold doubles as the sign of an amount here: it picks the title style and, below, the
        // object name. These labels are not elided, so a figure is not shortened by an ellipsis;
        // the middle column yields instead.
        QLabel *label
            = browseCardText(text, text.bold ? theme.text.titleSmall : theme.text.bodySmall, false);
        label->setObjectName(text.bold ? u"browseCardAmount"_s : u"browseCardTrailing"_s);
        trailing->addWidget(label, 0, Qt::AlignRight);
    }
    // Takes up the spare height, so the texts stay together at the top.
    trailing->addStretch(1);

    auto *content = new QWidget;
    auto *row = ui::row(content, theme.spacing.md,
        { new BrowseMark(look.icon, look.iconTone, look.tinted), middle, end });
    // Only the middle column takes extra width; the mark and the trailing column keep their own.
    row->setStretchFactor(middle, 1);
    row->setAlignment(Qt::AlignTop);
    // Without actions no button column is added, so the trailing texts reach the end of the row.
    if (!look.actions.isEmpty()) {
        auto *buttons = new QWidget;
        auto *stack = ui::column(buttons, 0, {});
        for (BrowseCardAction action : look.actions) {
            const BrowseActionLook shown = browseActionLook(action);
            auto *button = new ui::IconButton(shown.icon);
            button->setObjectName(QString::fromLatin1(shown.name));
            button->setToolTip(shown.label(l10n));
            button->setAccessibleName(shown.label(l10n));
            // A copy for the lambda below, as `shown` is gone after this turn of the loop.
            const BrowseTone tone = shown.tone;
            button->setContentColor(browseToneColor(tone));
            // The colour was set as a plain value, so it has to be set again when the theme
            // changes. The button is the context object: the connection ends with it, and the
            // captured pointer is not used after its deletion.
            connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, button,
                [button, tone] { button->setContentColor(browseToneColor(tone)); });
            // The action is captured by value, so each button reports its own and not that of the
            // last turn.
            connect(button, &ui::IconButton::clicked, this,
                [this, action] { emit actionRequested(action); });
            stack->addWidget(button);
        }
        stack->addStretch(1);
        row->addWidget(buttons);
    }
    contentLayout()->addWidget(content);
}

BrowseGenericCard::BrowseGenericCard(const BrowseRow &row, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
{
    setObjectName(u"browseGenericCard"_s);
    // Spaces after the commas let the text wrap between its entries.
    const QString whole = QString::fromStdString(row.dump()).replace(u","_s, u", "_s);
    const QFontMetrics metrics(ui::theme().font(ui::theme().text.bodySmall));
    auto *label = styledLabel(whole, ui::theme().text.bodySmall);
    label->setObjectName(u"browseGenericText"_s);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Three line spacings of the label's own font, so the cut falls between lines. The metrics and
    // the label must use the same text style for this to hold.
    label->setMaximumHeight(metrics.lineSpacing() * kGenericCardLines);
    // The tooltip carries what the height limit hides. Commas inside values have gained a space
    // too, so this text is for reading and not for parsing.
    label->setToolTip(whole);
    contentLayout()->addWidget(label);
}
