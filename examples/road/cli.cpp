/*
 * Stores the command line as a map from option name to text, converts a value only when a getter
 * asks for it, and prints progress lines. The constructor refuses names outside the caller's list,
 * and the getters give their fallback for an option that was not passed.
 */
#include "cli.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace velmora_road
{

Options::Options(int argc, char ** argv, std::initializer_list<const char *> names)
{
  // The arguments are read in pairs, so i sits on a name at every turn; a name given twice keeps
  // its last value.
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    const bool known = std::any_of(
      names.begin(), names.end(), [&name](const char * known_name) {return name == known_name;});
    if (!known || i + 1 >= argc) {
      throw std::invalid_argument("usage: unknown option or missing value at '" + name + "'");
    }
    values_[name] = argv[i + 1];
  }
}

uint32_t Options::number(const char * name, uint32_t fallback) const
{
  const auto found = values_.find(name);
  if (found == values_.end()) {
    return fallback;
  }
  // stoul stops at the first character that is not part of the number, so `used` must reach the
  // end of the text: "10s" gives 2 of 3 and is refused. Text without a number and overflow both
  // throw a logic_error, which becomes used = 0.
  size_t used = 0;
  unsigned long value = 0;
  try {
    value = std::stoul(found->second, &used);
  } catch (const std::logic_error &) {
    used = 0;
  }
  if (used == 0 || used != found->second.size() || value > std::numeric_limits<uint32_t>::max()) {
    throw std::invalid_argument(std::string("usage: ") + name + " takes a number");
  }
  return static_cast<uint32_t>(value);
}

std::chrono::milliseconds Options::seconds(const char * name, uint32_t fallback) const
{
  // The return converts whole seconds to milliseconds: 10 becomes 10000.
  return std::chrono::seconds(number(name, fallback));
}

std::string Options::text(const char * name, const std::string & fallback) const
{
  const auto found = values_.find(name);
  return found == values_.end() ? fallback : found->second;
}

void step(const char * side, const std::string & line)
{
  std::printf("%s: %s\n", side, line.c_str());
  std::fflush(stdout);
}

}  // namespace velmora_road
