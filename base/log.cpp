#include "base/log.h"

#include <iostream>

namespace {
void writeLine(std::ostream& out, std::string_view line) {
    out << line << '\n';
    out.flush();
}
}  // namespace

void sayInfo(std::string_view line) { writeLine(std::cout, line); }
void sayError(std::string_view line) { writeLine(std::cerr, line); }
