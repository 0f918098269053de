/*
 * Takes the user from choosing files to a finished import by swapping one view for another inside
 * a fixed frame. The stage is the single switch: show() stores it and render() builds a fresh view
 * from the members, so those members must be set before show() is called. Files reach readFiles()
 * from the picker or the drop zone, and their events pile up in one list of entries shared with
 * the review cards. commit() sends the ticked entries and keeps the reply for the last view. Both
 * coroutines check after each wait that the screen still exists before touching it.
 */
#include "presentation/features/calendar_import/screens/calendar_import_screen.h"

#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/calendar_import/calendar_import_file_picker.h"
#include "presentation/features/calendar_import/calendar_import_texts.h"
#include "presentation/features/calendar_import/screens/calendar_import_holder.h"
#include "presentation/features/calendar_import/widgets/calendar_import_card.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/inline_message.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

QLabel *importLine(const QString &text, const ui::TextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(style));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// Reads a count without trusting the reply's shape: a missing key, a value that is no number, or a
// reply that is no object at all gives 0. So { "created_count": 3 } gives 3, and {
// "created_count": "3" } gives 0.
qint64 countIn(const Json &reply, const char *key)
{
    const auto found = reply.find(key);
    return found != reply.end() && found->is_number() ? found->get<qint64>() : 0;
}

} // namespace

CalendarImportScreen::CalendarImportScreen(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"calendarImportScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    auto *title = new QLabel(importtexts::title(), this);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    bar->addWidget(title, 1);
    layout->addLayout(bar);
    // Holds the current stage's view; the title bar above it is built once and stays. It has to
    // exist before render() runs, which adds to it.
    _body = new QVBoxLayout;
    layout->addLayout(_body, 1);
    render();
}

// Rebuilds even when the stage stays the same, which is how the progress text moves on between
// files and how a removed card leaves the review.
void CalendarImportScreen::show(Stage stage)
{
    _stage = stage;
    render();
}

void CalendarImportScreen::render()
{
    QWidget *next = nullptr;
    switch (_stage) {
    case Stage::idle:
        next = idleView();
        break;
    case Stage::parsing:
        // readFiles() sets the progress text before it shows this stage; the plain reading text
        // stands in when none is set.
        next = busyView(_progress.value_or(importtexts::reading()));
        break;
    case Stage::review:
        next = reviewView();
        break;
    case Stage::committing:
        next = busyView(importtexts::importing());
        break;
    case Stage::done:
        next = doneView();
        break;
    }
    // The first call, from the constructor, has no earlier view to take away.
    if (_shown) {
        _shown->hide();
        // Deletion waits for the event loop because a button inside the old view may be what led
        // here, and its click handler must be able to return first. Hiding it at once keeps the
        // two views from showing together meanwhile.
        _shown->deleteLater();
    }
    _shown = next;
    _body->addWidget(_shown, 1);
}

// Gives a new message widget for each view, or null when there is nothing to report, so callers
// must test the result before adding it. The text stays in _banner and survives a rebuild until a
// new read, a commit or a reset clears it.
QWidget *CalendarImportScreen::banner()
{
    if (!_banner)
        return nullptr;
    auto *message = new ui::InlineMessage;
    message->setObjectName(u"calendarImportBanner"_s);
    message->showError(*_banner);
    return message;
}

QWidget *CalendarImportScreen::idleView()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setSpacing(ui::theme().spacing.md);
    column->addStretch(1);
    column->addWidget(new IconView(u"calendar_month"_s, 64, ui::theme().colors.primary, content), 0,
        Qt::AlignHCenter);
    column->addWidget(importLine(importtexts::idleTitle(), ui::theme().text.titleLarge, content));
    QLabel *explanation
        = importLine(importtexts::idleExplanation(), ui::theme().text.bodyMedium, content);
    column->addWidget(explanation);
    if (QWidget *message = banner())
        column->addWidget(message);
    auto *choose = new ui::Button(importtexts::chooseScreenshot(), ui::Button::Variant::Filled);
    choose->setObjectName(u"calendarImportChoose"_s);
    choose->setIconName(u"add_photo_alternate"_s);
    connect(choose, &ui::Button::clicked, this, [this] { pickFiles(); });
    column->addWidget(choose, 0, Qt::AlignHCenter);
    QLabel *accepted
        = importLine(importtexts::acceptedFiles(), ui::theme().text.bodySmall, content);
    keepMutedText(accepted);
    column->addWidget(accepted);
    column->addStretch(1);
    // The limit sits on the inner widget because the scroll area stretches its direct child to the
    // full viewport; the wrapper takes that stretch instead.
    content->setMaximumWidth(440);

    auto *centred = new QWidget;
    auto *row = new QHBoxLayout(centred);
    row->addWidget(content);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(centred);
    // The zone wraps the whole scroll area, so files can be dropped anywhere on the view. Dropped
    // files enter parseFiles() just as picked ones do.
    return new FileDropZone({ .child = scroll,
        .onFilesDropped = [this](QList<DroppedFile> files) { parseFiles(std::move(files)); },
        .overlayLabel = importtexts::dropHint(),
        .allowedExtensions = calendarImportExtensions() });
}

// Serves both waiting stages. It offers no button and no drop zone, so neither a second read nor a
// second commit can be started from it.
QWidget *CalendarImportScreen::busyView(const QString &text)
{
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    column->addStretch(1);
    column->addWidget(new AppLoader(40, QString(), view), 0, Qt::AlignHCenter);
    column->addSpacing(ui::theme().spacing.lg + ui::theme().spacing.xs);
    QLabel *line = importLine(text, ui::theme().text.bodyMedium, view);
    line->setObjectName(u"calendarImportBusyText"_s);
    column->addWidget(line);
    column->addStretch(1);
    return view;
}

QWidget *CalendarImportScreen::reviewView()
{
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    // Counts every entry in the list, ticked or not; the footer's button carries the ticked count.
    auto *header = new QLabel(importtexts::found(int(_entries.size())), view);
    header->setObjectName(u"calendarImportFound"_s);
    header->setFont(ui::theme().font(ui::theme().text.titleMedium));
    column->addWidget(header);
    auto *hint = new QLabel(importtexts::reviewHint(), view);
    hint->setWordWrap(true);
    keepMutedText(hint);
    column->addWidget(hint);
    if (QWidget *message = banner())
        column->addWidget(message);
    auto *cards = new QWidget;
    auto *list = new QVBoxLayout(cards);
    for (const std::shared_ptr<CalendarImportEntry> &entry : _entries) {
        // The card shares ownership of the entry, so its edits are already in _entries when
        // commit() collects them. The remove callback holds the entry itself rather than an index,
        // which would shift as other entries are removed.
        list->addWidget(new CalendarImportCard(entry,
            { .onSelectionChanged = [this] { showSelectedCount(); },
                .onRemove = [this, entry] { removeEntry(entry); } },
            [this] { return userToday(_scope); }));
    }
    // Takes up the spare height so that a few cards stay at the top instead of spreading out.
    list->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"calendarImportCards"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(cards);
    column->addWidget(scroll, 1);
    column->addWidget(reviewFooter());
    return view;
}

QWidget *CalendarImportScreen::reviewFooter()
{
    auto *footer = new QWidget;
    auto *row = new QHBoxLayout(footer);
    auto *add = new ui::Button(importtexts::addScreenshot(), ui::Button::Variant::Outlined);
    add->setObjectName(u"calendarImportAdd"_s);
    add->setIconName(u"add"_s);
    connect(add, &ui::Button::clicked, this, [this] { pickFiles(); });
    row->addWidget(add);
    row->addStretch(1);
    auto *import = new ui::Button(importtexts::importCount(selectedCount()));
    import->setObjectName(u"calendarImportCommit"_s);
    import->setIconName(u"event_available"_s);
    import->setEnabled(selectedCount() > 0);
    // The commit runs as a task bound to this screen. Its first step replaces the view that holds
    // this button, which works because render() deletes the old view later.
    connect(import, &ui::Button::clicked, this,
        [this] { runForOwner(this, [this]() -> QCoro::Task<> { co_await commit(); }); });
    row->addWidget(import);
    // Kept so that showSelectedCount() can update the button in place; each new footer replaces
    // the pointer.
    _importButton = import;
    return footer;
}

// Reads its figures from _reply, so commit() stores the reply before it shows this stage.
QWidget *CalendarImportScreen::doneView()
{
    auto *content = new QWidget;
    content->setMaximumWidth(420);
    auto *column = new QVBoxLayout(content);
    column->addStretch(1);
    column->addWidget(new IconView(u"check_circle"_s, 64, ui::theme().colors.primary, content), 0,
        Qt::AlignHCenter);
    QLabel *added = importLine(importtexts::added(countIn(_reply, "created_count")),
        ui::theme().text.titleMedium, content);
    added->setObjectName(u"calendarImportAdded"_s);
    column->addWidget(added);
    // The added line shows even for 0, the skipped line only above 0. A reply with 5 created and 0
    // skipped gives one line; 5 and 2 give both.
    if (const qint64 skipped = countIn(_reply, "skipped_count"); skipped > 0) {
        QLabel *line
            = importLine(importtexts::skipped(skipped), ui::theme().text.bodyMedium, content);
        line->setObjectName(u"calendarImportSkipped"_s);
        column->addWidget(line);
    }
    auto *buttons = new QHBoxLayout;
    auto *more = new ui::Button(importtexts::importMore(), ui::Button::Variant::Outlined);
    more->setObjectName(u"calendarImportMore"_s);
    connect(more, &ui::Button::clicked, this, [this] { reset(); });
    buttons->addWidget(more);
    auto *back = new ui::Button(importtexts::backToCalendar());
    back->setObjectName(u"calendarImportBack"_s);
    connect(back, &ui::Button::clicked, this, [this] {
        // Nothing happens when the screen has no router above it or is the bottom page of the
        // stack.
        if (router::Router *router = routerOf(this); router && router->canPop())
            router->pop();
    });
    buttons->addWidget(back);
    column->addLayout(buttons);
    column->addStretch(1);
    auto *centred = new QWidget;
    auto *row = new QHBoxLayout(centred);
    row->addStretch(1);
    row->addWidget(content);
    row->addStretch(1);
    return centred;
}

int CalendarImportScreen::selectedCount() const
{
    return int(std::count_if(_entries.begin(), _entries.end(),
        [](const std::shared_ptr<CalendarImportEntry> &entry) { return entry->selected; }));
}

// Called by a card when its tick changes. Only the button is touched: a full render() would
// rebuild all the cards and lose the scroll position. With nothing ticked the button is disabled,
// matching the early return in commit().
void CalendarImportScreen::showSelectedCount()
{
    if (auto *button = qobject_cast<ui::Button *>(_importButton)) {
        button->setText(importtexts::importCount(selectedCount()));
        button->setEnabled(selectedCount() > 0);
    }
}

void CalendarImportScreen::pickFiles()
{
    QList<DroppedFile> files = _scope.read(calendarImportFilePickerProvider)(this);
    // Picks without content are dropped here, and if none is left the current view stays as it is,
    // banner included.
    files.removeIf([](const DroppedFile &file) { return file.bytes.isEmpty(); });
    if (!files.isEmpty())
        parseFiles(std::move(files));
}

void CalendarImportScreen::parseFiles(QList<DroppedFile> files)
{
    // The lambda keeps its own copy of the list, and readFiles() takes another by value, because
    // the work goes on after this call has returned.
    runForOwner(this, [this, files]() -> QCoro::Task<> { co_await readFiles(files); });
}

// Reads the files one after another and appends what they hold to the entries already there, so
// adding a screenshot from the review keeps the earlier cards. A failing file is counted and the
// loop goes on. With three files, where the first gives 2 events, the second throws and the third
// has no "events", loaded is 2, failed is 1, and the review opens with the banner for one
// unreadable file.
QCoro::Task<> CalendarImportScreen::readFiles(QList<DroppedFile> files)
{
    // Turns null when the screen is destroyed during a wait. After each co_await it must be
    // checked before any member is used, in the catch branch as well.
    QPointer<CalendarImportScreen> self(this);
    _banner.reset();
    int loaded = 0;
    int failed = 0;
    const auto importer = _scope.notifier(calendarImportHolderProvider);
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The index is shown from 1: the second of three files reads as file 2 of 3. A single file
        // gets the text without numbers.
        _progress = files.size() == 1 ? importtexts::reading()
                                      : importtexts::readingFile(int(i) + 1, int(files.size()));
        show(Stage::parsing);
        const DroppedFile &file = files.at(i);
        Json result;
        try {
            auto reading
                = importer->parse(file.bytes, file.name, calendarImportMediaType(file.name));
            result = co_await std::move(reading);
        } catch (...) {
            // Counted: the banner names how many files could not be read.
            if (!self)
                co_return;
            ++failed;
            continue;
        }
        if (!self)
            co_return;
        const auto events = result.find("events");
        // A missing or null "events" is a file without appointments and no failure; any other
        // value that is not a list counts as unreadable.
        if (events != result.end() && !events->is_null() && !events->is_array()) {
            ++failed;
            continue;
        }
        try {
            // Both branches yield a Json by value, so the loop runs over a copy that lives until
            // the loop ends, or over an empty list. Items that are not objects are passed over
            // without counting as a failure.
            for (const Json &event :
                events != result.end() && events->is_array() ? *events : Json::array()) {
                if (!event.is_object())
                    continue;
                _entries.append(
                    std::make_shared<CalendarImportEntry>(CalendarImportEntry::fromJson(event)));
                ++loaded;
            }
        } catch (...) {
            // The rest of this file is dropped; what was read of it stays.
            ++failed;
        }
    }
    _progress.reset();
    // Tests the whole list and not just this read: entries from an earlier read keep the user in
    // the review even if every new file failed.
    if (_entries.isEmpty()) {
        _banner = importtexts::noneRead();
        show(Stage::idle);
        co_return;
    }
    // Unreadable files are reported first. The message for nothing new appears only when every
    // file was read, none held an event, and earlier entries are still listed.
    if (failed > 0)
        _banner = importtexts::someUnreadable(failed);
    else if (loaded == 0)
        _banner = importtexts::noneNew();
    show(Stage::review);
}

// Sends the ticked entries in one request. Unticked ones stay in _entries but are not part of the
// body.
QCoro::Task<> CalendarImportScreen::commit()
{
    QPointer<CalendarImportScreen> self(this);
    Json events = Json::array();
    for (const std::shared_ptr<CalendarImportEntry> &entry : _entries) {
        if (entry->selected)
            events.push_back(entry->toPayload());
    }
    // Returns before the stage changes, so with nothing ticked the review stays untouched.
    if (events.empty())
        co_return;
    _banner.reset();
    show(Stage::committing);
    Json body = Json::object();
    body["events"] = std::move(events);
    const auto importer = _scope.notifier(calendarImportHolderProvider);
    auto committing = awaitAction(this, importer->commit(std::move(body)));
    // An empty result means the action failed; a value is the backend's reply.
    std::optional<Json> reply = co_await std::move(committing);
    if (!self)
        co_return;
    if (!reply) {
        // The picked events stay, for another try.
        _banner = importtexts::importFailed();
        show(Stage::review);
        co_return;
    }
    _reply = std::move(*reply);
    show(Stage::done);
}

// Drops the entries, including any that were left unticked, so that the next import starts from an
// empty list.
void CalendarImportScreen::reset()
{
    _entries.clear();
    _reply = Json();
    _banner.reset();
    show(Stage::idle);
}

void CalendarImportScreen::removeEntry(const std::shared_ptr<CalendarImportEntry> &entry)
{
    // Taken out of the list at once, while the visible card goes with the queued rebuild. Removing
    // the last entry leads back to the idle view. Using this as the context object cancels the
    // queued call if the screen is destroyed first.
    _entries.removeOne(entry);
    // The card asking is still running its click: the view is rebuilt on the next turn.
    QMetaObject::invokeMethod(
        this, [this] { show(_entries.isEmpty() ? Stage::idle : Stage::review); },
        Qt::QueuedConnection);
}
