// The line the output pane shows for a command that could not be started: without it an empty
// pane would read as "the command printed nothing".
#pragma once

#include <string>
#include <string_view>

// "Could not start "<CommandLine>": <SystemText>" and CR LF. SystemText is the system's text for
// Error, whose trailing line break and spaces are dropped; where the system has no text, the
// error's number stands in its place.
std::wstring CouldNotStartLine(std::wstring_view CommandLine, std::wstring_view SystemText,
                               unsigned long Error);
