#pragma once

#include "data/models/quotes/manual_deposit.h"
#include "presentation/common/quotes/quote_totals.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct Quote;
struct QuoteChanges;

/// One instalment of the terms editor.
struct TermsInstalment {
    double amount = 0;
    std::optional<QDate> due;
    bool operator==(const TermsInstalment &) const = default;
};

/// The texts the editor writes into a quote's terms description, in the page's language.
struct TermsEditorTexts {
    /// "Deposit Amount": it marks the deposit's line of a description.
    QString depositLabel;
    /// "Installment 2" for the second.
    std::function<QString(int number)> instalmentLabel;
    QuoteMoneyFormat money;

    [[nodiscard]] QString date(const QDate &date) const;
    [[nodiscard]] std::optional<QDate> readDate(const QString &text) const;
    /// "Installment 2: $300.00 (Mar 5, 2026)".
    [[nodiscard]] QString instalmentLine(int index, const TermsInstalment &instalment) const;
    /// "Deposit Amount: $200.00".
    [[nodiscard]] QString depositLine(double amount) const;
};

/// How the client pays one quote, as the terms editor holds it while it is open.
struct TermsEditorDraft {
    QString kind = QStringLiteral("custom"); // "pay_in_full", "custom" or "installments"
    bool depositRequired = false;
    std::optional<double> depositAmount;
    bool byPercent = true;
    double percent = 50;
    bool paid = false;
    /// The quote's deposit was paid when the editor opened: its payment is no longer edited here.
    bool paidBefore = false;
    std::optional<QString> method;
    QString reference;
    std::optional<QDate> dueDate;
    QList<TermsInstalment> instalments;
    QString depositNote;
    /// Notes of the instalments; a typed one is kept when the amounts change.
    QStringList instalmentNotes;
    QList<bool> typedNotes;
    bool depositNoteTyped = false;
    QString description;
    std::optional<QString> invoicing;

    /// The draft of the quote as stored: its terms, deposit, instalments (from the schedule, or
    /// from the count and the lines of the description) and notes.
    static TermsEditorDraft of(const Quote &quote, const TermsEditorTexts &texts);

    [[nodiscard]] double deposit() const;
    /// What the instalments share: the total less the deposit while one is required.
    [[nodiscard]] double balance(double total) const;
    /// The balance in equal parts to the cent, the rest on the last.
    void distributeEvenly(double total);
    /// Rewrites the notes the user did not type: the deposit's line and each instalment's.
    void refreshNotes(const TermsEditorTexts &texts);
    void addInstalment(double total, const QDate &today, const TermsEditorTexts &texts);
    void removeInstalment(int index, double total, const TermsEditorTexts &texts);
    /// The deposit as a share of the total, the amount following.
    void setPercent(double percent, double total);

    /// The description saved: for instalments the notes and the general text, one a line,
    /// else the general text; none when empty.
    [[nodiscard]] std::optional<QString> savedDescription() const;
};

/// `balance` in `count` parts to the cent, the remainder of the rounding on the last.
[[nodiscard]] QList<double> evenInstalments(double balance, int count);

/// The update Save sends: the terms alone. Whether the deposit is paid is no field of the
/// update; a deposit marked paid is recorded as a payment (`termsEditorDeposit`).
[[nodiscard]] QuoteChanges termsEditorChanges(const TermsEditorDraft &draft, const Quote &quote);

/// The deposit Save records when the user marked it paid and it was not: the deposit's amount,
/// the chosen method, the reference, paid on `now`'s date in the user's zone. None otherwise.
[[nodiscard]] std::optional<ManualDeposit> termsEditorDeposit(
    const TermsEditorDraft &draft, const Quote &quote, const DateTime &now);
