// The system's own text for an error code, in the user's language; empty when it has none.
#pragma once

#include <windows.h>

#include <string>

std::wstring SystemErrorText(DWORD Error);
