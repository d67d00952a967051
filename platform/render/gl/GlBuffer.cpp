/*
 * Tells a vertex array where in a buffer its attributes lie and how fast to step through them.
 */
#include "platform/render/gl/GlBuffer.h"

namespace Platform {

void GlVertexArray::Feed(const GlBuffer& a_buffer, size_t a_stride, std::initializer_list<GlAttribute> a_attributes,
                         EStep a_step, size_t a_first) const {
    Bind();
    a_buffer.Bind();
    for (const GlAttribute& attribute : a_attributes) {
        // Reading starts at element a_first: stride 32, first 10 and offset 12 give byte 332.
        const size_t offset = a_first * a_stride + attribute.offset;
        glEnableVertexAttribArray(attribute.location);
        // Types other than float are normalised: an unsigned byte of 255 arrives as 1.
        glVertexAttribPointer(attribute.location, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(a_stride),
                              // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
                              reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(attribute.location, a_step == EStep::PER_INSTANCE ? 1 : 0);
    }
}

} // namespace Platform
