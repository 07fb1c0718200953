/*
 * Gives each result code its own spelling as text; the views point at string literals, so they
 * stay valid throughout.
 */
#include "engine/audio/Result.h"

namespace engine::audio {

std::string_view ResultName(Result result) {
  switch (result) {
    case Result::OK:
      return "OK";
    case Result::ERR_INVALID_HANDLE:
      return "ERR_INVALID_HANDLE";
    case Result::ERR_EVENT_NOTFOUND:
      return "ERR_EVENT_NOTFOUND";
    case Result::ERR_INVALID_PARAM:
      return "ERR_INVALID_PARAM";
    case Result::ERR_FILE_NOTFOUND:
      return "ERR_FILE_NOTFOUND";
    case Result::ERR_FILE_BAD:
      return "ERR_FILE_BAD";
    case Result::ERR_INTERNAL:
      return "ERR_INTERNAL";
  }
  // Reached only by a number cast to Result that matches no case.
  return "ERR_INTERNAL";
}

}  // namespace engine::audio
