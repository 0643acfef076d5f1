#pragma once

#include <string>
#include <string_view>

namespace platform::http {

// User information is the "user:password@" an address may carry before its host
// ("http://user:pw@host/"). A client would send it as Basic authorization, over plain http too,
// and every message or report that shows the address would show the password. The program
// never sends it and never shows it.

// Whether the address carries user information: an "@" before the end of its authority (the
// first "/", "?" or "#" after "scheme://", or after the start when there is no scheme).
bool holdsUserInfo(std::string_view url);

// The address without its user information ("http://user:pw@host/" -> "http://host/").
std::string withoutUserInfo(std::string_view url);

// The address with its user information replaced by "***" ("http://***@host/").
std::string maskedAddress(std::string_view url);

// The text with the user information of every address in it replaced by "***"
// ("see http://user:pw@host/" -> "see http://***@host/"), for messages and reports.
std::string maskUserInfo(std::string_view text);

} // namespace platform::http
