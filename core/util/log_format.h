#pragma once
// Shared by the two loggers: printf formatting into a bounded text, cut at a UTF-8 boundary.
#include <cstdarg>
#include <cstddef>
#include <string>

std::string formatLogMessage(std::size_t maxBytes, const char* format, va_list args);
