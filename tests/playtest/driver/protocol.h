#pragma once

#include <iosfwd>

namespace playtest {

class Driver;

/// Answers each line of `commands` with one line of JSON, until "quit" or the end of the input.
/// docs/playtest.md lists the commands.
void Serve(Driver& driver, std::istream& commands, std::ostream& replies);

}  // namespace playtest
