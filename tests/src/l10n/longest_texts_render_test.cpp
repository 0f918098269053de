// Renders the forty longest Portuguese and Spanish button and dialog-title texts of the catalogue
// next to their English, at the widths their screens give them, into
// build/ui-renders/longest-*.png, and lists the ones that do not fit in
// build/ui-renders/longest-texts.txt, for the screens that show them.

#include "core/theme/app_theme.h"

#include "ui/buttons/button.h"
#include "ui/theme_controller.h"

#include "../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace longesttextstest {

// Pixel widths: buttons are fixed at the first and title labels at the second, and the same
// numbers decide what counts as an overflow.
constexpr int kButtonWidth = 160;
constexpr int kTitleWidth = 360;
constexpr int kShown = 40;

enum class Kind { Button, Title };

struct Message {
    QString key;
    Kind kind;
    QString english;
    QString portuguese;
    QString spanish;
};

// Keys that name a dialog title; a button's key starts with the verb its English text starts
// with, or ends in "Button" or "Action", and names no text around the button.
const QRegularExpression kTitleKey(u"(Title|Heading)$"_s);
// Group 1 holds the leading verb, which must be followed by a capital: saveChanges captures save.
// A key that matches only through its Button or Action ending, such as okButton, leaves group 1
// empty.
const QRegularExpression kButtonKey(
    u"^(add|apply|approve|archive|cancel|change|choose|clear|close|confirm|connect|continue|"
    "copy|create|decline|delete|disconnect|discard|dismiss|download|duplicate|edit|export|finish|"
    "generate|import|invite|link|mark|merge|move|open|pay|print|publish|record|refresh|reject|"
    "remove|rename|reopen|request|resend|reset|restore|retry|save|schedule|select|send|share|show|"
    "skip|start|submit|sync|try|undo|unlink|update|upload|verify|view)[A-Z]|(Button|Action)$"_s);
// Overrules a verb match, so a key such as saveError is not taken for a button.
const QRegularExpression kNotAButton(
    u"(Description|Subtitle|Success|Hint|Message|Error|Tooltip|Placeholder|Confirmation|"
    "Explanation|Info|Help|Text|Label|Toggle|Prompt|Question|Warning)$"_s);

bool isButton(const QString &key, const QString &english)
{
    const QRegularExpressionMatch match = kButtonKey.match(key);
    if (!match.hasMatch() || kNotAButton.match(key).hasMatch())
        return false;
    // Long sentences and texts ending in punctuation, such as a progress text with dots, are not
    // button captions. The empty check has to come before back(), which needs at least one
    // character.
    if (english.split(u' ').size() > 5 || english.isEmpty() || !english.back().isLetterOrNumber())
        return false;
    const QString verb = match.captured(1);
    // With a captured verb the first English word must equal it, ignoring case: saveChanges with
    // "Save changes" passes, with "Your changes" it does not.
    return verb.isEmpty() || english.section(u' ', 0, 0).compare(verb, Qt::CaseInsensitive) == 0;
}

QString unescaped(QString text)
{
    return text.replace(u"\\n"_s, u"\n"_s).replace(u"\\t"_s, u"\t"_s).replace(u"\\\\"_s, u"\\"_s);
}

// The messages without parameters whose key says they are a button or a dialog title.
std::vector<Message> buttonsAndTitles()
{
    std::vector<Message> found;
    const QDir data(QString::fromUtf8(TORVANEL_L10N_DATA));
    // Sorting by name fixes the order of the messages, which later decides between texts of equal
    // width.
    for (const QString &name : data.entryList({ u"*.tsv"_s }, QDir::Files, QDir::Name)) {
        QFile file(data.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QStringList cells = line.split(u'\t');
            // Drops comment lines, rows without exactly four cells, and keys with a parenthesis,
            // which carry parameters.
            if (line.startsWith(u'#') || cells.size() != 4 || cells[0].contains(u'('))
                continue;
            const QString &key = cells[0];
            const bool title = kTitleKey.match(key).hasMatch();
            // The title test wins: closeDialogTitle starts with a button verb but stays a title.
            const bool button = !title && isButton(key, cells[1]);
            if (title || button)
                found.push_back({ key, title ? Kind::Title : Kind::Button, unescaped(cells[1]),
                    unescaped(cells[2]), unescaped(cells[3]) });
        }
    }
    return found;
}

// Measures under the current theme. A button reports its whole size hint and not just its text; a
// title is measured as one line, although shown() lets it wrap.
int widthOf(const QString &text, Kind kind)
{
    const ui::Theme &t = ui::theme();
    if (kind == Kind::Button)
        return ui::Button(text).sizeHint().width();
    return QFontMetrics(t.font(t.text.headlineSmall)).horizontalAdvance(text);
}

int widthAllowed(Kind kind)
{
    return kind == Kind::Button ? kButtonWidth : kTitleWidth;
}

// Returns a widget without a parent; the caller takes ownership, here by adding it to the page's
// grid. A button keeps its fixed width whatever its text needs, so the picture shows how a long
// text fares.
QWidget *shown(const QString &text, Kind kind)
{
    const ui::Theme &t = ui::theme();
    if (kind == Kind::Button) {
        auto *button = new ui::Button(text);
        button->setFixedWidth(kButtonWidth);
        return button;
    }
    auto *title = new QLabel(text);
    title->setFont(t.font(t.text.headlineSmall));
    title->setWordWrap(true);
    title->setFixedWidth(kTitleWidth);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, t.colors.onSurface);
    title->setPalette(palette);
    // Reserves the height of the wrapped text, so that a title of several lines is not cut by the
    // grid.
    title->setMinimumHeight(title->heightForWidth(kTitleWidth));
    return title;
}

// One page: each row the English text, then the translation, at the screen's width.
void renderPage(const std::vector<std::pair<const Message *, QString>> &rows, const QString &file)
{
    QWidget page;
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surface);
    page.setPalette(palette);
    auto *grid = new QGridLayout(&page);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(24);
    for (int row = 0; row < int(rows.size()); ++row) {
        const Message &message = *rows[size_t(row)].first;
        grid->addWidget(shown(message.english, message.kind), row, 0, Qt::AlignLeft);
        grid->addWidget(shown(rows[size_t(row)].second, message.kind), row, 1, Qt::AlignLeft);
    }
    // The page is never shown, so it is sized by hand before grab() draws it into an image.
    page.adjustSize();
    page.grab().save(file);
}

// The `kShown` longest texts of `kind` in `language`, each with its message.
std::vector<std::pair<const Message *, QString>> longest(
    const std::vector<Message> &messages, Kind kind, const QString &language)
{
    // The rows point into messages, so that vector must outlive them and must not grow meanwhile.
    std::vector<std::pair<const Message *, QString>> rows;
    for (const Message &message : messages) {
        if (message.kind == kind)
            rows.emplace_back(&message, language == u"pt" ? message.portuguese : message.spanish);
    }
    // Widest first; equal widths keep their catalogue order, so repeated runs choose the same
    // rows.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        return widthOf(a.second, a.first->kind) > widthOf(b.second, b.first->kind);
    });
    // The minimum keeps resize() from padding a short list with null messages, which renderPage()
    // would dereference.
    rows.resize(std::min(rows.size(), size_t(kShown)));
    return rows;
}

TEST(LongestTexts, RenderedNextToTheirEnglishAndTheOverflowsListed)
{
    const std::vector<Message> messages = buttonsAndTitles();
    // Guards against an empty or unread data folder, which would otherwise pass with blank pages.
    // It counts buttons and titles together.
    ASSERT_GT(messages.size(), size_t(kShown));
    const QDir folder(testsupport::renderFolder());
    QFile list(folder.filePath(u"longest-texts.txt"_s));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream out(&list);
    for (const bool dark : { false, true }) {
        // Has to come before longest() and renderPage(), as both read fonts and colours from the
        // current theme.
        testsupport::applyAppTheme(dark);
        for (const QString &language : { u"pt"_s, u"es"_s }) {
            for (const Kind kind : { Kind::Button, Kind::Title }) {
                const auto rows = longest(messages, kind, language);
                const QString name = kind == Kind::Button ? u"buttons"_s : u"titles"_s;
                renderPage(rows,
                    folder.filePath(u"longest-%1-%2-%3.png"_s.arg(
                        name, language, dark ? u"dark"_s : u"light"_s)));
                for (const auto &[message, text] : rows) {
                    const int width = widthOf(text, kind);
                    // Overflows are listed in the light pass alone, or each would appear twice. A
                    // button needing 172 pixels is written as "172 px of 160"; it does not fail
                    // the test.
                    if (!dark && width > widthAllowed(kind))
                        out << language << '\t' << message->key << '\t' << name << '\t' << width
                            << " px of " << widthAllowed(kind) << '\t' << text << '\n';
                }
            }
        }
    }
    // The theme is shared by the process, so the light one is put back after the dark pass.
    ui::applyTheme(ui::Theme::light());
}

} // namespace longesttextstest
