#pragma once

#include "data/models/clients/account.h"

#include "ui/bottom_sheet.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QLabel;
class QVBoxLayout;

namespace ui {
class TextField;
}

/// A sheet that lists the company's accounts under a search box; a tap on one closes the sheet
/// with it.
class AccountPickerSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    AccountPickerSheet(QList<Account> accounts, const AppLocalizations &l10n, QWidget *parent);

    /// Opens the sheet over `context`; the account tapped, or none when dismissed.
    static QCoro::Task<std::optional<Account>> pick(QWidget *context, QList<Account> accounts);

    [[nodiscard]] const std::optional<Account> &chosen() const { return _chosen; }
    [[nodiscard]] ui::TextField *searchField() const { return _search; }

private:
    void filter();

    QList<Account> _accounts;
    std::optional<Account> _chosen;
    ui::TextField *_search;
    QLabel *_empty;
    QVBoxLayout *_rows;
};
