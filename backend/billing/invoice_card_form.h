#pragma once

#include "backend/messaging/mail_words.h"

#include <string>

namespace backend {

/// The card form of an invoice's payment page, for a company whose cards the card sandbox takes:
/// the page's script sends the card to the company's tokens address, as a processor's hosted
/// fields do, and only the token it answers to the link's `/card`; it then says what came of
/// it. `charged` is what the card is charged, written for the reader.
std::string invoiceCardForm(
    const MailReader &reader, const std::string &tokensUrl, const std::string &charged);

} // namespace backend
