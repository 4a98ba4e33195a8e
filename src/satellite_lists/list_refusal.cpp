/*
 * Joins file, line and reason into one message and throws it, so control never comes back to the
 * caller.
 */
#include "satellite_lists/list_refusal.h"

#include "satellite_lists/satellite_list.h"

namespace arcscope {

void refuseList(std::string_view file, std::size_t line, std::string_view reason) {
  std::string message(file);
  if (line > 0) message += ":" + std::to_string(line);
  message += ": ";
  message += reason;
  throw SatelliteListError(message);
}

}  // namespace arcscope
