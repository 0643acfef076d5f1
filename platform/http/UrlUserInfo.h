#pragma once

#include <string>
#include <string_view>

namespace platform::http {

// User information is the "user:password@" an address may carry before its host
// ("http://user:pw@host/"). A client would send it as Basic authorization, over plain http too,
// and every message or report that shows the address would show the password. The program
// never sends it and never shows it.
//
// Whether an address holds it, and where, is decided by libcurl's own reading of the address,
// with the flags a request reads it with: every spelling a request would take counts
// ("http:/user:pw@host/", "http:///user:pw@host/", "HTTP://user@host", "user:pw@host/"). An
// address libcurl cannot read is never requested; to be shown, everything before the last "@"
// of what could be its authority counts as user information.

bool holdsUserInfo(std::string_view url);

// The address without its user information, as libcurl reads it ("http:/user:pw@host/" ->
// "http://host/"); an address without a scheme stays without one ("user:pw@host/x" ->
// "host/x"). An address without user information is returned as it is.
std::string withoutUserInfo(std::string_view url);

// The address with its user information replaced by "***" ("http:/user:pw@host/" ->
// "http://***@host/"), otherwise as withoutUserInfo.
std::string maskedAddress(std::string_view url);

// The text with the user information of every address in it replaced by "***" ("see
// http:/user:pw@host/" -> "see http://***@host/"), for messages and reports. An address in
// free text starts with a scheme and a slash ("http:/", "ftp://"), and ends at a blank, a
// quote, an angle bracket, a parenthesis or where the next address starts.
std::string maskUserInfo(std::string_view text);

} // namespace platform::http
