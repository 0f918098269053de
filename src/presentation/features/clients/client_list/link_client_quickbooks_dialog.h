#pragma once

#include "ui/dialog.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>

#include <optional>

class ClockTimer;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class AppLoader;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class TextField;
}

/// A QuickBooks customer as the search lists it; every value as text, empty when absent.
struct QuickBooksCustomerRecord {
    /// The record's id as text, a number written out; empty without one.
    QString id;
    /// `name`, else `DisplayName`, else empty.
    QString name;
    QString company;
    QString email;
    QString phone;
    QString mobile;
    QString address;
    QString addressLine2;
    QString city;
    QString state;
    QString zipCode;
    QString country;
    QString notes;
    /// The client already linked to this customer, and its name.
    QString linkedClientId;
    QString clientName;
    bool operator==(const QuickBooksCustomerRecord &) const = default;

    /// The name, else the company.
    [[nodiscard]] QString title() const;
    static QuickBooksCustomerRecord fromJson(const nlohmann::ordered_json &json);
};

/// Searches the customers of the company's QuickBooks account and gives the one the user picks;
/// it links nothing itself. A search waits for a pause in the typing; an answer to an older
/// search than the last one sent is dropped.
class LinkClientToQuickBooksDialog : public ui::Dialog {
    Q_OBJECT
public:
    /// Linking a client searches only what is typed; importing one into the client form lists
    /// the first customers at once and warns of those already linked.
    enum class Purpose { link, import };

    LinkClientToQuickBooksDialog(state::Scope &scope, Purpose purpose, QWidget *parent);

    /// Opens the dialog over `context`, first searching `initialSearch`; the picked customer, or
    /// none when it was closed.
    static QCoro::Task<std::optional<QuickBooksCustomerRecord>> choose(QWidget *context,
        state::Scope &scope, QString initialSearch, Purpose purpose = Purpose::link);

    [[nodiscard]] std::optional<QuickBooksCustomerRecord> picked() const { return _picked; }

private:
    void search(const QString &text);
    QCoro::Task<> fetch(QString text, int generation);
    void render();

    state::Scope &_scope;
    Purpose _purpose;
    ui::TextField *_input;
    ClockTimer *_pause;
    QStackedLayout *_area;
    AppLoader *_loader;
    QLabel *_error;
    QLabel *_empty;
    QScrollArea *_scroll;
    QWidget *_listHolder;
    QVBoxLayout *_list;
    QWidget *_listContent = nullptr;
    QList<QuickBooksCustomerRecord> _results;
    QString _errorText;
    bool _loading = false;
    int _generation = 0;
    std::optional<QuickBooksCustomerRecord> _picked;
};
