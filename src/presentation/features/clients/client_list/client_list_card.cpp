/*
 * Builds one card of the clients list, a single time, from the arguments given to the constructor.
 * The picture or check box stands on the left, the menu button on the right, and between them a
 * column of title row, client facts and tags. Narrow cards fill the facts from summaryLines, wide
 * ones from contactRows and counterChips. clientListCardKind repeats the conditions under which
 * these builders add a row or a mark, because its key has to stand for the card's height. A
 * condition changed in a builder therefore has to change there too.
 */
#include "presentation/features/clients/client_list/client_list_card.h"

#include "template_text/qstring_text.h"

#include "core/utils/phone_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "presentation/common/clients/client_avatar_button.h"
#include "presentation/common/payments/quickbooks_sync_badge.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/common/widgets/labels/icon_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/inactive_badge.h"
#include "presentation/features/clients/client_list/client_list_texts.h"
#include "presentation/features/clients/client_list/client_tags_display.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kClientCardAvatar = 24;
constexpr qreal kClientCardNarrowAvatar = 20;
// Feeds both the line limit and the height cap of the name in titleRow, so the two stay in step.
constexpr int kClientCardNameLines = 2;
// Letters up to the end of Latin Extended-B.
constexpr char16_t kLatinExtendedEnd = 0x250;
constexpr QRgb kClientActiveGreen = 0xFF3B6E4D;
constexpr QRgb kClientQuietAmber = 0xFF8F5E0F;

// Without a match the label gets a default TextRun in place of a marked one. The Ignored policy
// makes the layout disregard the text's own width, so a long name or address takes the width it is
// given and cannot push the card wider.
void markText(HighlightedText &label, const QString &text, const QString &search,
    const QColor &highlight, const QString &name)
{
    label.setMarkedText(text, firstMatch(text, search).value_or(TextRun {}), highlight);
    label.setObjectName(name);
    label.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// The label has no parent yet; the layout it is added to hands it to the card.
HighlightedText *markedLabel(
    const QString &text, const QString &search, const QColor &highlight, const QString &name)
{
    auto *label = new HighlightedText;
    markText(*label, text, search, highlight, name);
    return label;
}

// A fact of the client's with its icon before it.
QLabel *factLabel(const QString &icon, const QString &text, const QString &search,
    const QColor &highlight, const QString &name)
{
    auto *label = new IconTextLabel(icon, 14, ui::theme().colors.onSurfaceVariant);
    markText(*label, text, search, highlight, name);
    return label;
}

// The height of one line of `name`, a card's name label. Names in the font's own letters share
// one line height per font, measured once: laying out each card's name at an unbounded width
// cost every card built while scrolling. Other scripts may fall back to taller fonts and are
// measured with their own text.
int nameLineHeight(const QLabel &name)
{
    // The const reference keeps the string returned by text() alive to the end of the function.
    const QString &text = name.text();
    // Tests UTF-16 units: "Zoë" stays below the limit (ë is 0xEB), while "Анна" (А is 0x410) does
    // not. Emoji are stored as surrogates from 0xD800 up, so they are measured with their own text
    // too. An empty name counts as Latin, since all_of holds for an empty range.
    const bool latin = std::all_of(
        text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < kLatinExtendedEnd; });
    if (!latin)
        return name.heightForWidth(QWIDGETSIZE_MAX);
    // Lives as long as the program and is keyed by the font's key, so a changed size or weight
    // gets an entry of its own and nothing has to be cleared. It has no lock: like other widget
    // code, this belongs on the GUI thread.
    static QHash<QString, int> heights;
    const QString key = name.font().key();
    if (const auto found = heights.constFind(key); found != heights.cend())
        return *found;
    // A label on the stack that is never shown. It gets the font of the name, so titleRow has to
    // set that font before it asks for the height.
    QLabel probe(u"Ag"_s);
    probe.setTextFormat(Qt::PlainText);
    probe.setWordWrap(true);
    probe.setFont(name.font());
    return *heights.insert(key, probe.heightForWidth(QWIDGETSIZE_MAX));
}

// Hides a part with nothing to show. A part is never shown while it has no parent: that would
// open it as a window of its own for each card built.
void hideWhenEmpty(QWidget *part, bool empty)
{
    // An explicit hide outlasts the showing of the parent, and layouts give a hidden widget no
    // room, so an empty part leaves no gap in the column.
    if (empty)
        part->hide();
}

} // namespace

// A line count passed to clientListCardKind fits the card only when it was measured in this font,
// because titleRow draws the name with it.
QFont clientListCardNameFont()
{
    const ui::Theme &theme = ui::theme();
    QFont font = theme.font(theme.text.titleMedium);
    font.setWeight(QFont::DemiBold);
    return font;
}

QString clientListCardKind(
    const AppLocalizations &l10n, const ClientListCardArgs &args, int nameLines)
{
    const Client &client = args.client;
    const ClientSummaryLines lines = clientSummaryLines(l10n, client, args.country);
    // A flag is known by its position alone. The account counts when it is not empty, e-mail and
    // phone when they are present, just as contactRows tests them.
    const QList<bool> shown { args.narrow, args.selectionMode,
        args.quickBooksConnected && (client.quickbooksSyncStatus || client.quickbooksCustomerId),
        client.isLocked, !client.isActive, dealerChipText(l10n, client).has_value(),
        client.accountName && !client.accountName->isEmpty(), client.email.has_value(),
        client.phone.has_value(), !lines.contact.isEmpty(), lines.hasSecondLine() };
    // For a wide card with a one-line name, e-mail, phone, "2 active", "5 total", "45d" and no
    // marks or tags, the key is "1|00000001111|8|7|3|". The three numbers are text lengths.
    QString kind = QString::number(nameLines) + u'|';
    for (const bool each : shown)
        kind += each ? u'1' : u'0';
    // A narrow card shows the counters as one line that does not wrap, which the last flag already
    // covers.
    if (!args.narrow) {
        // The counter chips wrap by the length of their texts; digits are as wide as each other.
        const qint64 active = client.activeProjectsCount;
        const qint64 total = client.projectsCount;
        kind += u'|'
            + QString::number(active > 0 ? texts::activeProjectsCount(l10n, int(active)).size() : 0)
            + u'|'
            + QString::number(
                active < total ? texts::projectsCountTotal(l10n, int(total)).size() : 0)
            + u'|' + QString::number(lines.days.size());
    }
    // Tags go in with their full text, since their widths decide where they wrap. The line break
    // keeps the two tags "a" and "b" apart from one tag "a b".
    return kind + u'|' + client.tags.join(u'\n');
}

// The base class is built before _args, so it reads `selected` and `selectionMode` while `args`
// still holds them; the move comes afterwards.
ClientListCard::ClientListCard(
    const AppLocalizations &l10n, ClientListCardArgs args, QWidget *parent)
    : PressableCard(args.selected, args.selectionMode, parent)
    , _args(std::move(args))
{
    setObjectName(u"clientListCard"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md, ui::theme().spacing.xs,
        ui::theme().spacing.md);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(leading(), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    column->addWidget(titleRow(l10n));
    if (_args.narrow) {
        column->addWidget(summaryLines(l10n));
    } else {
        column->addLayout(contactRows());
        column->addWidget(counterChips(l10n));
    }
    column->addWidget(new ClientTagsDisplay(l10n, _args.client.tags));
    // The stretch gives the column all the spare width. Its labels ignore their own width and rely
    // on this.
    row->addLayout(column, 1);
    _menu = new ui::IconButton(u"more_vert"_s);
    _menu->setObjectName(u"clientCardMenu"_s);
    _menu->setToolTip(texts::options(l10n));
    // The point is the button's lower left corner in global coordinates. It is worked out at the
    // click, because the card may have scrolled since it was built.
    connect(_menu, &ui::IconButton::clicked, this,
        [this] { emit menuRequested(_menu->mapToGlobal(QPoint(0, _menu->height()))); });
    row->addWidget(_menu, 0, Qt::AlignTop);
}

// Selection mode is tested first, so a narrow card shows the check box as well.
QWidget *ClientListCard::leading()
{
    const Client &client = _args.client;
    if (_args.selectionMode) {
        auto *box = new ui::Checkbox;
        box->setObjectName(u"clientCardCheck"_s);
        box->setChecked(_args.selected);
        // A click on the box is passed on as a tap of the card, so both reach the owner by the
        // same signal.
        connect(box, &ui::Checkbox::clicked, this, &ClientListCard::tapped);
        return box;
    }
    const QString avatarUrl = client.avatarUrl.value_or(QString());
    if (_args.narrow) {
        auto *avatar = new UserAvatar(
            { .avatarUrl = avatarUrl, .name = client.name, .radius = kClientCardNarrowAvatar });
        avatar->setObjectName(u"clientCardAvatar"_s);
        return avatar;
    }
    auto *avatar = new ClientAvatarButton(kClientCardAvatar);
    avatar->setObjectName(u"clientCardAvatar"_s);
    avatar->setAvatar(avatarUrl, client.name);
    connect(avatar, &ClientAvatarButton::clicked, this, &ClientListCard::avatarEditRequested);
    return avatar;
}

// The name alone has a stretch: the marks after it keep their own size and the name wraps in what
// is left. Each mark added here needs its flag in clientListCardKind.
QWidget *ClientListCard::titleRow(const AppLocalizations &l10n)
{
    const Client &client = _args.client;
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    HighlightedText *name = markedLabel(
        client.name, _args.search, theme.colors.primaryContainer, u"clientCardName"_s);
    name->setFont(clientListCardNameFont());
    // Two lines at most, the second ending in an ellipsis where the name goes on.
    name->setWordWrap(true);
    name->setMaximumLines(kClientCardNameLines);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Comes after setFont, because nameLineHeight measures with the label's current font. With a
    // line of 20 pixels the cap is 40.
    name->setMaximumHeight(kClientCardNameLines * nameLineHeight(*name));
    row->addWidget(name, 1);
    // Either a sync status or a customer id is enough for the badge, but only while QuickBooks is
    // connected.
    if (_args.quickBooksConnected && (client.quickbooksSyncStatus || client.quickbooksCustomerId))
        row->addWidget(QuickbooksSyncBadge::forClient(client.quickbooksCustomerId,
            client.quickbooksLastSyncedAt, client.quickbooksSyncStatus, { .compact = true }));
    if (client.isLocked) {
        auto *lock = new IconView(u"lock"_s, 16, theme.colors.error);
        lock->setObjectName(u"clientCardLocked"_s);
        row->addWidget(lock);
    }
    if (!client.isActive)
        row->addWidget(new InactiveBadge(client.deactivationReason.value_or(QString())));
    if (const std::optional<QString> dealer = dealerChipText(l10n, client)) {
        auto *chip
            = new InfoChip({ .label = *dealer, .color = theme.colors.tertiary, .compact = true });
        chip->setObjectName(u"clientCardDealer"_s);
        row->addWidget(chip);
    }
    return line;
}

// Returns a bare layout, whose labels get their parent once the constructor adds it to the card's
// column. A fact the client lacks adds no label.
QLayout *ClientListCard::contactRows()
{
    const Client &client = _args.client;
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    if (client.accountName && !client.accountName->isEmpty()) {
        QLabel *account = factLabel(u"business"_s, *client.accountName, _args.search,
            theme.colors.secondaryContainer, u"clientCardAccount"_s);
        QFont font = account->font();
        font.setWeight(QFont::DemiBold);
        account->setFont(font);
        // The colour is passed as a function that reads the theme when called, not as a value
        // fixed at this moment.
        keepTextColor(account, [] { return ui::theme().colors.primary; });
        column->addWidget(account);
    }
    if (client.email)
        column->addWidget(factLabel(u"mail"_s, *client.email, _args.search,
            theme.colors.primaryContainer, u"clientCardEmail"_s));
    // The search is matched against the formatted number, the text on screen, since the marked
    // positions have to refer to it.
    if (client.phone)
        column->addWidget(factLabel(u"phone"_s, PhoneFormatter::format(client.phone, _args.country),
            _args.search, theme.colors.primaryContainer, u"clientCardPhone"_s));
    return column;
}

QWidget *ClientListCard::summaryLines(const AppLocalizations &l10n)
{
    const ClientSummaryLines lines = clientSummaryLines(l10n, _args.client, _args.country);
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.xxs);
    const QFont small = ui::theme().font(ui::theme().text.bodySmall);
    if (!lines.contact.isEmpty()) {
        HighlightedText *contact = markedLabel(lines.contact, _args.search.trimmed(),
            ui::theme().colors.primaryContainer, u"clientCardSummary"_s);
        contact->setFont(small);
        keepMutedText(contact);
        column->addWidget(contact);
    }
    if (lines.hasSecondLine()) {
        const QString plain = lines.secondLine();
        // The second line ends with the days, so cutting their length off the end leaves the
        // counts and the separator: "2 active · 5 total · 45d" loses 3 characters. Only this part
        // is escaped; the days are digits and a "d" and go into the markup as they are. Without
        // days nothing is cut.
        QString html = templatetext::escapedHtml(plain.left(plain.size() - lines.days.size()));
        html += lines.daysOverdue ? u"<span style=\"color:%1\">%2</span>"_s.arg(
                    readableAccent(QColor::fromRgba(kClientQuietAmber)).name(), lines.days)
                                  : lines.days;
        auto *counts = new QLabel(html);
        counts->setObjectName(u"clientCardSummaryCounts"_s);
        // Set outright instead of left to Qt's guess: the counts are escaped, and read as plain
        // text their entities would show literally.
        counts->setTextFormat(Qt::RichText);
        counts->setFont(small);
        keepMutedText(counts);
        column->addWidget(counts);
    }
    hideWhenEmpty(holder, column->count() == 0);
    return holder;
}

QWidget *ClientListCard::counterChips(const AppLocalizations &l10n)
{
    const Client &client = _args.client;
    auto *holder = new QWidget;
    holder->setObjectName(u"clientCardCounters"_s);
    auto *flow = new ui::FlowLayout(holder, 6);
    flow->setContentsMargins({});
    const qint64 active = client.activeProjectsCount;
    const qint64 total = client.projectsCount;
    if (active > 0)
        flow->addWidget(new InfoChip({ .label = texts::activeProjectsCount(l10n, int(active)),
            .icon = u"folder_open"_s,
            .color = QColor::fromRgba(kClientActiveGreen),
            .compact = true }));
    // The total shows only when it adds something: 2 active of 5 gives two chips, 3 of 3 only the
    // active one, 0 of 4 only the total.
    if (active < total)
        flow->addWidget(new InfoChip({ .label = texts::projectsCountTotal(l10n, int(total)),
            .color = ui::theme().colors.onSurfaceVariant,
            .compact = true }));
    const ClientSummaryLines lines = clientSummaryLines(l10n, client, _args.country);
    if (!lines.days.isEmpty()) {
        auto *days = new InfoChip({ .label = lines.days,
            .icon = u"schedule"_s,
            .color = lines.daysOverdue ? QColor::fromRgba(kClientQuietAmber)
                                       : ui::theme().colors.onSurfaceVariant,
            .compact = true });
        // The object name tells the overdue chip from the plain one without looking at its colour.
        days->setObjectName(lines.daysOverdue ? u"clientCardDaysOverdue"_s : u"clientCardDays"_s);
        flow->addWidget(days);
    }
    hideWhenEmpty(holder, total == 0 && active == 0);
    return holder;
}
