#pragma once

#include "data/models/quotes/quote.h"
#include "presentation/features/quotes/quote_versions/version_money.h"

#include <QFrame>

/// One version of the project's quote: its title with a rename button, status, total, the
/// difference to the reference version, its cost groups and the button that opens it.
class QuoteVersionCard : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 340;

    QuoteVersionCard(state::Scope &scope, const Quote &version, const Quote &reference,
        bool isReference, const QString &projectId, const VersionMoney &money,
        QWidget *parent = nullptr);

    /// "+$1,250.00 · +8.3%": the version's total less the reference's, in money and percent.
    static QString differenceText(const VersionMoney &money, double total, double reference);

private:
    void rename();

    state::Scope &_scope;
    Quote _version;
    QString _projectId;
};
