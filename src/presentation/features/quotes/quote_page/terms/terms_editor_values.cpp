/*
 * Turns a stored quote into the draft the terms editor works on, and the edited draft back into a
 * terms update and a deposit payment. `TermsEditorDraft::of` reads the stored fields and sorts the
 * lines of the free-text description into deposit note, instalment notes and general text. Edits
 * then spread the balance and rewrite the generated notes, in that order, because a note quotes
 * its amount. `instalmentNotes` and `typedNotes` run in parallel and must grow and shrink
 * together. Amounts are split and taken by percentage in cents, then held as doubles.
 */
#include "presentation/features/quotes/quote_page/terms/terms_editor_values.h"

#include "core/utils/icu_text.h"
#include "core/utils/time/date_time.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "data/models/quotes/quote_requests.h"
#include "document_figures/document_figures.h"
#include "presentation/features/quotes/quote_page/quote_cents.h"

#include <QLocale>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Matches the label in three languages whatever the page's own is, so a description written in
// another of them is still recognised. The match is not anchored: "Installment 12: ..." matches on
// its first digit.
const QRegularExpression &instalmentPattern()
{
    static const QRegularExpression kPattern(u"Installment \\d|Parcela \\d|Cuota \\d"_s);
    return kPattern;
}

// Accepts a JSON number or a string holding one, such as "300.00". A missing key, a null or
// unreadable text gives no value.
std::optional<double> numberIn(const nlohmann::ordered_json &entry, const char *key)
{
    const auto found = entry.find(key);
    if (found == entry.end())
        return std::nullopt;
    if (found->is_number())
        return found->get<double>();
    if (!found->is_string())
        return std::nullopt;
    bool ok = false;
    const double value = QString::fromStdString(found->get<std::string>()).toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Keeps only the first ten characters, so "2026-03-05T00:00:00Z" reads as March 5, 2026: the day
// as written, with no zone conversion.
std::optional<QDate> dateIn(const nlohmann::ordered_json &entry, const char *key)
{
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(found->get<std::string>());
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

/// An amount as the money format of `localeTag` wrote it: "1,234.50" in English, "1.234,50" in
/// Portuguese; read by the locale's own decimal mark, not by the English one.
std::optional<double> amountIn(const QString &written, const QString &localeTag)
{
    // For "1.234,50" in Portuguese the comma is the decimal mark: the dot is dropped, the comma
    // becomes a dot, and "1234.50" is parsed. Text without digits fails the parse and gives no
    // value.
    const QString decimal = QLocale(localeTag).decimalPoint();
    QString plain;
    for (const QChar c : written) {
        if (c.isDigit())
            plain.append(c);
        else if (QString(c) == decimal)
            plain.append(u'.');
    }
    bool ok = false;
    const double amount = plain.toDouble(&ok);
    return ok ? std::optional(amount) : std::nullopt;
}

// Each entry yields one instalment, even a malformed one, which becomes amount 0 without a date,
// so the number of instalments survives.
QList<TermsInstalment> scheduleInstalments(const QList<OpaqueJson> &schedule)
{
    QList<TermsInstalment> instalments;
    for (const OpaqueJson &entry : schedule) {
        const nlohmann::ordered_json &json = entry.json();
        instalments.append({ json.is_object() ? numberIn(json, "amount").value_or(0) : 0,
            json.is_object() ? dateIn(json, "due_date") : std::nullopt });
    }
    return instalments;
}

/// The instalments of a count, refined by the amounts and dates the description's lines
/// name, one line each after the deposit's.
QList<TermsInstalment> countedInstalments(
    const Quote &quote, double deposit, const TermsEditorTexts &texts)
{
    // The even split comes first, so an instalment whose line is missing or unreadable keeps its
    // share. The caller must have checked that `installmentsCount` is set.
    QList<TermsInstalment> instalments;
    for (double amount : evenInstalments(quote.total - deposit, int(*quote.installmentsCount)))
        instalments.append({ amount, std::nullopt });
    // The money format puts the symbol before the amount or after it, as the language does.
    static const QRegularExpression kSymbol(u"[$€£]"_s);
    static const QRegularExpression kAmount(u"\\d[\\d.,]*"_s);
    static const QRegularExpression kDate(u"\\(([^)]+)\\)"_s);
    qsizetype index = 0;
    for (const QString &line : quote.paymentTermsDescription.value_or(QString()).split(u'\n')) {
        if (line.contains(texts.depositLabel))
            continue;
        if (index >= instalments.size())
            break;
        // Only the text after the colon is searched, or the "2" of "Installment 2: $300.00 (Mar 5,
        // 2026)" would be read as the amount. The bracketed date is removed for the same reason.
        // Without a colon `indexOf` gives -1 and the whole line is used.
        QString written = line.mid(line.indexOf(u':') + 1);
        written.remove(kDate);
        // A number counts as an amount only on a line with a currency symbol; other lines leave
        // the even share in place.
        if (line.contains(kSymbol)) {
            if (const auto amount
                = amountIn(kAmount.match(written).captured(0), texts.money.localeTag))
                instalments[index].amount = *amount;
        }
        const QRegularExpressionMatch date = kDate.match(line);
        if (date.hasMatch()) {
            if (const auto read = texts.readDate(date.captured(1)))
                instalments[index].due = read;
        }
        // Lines are paired with instalments by position, so a line that gave neither amount nor
        // date still uses up its place.
        ++index;
    }
    return instalments;
}

double instalmentsSum(const QList<TermsInstalment> &instalments)
{
    double sum = 0;
    for (const TermsInstalment &instalment : instalments)
        sum += instalment.amount;
    return sum;
}

} // namespace

QString TermsEditorTexts::date(const QDate &date) const
{
    // Noon keeps the value clear of midnight, an hour some zones skip on the day their clocks
    // change.
    return icutext::formatSkeleton(money.localeTag, u"yMMMd"_s, QDateTime(date, QTime(12, 0)));
}

std::optional<QDate> TermsEditorTexts::readDate(const QString &text) const
{
    // Leniently: a year of four digits, a day, and the month by its short name in the locale.
    static const QRegularExpression kToken(u"[\\p{L}]+|\\d+"_s);
    const QLocale locale(money.localeTag);
    int year = 0, day = 0, month = 0;
    auto tokens = kToken.globalMatch(text);
    while (tokens.hasNext()) {
        const QString token = tokens.next().captured(0);
        bool number = false;
        const int value = token.toInt(&number);
        // The order of the parts does not matter: "Mar 5, 2026" and "5 mar 2026" both give year
        // 2026 and day 5. Four digits make a year, and the first other number is the day.
        if (number && token.size() == 4)
            year = value;
        else if (number && day == 0)
            day = value;
        // Words that name no month, such as the "de" in "5 de mar. de 2026", are passed over. The
        // dot is stripped from the locale's name because the tokens hold letters only.
        for (int m = 1; m <= 12 && !number && month == 0; ++m) {
            const QString name = locale.monthName(m, QLocale::ShortFormat).remove(u'.');
            if (name.compare(token, Qt::CaseInsensitive) == 0)
                month = m;
        }
    }
    // A part that was not found is still 0, which makes the date invalid and the result empty.
    const QDate read(year, month, day);
    return read.isValid() ? std::optional(read) : std::nullopt;
}

QString TermsEditorTexts::instalmentLine(int index, const TermsInstalment &instalment) const
{
    // `index` counts from 0 and the label from 1. `countedInstalments` reads this layout back, so
    // the colon and the brackets must stay in step with its patterns.
    QString line = instalmentLabel(index + 1) + u": "_s + money(instalment.amount);
    if (instalment.due)
        line += u" ("_s + date(*instalment.due) + u")"_s;
    return line;
}

QString TermsEditorTexts::depositLine(double amount) const
{
    // The label in front is what `of` and `countedInstalments` look for to tell the deposit's line
    // from the others.
    return depositLabel + u": "_s + money(amount);
}

QList<double> evenInstalments(double balance, int count)
{
    QList<double> parts;
    for (const documentfigures::Cents share : documentfigures::evenShares(toCents(balance), count))
        parts.append(fromCents(share));
    return parts;
}

TermsEditorDraft TermsEditorDraft::of(const Quote &quote, const TermsEditorTexts &texts)
{
    TermsEditorDraft draft;
    // A quote without terms opens as "custom" with a deposit required, by default 50 percent of
    // the total unless an amount or percentage is stored.
    const bool noTerms = !quote.paymentTerms || quote.paymentTerms->isEmpty();
    draft.kind = noTerms                 ? u"custom"_s
        : *quote.paymentTerms == u"cash" ? u"pay_in_full"_s
                                         : *quote.paymentTerms;
    draft.depositRequired = noTerms || quote.depositRequired;
    draft.depositAmount = quote.depositAmount;
    // An amount stored without a percentage was typed: it opens as that amount.
    const bool typedAmount
        = quote.depositAmount.value_or(0) > 0 && quote.depositPercentage.value_or(0) <= 0;
    // An amount of 200 with no percentage opens as a typed amount; 200 stored with 20 percent
    // opens by percentage.
    draft.byPercent = !typedAmount && (noTerms || quote.depositPercentage.value_or(0) > 0);
    draft.percent = quote.depositPercentage.value_or(50);
    if (quote.paymentDueDate)
        draft.dueDate = quote.paymentDueDate->toQDateTime().toLocalTime().date();
    draft.invoicing = quote.taxAllocationStrategy;
    draft.paid = isDepositPaid(quote);
    draft.paidBefore = draft.paid;
    draft.method = quote.depositPaymentMethod;
    draft.reference = quote.depositPaymentReference.value_or(QString());
    // A stored deposit stands, as the terms card reads it and the stand-in takes it; the share of
    // the total only fills in a deposit asked by percentage without an amount.
    if (draft.byPercent && quote.total > 0 && quote.depositAmount.value_or(0) <= 0)
        draft.depositAmount = fromCents(percentOfCents(toCents(quote.total), draft.percent));

    const double deposit = draft.depositAmount.value_or(0);
    // The schedule holds exact amounts and dates, so it wins over the count, whose details must be
    // read out of the description.
    if (quote.installmentsSchedule && !quote.installmentsSchedule->isEmpty()) {
        draft.instalments = scheduleInstalments(*quote.installmentsSchedule);
    } else if (quote.installmentsCount.value_or(0) > 0) {
        draft.instalments = countedInstalments(quote, deposit, texts);
        // With a total of 1000 and a deposit of 200, lines of 500 and 500 add up to 1000: the
        // distance to the total is 0, to the balance 200, so both become 400. Lines of 400 and 400
        // are left alone.
        const double sum = instalmentsSum(draft.instalments);
        // Lines that add up to the whole total ignored the deposit: spread the balance again.
        if (draft.depositRequired && deposit > 0
            && std::abs(sum - quote.total) < std::abs(sum - (quote.total - deposit)))
            draft.distributeEvenly(quote.total);
    }

    const QString stored = quote.paymentTermsDescription.value_or(QString());
    if (!stored.isEmpty()) {
        const QStringList lines = stored.split(u'\n');
        // One recognised line is enough to have the whole description sorted by content; otherwise
        // its lines are taken by position.
        const bool structured = std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
            return line.contains(texts.depositLabel) || instalmentPattern().match(line).hasMatch();
        });
        QStringList general;
        if (!structured) {
            qsizetype index = 0;
            if (draft.depositRequired) {
                draft.depositNote = lines.first().trimmed();
                draft.depositNoteTyped = !draft.depositNote.isEmpty();
                index = 1;
            }
            // With a deposit and one instalment, the first line is the deposit's note, the second
            // the instalment's, and the rest general text. These notes are marked typed so that
            // `refreshNotes` does not overwrite them.
            for (; index < lines.size() && draft.instalmentNotes.size() < draft.instalments.size();
                 ++index) {
                draft.instalmentNotes.append(lines.at(index).trimmed());
                draft.typedNotes.append(true);
            }
            for (; index < lines.size(); ++index) {
                if (!lines.at(index).trimmed().isEmpty())
                    general.append(lines.at(index).trimmed());
            }
        } else {
            for (const QString &line : lines) {
                if (line.contains(texts.depositLabel)) {
                    draft.depositNote = line;
                } else if (instalmentPattern().match(line).hasMatch()) {
                    // A labelled line counts as generated, so it is rewritten when the amounts
                    // change.
                    draft.instalmentNotes.append(line);
                    draft.typedNotes.append(false);
                } else if (!line.trimmed().isEmpty()) {
                    general.append(line);
                }
            }
        }
        draft.description = general.join(u'\n');
    }
    // Instalments the description had no line for get a generated note, so that each has one at
    // its own index.
    while (draft.instalmentNotes.size() < draft.instalments.size()) {
        const int index = int(draft.instalmentNotes.size());
        draft.instalmentNotes.append(texts.instalmentLine(index, draft.instalments.at(index)));
        draft.typedNotes.append(false);
    }
    if (draft.depositNote.isEmpty() && draft.depositRequired && deposit > 0)
        draft.depositNote = texts.depositLine(deposit);
    return draft;
}

// The stored amount counts as 0 while no deposit is required, but stays in `depositAmount` for
// when it is required again.
double TermsEditorDraft::deposit() const
{
    return depositRequired ? depositAmount.value_or(0) : 0;
}

double TermsEditorDraft::balance(double total) const
{
    return total - deposit();
}

void TermsEditorDraft::distributeEvenly(double total)
{
    // Only the amounts are replaced; due dates stay as they are.
    const QList<double> parts = evenInstalments(balance(total), int(instalments.size()));
    for (qsizetype i = 0; i < parts.size(); ++i)
        instalments[i].amount = parts.at(i);
}

void TermsEditorDraft::refreshNotes(const TermsEditorTexts &texts)
{
    // Without a required deposit the old note is left standing, and `savedDescription` leaves it
    // out.
    if (depositRequired && deposit() > 0 && !depositNoteTyped)
        depositNote = texts.depositLine(deposit());
    for (qsizetype i = 0; i < instalments.size() && i < instalmentNotes.size(); ++i) {
        if (!typedNotes.value(i))
            instalmentNotes[i] = texts.instalmentLine(int(i), instalments.at(i));
    }
}

void TermsEditorDraft::addInstalment(
    double total, const QDate &today, const TermsEditorTexts &texts)
{
    const qsizetype before = instalments.size();
    // Due dates are offered 30 days apart: with two instalments present, the third falls 90 days
    // after today.
    instalments.append({ 0, today.addDays((before + 1) * 30) });
    while (instalmentNotes.size() < instalments.size()) {
        // The empty note is a placeholder marked as not typed, so `refreshNotes` below fills it
        // in.
        instalmentNotes.append(QString());
        typedNotes.append(false);
    }
    distributeEvenly(total);
    refreshNotes(texts);
}

void TermsEditorDraft::removeInstalment(int index, double total, const TermsEditorTexts &texts)
{
    if (index < 0 || index >= instalments.size())
        return;
    instalments.removeAt(index);
    // The note and its typed mark go with the instalment, or the later notes would belong to the
    // wrong one. The refresh then renumbers generated notes: with the first removed, "Installment
    // 2" becomes "Installment 1".
    if (index < instalmentNotes.size()) {
        instalmentNotes.removeAt(index);
        typedNotes.removeAt(index);
    }
    if (instalments.isEmpty())
        return;
    distributeEvenly(total);
    refreshNotes(texts);
}

void TermsEditorDraft::setPercent(double value, double total)
{
    // Values outside 0 to 100 are brought to the nearer bound. Without a positive total the
    // percentage is kept but there is no amount.
    percent = std::clamp(value, 0.0, 100.0);
    depositAmount = total > 0 ? std::optional(fromCents(percentOfCents(toCents(total), percent)))
                              : std::nullopt;
}

std::optional<QString> TermsEditorDraft::savedDescription() const
{
    if (kind == u"installments" && !instalments.isEmpty()) {
        QStringList parts;
        if (depositRequired)
            parts.append(depositNote.trimmed());
        for (const QString &note : instalmentNotes)
            parts.append(note.trimmed());
        parts.append(description.trimmed());
        // Blank notes are dropped, so they leave no empty lines in the saved text.
        parts.removeAll(QString());
        return parts.isEmpty() ? std::nullopt : std::optional(parts.join(u'\n'));
    }
    const QString text = description.trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

QuoteChanges termsEditorChanges(const TermsEditorDraft &draft, const Quote &quote)
{
    const bool payInFull = draft.kind == u"pay_in_full";
    // Paying in full overrules a deposit still required in the draft; `termsEditorDeposit` applies
    // the same rule.
    const bool deposit = draft.depositRequired && !payInFull;
    const bool instalments = draft.kind == u"installments";
    QuoteChanges changes;
    changes.projectId = quote.projectId;
    changes.paymentTerms = payInFull ? u"cash"_s : draft.kind;
    changes.depositRequired = deposit;
    if (deposit) {
        // A typed amount stays as typed when the total changes: it carries no percentage that a
        // later discount would take it by.
        if (draft.byPercent)
            changes.depositPercentage = draft.percent;
        else
            changes.clearDepositPercentage = true;
        changes.depositAmount = draft.depositAmount;
    }
    if (instalments) {
        changes.installmentsCount = draft.instalments.size();
        nlohmann::ordered_json schedule = nlohmann::ordered_json::array();
        for (const TermsInstalment &instalment : draft.instalments) {
            // An entry reads {"amount": 300.0, "due_date": "2026-03-05"}, with a null date when
            // none is set. `numberIn` and `dateIn` read these keys back.
            schedule.push_back({ { "amount", instalment.amount },
                { "due_date",
                    instalment.due ? nlohmann::ordered_json(
                        instalment.due->toString(Qt::ISODate).toStdString())
                                   : nlohmann::ordered_json() } });
        }
        changes.installmentsSchedule = schedule;
    } else if (draft.dueDate) {
        // A single due date is sent or cleared only outside instalments, which carry their own
        // dates.
        changes.paymentDueDate = DateTime::parse(draft.dueDate->toString(Qt::ISODate));
    } else {
        changes.clearPaymentDueDate = true;
    }
    changes.paymentTermsDescription = draft.savedDescription();
    // The invoicing is sent only when it differs from the quote's. An empty choice needs the clear
    // flag, since leaving the field unset would look like no change.
    if (draft.invoicing != quote.taxAllocationStrategy) {
        if (draft.invoicing)
            changes.taxAllocationStrategy = draft.invoicing;
        else
            changes.clearTaxAllocationStrategy = true;
    }
    return changes;
}

std::optional<ManualDeposit> termsEditorDeposit(
    const TermsEditorDraft &draft, const Quote &quote, const DateTime &now)
{
    const bool deposit = draft.depositRequired && draft.kind != u"pay_in_full";
    // The quote is asked as well as the draft, so a deposit it already shows as paid is not
    // recorded a second time.
    if (!deposit || !draft.paid || isDepositPaid(quote) || draft.deposit() <= 0)
        return std::nullopt;
    const QString reference = draft.reference.trimmed();
    // A deposit ticked paid without a method was paid in some way the list does not name.
    return ManualDeposit { .amount = draft.deposit(),
        .paymentMethod = draft.method.value_or(u"other"_s),
        .paymentDate = now.toLocal(),
        .referenceNumber = reference.isEmpty() ? std::nullopt : std::optional(reference) };
}
