#pragma once

#include <nlohmann/json_fwd.hpp>

// The chat endpoints describe conversations between companies with several key sets and
// sometimes name a sender only by its company; these bring each object to the one set of keys
// the conversation and message records read. Each returns a new object.
namespace messagereplies {

/// Fills `company_id`, `other_company_id` and `piece_id` from the company and piece members,
/// gives the piece its `imageUrl` and reads `latest_message` into `last_message`.
nlohmann::ordered_json normalizeConversation(const nlohmann::ordered_json &conversation);

/// A message without a `sender_id` key takes its sender company as sender.
nlohmann::ordered_json normalizeMessage(const nlohmann::ordered_json &message);

/// Whether `normalizeMessage` changes the message object: a record reads an unchanged one as
/// it stands, without a copy.
bool messageNeedsNormalizing(const nlohmann::ordered_json &message);

/// The message object of a send reply: `data.data`, `data` or the reply itself.
const nlohmann::ordered_json &extractMessageData(const nlohmann::ordered_json &reply);

} // namespace messagereplies
