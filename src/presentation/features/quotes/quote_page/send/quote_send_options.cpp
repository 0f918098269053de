/*
 * Provides the sizes, labels, check rows and message field from which the quote sending dialogs
 * are put together. The widgets are made without a parent and belong to whatever layout or
 * container the caller adds them to. Check rows report changes through a callback, while the
 * message field enforces its length limit by itself.
 */
#include "presentation/features/quotes/quote_page/send/quote_send_options.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/checkbox.h"
#include "ui/text_area.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Counted in QString's UTF-16 units, so many emoji take two.
constexpr int kMessageLimit = 2000;

IconView *optionIcon(const QString &name)
{
    // The icon is given a colour value, not a link to the theme, so it has to be set again
    // whenever the theme changes.
    auto *icon = new IconView(name, 20, ui::theme().colors.onSurfaceVariant);
    icon->setObjectName(u"quoteSendOptionIcon"_s);
    QObject::connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, icon,
        [icon] { icon->setColor(ui::theme().colors.onSurfaceVariant); });
    return icon;
}

} // namespace

QRect quoteSendSurface(const QSize &overlay)
{
    const bool wide = overlay.width() >= kQuoteSendWideFrom;
    // On an overlay of 1920 by 1080 that counts as wide, 90% is 1728, capped to 1400, plus 48
    // makes 1448. The height is 918, capped to 800, plus 120 makes 920, and the surface starts at
    // 236, 80.
    const int width = wide ? std::min(int(overlay.width() * 0.9), 1400) + 48
                           : std::min(overlay.width() - 32, 560);
    const int height = std::min(int(overlay.height() * 0.85), wide ? 800 : 760) + 120;
    // The added margins can exceed a small overlay: a narrow one 700 high gives 595 + 120 = 715,
    // cut back to 700.
    const QSize size(std::min(width, overlay.width()), std::min(height, overlay.height()));
    return QRect(
        QPoint((overlay.width() - size.width()) / 2, (overlay.height() - size.height()) / 2), size);
}

QLabel *quoteSendHint(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

QLabel *quoteSendPrompt(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QLabel *quoteSendHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
    return label;
}

ui::Checkbox *addQuoteSendOption(QVBoxLayout *column, const QuoteSendOption &option, bool checked,
    const std::function<void(bool)> &changed)
{
    auto *box = new ui::Checkbox(option.title);
    box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // Connected after the starting state is set, so the callback hears only later changes.
    // QuoteSendChoices depends on this, as its callbacks use a label made after the rows.
    QObject::connect(box, &ui::Checkbox::toggled, box, changed);
    QLabel *hint = quoteSendHint(option.subtitle);
    if (option.icon.isEmpty()) {
        column->addWidget(box);
        column->addWidget(hint);
        return box;
    }
    // The icon leads the box; the explanation stands under the box's title.
    auto *row = new QGridLayout;
    row->setHorizontalSpacing(ui::theme().spacing.sm);
    // Takes the column's spacing, so rows with and without an icon look alike; the caller must set
    // that spacing first.
    row->setVerticalSpacing(column->spacing());
    row->addWidget(optionIcon(option.icon), 0, 0, Qt::AlignVCenter);
    row->addWidget(box, 0, 1);
    row->addWidget(hint, 1, 1);
    row->setColumnStretch(1, 1);
    column->addLayout(row);
    return box;
}

QScrollArea *quoteSendScrolling(QWidget *content)
{
    auto *scroll = new QScrollArea;
    // The content follows the viewport's width. With the horizontal bar off, longer texts have to
    // wrap to stay readable.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

ui::TextArea *quoteMessageField(const AppLocalizations &l10n)
{
    auto *message = new ui::TextArea(texts::messageToClient(l10n), 2);
    message->setObjectName(u"sendQuoteMessage"_s);
    message->setPrefixIcon(u"chat_bubble_outline"_s);
    message->setHelperText(texts::messageToClientHint(l10n));
    // Trims typed and pasted text alike: of 2500 units the first 2000 stay. Setting the text
    // signals again, but 2000 is not above the limit, so it ends there.
    QObject::connect(message->textEdit(), &QPlainTextEdit::textChanged, message, [message] {
        if (message->text().size() > kMessageLimit)
            message->setText(message->text().left(kMessageLimit));
    });
    return message;
}
