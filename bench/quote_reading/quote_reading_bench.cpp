// Reads a reply of about 5 MB of quotes (each with its project, the project's client and 20
// lines) into records, and compares the time with a plain JSON parse of the same bytes.
// Usage: quote_reading_bench [runs]

#include "data/models/quotes/quote.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Size at which sampleReply stops adding quotes.
constexpr std::size_t kReplyBytes = 5 * 1024 * 1024;
constexpr int kLinesPerQuote = 20;

// Counts whole days of 86,400 seconds from a fixed moment and converts to microseconds, so day 30
// lies 2,592,000 seconds after day 0. The LL suffixes keep the product in 64 bits, where an int
// would overflow.
DateTime sampleMoment(int day)
{
    return DateTime::fromMicrosecondsSinceEpoch((1714521600LL + day * 86400LL) * 1000000, true);
}

Client sampleClient(int index)
{
    Client client;
    client.id = u"client-%1"_s.arg(index);
    client.companyId = u"company-1"_s;
    client.name = u"Client %1"_s.arg(index);
    client.email = u"client%1@example.test"_s.arg(index);
    client.phone = u"+1 555 0100"_s;
    client.address = u"12 Quarry Road"_s;
    client.city = u"Springfield"_s;
    // The dates repeat every 30 clients: client 31 has the same one as client 1.
    client.createdAt = sampleMoment(index % 30);
    return client;
}

Project sampleProject(int index)
{
    Project project;
    project.id = u"project-%1"_s.arg(index);
    project.companyId = u"company-1"_s;
    project.title = u"Kitchen remodel %1"_s.arg(index);
    project.client = sampleClient(index);
    return project;
}

// The amounts agree with each other: 42.5 * 89.99 = 3824.575, rounded to 3824.58, and 7.25% of
// that is 277.28. The names must stay in the order the record declares its fields, as designated
// initializers require.
QuoteLineItem sampleLine(int index)
{
    return { .type = u"material"_s,
        .name = u"Quartz countertop, line %1"_s.arg(index),
        .qty = 42.5,
        .unitPrice = 89.99,
        .total = 3824.58,
        .unit = u"sqft"_s,
        .taxCategory = u"material"_s,
        .taxRate = 7.25,
        .taxAmount = 277.28,
        .areaName = u"Kitchen"_s,
        .areaId = u"area-1"_s,
        .sku = u"QZ-%1"_s.arg(index),
        .mods = { u"FE"_s, u"GD"_s } };
}

Quote sampleQuote(int index)
{
    Quote quote;
    quote.id = u"quote-%1"_s.arg(index);
    quote.companyId = u"company-1"_s;
    quote.projectId = u"project-%1"_s.arg(index);
    quote.clientId = u"client-%1"_s.arg(index);
    quote.number = u"Q-%1"_s.arg(10000 + index);
    quote.name = u"Kitchen countertops"_s;
    quote.status = QuoteStatus::Sent;
    // Written out for 20 lines of sampleLine: 20 * 3824.58 = 76491.6, with 7.25% tax 5545.64,
    // together 82037.24. A change of kLinesPerQuote or of the line's amounts has to be carried
    // over here.
    quote.subtotal = 76491.6;
    quote.tax = 5545.64;
    quote.total = 82037.24;
    quote.validUntil = sampleMoment(30);
    for (int line = 0; line < kLinesPerQuote; ++line)
        quote.lineItems.append(sampleLine(line));
    quote.depositRequired = true;
    quote.depositPercentage = 30;
    quote.sentAt = sampleMoment(1);
    quote.viewCount = 2;
    quote.createdAt = sampleMoment(0);
    quote.updatedAt = sampleMoment(2);
    quote.areaIds = { u"area-1"_s };
    quote.project = sampleProject(index);
    quote.salespersonId = u"7"_s;
    quote.salespersonName = u"Bo Salesman"_s;
    return quote;
}

// Builds the reply from the records' own toJson, so the reading is measured on the field names the
// model itself writes.
std::string sampleReply()
{
    Json quotes = Json::array();
    std::size_t bytes = 0;
    for (int index = 0; bytes < kReplyBytes; ++index) {
        quotes.push_back(sampleQuote(index).toJson());
        // The extra byte stands for the comma between quotes. The loop ends with the quote that
        // reaches the limit, so the reply comes out slightly above 5 MB.
        bytes += quotes.back().dump().size() + 1;
    }
    return Json { { "success", true }, { "data", std::move(quotes) } }.dump();
}

// Uses the steady clock, which never jumps when the system time is set.
double millisecondsOf(const auto &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

QList<Quote> quotesOf(const Json &reply)
{
    QList<Quote> quotes;
    // Reserving up front keeps the list from growing step by step inside the measured time.
    quotes.reserve(qsizetype(reply["data"].size()));
    for (const Json &element : reply["data"])
        quotes.append(Quote::fromJson(element));
    return quotes;
}

// Sorts its own copy and takes the middle value, the upper of the two for an even count. The
// vector must not be empty, which main ensures with at least one run.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // atoi gives 0 for text that is no number, and the max turns that, or a negative count, into a
    // single run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string reply = sampleReply();

    // Parsed once before the clocks, so that the records' figure below holds no parsing.
    const Json parsed = Json::parse(reply);
    const std::size_t quoteCount = std::size_t(quotesOf(parsed).size());
    std::vector<double> parses;
    std::vector<double> readings;
    std::vector<double> records;
    for (int run = 0; run < runs; ++run) {
        // The three measurements take turns within each run, so a slow spell of the machine
        // touches them all alike. Each result is dropped inside its lambda, so freeing it is part
        // of the time.
        parses.push_back(millisecondsOf([&] { (void)Json::parse(reply); }));
        readings.push_back(millisecondsOf([&] { (void)quotesOf(Json::parse(reply)); }));
        records.push_back(millisecondsOf([&] { (void)quotesOf(parsed); }));
    }

    const double parse = median(parses);
    const double reading = median(readings);
    std::printf("reply: %.2f MB, %zu quotes of %d lines with project and client\n",
        double(reply.size()) / (1024 * 1024), quoteCount, kLinesPerQuote);
    std::printf("plain parse:         %8.2f ms (median of %d)\n", parse, runs);
    std::printf("parse and read:      %8.2f ms (median of %d)\n", reading, runs);
    std::printf("records of the parse:%8.2f ms (median of %d)\n", median(records), runs);
    // How many times longer reading into records takes than parsing alone: 60 ms against 40 ms
    // prints 1.50.
    std::printf("reading / parse:     %8.2f\n", reading / parse);
    return 0;
}
