#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace zul {

// Owns one GL name. Its context must be current when it is made and when it goes.
template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Make(1, &name_); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Free(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// Binds the buffer and replaces what it holds.
template <class List>
void fillBuffer(GLenum target, GLuint buffer, const List& list, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(list[0])), list.data(), usage);
}

// GL takes places in a bound buffer as pointers.
inline const void* bufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Feeds consecutive shader inputs from the bound array of records of nothing but floats, from record `first` on.
template <class Record, size_t Count>
void setInputs(GLuint location, const int (&floatCounts)[Count], size_t first = 0, GLuint divisor = 0) {
  size_t offset = first * sizeof(Record);
  for (const int floats : floatCounts) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Record), bufferOffset(offset));
    glVertexAttribDivisor(location++, divisor);
    offset += floats * sizeof(float);
  }
}

inline void setSwitch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

}  // namespace zul
