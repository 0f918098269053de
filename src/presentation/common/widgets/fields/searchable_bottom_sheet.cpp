/*
 * Fills a bottom sheet from the owner's loader and reports the picked item through one callback.
 * Edits in the search box start a delay, whose end stores the trimmed text as the applied query
 * and calls rebuild. That asks the loader for its present state and shows either the message area
 * or the list, so exactly one of the two is visible afterwards. Clicks on rows are told apart by
 * the kind stored on the row. The sheet does not close itself on a choice; the callback has to.
 */
#include "presentation/common/widgets/fields/searchable_bottom_sheet.h"

#include "core/errors/app_exception.h"
#include "core/theme/radius_scale_theme.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Counting starts at 1 because a row without this data reads as 0, which then matches no kind.
enum class SheetRow { item = 1, create, header };
constexpr int kSheetRowRole = Qt::UserRole;
constexpr int kSheetItemRole = Qt::UserRole + 1;

// Rethrowing is the way to learn the type held by an exception_ptr. The pointer must not be null,
// as std::rethrow_exception requires.
bool isPermissionFailure(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const PermissionDeniedException &) {
        return true;
    } catch (...) {
        return false;
    }
}

QLabel *sheetIcon(const QString &name, const QColor &color, int size)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The colour comes as a function so that it can be asked again after a change of theme. Plain text
// format keeps markup characters in a message literal.
QLabel *sheetText(const QString &text, const ui::TextStyle &style, std::function<QColor()> color)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ui::theme().font(style));
    keepTextColor(label, std::move(color));
    return label;
}

} // namespace

SearchableBottomSheet::SearchableBottomSheet(const AppLocalizations &l10n,
    const SearchableDropdownField::Options &options, bool hasSelection,
    std::function<void(const QVariant &)> onSelected, QWidget *parent)
    : ui::BottomSheet(parent)
    , _l10n(l10n)
    , _options(options)
    , _onSelected(std::move(onSelected))
    , _search(new QLineEdit(this))
    , _debounce(new QTimer(this))
    , _message(new QWidget(this))
    , _list(new QListWidget(this))
{
    setObjectName(u"searchableSheet"_s);
    setHeightFraction(0.7);
    setDragRange(0.5, 0.95);
    const ui::Theme &theme = ui::theme();
    const QString createLabel
        = _options.createLabel.isEmpty() ? texts::createNew(_l10n) : _options.createLabel;
    // Stored back into the sheet's own copy of the options, since the empty message's button and
    // the create row read the label from there.
    _options.createLabel = createLabel;
    const bool canCreate = _options.onCreateNew || _options.onCreateWithQuery;

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(_options.sheetTitle, this);
    title->setTextFormat(Qt::PlainText);
    title->setFont(theme.font(theme.text.titleLarge));
    header->addWidget(title, 1);
    if (canCreate) {
        auto *create
            = new ui::IconButton(_options.createIcon, ui::IconButton::Variant::Standard, this);
        create->setObjectName(u"sheetCreate"_s);
        create->setToolTip(createLabel);
        connect(create, &QAbstractButton::clicked, this, &SearchableBottomSheet::createNew);
        header->addWidget(create);
    }
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, this);
    close->setObjectName(u"sheetClose"_s);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    header->addWidget(close);
    contentLayout()->addLayout(header);

    _search->setObjectName(u"sheetSearch"_s);
    _search->setPlaceholderText(_options.searchHint);
    _search->addAction(
        ui::icon(u"search"_s, theme.colors.onSurfaceVariant, 20), QLineEdit::LeadingPosition);
    _search->setClearButtonEnabled(true);
    contentLayout()->addWidget(_search);
    contentLayout()->addSpacing(ui::theme().spacing.sm);

    if (_options.allowClear && hasSelection) {
        auto *clearRow = new ui::Button(_options.clearLabel, ui::Button::Variant::Text, this);
        clearRow->setObjectName(u"sheetClearSelection"_s);
        clearRow->setIconName(u"clear"_s);
        clearRow->setContentColor(theme.colors.error);
        // An invalid QVariant stands for "no choice"; rowClicked sends the same when a selected
        // item is tapped again.
        connect(clearRow, &QAbstractButton::clicked, this, [this] { _onSelected(QVariant()); });
        contentLayout()->addWidget(clearRow, 0, Qt::AlignLeft);
    }

    _message->setObjectName(u"sheetMessage"_s);
    // showMessage casts this layout to QVBoxLayout, so its type must stay the same.
    new QVBoxLayout(_message);
    contentLayout()->addWidget(_message, 1);
    _list->setObjectName(u"sheetList"_s);
    _list->setFrameShape(QFrame::NoFrame);
    contentLayout()->addWidget(_list, 1);
    connect(_list, &QListWidget::itemClicked, this, &SearchableBottomSheet::rowClicked);

    // Each edit restarts the one timer, so only a pause applies the query: edits at 0, 300 and 500
    // ms lead to one rebuild at about 900 ms.
    _debounce->setSingleShot(true);
    _debounce->setInterval(kDebounceMs);
    connect(_debounce, &QTimer::timeout, this, [this] {
        _query = _search->text().trimmed();
        rebuild();
    });
    // textEdited leaves out changes made by setText, so text set from code starts no delay.
    connect(_search, &QLineEdit::textEdited, this, &SearchableBottomSheet::searchEdited);
    connect(_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The box's own clear button empties it at once, with no delay.
        if (text.isEmpty())
            clearSearch();
    });
    // The zero timer puts the focus off until control is back in the event loop, after the
    // constructor has finished.
    QTimer::singleShot(0, _search, [search = QPointer(_search)] {
        if (search)
            search->setFocus();
    });
    // Runs the loader inside the constructor, before the field has stored its pointer to this
    // sheet. A refreshSheet call made by the loader at this moment therefore does nothing.
    rebuild();
}

void SearchableBottomSheet::searchEdited()
{
    _debounce->start();
}

void SearchableBottomSheet::clearSearch()
{
    _debounce->stop();
    // With no query applied the body already shows the unfiltered result. Text typed and erased
    // within the delay thus costs no call to the loader here.
    if (_query.isEmpty())
        return;
    _query.clear();
    rebuild();
}

// Takes whatever state the loader returns now and does not wait for it. After a loading state the
// owner has to call refreshSheet once its data is there, or the spinner stays.
void SearchableBottomSheet::rebuild()
{
    const bool canCreate = _options.onCreateNew || _options.onCreateWithQuery;
    // Without a loader the result counts as an empty list and leads to the empty message.
    const state::AsyncValue<SearchableDropdownField::Items> result = _options.asyncItems
        ? _options.asyncItems(_query)
        : state::AsyncValue<SearchableDropdownField::Items>::data({});
    result.when(
        [&](const SearchableDropdownField::Items &items) {
            if (items.isEmpty()) {
                // An empty result offers creation, with or without a query; a failure does not.
                showMessage(u"search_off"_s,
                    _query.isEmpty() ? _options.emptyText : texts::noResultsFound(_l10n),
                    canCreate);
                return;
            }
            fillItems(items);
        },
        [&](const std::exception_ptr &failure) {
            const bool permission = isPermissionFailure(failure);
            showMessage(permission ? u"lock"_s : u"error_outline"_s,
                permission ? texts::permissionDeniedDropdown(_l10n) : _options.loadErrorText,
                false);
        },
        [&] {
            // The empty icon name makes showMessage only clear the area, which leaves room for the
            // spinner.
            showMessage(QString(), QString(), false);
            auto *spinner = new ui::CircularProgress(_message);
            spinner->setObjectName(u"sheetLoading"_s);
            spinner->setFixedSize(40, 40);
            _message->layout()->addWidget(spinner);
            _message->layout()->setAlignment(spinner, Qt::AlignCenter);
        });
}

// Drops the list's rows and the previous message, then builds the new one. With an empty icon it
// stops after clearing, with the message area visible and empty.
void SearchableBottomSheet::showMessage(const QString &icon, const QString &text, bool withCreate)
{
    _list->hide();
    _list->clear();
    QLayout *layout = _message->layout();
    // takeAt hands over the layout item but not its widget, so both are deleted. For stretches and
    // spacings widget() is null, and deleting null does nothing.
    while (QLayoutItem *old = layout->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    _message->show();
    if (icon.isEmpty())
        return;
    const ui::Theme &theme = ui::theme();
    // The icon name decides the colours: anything but search_off is drawn as a failure. A new
    // neutral message with another icon would turn up in the error colour.
    const bool failure = icon != u"search_off"_s;
    auto *column = static_cast<QVBoxLayout *>(layout);
    column->addStretch();
    column->addWidget(
        sheetIcon(icon, failure ? theme.colors.error : theme.colors.onSurfaceVariant, 48));
    column->addSpacing(ui::theme().spacing.lg);
    QLabel *label = sheetText(text, theme.text.bodyLarge, [failure] {
        return failure ? ui::theme().colors.onSurfaceVariant : ui::theme().colors.outline;
    });
    label->setObjectName(u"sheetMessageText"_s);
    column->addWidget(label);
    if (withCreate) {
        column->addSpacing(ui::theme().spacing.xl);
        auto *create = new ui::Button(_options.createLabel);
        create->setObjectName(u"sheetCreateButton"_s);
        create->setIconName(_options.createIcon);
        connect(create, &QAbstractButton::clicked, this, &SearchableBottomSheet::createNew);
        column->addWidget(create, 0, Qt::AlignHCenter);
    }
    column->addStretch();
}

void SearchableBottomSheet::fillItems(const SearchableDropdownField::Items &items)
{
    // Used for its clearing alone. It leaves the list hidden and the message area shown, so the
    // two lines below must follow it.
    showMessage(QString(), QString(), false);
    _message->hide();
    _list->show();
    if (!_options.groupBy) {
        for (const QVariant &item : items)
            addItemRow(item);
        // The create row ends an ungrouped list only, and needs both a query and the callback that
        // takes one.
        if (_options.onCreateWithQuery && !_query.isEmpty())
            addCreateRow();
        return;
    }
    // The map sorts by key, so this list remembers the order in which groups first appear. Items
    // of groups B, A, B give B, A; with sortGroups they give A, B.
    QStringList order;
    std::map<QString, QVariantList> groups;
    for (const QVariant &item : items) {
        const QString group = _options.groupBy(item);
        if (!groups.contains(group))
            order.append(group);
        groups[group].append(item);
    }
    if (_options.sortGroups)
        std::sort(order.begin(), order.end());
    const ui::Theme &theme = ui::theme();
    for (const QString &group : order) {
        auto *header = new QListWidgetItem(group, _list);
        header->setData(kSheetRowRole, int(SheetRow::header));
        // Leaves out the selectable flag, so a heading cannot be selected. A click on it still
        // arrives in rowClicked, which ignores it.
        header->setFlags(Qt::ItemIsEnabled);
        header->setFont(theme.font(theme.text.titleSmall.withWeight(600)));
        header->setForeground(theme.colors.primary);
        for (const QVariant &item : groups[group])
            addItemRow(item);
    }
}

void SearchableBottomSheet::addItemRow(const QVariant &item)
{
    const ui::Theme &theme = ui::theme();
    const bool selected = _options.isSelected && _options.isSelected(item);
    auto *row = new QListWidgetItem(_list);
    row->setData(kSheetRowRole, int(SheetRow::item));
    row->setData(kSheetItemRole, item);
    auto *view = new QWidget;
    // Lets clicks fall through to the list, which would otherwise not emit itemClicked. Controls
    // inside the built content get no mouse events either.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->setAutoFillBackground(selected);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, theme.colors.primaryContainer);
    view->setPalette(palette);
    auto *layout = new QHBoxLayout(view);
    layout->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs,
        ui::theme().spacing.sm, ui::theme().spacing.xs);
    if (selected)
        layout->addWidget(sheetIcon(u"check"_s, theme.colors.primary, 20));
    QWidget *content = _options.itemBuilder ? _options.itemBuilder(item) : new QWidget;
    layout->addWidget(content, 1);
    // The row has no text to measure, so it takes its height from the view. This has to come after
    // the content is in the layout.
    row->setSizeHint(view->sizeHint());
    _list->setItemWidget(row, view);
}

void SearchableBottomSheet::addCreateRow()
{
    auto *row = new QListWidgetItem(_list);
    row->setData(kSheetRowRole, int(SheetRow::create));
    // Two lines, the label and below it the query in quotes: for the query oak the second line is
    // "oak".
    row->setText(_options.createLabel + u'\n' + u'"' + _query + u'"');
    row->setIcon(ui::icon(_options.createIcon, ui::theme().colors.onPrimaryContainer, 24));
    row->setForeground(ui::theme().colors.primary);
    row->setSizeHint(QSize(0, 56));
}

void SearchableBottomSheet::rowClicked(QListWidgetItem *row)
{
    const auto kind = SheetRow(row->data(kSheetRowRole).toInt());
    if (kind == SheetRow::create) {
        createNew();
        return;
    }
    if (kind != SheetRow::item)
        return;
    // A copy, so the value outlives the row if the callback rebuilds the list.
    const QVariant item = row->data(kSheetItemRole);
    const bool selected = _options.isSelected && _options.isSelected(item);
    // Tapping the selected item clears the choice if clearing is allowed; otherwise the same item
    // is reported again.
    _onSelected(selected && _options.allowClear ? QVariant() : item);
}

// The callback that takes a query wins when both are set. It gets the applied query, which may be
// empty and may lag behind the box during the delay. The sheet stays open here.
void SearchableBottomSheet::createNew()
{
    if (_options.onCreateWithQuery)
        _options.onCreateWithQuery(_query);
    else if (_options.onCreateNew)
        _options.onCreateNew();
}
