#ifndef VELMORA_ROAD__CLI_HPP_
#define VELMORA_ROAD__CLI_HPP_

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

namespace velmora_road
{

// "--name value" pairs. An unknown name, a missing value or a value that is not a
// number where one is asked for throws std::invalid_argument.
class Options
{
public:
  Options(int argc, char ** argv, std::initializer_list<const char *> names);

  uint32_t number(const char * name, uint32_t fallback) const;
  std::chrono::milliseconds seconds(const char * name, uint32_t fallback) const;
  std::string text(const char * name, const std::string & fallback) const;

private:
  std::map<std::string, std::string> values_;
};

// One line per step of the road, flushed at once so that the server's and the client's
// lines interleave whole on one terminal.
void step(const char * side, const std::string & line);

}  // namespace velmora_road

#endif  // VELMORA_ROAD__CLI_HPP_
