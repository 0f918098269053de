/*
 * Builds one row per phone country and lets the user narrow the rows by typing. Each row carries
 * its country code as item data; a click copies that code into the picked value and accepts the
 * dialog, while any other way of closing leaves it empty.
 */
#include "presentation/common/phone/country_picker_dialog.h"

#include "presentation/common/phone/phone_countries.h"

#include "ui/text_field.h"

#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CountryPickerDialog::CountryPickerDialog(
    const QString &languageTag, const QString &searchHint, QWidget *parent)
    : ui::Dialog(QString(), parent)
    , _search(new ui::TextField(QString(), this))
    , _list(new QListWidget(this))
{
    _search->setObjectName(u"countrySearch"_s);
    _search->setHint(searchHint);
    _search->setPrefixIcon(u"search"_s);
    _list->setObjectName(u"countryList"_s);
    _list->setMinimumHeight(320);
    for (const PhoneCountry &country : phoneCountries()) {
        auto *item = new QListWidgetItem(
            u"%1  %2  +%3"_s.arg(country.flag(), country.nameIn(languageTag), country.dialCode));
        item->setData(Qt::UserRole, country.code);
        _list->addItem(item);
    }
    contentLayout()->addWidget(_search);
    contentLayout()->addWidget(_list);
    connect(_search, &ui::TextField::textChanged, this, &CountryPickerDialog::filter);
    connect(_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // The code is stored before accept(), because accept() emits finished and a handler of
        // that signal reads pickedCode().
        _picked = item->data(Qt::UserRole).toString();
        accept();
    });
}

void CountryPickerDialog::filter(const QString &text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < _list->count(); ++i) {
        QListWidgetItem *item = _list->item(i);
        // The row text also holds the calling code, so "55" or "+55" finds Brazil. The hidden
        // country code must equal the whole input, ignoring case.
        const bool matches = wanted.isEmpty() || item->text().contains(wanted, Qt::CaseInsensitive)
            || item->data(Qt::UserRole).toString().compare(wanted, Qt::CaseInsensitive) == 0;
        item->setHidden(!matches);
    }
}
