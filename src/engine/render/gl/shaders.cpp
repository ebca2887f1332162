/*
 * Turns a variant into a linked program by putting a shared head of defines and declarations
 * before both shader files. Programs are built on first use, found again by their variant and
 * deleted with the object. Uniforms are looked up in the program last put to use, so use comes
 * before uniform.
 */
#include "engine/render/gl/shaders.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zul {
namespace {

std::string define(const std::string& name, int value) {
  return "#define " + name + " " + std::to_string(value) + "\n";
}

void attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks it for deletion: the program holds it until it is detached, so its status can still
  // be read below.
  glDeleteShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, 512> reason{};
  glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
  throw std::runtime_error("the graphics driver refused a shader: " + std::string(reason.data()));
}

// A linked program no longer needs them, and they take more memory than it does.
void detachShaders(GLuint program) {
  std::array<GLuint, 2> shaders{};
  glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
  for (const GLuint shader : shaders) glDetachShader(program, shader);
}

}  // namespace

Shaders::~Shaders() {
  for (const auto& [variant, program] : programs_) glDeleteProgram(program);
}

void Shaders::use(const ShaderVariant& variant) {
  // A new entry starts at 0, meaning not built. It stays 0 if the build throws, so the next use
  // tries again.
  GLuint& program = programs_[variant];
  if (!program) program = build(variant);
  if (std::exchange(current_, program) != program) glUseProgram(program);
}

GLuint Shaders::build(const ShaderVariant& variant) const {
  // The version has to be the first line. The closing #line makes the driver count errors from the
  // top of the shader's own file.
  const std::string head =
      "#version 300 es\n" + define("TEXTURED", variant.textured) + define("CUT_OUT", variant.cutOut) +
      define("PROJECTED", variant.projected) + define("CASTER", variant.caster) + define("THINNED", variant.thinned) +
      define("SLANTED", variant.slanted) + define("SHADOW_TAPS", variant.shadowTaps) + read("frame.glsl") + "#line 1\n";
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, head + read(variant.vertex));
  attach(program, GL_FRAGMENT_SHADER, head + read(variant.fragment));
  glLinkProgram(program);
  detachShaders(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the graphics driver could not link " + std::string(variant.fragment));

  glUseProgram(program);
  // Samplers keep their unit for the life of the program, so once is enough. Where a variant lacks
  // one, the location is -1 and the call does nothing.
  glUniform1i(glGetUniformLocation(program, "picture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(program, "projected"), kProjectedUnit);
  glUniform1i(glGetUniformLocation(program, "shadowMap"), kShadowUnit);
  return program;
}

std::string Shaders::read(std::string_view file) const {
  std::ostringstream text;
  // Inserting no characters at all counts as a failure, so an empty file throws like a missing
  // one.
  if (!(text << std::ifstream(folder_ / file).rdbuf())) {
    throw std::runtime_error("cannot read " + (folder_ / file).string());
  }
  return text.str();
}

}  // namespace zul
