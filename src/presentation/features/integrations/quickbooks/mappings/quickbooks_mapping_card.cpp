/*
 * Draws one mapping as an outlined card: a round mark for its kind, the title, an optional detail,
 * the QuickBooks id and a button to remove it. The lines are copied into labels at construction,
 * so a changed mapping needs a new card. The card deletes nothing itself; it emits removeRequested
 * and leaves the rest to its owner.
 */
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mapping_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMappingMarkSize = 40;
constexpr int kMappingIdIconSize = 14;

// The round mark before the name: a person for a client, a box for a material, each in its
// own pair of the theme's colours, read when painted so that a change of theme shows.
class MappingMark : public QWidget {
public:
    explicit MappingMark(QuickBooksMappingCard::Kind kind)
        : _kind(kind)
    {
        setFixedSize(kMappingMarkSize, kMappingMarkSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::ColorScheme &colors = ui::theme().colors;
        const bool customer = _kind == QuickBooksMappingCard::Kind::customer;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(customer ? colors.primaryContainer : colors.secondaryContainer);
        painter.drawEllipse(rect());
        // A quarter of the size on each side: 40 / 4 = 10, which leaves a 20 by 20 icon in the
        // middle of the circle.
        const int inset = kMappingMarkSize / 4;
        ui::paintIcon(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset),
            customer ? u"person"_s : u"inventory_2"_s,
            customer ? colors.primary : colors.secondary);
    }

private:
    QuickBooksMappingCard::Kind _kind;
};

// A function rather than a stored colour, so that IconView::themed below can be handed the way to
// get the colour instead of one theme's value.
QColor mappingMuted()
{
    return ui::theme().colors.onSurfaceVariant;
}

// Worked out anew at each call, since the readable shade depends on the theme in force.
QColor removeColor()
{
    return readableAccent(argb(fixedcolors::kBrick));
}

// The text is data such as a client's name, so it is fixed as plain text; QLabel could otherwise
// take a name with tags in it for markup.
QLabel *mappingLine(const QString &text, const char *name, const ui::TextStyle &style)
{
    auto *label = styledLabel(text, style);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

QuickBooksMappingCard::QuickBooksMappingCard(
    Kind kind, const QuickBooksMappingLines &lines, const AppLocalizations &l10n, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
{
    // The mapping's id is part of the object name, so cards with different ids can be told apart
    // in one list.
    setObjectName(u"quickBooksMappingCard_"_s + lines.id);
    const ui::Theme &theme = ui::theme();
    auto *text = new QWidget;
    auto *column = ui::column(text, theme.spacing.xs, {});
    column->addWidget(mappingLine(lines.title, "quickBooksMappingTitle", theme.text.titleMedium));
    // An empty detail gets no label at all, which also spares the column the spacing around an
    // empty line.
    if (!lines.detail.isEmpty()) {
        QLabel *detail = mappingLine(lines.detail, "quickBooksMappingDetail", theme.text.bodySmall);
        keepMutedText(detail);
        column->addWidget(detail);
    }
    QLabel *id = mappingLine(lines.quickBooksId, "quickBooksMappingId", theme.text.bodySmall);
    keepMutedText(id);
    auto *idLine = new QWidget;
    ui::row(idLine, theme.spacing.xs,
        { IconView::themed(u"sync"_s, kMappingIdIconSize, mappingMuted), id });
    column->addWidget(idLine);

    auto *remove = new ui::IconButton(u"delete"_s);
    remove->setObjectName(u"quickBooksMappingRemove"_s);
    remove->setToolTip(texts::quickbooksRemoveMapping(l10n));
    remove->setContentColor(removeColor());
    // The button's colour is a stored value, so it has to be set again after a change of theme.
    // The controller outlives the card; with `remove` as the context, the connection ends with the
    // button and the lambda never meets a deleted one.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, remove,
        [remove] { remove->setContentColor(removeColor()); });
    // A mapping without an id could not be named to the backend.
    remove->setVisible(!lines.id.isEmpty());
    connect(remove, &ui::IconButton::clicked, this, &QuickBooksMappingCard::removeRequested);

    auto *content = new QWidget;
    auto *row = ui::row(content, theme.spacing.md, { new MappingMark(kind), text, remove });
    // The text takes all the spare width, which keeps the mark at the left edge and the button at
    // the right, whatever the length of the title.
    row->setStretchFactor(text, 1);
    row->setAlignment(remove, Qt::AlignVCenter);
    contentLayout()->addWidget(content);
}
