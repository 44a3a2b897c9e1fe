#pragma once
// Every log line passes through here before it is written, so that a caller who logs a request or a
// record by mistake does not leave a credential in a file or the console: the user part of a URL, the
// values of password, session and token parameters, and 32-digit hexadecimal digests are replaced.
#include <string>
#include <string_view>

std::string redactSecrets(std::string_view line);
