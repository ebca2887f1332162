/*
 * Fetches url with the reply capped at 4 MiB, waits frame by frame, and hands the body of a
 * successful reply to the picture.
 */
#include "game/lobby/url_render.h"

#include "engine/render/texture.h"
#include "engine/web/http.h"

namespace zul {
namespace {

constexpr size_t kLargestPicture = size_t{4} << 20;

}  // namespace

Routine urlRender::checkConnection() {
  const PendingReply reply = fetch(engine(), {.url = url, .largestReply = kLargestPicture});
  while (!reply->done) co_await nextFrame();
  if (!reply->failed()) picture->replace(reply->body);
}

}  // namespace zul
