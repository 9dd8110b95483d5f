// Starting a command's child process: hidden, suspended (so that the runner can put it in its
// job before it runs), with the output pipe's ends as its standard input and output.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Creates the child for CommandLine (which CreateProcessW may write into). Returns 0, or the
// system's error code with nothing created.
using TChildCreator = std::function<DWORD(std::wstring& CommandLine, HANDLE ReadEnd, HANDLE WriteEnd,
                                          PROCESS_INFORMATION& Child)>;

// The system's creation. ReadEnd and WriteEnd are inheritable only while it runs, under a lock,
// so that no other runner's child inherits them.
DWORD CreateChildProcess(std::wstring& CommandLine, HANDLE ReadEnd, HANDLE WriteEnd,
                         PROCESS_INFORMATION& Child);

// Create, and once more if that fails: Wine's CreateProcessW fails now and then for no reason
// of ours (about once in 5,000 starts, error 1359), and a second try almost always succeeds.
// Returns 0, or the error of the second try.
DWORD CreateChildWithRetry(const TChildCreator& Create, const std::wstring& CommandLine, HANDLE ReadEnd,
                           HANDLE WriteEnd, PROCESS_INFORMATION& Child);
