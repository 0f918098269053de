#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include "document_figures/document_figures.h"

#include <QLocale>

#include <QDate>
#include <QTimeZone>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// The documents of currencies other than a report's, which none of its figures counts, by
/// currency: how many and what they total in their own, for the report to list apart.
class OtherCurrencies {
public:
    void add(const std::string &currency, documentfigures::Cents total)
    {
        auto &[count, sum] = _byCurrency[currency];
        ++count;
        sum += total;
    }
    /// Each currency's `currency`, its count under `countKey` ("invoices", "quotes") and its
    /// `total`.
    [[nodiscard]] Json json(const char *countKey) const;

private:
    std::map<std::string, std::pair<std::int64_t, documentfigures::Cents>> _byCurrency;
};

/// What the reports of one request read of one company, each collection read once, when a
/// report first asks for it. Only the company's own records are ever read.
class ReportSources {
public:
    ReportSources(Database &db, Records &records, std::int64_t companyId);

    [[nodiscard]] std::int64_t companyId() const { return _companyId; }
    [[nodiscard]] const QTimeZone &zone() const { return _zone; }
    /// Today in the company's time zone by the stand-in's clock.
    [[nodiscard]] QDate today() const { return _today; }
    /// The company's first day, where all time starts at the latest.
    [[nodiscard]] QDate firstDay();

    /// The live records of one of the company's collections ("projects", "invoices",
    /// "companies/tax-rates"...).
    const std::vector<Json> &all(const char *collection);
    /// The record of `collection` that `record` names under `key`, if the company has it.
    const Json *named(const char *collection, const Json &record, const char *key);
    /// The name a member (or a former one) goes by.
    const std::string &memberName(std::int64_t userId);

    /// The currency the figures are in: the company's (its pricing settings'), else the one of
    /// its first invoice, which later invoices never change. Amounts of two currencies add up to
    /// nothing, so a document in another one counts in no figure: the report lists it apart.
    const std::string &currency();
    [[nodiscard]] bool inCurrency(const Json &document);

    /// The company's language, for the words and the month names the reports write.
    [[nodiscard]] const QLocale &language() const { return _language; }
    [[nodiscard]] const std::string &languageTag() const { return _languageTag; }

private:
    const std::map<std::string, const Json *> &byId(const char *collection);
    std::string firstWrittenCurrency();

    Database &_db;
    Records &_records;
    std::int64_t _companyId;
    QTimeZone _zone;
    QDate _today;
    std::string _languageTag;
    QLocale _language;
    std::optional<std::string> _currency;
    std::map<std::string, std::vector<Json>> _collections;
    std::map<std::string, std::map<std::string, const Json *>> _indexes;
    std::map<std::int64_t, std::string> _names;
};

/// An amount a record holds, in whole cents (0 when it holds none).
documentfigures::Cents centsOf(const Json &record, const char *key);

} // namespace backend
