/*
 * Uploads the corners of a quad list in one go and draws them run by run, over indices that are
 * kept between calls and rebuilt only when a list outgrows them.
 */
#include "engine/render/gl/quad_pass.h"

namespace zul {

void QuadPass::draw(const QuadList& list, const Mat4& toScreen, GpuResources& resources, const QualityLevel& quality,
                    GpuTextures::Sizing sizing) {
  if (list.quads.empty()) return;
  // Bound first, since a vertex array remembers the index buffer and inputs set while it is bound.
  glBindVertexArray(array_);
  reserveIndices(list.quads.size());
  fillBuffer(GL_ARRAY_BUFFER, corners_, list.quads, GL_STREAM_DRAW);
  setInputs<QuadList::Corner>(0, {3, 2, 4});
  resources.shaders.use({"flat.vert", "flat.frag"});
  glUniformMatrix4fv(resources.shaders.uniform("toScreen"), 1, GL_FALSE, &toScreen[0][0]);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);

  const GLint uvScale = resources.shaders.uniform("uvScale");
  size_t firstQuad = 0;
  for (const QuadList::Run& run : list.runs) {
    if (run.source.glyphs) {
      glUniform2f(uvScale, 1, resources.textures.bindGlyphs(resources.font->atlas()));
    } else {
      glUniform2f(uvScale, 1, 1);
      resources.textures.bind(kPictureUnit, run.source.texture, quality, false, sizing);
    }
    // After runs of 2 and 3 quads, the next starts at index 30, byte 120.
    glDrawElements(GL_TRIANGLES, run.quads * 6, GL_UNSIGNED_INT, bufferOffset(firstQuad * 6 * sizeof(GLuint)));
    resources.countDraw(run.quads * 2);
    firstQuad += run.quads;
  }
}

void QuadPass::reserveIndices(size_t quads) {
  if (quads <= indexedQuads_) return;
  // Twice the need, so a slowly growing list seldom rebuilds: 100 quads reserve 200.
  indexedQuads_ = quads * 2;
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < indexedQuads_ * 4; first += 4) {
    // Quad 1 gives 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
}

}  // namespace zul
