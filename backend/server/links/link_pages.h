#pragma once

#include "backend/server/http_types.h"
#include "backend/server/route_rows.h"

#include <optional>
#include <string>

namespace backend {

/// Whether the request is a browser's (its Accept asks for HTML): a person who opens a link is
/// shown a page, a program that reads one is given JSON.
bool wantsPage(const Request &request);

/// Whom a link was sent for: the language they read (a locale such as "pt-BR") and the name of
/// the company that sent it.
struct LinkReader {
    std::string locale;
    std::string company;
};

/// A link of a company's record that names it no longer (410) or never did (404), with whom it
/// was sent for and, when given, why it ended ("the invoice is paid"). A program reading the
/// link gets the error envelope as any refusal; a browser, through `linkRow`, a page.
class LinkRefused : public ApiError {
public:
    LinkRefused(int status, std::string errorCode, const std::string &message, LinkReader reader,
        std::optional<SpokenText> why = std::nullopt);

    [[nodiscard]] const LinkReader &reader() const { return _reader; }
    [[nodiscard]] const std::optional<SpokenText> &why() const { return _why; }

private:
    LinkReader _reader;
    std::optional<SpokenText> _why;
};

/// The row of a link a person opens in a browser (a quote to approve, an invoice to pay, a
/// share): a link it finds unknown (404) or no longer active (410) is answered to a browser as a
/// page with the same status, in the language of whom it was sent for (`LinkRefused`), else in
/// the browser's; a program keeps the error envelope.
Route<OpenCall> linkRow(Route<OpenCall> row);

} // namespace backend
