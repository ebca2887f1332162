/*
 * Builds a camera's matrix, which, read from the right, shifts the eye to the origin, undoes its
 * rotation and projects.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zul {

Mat4 Camera::worldToScreen(float aspect) const {
  Mat4 lens = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
  if (mirrored) lens[0][0] = -lens[0][0];
  return glm::translate(lens * glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

}  // namespace zul
