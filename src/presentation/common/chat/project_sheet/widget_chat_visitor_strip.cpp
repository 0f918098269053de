/*
 * Shows a visitor's contact data as a band of chips and holds the helpers that turn raw metadata
 * into text and links. The constructor reads the entries, decides whether there is anything to
 * show, and then adds the chips in a fixed order: e-mail, phone, page, language. A chip gets a
 * click action only when a link could be made for it, and the link goes to the `open` callback
 * rather than being opened here. The band is not updated afterwards, so new data needs a new
 * strip.
 */
#include "presentation/common/chat/project_sheet/widget_chat_visitor_strip.h"

#include "presentation/common/chat/chat_project_labels.h"
#include "presentation/common/chat/sheet/chat_header_parts.h"

#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QPainter>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// A chip's label is cut at this width.
constexpr int kVisitorChipLabelWidth = 240;
constexpr int kVisitorChipRadius = 12;

// An absent text and an empty one both count as nothing to show.
bool visitorStripFilled(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

namespace visitorstrip {

std::optional<QString> entryText(const std::optional<OpaqueJson> &metadata, const char *key)
{
    if (!metadata || !metadata->isObject())
        return std::nullopt;
    const auto &value = metadata->at(key);
    if (value.is_null())
        return std::nullopt;
    // A text is taken out directly because `dump()` would keep its JSON quotes: `"de"` would come
    // back with them. Other kinds do go through `dump()`, so 42 becomes `42`, true becomes `true`,
    // and a nested object becomes its JSON text.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

// Everything except letters, digits, `-._~` and the two allowed signs `@` and `+` is
// percent-encoded, so `a?b` becomes `a%3Fb` and `+1 23` becomes `+1%2023`. The path is then set in
// strict mode, which takes these sequences as already encoded; decoded mode would encode each `%`
// a second time.
QUrl contactLink(const QString &scheme, const QString &value)
{
    QUrl link;
    link.setScheme(scheme);
    // The whole value is the address: a "?" or "&" in it is written encoded, never read as a
    // query of the link.
    link.setPath(QString::fromLatin1(QUrl::toPercentEncoding(value, "@+")), QUrl::StrictMode);
    return link;
}

std::optional<QUrl> pageLink(const QString &address)
{
    // Strict mode turns a malformed address down instead of repairing it. An address without a
    // scheme, such as `host/page`, fails the scheme test below, as do `file:` and `javascript:`
    // addresses.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace visitorstrip

WidgetChatVisitorStrip::WidgetChatVisitorStrip(const std::optional<QString> &email,
    const std::optional<QString> &phone, const std::optional<OpaqueJson> &metadata,
    std::function<void(const QUrl &)> open, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"visitorStrip"_s);
    const ui::Theme &theme = ui::theme();
    const std::optional<QString> page = visitorstrip::entryText(metadata, "page_url");
    const std::optional<QString> referrer = visitorstrip::entryText(metadata, "referrer");
    const std::optional<QString> locale = visitorstrip::entryText(metadata, "locale");
    // This is the short form for the chip's label. Whether the page counts as something to show
    // depends on this result, not on the raw entry.
    const std::optional<QString> host = pageHostAndPath(page);
    // A referrer alone counts as something to show, though it has no chip: the band stands
    // empty for it.
    if (!visitorStripFilled(email) && !visitorStripFilled(phone) && !host
        && !visitorStripFilled(referrer) && !visitorStripFilled(locale)) {
        // With nothing to show, the strip is hidden and also fixed at zero height, so it takes no
        // room even if a parent makes it visible. No layout or chip is created.
        setVisible(false);
        setFixedHeight(0);
        return;
    }
    auto *chips = new ui::FlowLayout(this, theme.spacing.xs + theme.spacing.xxs);
    chips->setContentsMargins(
        theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
    // The lambda may capture by reference because it is called only inside this constructor. The
    // click action made within it outlives the constructor and so holds its own copies of `open`
    // and the link.
    const auto chip = [&](const QString &icon, const QString &label, const QString &name,
                          std::optional<QUrl> link) {
        auto *pill = new ChatPill(
            icon, label, theme.colors.onSurfaceVariant, theme.text.labelMedium,
            [] { return ui::theme().colors.surface; },
            [] { return ui::theme().colors.outlineVariant; }, kVisitorChipRadius, this);
        pill->setObjectName(name);
        pill->setToolTip(label);
        if (auto *text = pill->findChild<QLabel *>(); text) {
            const QString cut
                = text->fontMetrics().elidedText(label, Qt::ElideRight, kVisitorChipLabelWidth);
            text->setText(cut);
        }
        if (link)
            pill->setOnTap([open, link = *link] {
                if (open)
                    open(link);
            });
        chips->addWidget(pill);
    };
    if (visitorStripFilled(email))
        chip(u"alternate_email"_s, *email, u"visitorEmailChip"_s,
            visitorstrip::contactLink(u"mailto"_s, *email));
    if (visitorStripFilled(phone))
        chip(
            u"phone"_s, *phone, u"visitorPhoneChip"_s, visitorstrip::contactLink(u"tel"_s, *phone));
    // The label is the short form, but the link is made from the whole address. When `pageLink`
    // refuses the address, the chip still appears and simply has no click action.
    if (host)
        chip(u"language"_s, *host, u"visitorPageChip"_s,
            visitorStripFilled(page) ? visitorstrip::pageLink(*page) : std::nullopt);
    // The language code is shown in capitals, `de` as `DE`, and leads nowhere.
    if (visitorStripFilled(locale))
        chip(u"translate"_s, locale->toUpper(), u"visitorLocaleChip"_s, std::nullopt);
}

// A plain `QWidget` subclass paints no background of its own, so the band fills itself. The colour
// is read at each paint and therefore follows the theme.
void WidgetChatVisitorStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ui::theme().colors.surface);
}
